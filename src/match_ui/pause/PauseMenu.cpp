/*
 * Swaps the resume button for a quit question and back; the Back key only plays the closing sound
 * here.
 */
#include "match_ui/pause/PauseMenu.h"

#include "match_ui/MatchMenus.h"

using namespace engine;

PauseMenu::PauseMenu() {
    blockTouches();
    setKeysEnabled(true);
    engine::log("CONSTRUCTOR FINISH: PauseMenu");
}

PauseMenu::~PauseMenu() {
    engine::log("DESTRUCTOR FINISH: PauseMenu");
}

void PauseMenu::onKeyReleased(Key a_eKey) {
    if (a_eKey == Key::Back) playCloseSound();
}

void PauseMenu::playCloseSound() {
    MatchMenus::playSoundEffect("button_close");
}

// A subclass sets `m_ptrResumeButton` first.
void PauseMenu::showQuitMenu(Node* a_ptrQuitMenu) {
    m_ptrQuitMenu = a_ptrQuitMenu;
    addChild(a_ptrQuitMenu);
    m_ptrResumeButton->setVisible(false);
}

void PauseMenu::removeQuitMenu() {
    // The pointer is cleared before the removal, so a repeated call merely shows the button.
    if (Node* menu = std::exchange(m_ptrQuitMenu, nullptr)) menu->removeFromParent();
    m_ptrResumeButton->setVisible(true);
}
