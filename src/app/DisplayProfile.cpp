/*
 * Sorts a screen by two independent tests on its size in pixels, and derives from them everything
 * that the game sets up for its display. The height alone decides the picture set, and with it the
 * content scale and the search paths. The shape decides the design area and how that area is
 * fitted to the screen. MOXApplication::setResourceDirectoryPaths builds the profile from the
 * director's frame size and hands each answer to the director or to the file search. Nothing is
 * remembered here between calls, so a profile depends on nothing but the frame it was made for.
 */
#include "app/DisplayProfile.h"

using namespace engine;

namespace {

// In pixels of the frame, and the limit itself counts: a frame 1920 high reads the high-resolution
// pictures, one 1919 high the standard ones.
constexpr float kHighResolutionHeight = 1920;
// Height over width. A frame of 1125 by 2436 has about 2.17 and is tall; one of 1080 by 1920 has
// about 1.78 and is not.
constexpr float kTallRatio = 2;
// Belongs to the pictures in the standard folders, as 1 does to the high-resolution ones. It has
// to change with the size of those pictures, not with the design area.
constexpr float kStandardContentScale = 0.56F;
// Three to four, for every screen that is not tall. Layouts count in these units whichever picture
// set is read.
constexpr Size kDesignSize{1536, 2048};
// As high as the other area but 390 units narrower. Its own ratio is about 1.79, below kTallRatio,
// so each screen that uses it is longer in shape than the area itself.
constexpr Size kTallDesignSize{1146, 2048};

/// The folders of the standard pictures, first found first.
constexpr const char* kStandardFolders[]{"EngineResources/iPhonehd/FastTrackLayer",
                                         "EngineResources/iPhonehd",
                                         "EngineResources/iPhonehd/HUD",
                                         "EngineResources/iPhonehd/PlayerComposite",
                                         "ShellResources/iPhonehd/OwnerComposite",
                                         "EngineResources/iPhonehd/SelectPlayer",
                                         "EngineResources/iPhonehd/CoinTossAssets",
                                         "EngineResources/iPhonehd/PauseMenu",
                                         "EngineResources/iPhonehd/QuitMenu",
                                         "EngineResources/iPhonehd/Scorecard",
                                         "EngineResources/iPhonehd/Stadium",
                                         "CommonResources/iPhonehd/CurrencyHUD",
                                         "CommonResources/iPhonehd/BottomHUD",
                                         "CommonResources/iPhonehd/HelpHUD",
                                         "CommonResources/iPhonehd",
                                         "ShellResources/iPhonehd",
                                         "ShellResources/iPhonehd/CommonAssets",
                                         "ShellResources/iPhonehd/CommonAssets/items",
                                         "ShellResources/iPhonehd/LevelSelectionScreen",
                                         "ShellResources/iPhonehd/MainMenu",
                                         "ShellResources/iPhonehd/SettingsScreen",
                                         "ShellResources/iPhonehd/PostGameScreen",
                                         "ShellResources/iPhonehd/PreGameScreen",
                                         "ShellResources/iPhonehd/TierSelectScreen",
                                         "ShellResources/iPhonehd/LockerRoom",
                                         "EngineResources/iPhonehd/Quandel",
                                         "ShellResources/iPhonehd/ItemScreen",
                                         "ShellResources/iPhonehd/ItemPopup",
                                         "ShellResources/iPhonehd/CorporateScreen",
                                         "ShellResources/iPhonehd/LevelObjectiveNarrative",
                                         "ShellResources/iPhonehd/StatsScreen",
                                         "ShellResources/iPhonehd/ChooseCountryScreen",
                                         "ShellResources/iPhonehd/Social",
                                         "ShellResources/iPhonehd/InternationalUpsell",
                                         "ShellResources/iPhonehd/RewardsSummary",
                                         "ShellResources/iPhonehd/UpsellScreen",
                                         "ShellResources/iPhonehd/StaffScreen",
                                         "ShellResources/iPhonehd/BuyCurrencyScreen",
                                         "ShellResources/iPhonehd/SeasonHomeScreen",
                                         "ShellResources/iPhonehd/RivalsClubsOfferScreen",
                                         "ShellResources/iPhonehd/TeamEnergyScreen",
                                         "ShellResources/iPhonehd/RankingsScreen",
                                         "ShellResources/iPhonehd/ManageTeamScreen",
                                         "ShellResources/iPhonehd/EditAppearanceScreen",
                                         "ShellResources/iPhonehd/RecruitmentScreen",
                                         "ShellResources/iPhonehd/SpinWheel",
                                         "ShellResources/iPhonehd/CaptainStatsScreen",
                                         "ShellResources/iPhonehd/SelectTeamScreens",
                                         "ShellResources/iPhonehd/PlayerCardPopup"};

/// The same folders of the high-resolution pictures, in an order of their own.
constexpr const char* kSharpFolders[]{"EngineResources/hdr/FastTrackLayer",
                                      "EngineResources/hdr",
                                      "EngineResources/hdr/HUD",
                                      "EngineResources/hdr/PlayerComposite",
                                      "ShellResources/hdr/OwnerComposite",
                                      "EngineResources/hdr/SelectPlayer",
                                      "EngineResources/hdr/PauseMenu",
                                      "EngineResources/hdr/CoinTossAssets",
                                      "CommonResources/hdr/CurrencyHUD",
                                      "EngineResources/hdr/Stadium",
                                      "CommonResources/hdr/BottomHUD",
                                      "EngineResources/hdr/QuitMenu",
                                      "EngineResources/hdr/Scorecard",
                                      "CommonResources/hdr/HelpHUD",
                                      "CommonResources/hdr",
                                      "ShellResources/hdr",
                                      "ShellResources/hdr/CommonAssets",
                                      "ShellResources/hdr/CommonAssets/items",
                                      "ShellResources/hdr/LevelSelectionScreen",
                                      "ShellResources/hdr/MainMenu",
                                      "ShellResources/hdr/SettingsScreen",
                                      "ShellResources/hdr/PostGameScreen",
                                      "ShellResources/hdr/PreGameScreen",
                                      "ShellResources/hdr/TierSelectScreen",
                                      "ShellResources/hdr/LockerRoom",
                                      "EngineResources/hdr/Quandel",
                                      "ShellResources/hdr/ItemScreen",
                                      "ShellResources/hdr/ItemPopup",
                                      "ShellResources/hdr/CorporateScreen",
                                      "ShellResources/hdr/LevelObjectiveNarrative",
                                      "ShellResources/hdr/StatsScreen",
                                      "ShellResources/hdr/ChooseCountryScreen",
                                      "ShellResources/hdr/Social",
                                      "ShellResources/hdr/InternationalUpsell",
                                      "ShellResources/hdr/RewardsSummary",
                                      "ShellResources/hdr/StaffScreen",
                                      "ShellResources/hdr/UpsellScreen",
                                      "ShellResources/hdr/BuyCurrencyScreen",
                                      "ShellResources/hdr/SeasonHomeScreen",
                                      "ShellResources/hdr/RivalsClubsOfferScreen",
                                      "ShellResources/hdr/TeamEnergyScreen",
                                      "ShellResources/hdr/RankingsScreen",
                                      "ShellResources/hdr/ManageTeamScreen",
                                      "ShellResources/hdr/EditAppearanceScreen",
                                      "ShellResources/hdr/RecruitmentScreen",
                                      "ShellResources/hdr/SpinWheel",
                                      "ShellResources/hdr/CaptainStatsScreen",
                                      "ShellResources/hdr/SelectTeamScreens",
                                      "ShellResources/hdr/PlayerCardPopup"};

// Read with either picture set, since what is here has no second size. The folders under
// BallAnimations are listed one by one; their parent is not a search path itself.
constexpr const char* kSharedFolders[]{"Sounds",
                                       "json",
                                       "fonts",
                                       "BallAnimations/engine_ball_flights_BOWLING_fast",
                                       "BallAnimations/engine_ball_flights_BOWLING_medium",
                                       "BallAnimations/engine_ball_flights_BOWLING_slow",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_blows",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_defense",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_FLAMING_sixes",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_fours",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_ones",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_outs",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_threes",
                                       "BallAnimations/engine_ball_flights_SHOT_RESULTS_twos"};

} // namespace

// Takes the frame as it is held, without swapping its sides: 2048 wide by 1536 high gives standard
// pictures and the area that is not tall. Both tests use the same frame but do not depend on each
// other, so all four combinations can occur. For example, 828 by 1792 is tall yet reads the
// standard pictures, while 1536 by 2048 reads the high-resolution ones and is not tall.
DisplayProfile DisplayProfile::forFrame(Size a_pixels) {
    // The height is compared with a multiple of the width, not divided by it, so a width of zero
    // causes no division; such a frame counts as tall. The names must stay in the order in which
    // the struct declares them.
    return {.highResolution = a_pixels.height >= kHighResolutionHeight,
            .tall = a_pixels.height >= kTallRatio * a_pixels.width};
}

// Follows the same flag as searchPaths. The two must keep agreeing, or pictures of one size would
// be shown with the scale of the other.
float DisplayProfile::contentScale() const {
    return highResolution ? 1.0F : kStandardContentScale;
}

// Depends on the shape alone, so a change of picture set leaves the layout's units as they were.
Size DisplayProfile::designSize() const {
    return tall ? kTallDesignSize : kDesignSize;
}

// Chosen by the same flag as designSize, because each policy is meant for one area. On a tall
// screen the width is the side to hold: with 1146 units across, a screen at least twice as high as
// wide has room for 2292 or more, beyond the 2048 of the design.
FitPolicy DisplayProfile::fitPolicy() const {
    return tall ? FitPolicy::FixedWidth : FitPolicy::NoBorder;
}

// Order matters, as a name that occurs in several folders is taken from the first. The folder
// EngineResources/hdr, for instance, stands before its own HUD folder but after FastTrackLayer, so
// moving an entry can change which picture is shown.
std::vector<std::string> DisplayProfile::searchPaths() const {
    std::vector<std::string> paths;
    // Just one set goes in, so a picture that is absent from the chosen set is not looked for in
    // the other. A new picture folder therefore needs an entry in both lists. Their orders differ:
    // Scorecard comes before Stadium among the standard folders and after it among the
    // high-resolution ones.
    if (highResolution)
        paths.assign(std::begin(kSharpFolders), std::end(kSharpFolders));
    else
        paths.assign(std::begin(kStandardFolders), std::end(kStandardFolders));
    // Added at the end, so a file in a picture folder wins over one of the same name in a shared
    // folder.
    paths.insert(paths.end(), std::begin(kSharedFolders), std::end(kSharedFolders));
    return paths;
}
