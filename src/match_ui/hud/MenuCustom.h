#pragma once

#include "engine/Engine.h"

/// A menu whose buttons act when touched rather than when let go, because hitting is a matter of timing.
class MenuCustom : public engine::Menu {
public:
    MenuCustom() { setActivatesOnTouchDown(true); }

    /// Builds the menu (or a menu of a kind derived from it) with these buttons as its children.
    template <class T = MenuCustom, class... Items>
    static T* createWithItems(Items*... a_items) {
        return createWithArray<T>({a_items...});
    }
    template <class T = MenuCustom>
    static T* createWithArray(const std::vector<engine::MenuItem*>& a_items) {
        auto* menu = engine::make<T>();
        for (engine::MenuItem* item : a_items) menu->addChild(item);
        return menu;
    }

    /// A faded menu still takes taps.
    void fadeIn(float a_fSeconds) { fade(engine::act::fadeIn(a_fSeconds)); }
    void fadeOut(float a_fSeconds) { fade(engine::act::fadeOut(a_fSeconds)); }

private:
    void fade(engine::Action a_action) {
        stopAllActions();
        run(std::move(a_action));
    }
};
