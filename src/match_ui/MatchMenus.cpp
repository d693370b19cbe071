/*
 * Gives the match menus their shared building blocks: positions as fractions of one layout box,
 * and helpers that create a node, anchor it and add it to a parent in a single call. The sprite
 * and button helpers go through `place` and put an empty node where an image is missing, so
 * callers can use the result at once. The rest reads the current match, the user's record or the
 * sound manager.
 */
#include "match_ui/MatchMenus.h"

#include "data/records/MOXUserData.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZScreensManager.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "match/MOXMatchController.h"
#include "match/MatchAnalytics.h"

using namespace engine;

namespace MatchMenus {

Rect layoutBox() {
    const ScreenState* screen = ScreenState::getInstance();
    return {screen->getVisibleOrigin(), screen->getVisibleSizeForLayoutManager()};
}

// Fractions count from the box's lower left corner. In a box at (10, 20) that is 360 by 640,
// `inBox(0.5F, 0.25F)` gives (190, 180).
Vec2 inBox(float a_fX, float a_fY) {
    const Rect box = layoutBox();
    return box.origin + box.size.at(a_fX, a_fY);
}

Sprite* addSprite(Node* a_ptrParent, const std::string& a_strImage, Vec2 a_at, Vec2 a_anchor) {
    Sprite* sprite = Sprite::create(a_strImage);
    return place(a_ptrParent, sprite ? sprite : make<Sprite>(), a_at, a_anchor);
}

Menu* addMenu(Node* a_ptrParent, int a_iZ) {
    Menu* menu = Menu::create();
    a_ptrParent->addChild(menu, a_iZ);
    return menu;
}

MenuItem* addButton(Menu* a_ptrMenu, std::string_view a_strName, const std::string& a_strImage, Vec2 a_at,
                    Vec2 a_anchor, MenuCallback a_callback) {
    MenuItem* button = KZMenuItemSprite::create(std::move(a_callback), a_strImage);
    if (!button) button = make<MenuItem>();
    button->setName(a_strName);
    return place(a_ptrMenu, button, a_at, a_anchor);
}

MenuItem* addCornerButton(Menu* a_ptrMenu, std::string_view a_strName, const std::string& a_strImage, Vec2 a_corner,
                          MenuCallback a_callback) {
    // The corner serves twice, as the anchor and, through its x, as the side of the box: x 0 gives
    // the left edge and x 1 the right. The height is fixed at 0, so a top corner would not reach
    // the top.
    return addButton(a_ptrMenu, a_strName, a_strImage, inBox(a_corner.x, 0), a_corner, std::move(a_callback));
}

MOXHelpHUD* createMatchHelp(const std::string& a_strKey, std::function<void(bool)> a_onVisibility) {
    const Dictionary* help = KZScreensManager::sharedManager()->getHelpDataDictionaryForScreen(a_strKey);
    if (!help) return nullptr;
    const MatchStartData* match = MOXMatchController::getInstance()->getMatchStartData();
    // A match without this dictionary counts as one where the help has not been seen.
    const Dictionary* seen = match->getScreensInfoDict();
    return MOXHelpHUD::create(std::move(a_onVisibility), help, match->getHelpHUDData(), seen && seen->flag(a_strKey),
                              help->flag("screen_flipped"), help->flag("screen_scrolling"),
                              match->getUserTeam()->getTeamDataModel());
}

// Takes null, so a menu can ask before its help has been created.
bool isBlocking(const MOXHelpHUD* a_ptrHelp) {
    return a_ptrHelp && a_ptrHelp->getHudIsBlocking();
}

void playSoundEffect(const std::string& a_strName) {
    KZSoundManager::sharedManager()->playSoundEffect(a_strName);
}

Action pulse(float a_fSeconds, float a_fScale) {
    constexpr float kRate = 1.5F;
    // One round takes twice `a_fSeconds` and ends at scale 1, where the next begins, so there is
    // no jump. With 1 second and 1.2 the node grows for a second and shrinks for another. The
    // easing spans the whole round, not each half.
    return act::forever(
        act::easeInOut(act::sequence({act::scaleTo(a_fSeconds, a_fScale), act::scaleTo(a_fSeconds, 1)}), kRate));
}

int currentMatchNumber() {
    const MOXUserData* user = findUserRecord();
    // The current match is not among those played yet, hence the 1: after three matches this is
    // the fourth. Without a user record it is the first.
    return (user ? user->getPoolMatchesPlayed() : 0) + 1;
}

} // namespace MatchMenus
