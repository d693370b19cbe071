#pragma once

#include "engine/Engine.h"

/// Walks a new player through his first two hits. In any other match it does nothing.
class MOXTutorialOverlayLayer : public engine::Layer {
public:
    static MOXTutorialOverlayLayer* create();

    void updateState();
};
