/*
 * Asks whether to forfeit the match and passes the answer on through one of two functions supplied
 * by the caller. Both buttons go through buttonCallback, which picks the function by tag; the menu
 * does not close itself, so that is left to those functions.
 */
#include "match_ui/pause/MOXQuitMenu.h"

#include "framework/KZSoundManager.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

namespace {

// Neither answer may be 0, which buttonCallback uses for a missing sender.
constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 2;

} // namespace

MOXQuitMenu::MOXQuitMenu(Vec2 a_centre, std::function<void()> a_onYes, std::function<void()> a_onNo) {
    Sprite* panel = addSprite(this, "PANEL_confirmation.png", a_centre);
    addSprite(panel, "TITLE_forfeit.png", panel->size().at(0.5F, 0.75F));
    place(panel, createLabel("Do you really wish to forfeit\nthis match?", FontSize::Body2, FontStyle::Plain, kWhite),
          panel->size().at(0.5F, 0.275F))
        ->setAlignment(HAlign::Centre);

    // Kept as members because they are called long after the constructor has returned.
    m_onYes = std::move(a_onYes);
    m_onNo = std::move(a_onNo);
    // Both hang from the panel's lower edge, yes from its right corner.
    Menu* answers = addMenu(panel);
    const auto answer = [this](MenuItem* a_ptrSender) { buttonCallback(a_ptrSender); };
    if (MenuItem* yes = addButton(answers, "BTN_yes", "BTN_yes.png", {panel->width(), 0}, anchor::kTopRight, answer))
        yes->setTag(kAnswerYes);
    if (MenuItem* no = addButton(answers, "BTN_no", "BTN_no.png", {}, anchor::kTopLeft, answer)) no->setTag(kAnswerNo);
    engine::log("CONSTRUCTOR FINISH: MOXQuitMenu");
}

void MOXQuitMenu::buttonCallback(MenuItem* a_ptrSender) {
    const int tag = a_ptrSender ? a_ptrSender->tag() : 0;
    if (tag != kAnswerYes && tag != kAnswerNo) return;
    playSoundEffect(kButtonSound);
    // An empty function is skipped, and the press then just makes its sound.
    if (const auto& answer = tag == kAnswerYes ? m_onYes : m_onNo) answer();
}

MOXQuitMenu::~MOXQuitMenu() {
    engine::log("DESTRUCTOR FINISH: MOXQuitMenu");
}
