#pragma once

#include "engine/Engine.h"

/// A popup over a paused match, which keeps touches from the field and can ask whether to quit.
class PauseMenu : public engine::Layer {
public:
    PauseMenu();
    ~PauseMenu() override;

    void removeQuitMenu();

protected:
    /// The match scene does the resuming.
    void onKeyReleased(engine::Key a_eKey) override;
    static void playCloseSound();
    void showQuitMenu(engine::Node* a_ptrQuitMenu);

    engine::MenuItem* m_ptrResumeButton = nullptr;

private:
    engine::Node* m_ptrQuitMenu = nullptr;
};
