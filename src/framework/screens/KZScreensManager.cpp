#include "framework/screens/KZScreensManager.h"

#include <map>
#include <vector>

#include "framework/FileNames.h"
#include "framework/KZSoundManager.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/JsonFiles.h"
#include "framework/widgets/MOXPlayerCardNode.h"

using namespace engine;

namespace {

constexpr const char* kTargetKey = "button_response_screen";
constexpr const char* kPreviousScreen = "close_screen";
constexpr const char* kPlayerCard = "player_card_panel";

/// The layouts that a screen builds into its own, by the name of the layout that buttons lead to.
const std::map<std::string, std::vector<std::string>, std::less<>> kInnerLayouts{
    {"pre_match", {"scrollable_pre_match", "detailed_pre_match"}},
    {"manage_team", {"playing_eleven_layer"}},
    {"appearance_pagination_layer", {"edit_feature_layer"}},
    {"season_home_layer", {"league_table_layer", "during_finals_layer"}},
    {"season_summary_layer", {"season_stats_cell"}},
    {"staff_layer",
     {"staff_batting_coach_layer", "staff_bowling_coach_layer", "staff_fielding_coach_layer", "staff_agent_layer",
      "staff_assistant_layer"}},
};

/// The screens that the game opens over a screen by itself, or from elements built in code, by the layout of the
/// screen beneath: offers, bonuses, the restore's progress, and what a purchase that falls short leads to. The season
/// home follows the reward summary and the star market by themselves too. A player's energy needs its player, so no
/// button leads to it: it is opened from code, over the home.
const std::map<std::string, std::vector<std::string>, std::less<>> kOpenedOver{
    {"manage_team", {"staff_member_simplified_layer", "manage_team_player_popup"}},
    {"more_players_layer", {"staff_member_simplified_layer"}},
    {"staff_member_simplified_layer", {"not_enough_currency_screen", "upsell_layer"}},
    {"captain_skill_layer", {"not_enough_currency_screen"}},
    {"skill_upgrade_layer", {"not_enough_currency_screen"}},
    {"scrollable_pre_match", {"not_enough_energy_drinks_popup", "upsell_layer"}},
    {"match_summary", {"upsell_layer"}},
    {"reward_summary", {"upsell_layer", "level_up_reward_layer", "season_summary_layer", "season_home_layer"}},
    {"recruit_home_layer", {"season_home_layer"}},
    {"restore_data_popup", {"backup_data_loading_layer"}},
    {"season_home_layer", {"player_energy"}},
};

/// The variants of an element's picture that its kind of element may show.
std::vector<std::string_view> pictureSuffixes(const std::string& a_strType) {
    if (a_strType == "sprite") return {""};
    if (a_strType == "button") return {"", "_pressed", "_disabled"};
    if (a_strType == "toggle_button") return {"_on", "_off"};
    return {};
}

} // namespace

KZScreensManager* KZScreensManager::sharedManager() {
    static KZScreensManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZScreensManager);
}

KZScreensManager::KZScreensManager()
    : m_ptrScreens(parseEssentialResource(FileName::kScreenLayouts)->array("screens")),
      m_ptrHelp(parseEssentialResource(FileName::kHelpCopyData)) {}

const Dictionary* KZScreensManager::findScreen(const std::string& a_strLayout) const {
    if (!m_ptrScreens) return nullptr;
    for (const Dictionary* screen : m_ptrScreens->all<Dictionary>())
        if (screen->text("screen") == a_strLayout) return screen;
    return nullptr;
}

Dictionary* KZScreensManager::getAssetsInfoDict(const std::string& a_strLayout) const {
    const Dictionary* screen = findScreen(a_strLayout);
    if (!screen) return nullptr;
    Dictionary* entries = Dictionary::create();
    if (const Array* assets = screen->array("assets")) {
        for (Dictionary* entry : assets->all<Dictionary>()) entries->set(entry->text("name"), entry);
    }
    return entries;
}

void KZScreensManager::readPicturesAhead(const std::string& a_strLayout,
                                         const std::shared_ptr<PictureKeeper>& a_keeper) const {
    const Dictionary* screen = findScreen(a_strLayout);
    const Array* assets = screen ? screen->array("assets") : nullptr;
    if (!assets) return;
    for (const Dictionary* entry : assets->all<Dictionary>()) {
        const std::string stem = entry->text("asset_image", entry->text("name"));
        for (std::string_view suffix : pictureSuffixes(entry->text("type")))
            textures().readAhead(stem + std::string(suffix) + ".png", a_keeper);
        if (entry->text("type") == kPlayerCard)
            for (const std::string& picture : MOXPlayerCardNode::picturesDrawn(KZLayoutManager::playerCardType(*entry)))
                textures().readAhead(picture, a_keeper);
    }
    if (const Dictionary* help = getHelpDataDictionaryForScreen(a_strLayout)) {
        readPicturesAhead(MOXHelpHUD::layoutOf(*help), a_keeper);
        for (const std::string& picture : MOXHelpHUD::picturesDrawn(*help)) textures().readAhead(picture, a_keeper);
    }
    if (const auto inner = kInnerLayouts.find(a_strLayout); inner != kInnerLayouts.end())
        for (const std::string& layout : inner->second) readPicturesAhead(layout, a_keeper);
}

void KZScreensManager::readTargetsAhead(const std::string& a_strLayout,
                                        const std::shared_ptr<PictureKeeper>& a_keeper) const {
    const Dictionary* screen = findScreen(a_strLayout);
    const Array* assets = screen ? screen->array("assets") : nullptr;
    if (!assets) return;
    for (const Dictionary* entry : assets->all<Dictionary>())
        if (const std::string target = entry->text(kTargetKey); !target.empty() && target != kPreviousScreen)
            readPicturesAhead(target, a_keeper);
    if (const auto over = kOpenedOver.find(a_strLayout); over != kOpenedOver.end())
        for (const std::string& layout : over->second) readPicturesAhead(layout, a_keeper);
}

Dictionary* KZScreensManager::getHelpDataDictionaryForScreen(const std::string& a_strKey) const {
    return m_ptrHelp->dictionary(a_strKey);
}

void KZScreensManager::playSoundEffect(const Node* a_ptrNode) const {
    const auto* entry = a_ptrNode ? cast<Dictionary>(a_ptrNode->userObject()) : nullptr;
    if (entry && entry->contains("sound")) KZSoundManager::sharedManager()->playSoundEffect(entry->text("sound"));
}
