#pragma once

#include "engine/Engine.h"
#include "match_ui/hud/MenuCustom.h"

/// The left and the right hit button, placed and drawn as the player's control scheme says.
class HitButtons : public MenuCustom {
public:
    static constexpr const char* kLeftName = "hit_left";
    static constexpr const char* kRightName = "hit_right";

    /// `a_strLevelButton` is the stem of the buttons' pictures.
    static HitButtons* create(const std::string& a_strLevelButton, const engine::MenuCallback& a_callback);
    /// What the buttons of that stem show under the control scheme chosen now, pressed or not.
    static std::vector<std::string> picturesFor(const std::string& a_strLevelButton);

    engine::MenuItem* getLeft() const { return m_buttons[0]; }
    engine::MenuItem* getRight() const { return m_buttons[1]; }
    /// The button that an arrow key stands for; null for other keys.
    engine::MenuItem* buttonForKey(engine::Key a_eKey) const;

    /// Takes on the current control scheme, sliding to its places over that time.
    void applyControlScheme(float a_fSeconds);

private:
    std::string m_strImageBase;
    std::array<engine::MenuItem*, 2> m_buttons{};
};
