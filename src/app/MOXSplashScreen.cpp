#include "app/MOXSplashScreen.h"

#include "app/MOXApplication.h"
#include "framework/screens/KZScreensManager.h"
#include "shell/screens/home/MOXLeagueTableLayer.h"
#include "skeleton/SkeletonData.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 2;
constexpr float kPreloadSeconds = 0.2F;

/// The menus' largest pictures, and those of the screens that open first. The offers, bonuses, questions and help that
/// the game puts up by itself, at any moment, are kept ready for the whole run. What only some first screens show is
/// kept too, and so made ready during the start only if the first screen shows it; so is each of the offers, bonuses
/// and questions, which a first screen shows one of at most.
void preloadMenuSheets() {
    static const auto kPopups = std::make_shared<PictureKeeper>();
    static const auto kSometimesFirst = std::make_shared<PictureKeeper>();
    const KZScreensManager& screens = *KZScreensManager::sharedManager();
    // The shell's backgrounds, both built with its scene: their skeletons are parsed on workers with their sheets.
    for (const char* background : {"ShellBackground", "bg_negotiations"})
        SkeletonData::readAhead(std::string(background) + ".json", std::string(background) + ".atlas");
    for (const char* layout : {"season_home_layer", "currency_hud", "bottom_hud", "cross_promo_loading_layer"})
        screens.readPicturesAhead(layout);
    for (const std::string& picture : MOXLeagueTableLayer::picturesDrawn()) textures().readAhead(picture);
    // The captain's skeleton, the finals' panels and the first launch's introduction. The skeleton is parsed on a
    // worker too: the first screen to show a man's face, the squad's cards or the appearance editor, would stall on it.
    textures().readSheetAhead("ani_avatarSpine.atlas", kSometimesFirst);
    SkeletonData::readAhead("ani_avatarSpine.json", "ani_avatarSpine.atlas");
    for (const char* layout : {"during_finals_layer", "game_intro_screen"})
        screens.readPicturesAhead(layout, kSometimesFirst);
    for (const char* layout : {"upsell_layer", "daily_bonus_layer", "missed_bonus_layer", "welcome_back_layer",
                               "rating_prompt_layer", "confirmation_layer", "help_hud", "help_hud_flipped"})
        screens.readPicturesAhead(layout, kPopups);
}

} // namespace

MOXSplashScreen::MOXSplashScreen() {
    // Its decoding, begun at launch, has until the first frame is drawn.
    textures().loadWhileDecoding(kPicture);
    if (Sprite* picture = Sprite::create(kPicture)) {
        picture->setPosition(director().visibleCentre());
        addChild(picture);
    }
    timers().after(kPreloadSeconds, preloadMenuSheets);
    timers().once("startGamePlay", kSplashSeconds, &MOXApplication::startMOXSequence);
}

Node* MOXSplashScreen::createScene() {
    return make<MOXSplashScreen>();
}
