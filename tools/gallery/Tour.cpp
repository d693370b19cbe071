/*
 * Lays out the tour as legs, each a row of stops, and each stop as a name, a sight and the steps
 * that lead to it. `Sitting::goTo` takes the steps in order and throws if the sight is not there
 * afterwards. A stop begins where the one before it ended, so moving or removing one changes the
 * ground under those that follow; a stop that begins with `home()` starts afresh on the home
 * screen, though balances, settings and the clock keep their changes. In the lists a bare string
 * taps a button and settles, while `tap()` leaves the screen in motion.
 */
#include "gallery/Tour.h"

#include "data/economy/MOXUpsellModel.h"
#include "data/models/animation_type.h"
#include "gallery/Steps.h"
#include "match/scene/GameState.h"
#include "services/special_bat/BatPopupState.h"

using namespace step;

namespace {

constexpr auto kDollars = currency_type::ZeltoDollars;
constexpr auto kTokens = currency_type::ZeltoTokens;

/// A stop that the bot comes to by itself.
Stop onTheRoad(const char* name, const char* sight) {
    // The single step has the bot play until the sight shows and then settles, so
    // `onTheRoad("first_home", "season_home_layer")` ends with the home screen at rest. The sight
    // is looked for once more after the settling, and a screen that has gone by then fails the
    // stop.
    return {name, sight, {until(sight)}};
}

// Follows a new game from its first picture to the first daily bonus, mostly by letting the bot
// play. The order is that in which the game brings the screens, and no stop goes back to the home
// screen by `home()`, so a new stop has to fit where its screen turns up.
std::vector<Stop> firstRun() {
    // The opening stops use `await` and `wait`, which neither touch nor settle, so that a passing
    // screen is still there at the end. For the same reason the loader is reached with
    // `tap("BTN_yes")` and not the bare string, and the assistant's introduction with `glimpse`
    // and not `until`.
    return {
        {"splash", "", {wait(1)}},
        {"wait_screen", "cross_promo_loading_layer", {await("cross_promo_loading_layer"), wait(0.1)}},
        {"intro", "game_intro_screen", {await("game_intro_screen"), await("PANEL_advice"), wait(1)}},
        onTheRoad("first_appearance", "appearance_home_layer"),
        onTheRoad("first_name", "captain_name_layer"),
        onTheRoad("select_region", "select_team_screen"),
        {"select_team", "select_team_screen", {"region2"}},
        {"confirm_team", "select_team_confirmation_screen", {"team_"}},
        {"match_loader", "match_loader", {tap("BTN_yes"), await("match_loader"), wait(0.1)}},
        {"tutorial_welcome", "match", {wait(4)}},
        {"tutorial_ball", "match", {tapMiddle(), awaitBall(0), wait(1)}},
        onTheRoad("first_match_end", "match_end_animation_screen"),
        onTheRoad("first_home", "season_home_layer"),
        onTheRoad("first_pre_match", "scrollable_pre_match"),
        onTheRoad("first_match_summary", "match_summary"),
        onTheRoad("first_fast_track_graph", "NEXT_BTN"),
        onTheRoad("first_final_home", "final_stakes"),
        {"first_final_pre_match", "scrollable_pre_match", {"BTN_Play", wait(1), tapMiddle(), wait(1)}},
        onTheRoad("first_toss", "coin_toss_screen"),
        onTheRoad("first_season_summary", "season_summary_layer"),
        onTheRoad("first_division_change", "division_change_layer"),
        {"introduce_assistant", "introduce_assistant_layer", {glimpse("introduce_assistant_layer"), wait(2)}},
        {"meet_assistant", "assistant_plate", {tapMiddle(), wait(2), tapMiddle(), wait(2)}},
        onTheRoad("first_wheel", "level_up_reward_layer"),
        onTheRoad("wheel_skill_point", "captain_skill_layer"),
        onTheRoad("recruitment_offer", "recruitment_upsell_layer"),
        onTheRoad("first_daily_bonus", "daily_bonus_layer"),
    };
}

// Goes through one match from the home screen to the reward, so nearly every stop needs the state
// of the match that the one before left. The bare buttons at the start of a stop often close what
// the last one opened: `BTN_no` turns down the question about forfeiting before the bot plays on
// to the end of the over.
std::vector<Stop> matchDay() {
    // The toss is shown but does not decide: `batFirst()` starts the match with the user batting,
    // so the batting stops come first whatever the coin said. `match_ball` stops with three frames
    // or fewer to go, which leaves that ball to `hitSix()`, and `hit(5)` then strikes five frames
    // past the sweet spot. The stops on the field use `tap` and short waits to catch a moment of
    // play.
    return {
        {"home", "season_home_layer", {home()}},
        {"pre_match", "pre_match", {"BTN_Play"}},
        {"pre_match_details", "detailed_pre_match", {swipe()}},
        {"toss_call", "coin_toss_screen", {swipe(), "BTN_play_energy"}},
        {"toss_result", "coin_toss_screen", {"head", wait(4)}},
        {"batting_menu", "PLAY", {batFirst(), until("PLAY")}},
        {"change_batsman", "BTN_back", {"change_striker"}},
        {"match_run_up", "match", {"BTN_back", tap("PLAY"), await(GameState::RunUp), wait(0.5)}},
        {"match_ball", "match", {awaitBall(3)}},
        {"match_six", "match", {hitSix(), wait(0.9)}},
        {"match_wicket", "match", {hit(5), wait(1.5)}},
        {"pause", "pause_menu", {tap("pause"), wait(1)}},
        {"forfeit", "BTN_yes", {"forfeit"}},
        {"between_overs", "pagination_menu", {"BTN_no", until("PLAY")}},
        {"match_batting_card", "scorecard_row", {"batting_scorecard"}},
        {"match_bowling_card", "scorecard_row", {swipe()}},
        {"fast_track_batting", "fast_track_screen", {"BTN_back", "FAST_TRACK"}},
        {"innings_break", "CONTINUE", {"BACK_BTN", until("CONTINUE")}},
        onTheRoad("fielding_menu", "AUTO_PLAY"),
        {"change_bowler", "BTN_back", {"change_bowler"}},
        {"match_auto_play", "auto_play_speed", {"BTN_back", "AUTO_PLAY", wait(2)}},
        onTheRoad("fast_track", "go_btn_free"),
        {"fast_track_graph", "fastTrackUI", {tap("go_btn_free"), await("NEXT_BTN"), wait(0.5)}},
        onTheRoad("scorecard_batting", "scorecard_screen"),
        {"scorecard_bowling", "scorecard_screen", {swipe()}},
        onTheRoad("match_summary", "match_summary"),
        {"reward_summary", "reward_summary", {until("reward_summary"), wait(2)}},
    };
}

std::vector<Stop> results() {
    // Makes a stop that asks the shell for one ending directly, with no match played. For
    // `end_tied` it goes home, shows the animation for `Tied`, settles and runs one second more.
    const auto ending = [](const char* name, animation_type type) {
        return Stop{name, "match_end_animation_screen", {home(), matchEnd(type), wait(1)}};
    };
    // Each ending begins at home, so these can be reordered freely after the first, which sets the
    // tokens to 40. All share one sight, so it is the type passed to `ending` that tells them
    // apart. Winning the relegation match is what gives `end_stayed_up`.
    return {
        {"home_again", "season_home_layer", {home(), own(kTokens, 40)}},
        ending("end_won_match", animation_type::WonMatch),
        ending("end_lost_match", animation_type::LostPoolMatch),
        ending("end_tied", animation_type::Tied),
        ending("end_lost_semi_final", animation_type::LostSemiFinal),
        ending("end_lost_final", animation_type::LostFinal),
        ending("end_won_final", animation_type::WonFinal),
        ending("end_won_league", animation_type::WonLeague),
        ending("end_stayed_up", animation_type::WonRelegationMatch),
        ending("end_relegated", animation_type::LostRelegationMatch),
    };
}

// Visits the team, the staff, the energy and the rankings. The dollars are set to 900,000 before
// the team screen opens, so that what it shows does not depend on what the career had earned.
std::vector<Stop> club() {
    // Pages of one layer share a sight, so only the count of swipes makes their names true:
    // `staff_page_5` is four swipes from the first page, after `back()` has closed the assistant's
    // popup. A swipe added or dropped shifts every page after it. `replace_player` likewise needs
    // the bench player's popup still open.
    return {
        {"team", "manage_team", {home(), own(kDollars, 900'000), "BTN_team"}},
        {"coach_upgrade", "staff_member_simplified_layer", {"bat_upgrade"}},
        {"more_players", "more_players_layer", {back(), "BTN_more_players"}},
        {"agent_upgrade", "staff_member_simplified_layer", {"agent_upgrade"}},
        {"special_player", "manage_team_player_popup", {back(), "special_player1"}},
        {"bench_player", "manage_team_player_popup", {back(), "bench_player1"}},
        {"replace_player", "replace_player_layer", {"BTN_add_to_team"}},
        {"staff_menu", "staff_menu_layer", {home(), "BTN_team", "BTN_staff"}},
        {"staff_assistants", "staff_layer", {"PANEL_staff_menu_assistant"}},
        {"buy_assistant", "buy_assistant_popup", {"BTN_assistant_02"}},
        {"staff_page_2", "staff_layer", {back(), swipe()}},
        {"staff_page_3", "staff_layer", {swipe()}},
        {"staff_page_4", "staff_layer", {swipe()}},
        {"staff_page_5", "staff_layer", {swipe()}},
        {"player_energy", "player_energy", {home(), openPlayerEnergy()}},
        {"rankings_summary", "rankings_summary_layer", {home(), "BTN_ranks"}},
        {"rankings_players", "rankings_layer", {"PANEL_player_of_the_season"}},
        {"rankings_runs", "rankings_layer", {swipe()}},
        {"rankings_sixes", "rankings_layer", {swipe()}},
        {"rankings_wickets", "rankings_layer", {swipe()}},
        {"goals", "goals_layer", {home(), "BTN_goals"}},
        {"playing_eleven", "playing_eleven_layer", {open(e_ScreenName::PlayingEleven)}},
    };
}

// Starts with exactly 80 tokens and looks at the captain's name, figures, skills, style and looks.
// The number of `back()` steps matches the depth reached: two before the style, one for the
// skill's upgrade and one for the list of skills.
std::vector<Stop> captain() {
    // The features of the face are pages of one layer, turned by the right arrow: hair, nose,
    // eyes, moustache, beard and accessory, five taps in all. They have one sight between them, so
    // the order of the stops must stay that of the pages.
    return {
        {"captain", "captain_home_layer", {home(), own(kTokens, 80), "BTN_you"}},
        {"captain_name", "captain_name_layer", {"BTN_edit_name"}},
        {"captain_stats", "captain_stats_layer", {"BTN_okay", "BTN_stats"}},
        {"captain_skills", "captain_skill_layer", {back(), "BTN_skills"}},
        {"skill_upgrade", "skill_upgrade_layer", {"BTN_upgrade_field_skill"}},
        {"captain_style", "captain_style_layer", {back(), back(), "BTN_edit_style"}},
        {"appearance", "appearance_home_layer", {back(), "BTN_edit_appearance"}},
        {"appearance_hair", "appearance_pagination_layer", {"feature_hair_style"}},
        {"appearance_nose", "appearance_pagination_layer", {"ICON_arrow_right"}},
        {"appearance_eyes", "appearance_pagination_layer", {"ICON_arrow_right"}},
        {"appearance_moustache", "appearance_pagination_layer", {"ICON_arrow_right"}},
        {"appearance_beard", "appearance_pagination_layer", {"ICON_arrow_right"}},
        {"appearance_accessory", "appearance_pagination_layer", {"ICON_arrow_right"}},
        {"share_profile", "share_profile_popup", {back(), back(), tap("BTN_share_avatar")}},
    };
}

// Shows the stores, the offers and what happens when something runs short. Each case sets the
// balance it needs just before: 0 tokens for the token bundle, 60 for the skill, 900 dollars or 1
// token to fall short. The balance stays for later stops until another `own` changes it.
std::vector<Stop> money() {
    // Each `offer` moves the clock on by an hour. A career's clock starts at 04:00 UTC in
    // `Sitting`, so the four offers bring it to 08:00, besides the time that the steps take. The
    // stops that skip whole days come after them, one day for the daily bonus and then three for
    // the missed one.
    return {
        {"store", "currency_buy_screen", {home(), "BTN_store"}},
        {"test_store", "test_store", {"buy_tokens_50"}},
        {"store_well_stocked", "buy_dollars_50000", {"test_store_cancel", home(), own(kTokens, 2500), "BTN_store"}},
        {"offer_tokens", "upsell_layer", {home(), own(kTokens, 0), offer(UpsellType::TokenBundle)}},
        {"offer_declined", "BTN_yes", {"btn_upsell_no_thanks"}},
        {"offer_skill", "upsell_layer", {"BTN_yes", own(kTokens, 60), offer(UpsellType::CaptainSkill)}},
        {"offer_staff", "upsell_layer", {home(), own(kDollars, 900'000), offer(UpsellType::Staff)}},
        {"offer_star", "upsell_layer", {home(), offer(UpsellType::StarPlayer)}},
        {"short_of_dollars",
         "not_enough_currency_screen",
         {home(), own(kDollars, 900), "BTN_team", "bat_upgrade", "btn_upsell_upgrade"}},
        {"short_of_tokens",
         "not_enough_currency_screen",
         {home(), own(kTokens, 1), "BTN_you", "BTN_skills", "BTN_upgrade_field_skill", "btn_skill_upgrade"}},
        {"short_of_energy",
         "not_enough_energy_drinks_popup",
         {own(kTokens, 60), home(), runOutOfDrinks(), "BTN_Play", "BTN_play_energy"}},
        {"rewarded_video", "rewarded_video", {"BTN_energy_drink_free"}},
        {"daily_bonus", "daily_bonus_layer", {wait(5), home(), comeBackAfterDays(1)}},
        {"missed_bonus", "missed_bonus_layer", {until("season_home_layer"), comeBackAfterDays(3)}},
        {"welcome_back", "welcome_back_layer", {until("season_home_layer"), open(e_ScreenName::WelcomeBack)}},
    };
}

// Visits the settings, the popups about special bats, the house advertisement and the restoring of
// saves. Most stops go home first, and those that do not begin by closing what the last one left
// open.
std::vector<Stop> services() {
    // `special_bat_info` and `special_bat_held` open the same screen, once before the login in
    // `special_bat_found` and once after it, so they have to stay on either side of it. House
    // advertisements are switched on only at `house_ad`, and nothing in this leg switches them off
    // again, so stops placed after it run with them on.
    return {
        {"settings", "settings_screen_Android", {home(), "BTN_settings"}},
        {"credits", "credits_screen", {"BTN_credits"}},
        {"disclaimer", "disclaimer_screen", {back(), "BTN_disclaimer"}},
        {"message_box", "message_box", {back(), showMessage()}},
        {"special_bat_info", "blockchain_info_popup_layer", {back(), open(e_ScreenName::BlockchainInfoPopup)}},
        {"special_bat_none", "blockchain_info_popup_layer", {home(), announceBat(BatPopupState::NoBatDue)}},
        {"special_bat_found", "blockchain_bat_popup_layer", {home(), "BTN_settings", "BTN_Facebook_Login", wait(2)}},
        {"special_bat_held", "blockchain_info_popup_layer", {home(), open(e_ScreenName::BlockchainInfoPopup)}},
        {"special_bat_removed", "blockchain_info_popup_layer", {home(), announceBat(BatPopupState::RemovedDue)}},
        {"rating_prompt", "rating_prompt_layer", {home(), open(e_ScreenName::RatingPrompt)}},
        {"quit", "confirmation_layer", {home(), back()}},
        {"house_ad", "house_ad", {"BTN_no", configure("ads.house_ads", "true"), until("house_ad")}},
        {"restore_offer", "restore_data_popup", {"house_ad_close", home(), offerRestore()}},
        {"restoring", "backup_data_loading_layer", {"BTN_no", showRestoreProgress()}},
    };
}

// Plays out the end of two seasons, the first won and the second lost. Three winning stages lead
// to the semi-final, the final and the summary; after the market two losing ones lead to the
// relegation match and then to relegation.
std::vector<Stop> seasonEnd() {
    // `finishStage` moves the division on by one stage from where it stands, so each call counts:
    // one dropped would leave the later stops a stage behind. The negotiation raises the offer
    // three times before making it, and makes it with `tap`, so that 1.5 seconds later the answer
    // is met before any settling.
    return {
        {"home_semi_final", "during_finals_layer", {home(), finishStage(true), home()}},
        {"home_final", "during_finals_layer", {finishStage(true), home()}},
        {"season_summary", "season_summary_layer", {finishStage(true), until("season_summary_layer")}},
        onTheRoad("post_season_summary", "post_season_summary"),
        {"promoted", "division_change_layer", {until("division_change_layer"), wait(2), until("BTN_next")}},
        {"change_team", "select_team_screen", {"BTN_change_team"}},
        {"wheel", "level_up_reward_layer", {back(), until("level_up_reward_layer")}},
        {"wheel_prize", "BTN_collect", {tapMiddle(), wait(1), tapMiddle(), await("BTN_collect"), wait(1)}},
        {"market",
         "recruit_home_layer",
         {own(kDollars, 900'000), until("recruitment_upsell_layer"), until("recruit_home_layer")}},
        {"star_card", "allstar_card_layer", {"star_"}},
        {"negotiation", "player_negotiations_screen", {"BTN_negotiate"}},
        {"negotiation_agreed",
         "player_negotiations_screen",
         {"BTN_arrow_increase_offer", "BTN_arrow_increase_offer", "BTN_arrow_increase_offer", tap("BTN_make_offer"),
          wait(1.5)}},
        {"leave_market", "BTN_yes", {until("recruit_home_layer"), "BTN_next"}},
        {"home_relegation", "during_finals_layer", {until("season_home_layer"), finishStage(false), home()}},
        {"relegated",
         "division_change_layer",
         {finishStage(false), until("division_change_layer"), wait(2), until("BTN_next")}},
        onTheRoad("re_sign", "re_sign_players_layer"),
        {"re_sign_unfinished", "BTN_yes", {"BTN_next"}},
    };
}

} // namespace

// Gives the legs in their fixed order, each with its name and the saves it starts from. The
// reference stays good until the program ends.
const std::vector<Leg>& tour() {
    using enum Leg::Start;
    // Built on the first call and kept, so later calls give the same list. `first_run` alone
    // starts from a new game, since its stops show what comes before there is a career; the others
    // start from a career, and each begins by going home.
    static const std::vector<Leg> kLegs{
        {"first_run", NewGame, firstRun()}, {"match_day", Career, matchDay()},   {"results", Career, results()},
        {"club", Career, club()},           {"captain", Career, captain()},      {"money", Career, money()},
        {"services", Career, services()},   {"season_end", Career, seasonEnd()},
    };
    return kLegs;
}
