#pragma once

#include "engine/Engine.h"

/// A menu whose buttons act when touched rather than when let go, because hitting is a matter of timing.
class MenuCustom : public engine::Menu {
public:
    MenuCustom() { setActivatesOnTouchDown(true); }

    /// A faded menu still takes taps.
    void fadeIn(float a_fSeconds) { fade(engine::act::fadeIn(a_fSeconds)); }
    void fadeOut(float a_fSeconds) { fade(engine::act::fadeOut(a_fSeconds)); }

private:
    void fade(engine::Action a_action) {
        stopAllActions();
        run(std::move(a_action));
    }
};
