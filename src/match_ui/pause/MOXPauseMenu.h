#pragma once

#include "match_ui/pause/PauseMenu.h"

class GamePlay;

/// The popup over a paused match: resume, forfeit, sound and the control scheme.
class MOXPauseMenu : public PauseMenu {
public:
    MOXPauseMenu();
    ~MOXPauseMenu() override;
    static MOXPauseMenu* create() { return engine::make<MOXPauseMenu>(); }

    /// Shows the menu's panel again once the question over it has gone.
    void setPauseMenuBgVisible();
    /// The handler of all five buttons, by the pressed one's tag.
    void buttonCallback(engine::MenuItem* a_ptrSender);

protected:
    void onEnter() override;

private:
    GamePlay* matchScene() const;
    void addForfeitButton(engine::Menu* a_ptrMenu);
    void addSwitches(engine::Menu* a_ptrMenu);
    void askToForfeit();

    engine::Sprite* m_ptrPanel = nullptr;
};
