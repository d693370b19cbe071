#include "playtest/bot/Route.h"

namespace {

/// Button names, best first.
using Choices = std::vector<std::string>;

const Choices kOnwards{"BTN_collect", "BTN_next*"};

/// The screens on the road. None lists a way back, so that the bot waits for its button rather than turning round.
const std::map<std::string, Choices> kRoad{
    {"match",
     {"resume", "BTN_no", "BTN_okay", "BTN_dismiss", "BTN_backbutton", "go_btn_free", "NEXT_BTN", "CONTINUE", "PLAY",
      "FAST_TRACK", "AUTO_PLAY", "BTN_cancel", "BTN_back"}},
    {"select_team_screen", {"team_*", "region*"}},
    {"select_team_confirmation_screen", {"BTN_yes"}},
    {"season_home_layer", {"BTN_no", "BTN_Play"}},
    {"rewarded_video", {}}, // Watched to the end.
    {"upsell_layer", {"BTN_yes", "btn_upsell_no_thanks", "btn_player_upsell_no_thanks"}},
    {"scrollable_pre_match", {"BTN_Play", "BTN_play_energy"}},
    {"coin_toss_screen", {"head", "bat_first", "BTN_next"}},
    {"match_end_animation_screen", {"BTN_next", "BTN_rematch_free"}},
    {"scorecard_screen", kOnwards},
    {"match_summary", kOnwards},
    {"reward_summary", kOnwards},
    {"season_summary_layer", kOnwards},
    {"post_season_summary", kOnwards},
    {"division_change_layer", kOnwards},
    {"re_sign_players_layer", {"BTN_yes", "BTN_next"}},
    {"level_up_reward_layer", kOnwards},
    {"recruit_home_layer", {"BTN_yes", "BTN_next"}},
    {"rewarded_video", {}}, // Watched to the end.
    {"upsell_layer", {"BTN_yes", "btn_upsell_no_thanks"}},
};

/// For every other screen: take what is free, decline what is not, and leave.
const Choices kElsewhere{"message_box_OK", "BTN_collect*", "collect_bonus_btn", "BTN_next*", "BTN_okay*",
                         "btn_upsell_no_thanks", "btn_player_upsell_no_thanks", "btn_recruitment_upsell_no_thanks",
                         // Exact names: "BTN_now" buys drinks with tokens.
                         "BTN_no", "BTN_no_thanks", "BTN_dismiss", "BTN_end", "BTN_back*", "BTN_cancel", "BTN_close",
                         "*_close", "*_cancel"};

bool matches(std::string_view name, std::string_view pattern) {
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    if (pattern.starts_with('*')) return name.ends_with(pattern.substr(1));
    return name == pattern;
}

} // namespace

const SeenNode* findButton(const std::string& pattern, const std::vector<SeenNode>& seen) {
    const auto found =
        std::ranges::find_if(seen, [&](const SeenNode& node) { return node.pressable && matches(node.name, pattern); });
    return found == seen.end() ? nullptr : &*found;
}

const SeenNode* wayOn(const std::string& screen, const std::vector<SeenNode>& seen) {
    const auto road = kRoad.find(screen);
    for (const std::string& pattern : road == kRoad.end() ? kElsewhere : road->second)
        if (const SeenNode* button = findButton(pattern, seen)) return button;
    return nullptr;
}
