#pragma once

#include "match_ui/pause/QuitMenu.h"

/// Asks whether the player really wants to forfeit the match.
class MOXQuitMenu : public QuitMenu {
public:
    /// Its panel is centred on `a_centre`.
    MOXQuitMenu(engine::Vec2 a_centre, std::function<void()> a_onYes, std::function<void()> a_onNo);
    ~MOXQuitMenu() override;

    /// Yes (tag 1) or no (tag 2); any other tag does nothing.
    void buttonCallback(engine::MenuItem* a_ptrSender);

private:
    std::function<void()> m_onYes;
    std::function<void()> m_onNo;
};
