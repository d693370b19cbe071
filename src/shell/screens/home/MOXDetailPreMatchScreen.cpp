/*
 * Fills a page that compares two teams side by side, using one set of functions for both. Element
 * names are built from a side, user or opponent, and a coach's skill, so the layout has to follow
 * that naming. loadAssets redraws the whole page from the two teams; it runs once after the screen
 * is built and again whenever a coach is upgraded or a player is signed. The upgrade buttons
 * change nothing here: they report done with the coach's tag.
 */
#include "shell/screens/home/MOXDetailPreMatchScreen.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/EventNames.h"
#include "framework/support/Labels.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

// Ties a coach's tag to the word used in element and image names and to the team's getter for his
// level. The getter is a member pointer, so one loop can read the level from either team through
// std::invoke.
struct Coach {
    StaffMemberTag tag;
    const char* skill;
    int (CTeamData::*level)() const;

    // The user side and the batting skill give "user_batting_coach". Suffixes such as "_upgrade",
    // "_base" and "_level" are added to this by the callers.
    std::string elementFor(const std::string& a_strSide) const { return a_strSide + "_" + skill + "_coach"; }
};

// The buttons, pictures and levels are all set by loops over this table, so a new entry also needs
// its elements in the layout for both sides.
constexpr Coach kCoaches[] = {
    {StaffMemberTag::BattingCoach, "batting", &CTeamData::getBattingCoachValue},
    {StaffMemberTag::BowlingCoach, "bowling", &CTeamData::getBowlingCoachValue},
    {StaffMemberTag::FieldingCoach, "fielding", &CTeamData::getFieldingCoachValue},
};
constexpr const char* kUser = "user";
constexpr const char* kOpponent = "opponent";
constexpr int kListenerPriority = 30;
constexpr std::size_t kStarTiles = 6;
constexpr int kStarNameLength = 16;
constexpr float kTeamNameWidth = 320;
constexpr float kStarNameWidth = 360;
/// Each star tile's own label.
constexpr const char* kStarNameLabel = "player_tile_label";

} // namespace

std::string getCoachAsset(StaffMemberTag a_eTag, int a_iLevel) {
    const Coach* coach = std::ranges::find(kCoaches, a_eTag, &Coach::tag);
    if (coach == std::end(kCoaches)) return "";
    // The 0 before the number is part of the name: batting at level 3 gives
    // "IMAGE_staff_coach_batting_level03_small.png".
    return format("IMAGE_staff_coach_%s_level0%d_small.png", coach->skill, a_iLevel);
}

MOXDetailPreMatchScreen* MOXDetailPreMatchScreen::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                         CTeamData* a_ptrUserTeam, CTeamData* a_ptrOpposition) {
    return createScreen<MOXDetailPreMatchScreen>("MOXDetailPreMatchScreen", std::move(a_navigation), std::move(a_hud),
                                                 a_ptrUserTeam, a_ptrOpposition);
}

bool MOXDetailPreMatchScreen::initializeMainScreen(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   CTeamData* a_ptrUserTeam, CTeamData* a_ptrOpposition) {
    // Both teams are required, since loadAssets reads them without a test and runs again on later
    // events.
    if (!a_ptrUserTeam || !a_ptrOpposition || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud)))
        return false;
    m_ptrUserTeam = a_ptrUserTeam;
    m_ptrOpposition = a_ptrOpposition;
    // The tag is copied into the callback, which outlives the loop variable.
    for (const Coach& coach : kCoaches)
        bindButton(coach.elementFor(kUser) + "_upgrade", [this, tag = coach.tag] { staffUpgradeButtonPressed(tag); });
    buildScreen("detailed_pre_match");
    blockTouchesToLowerLayers(false);
    // This has to follow buildScreen, because it looks up the layout's elements by name.
    loadAssets();
    setScreenName(e_ScreenName::PreMatch);
    listen(
        EventName::kStaffMemberUpgraded, [this] { loadAssets(); }, kListenerPriority);
    // A star signed from the upsell joins the eleven while this page is built: without a reload it stayed unlisted.
    listen(
        EventName::kUpsellPlayerSigned, [this] { loadAssets(); }, kListenerPriority);
    return true;
}

void MOXDetailPreMatchScreen::staffUpgradeButtonPressed(StaffMemberTag a_eTag) {
    // The tag travels as a plain number in an Integer object, so whoever receives it must turn it
    // back into a StaffMemberTag.
    reportDone(Integer::create(static_cast<int>(a_eTag)));
}

void MOXDetailPreMatchScreen::loadAssets() {
    setTint("ICON_team1_base_clr", m_ptrUserTeam->getCap());
    setTint("ICON_team2_base_clr", m_ptrOpposition->getCap());
    showTeam(kUser, *m_ptrUserTeam);
    showTeam(kOpponent, *m_ptrOpposition);
    for (const Coach& coach : kCoaches) {
        // The upgrade button goes away once the coach reaches kMaxCoachValue. As this runs on
        // every refresh, the upgrade that reaches the limit also removes the button.
        setElementVisible(coach.elementFor(kUser) + "_upgrade",
                          std::invoke(coach.level, *m_ptrUserTeam) < CTeamData::kMaxCoachValue);
        // An opponent's coach at level 0 has his base hidden. The user's bases are not switched
        // here.
        setElementVisible(coach.elementFor(kOpponent) + "_base", std::invoke(coach.level, *m_ptrOpposition) > 0);
    }
}

void MOXDetailPreMatchScreen::showTeam(const std::string& a_strSide, const CTeamData& a_team) {
    setText("pre_match_" + a_strSide + "_team_name", touppercc(a_team.getFullName()), kTeamNameWidth);
    setText("pre_match_" + a_strSide + "_team_nick", touppercc(a_team.getNickName()), kTeamNameWidth);
    for (const Coach& coach : kCoaches) {
        const std::string name = coach.elementFor(a_strSide);
        const int level = std::invoke(coach.level, a_team);
        setImage(name, getCoachAsset(coach.tag, level));
        setImage(name + "_level", format("ICON_shield_level%d.png", level));
        setTint(name + "_base", a_team.getCap());
    }
    populateAllStarData(a_strSide, a_team);
}

void MOXDetailPreMatchScreen::populateAllStarData(const std::string& a_strSide, const CTeamData& a_team) {
    std::vector<std::string> names;
    // The tiles fill in the order of the team's list, so that order decides which stars are named
    // when there are too many.
    for (const auto& player : a_team.getAllPlayersList())
        if (player->getIsAllStarPlayer()) names.push_back(player->getFullPlayerNameUptoSize(kStarNameLength));
    // The last tile turns into a count when the stars do not all fit. With 9 stars, five are named
    // and the sixth tile says 9 - 5 = 4 more, which includes the star whose name it replaces.
    // Exactly 6 stars are all named.
    if (names.size() > kStarTiles)
        names[kStarTiles - 1] = format("+ %d more", static_cast<int>(names.size() - (kStarTiles - 1)));

    for (std::size_t index = 0; index < kStarTiles; ++index) {
        // Tiles are numbered from 1 in the layout, so index 0 is "user_allstar_player1" on the
        // user's side.
        const std::string tile = a_strSide + format("_allstar_player%zu", index + 1);
        // The tiles past the last star leave the screen hidden, not removed, so that a reload after a signing can
        // show them again.
        setElementVisible(tile, index < names.size());
        // Made again on every refresh, after an upgrade too.
        Node* tileNode = nodeNamed(tile);
        // Without this, each refresh would put another label on top of the last. It comes before
        // the test for spare tiles, so a tile that has lost its star drops the old name too.
        if (Node* shown = tileNode->child(kStarNameLabel)) shown->removeFromParent();
        if (index >= names.size()) continue;
        Label* label = createLabel(touppercc(names[index]), FontSize::Title5, FontStyle::Plain, kBlack);
        label->setName(kStarNameLabel);
        label->setAnchor(anchor::kLeft);
        label->setPosition(tileNode->size().at(0.2f, 0.5f));
        setLabelSizeToFitWidth(label, kStarNameWidth);
        tileNode->addChild(label);
    }
}
