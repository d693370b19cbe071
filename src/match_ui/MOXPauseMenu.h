#pragma once

#include "engine/Engine.h"

/// The popup over a paused match: resume, forfeit, sound and the control scheme.
class MOXPauseMenu : public engine::Layer {
public:
    static MOXPauseMenu* create();
};
