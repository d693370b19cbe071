#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "support/EngineTest.h"

/// One screen with no shell behind it: where it asks to go is only noted.
class LoneScreenTest : public EngineTest {
protected:
    NavigationCallback navigation() {
        return [this](UIOverlay*, e_ScreenName target, engine::Object* data) {
            targets.push_back(target);
            payload = data;
        };
    }
    static HUDCallback hud() {
        return [](bool, bool, bool, bool, e_ScreenName) {};
    }

    /// Shows the screen as the overlay stack would, in place of the last, and lets it slide in.
    template <class Screen>
    static Screen* open(Screen* screen) {
        scene()->removeAllChildren();
        scene()->addChild(screen);
        screen->show();
        screen->onOverlayLoadComplete();
        runSeconds(0.5);
        return screen;
    }

    /// An element of the screen or of a layer inside it, or else any node of that name.
    static engine::Node* find(const std::string& name, const engine::Node* within = scene()) {
        const auto* layer = dynamic_cast<const MOXBaseLayer*>(within);
        if (layer && layer->findElement(name)) return layer->findElement(name);
        for (const auto& child : within->children())
            if (engine::Node* found = child->name() == name ? child.get() : find(name, child)) return found;
        return nullptr;
    }
    static bool shown(const std::string& name) { return find(name) && find(name)->isShown(); }
    static void press(const std::string& button) { tap(find(button)->child("menuitem")); }
    static std::string textOf(const std::string& name) {
        const auto* label = engine::cast<engine::Label>(find(name));
        return label ? label->text() : "no label " + name;
    }
    static std::vector<std::string> textsOn(const engine::Node* node) {
        std::vector<std::string> texts;
        for (const auto& child : node->children())
            if (const auto* label = engine::cast<engine::Label>(child)) texts.push_back(label->text());
        return texts;
    }

    std::vector<e_ScreenName> targets;
    engine::Ref<engine::Object> payload;
};
