/*
 * Translates between screen values and the names that stand for them in text, by searching two
 * fixed tables. The way from name to value looks through both tables, while the way back looks
 * only through the first, so a name from the second is understood but not given back. The
 * functions share no changing state and can be called in any order. A miss is not an error to
 * either: it gives None or an empty string.
 */
#include "framework/ScreenName.h"

#include "engine/Engine.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

// One row of either table. The name is a view of a string literal, which lasts as long as the
// program, so a row owns no memory.
struct NamedScreen {
    e_ScreenName screen;
    std::string_view name;
};

using enum e_ScreenName;

// One row for each screen: the search by value stops at the first match, so a second row for the
// same screen would never be reported. A further name for a screen belongs in kOtherNames.
constexpr NamedScreen kReportedNames[] = {
    {GameIntro, "game_intro_screen"},
    {IntroduceAssistant, "introduce_assistant_layer"},
    {SelectTeam, "select_team_screen"},
    {SelectTeamConfirmation, "select_team_confirmation_screen"},
    {CloseScreen, "close_screen"},
    {MainMenu, "main_menu"},
    {SeasonHome, "season_home_layer"},
    {PreMatch, "scrollable_pre_match"},
    {CoinToss, "coin_toss_screen"},
    {Scorecard, "scorecard_screen"},
    {MatchSummary, "match_summary"},
    {CurrencyBuy, "currency_buy_screen"},
    {PlayerEnergy, "player_energy"},
    {RewardSummary, "reward_summary"},
    {ManageTeam, "manage_team"},
    {Staff, "staff_layer"},
    {BuyAssistantPopup, "buy_assistant_popup"},
    {ManageTeamPlayerPopup, "manage_team_player_popup"},
    {Rankings, "rankings_layer"},
    {RankingsSummary, "rankings_summary_layer"},
    {LevelUpReward, "level_up_reward_layer"},
    {DailyBonus, "daily_bonus_layer"},
    {NotEnoughCurrency, "not_enough_currency_screen"},
    {CaptainHome, "captain_home_layer"},
    {CaptainStats, "captain_stats_layer"},
    {AppearanceHome, "appearance_home_layer"},
    {AppearancePagination, "appearance_pagination_layer"},
    {CaptainStyle, "captain_style_layer"},
    {CaptainSkill, "captain_skill_layer"},
    {CaptainName, "captain_name_layer"},
    {PostSeasonSummary, "post_season_summary"},
    {SponsorMissionSummary, "sponsor_mission_summary"},
    {RivalClubsOffers, "rival_clubs_offers_screen"},
    {RecruitHome, "recruit_home_layer"},
    {ReSignPlayers, "re_sign_players_layer"},
    {AllStarCard, "allstar_card_layer"},
    {PlayerNegotiations, "player_negotiations_screen"},
    {DivisionChange, "division_change_layer"},
    {WelcomeBack, "welcome_back_layer"},
    {Goals, "goals_layer"},
    {Upsell, "upsell_layer"},
    {Confirmation, "confirmation_layer"},
    {LeagueTable, "league_table_layer"},
    {EditFeature, "edit_feature_layer"},
    {DuringFinals, "during_finals_layer"},
    {StaffBattingCoach, "staff_batting_coach_layer"},
    {StaffBowlingCoach, "staff_bowling_coach_layer"},
    {StaffFieldingCoach, "staff_fielding_coach_layer"},
    {MatchEndAnimation, "match_end_animation_screen"},
    {StaffMemberSimplified, "staff_member_simplified_layer"},
    {StaffAgent, "staff_agent_layer"},
    {PlayingEleven, "playing_eleven_layer"},
    {MorePlayers, "more_players_layer"},
    {ReplacePlayer, "replace_player_layer"},
    {SkillUpgrade, "skill_upgrade_layer"},
    {MissedBonus, "missed_bonus_layer"},
    {NotEnoughEnergyDrinks, "not_enough_energy_drinks_popup"},
    {RecruitmentUpsell, "recruitment_upsell_layer"},
    {ShareProfilePopup, "share_profile_popup"},
    {RatingPrompt, "rating_prompt_layer"},
    {CrossPromoLoading, "cross_promo_loading_layer"},
    {SeasonSummary, "season_summary_layer"},
    {BackupDataLoading, "backup_data_loading_layer"},
    {RestoreDataPopup, "restore_data_popup"},
    {BlockchainBatPopup, "blockchain_bat_popup_layer"},
    {BlockchainInfoPopup, "blockchain_info_popup_layer"},
};

/// Names that lead to a screen but that the screen never reports.
constexpr NamedScreen kOtherNames[] = {
    {PreMatch, "pre_match"},           {StaffMenu, "staff_menu_layer"},       {Settings, "settings_screen"},
    {Settings, "settings_screen_iOS"}, {Settings, "settings_screen_Android"}, {Disclaimer, "disclaimer_screen"},
    {Credits, "credits_screen"},       {StaffAgent, "staff_assistant_layer"}, {DetailedPreMatch, "detailed_pre_match"},
};

} // namespace

// The whole name must match, letter case included. A trip there and back can change the name:
// "staff_assistant_layer" gives StaffAgent, which is reported as "staff_agent_layer".
e_ScreenName stringToScreenType(const std::string& a_strName) {
    // Only an empty name is logged. A name that neither table holds gives None without a message.
    if (a_strName.empty()) {
        engine::log("ERROR: Invalid input argument passed to stringToScreenType");
        return None;
    }
    // The list takes its element type from the first entry, which is why only that one spells it
    // out. Spans let one loop walk two arrays of different lengths.
    for (std::span<const NamedScreen> table : {std::span<const NamedScreen>(kReportedNames), {kOtherNames}}) {
        if (auto row = std::ranges::find(table, a_strName, &NamedScreen::name); row != table.end()) return row->screen;
    }
    return None;
}

// None is logged but still searched for; it has no row, so it ends in the same empty string as a
// screen without a reported name, such as Settings.
std::string screenTypeToString(e_ScreenName a_eScreen) {
    if (a_eScreen == None) engine::log("ERROR: Invalid input argument passed to screenTypeToString");
    const auto* row = std::ranges::find(kReportedNames, a_eScreen, &NamedScreen::screen);
    return row != std::end(kReportedNames) ? std::string(row->name) : "";
}
