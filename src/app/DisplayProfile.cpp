#include "app/DisplayProfile.h"

using namespace engine;

namespace {

constexpr float kHighResolutionHeight = 1920;
constexpr float kTallRatio = 2;
constexpr float kStandardContentScale = 0.56F;
constexpr Size kDesignSize{1536, 2048};
constexpr Size kTallDesignSize{1146, 2048};

/// The star stands for the picture size.
constexpr const char* kPictureFolders[]{"EngineResources/*/FastTrackLayer",
                                        "EngineResources/*",
                                        "EngineResources/*/HUD",
                                        "EngineResources/*/PlayerComposite",
                                        "ShellResources/*/OwnerComposite",
                                        "EngineResources/*/SelectPlayer",
                                        "EngineResources/*/CoinTossAssets",
                                        "EngineResources/*/PauseMenu",
                                        "EngineResources/*/QuitMenu",
                                        "EngineResources/*/Scorecard",
                                        "EngineResources/*/Stadium",
                                        "CommonResources/*/CurrencyHUD",
                                        "CommonResources/*/BottomHUD",
                                        "CommonResources/*/HelpHUD",
                                        "CommonResources/*",
                                        "ShellResources/*",
                                        "ShellResources/*/CommonAssets",
                                        "ShellResources/*/CommonAssets/items",
                                        "ShellResources/*/LevelSelectionScreen",
                                        "ShellResources/*/MainMenu",
                                        "ShellResources/*/SettingsScreen",
                                        "ShellResources/*/PostGameScreen",
                                        "ShellResources/*/PreGameScreen",
                                        "ShellResources/*/TierSelectScreen",
                                        "ShellResources/*/LockerRoom",
                                        "EngineResources/*/Quandel",
                                        "ShellResources/*/ItemScreen",
                                        "ShellResources/*/ItemPopup",
                                        "ShellResources/*/CorporateScreen",
                                        "ShellResources/*/LevelObjectiveNarrative",
                                        "ShellResources/*/StatsScreen",
                                        "ShellResources/*/ChooseCountryScreen",
                                        "ShellResources/*/Social",
                                        "ShellResources/*/InternationalUpsell",
                                        "ShellResources/*/RewardsSummary",
                                        "ShellResources/*/UpsellScreen",
                                        "ShellResources/*/StaffScreen",
                                        "ShellResources/*/BuyCurrencyScreen",
                                        "ShellResources/*/SeasonHomeScreen",
                                        "ShellResources/*/RivalsClubsOfferScreen",
                                        "ShellResources/*/TeamEnergyScreen",
                                        "ShellResources/*/RankingsScreen",
                                        "ShellResources/*/ManageTeamScreen",
                                        "ShellResources/*/EditAppearanceScreen",
                                        "ShellResources/*/RecruitmentScreen",
                                        "ShellResources/*/SpinWheel",
                                        "ShellResources/*/CaptainStatsScreen",
                                        "ShellResources/*/SelectTeamScreens",
                                        "ShellResources/*/PlayerCardPopup"};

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

DisplayProfile DisplayProfile::forFrame(Size a_pixels) {
    return {.highResolution = a_pixels.height >= kHighResolutionHeight,
            .tall = a_pixels.height >= kTallRatio * a_pixels.width};
}

float DisplayProfile::contentScale() const {
    return highResolution ? 1.0F : kStandardContentScale;
}

Size DisplayProfile::designSize() const {
    return tall ? kTallDesignSize : kDesignSize;
}

FitPolicy DisplayProfile::fitPolicy() const {
    return tall ? FitPolicy::FixedWidth : FitPolicy::NoBorder;
}

std::vector<std::string> DisplayProfile::searchPaths() const {
    std::vector<std::string> paths;
    for (std::string folder : kPictureFolders)
        paths.push_back(folder.replace(folder.find('*'), 1, highResolution ? "hdr" : "iPhonehd"));
    paths.insert(paths.end(), std::begin(kSharedFolders), std::end(kSharedFolders));
    return paths;
}
