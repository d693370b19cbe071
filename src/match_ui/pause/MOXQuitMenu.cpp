#include "match_ui/pause/MOXQuitMenu.h"

#include "framework/KZSoundManager.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

MOXQuitMenu::MOXQuitMenu(Vec2 a_centre, std::function<void()> a_onYes, std::function<void()> a_onNo) {
    Sprite* panel = addSprite(this, "PANEL_confirmation.png", a_centre);
    addSprite(panel, "TITLE_forfeit.png", panel->size().at(0.5F, 0.75F));
    place(panel, createLabel("Do you really wish to forfeit\nthis match?", FontSize::Body2, FontStyle::Plain, kWhite),
          panel->size().at(0.5F, 0.275F))
        ->setAlignment(HAlign::Centre);

    const auto withClick = [](std::function<void()> a_answer) {
        return [answer = std::move(a_answer)] {
            playSoundEffect(kButtonSound);
            answer();
        };
    };
    // Both hang from the panel's lower edge, yes from its right corner.
    Menu* answers = addMenu(panel);
    addButton(answers, "BTN_yes", "BTN_yes.png", {panel->width(), 0}, anchor::kTopRight, withClick(std::move(a_onYes)));
    addButton(answers, "BTN_no", "BTN_no.png", {}, anchor::kTopLeft, withClick(std::move(a_onNo)));
    engine::log("CONSTRUCTOR FINISH: MOXQuitMenu");
}

MOXQuitMenu::~MOXQuitMenu() {
    engine::log("DESTRUCTOR FINISH: MOXQuitMenu");
}
