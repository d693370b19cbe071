/*
 * Builds one list row from a layout and fills it from a star's record. A row from create is blank
 * until setupBarForPlayer runs; the lists then add markers or fade the panel. A star who has
 * walked off gets no portrait, and picturesDrawn follows the same rule, so the two must change
 * together.
 */
#include "season/recruitment/MOXPlayerRecruitmentBar.h"

#include "data/records/AllStarPlayerData.h"
#include "framework/support/Placement.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/PlayerTexts.h"
#include "season/PlayerType.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "PANEL_player_bar_recruit";
constexpr int kNameLength = 15;
constexpr float kNameWidth = 480;

/// By `PlayerType`.
constexpr const char* kTypeIcons[]{"ICON_skill_batting.png", "ICON_skill_bowling.png", "ICON_skill_all-rounder.png",
                                   "ICON_skill_all-rounder.png"};

// Walks the whole subtree, as the flag is set node by node; a child added afterwards is not
// covered.
void cascadeOpacity(Node& a_node) {
    a_node.setCascadesOpacity(true);
    for (const auto& child : a_node.children()) cascadeOpacity(*child);
}

} // namespace

// One offence still leaves him in the market; the second makes this true.
bool hasWalkedOff(const AllStarPlayerData& a_star) {
    return a_star.getStarPlayerOffendedCount() > 1;
}

MOXPlayerRecruitmentBar* MOXPlayerRecruitmentBar::create(bool a_bAskingPrice) {
    return createScreen<MOXPlayerRecruitmentBar>("MOXPlayerRecruitmentBar", a_bAskingPrice);
}

bool MOXPlayerRecruitmentBar::init(bool a_bAskingPrice) {
    if (!MOXBaseLayer::init(nullptr, nullptr)) return false;
    m_bAskingPrice = a_bAskingPrice;
    buildScreen("player_recruitment_bar_layer");
    setSize(rowSize());
    // The panel sits at the bottom of the row, which leaves the name strip's height free above it.
    nodeNamed(kPanel)->setPosition(sizeOf(kPanel).centre());
    // The home list finds the panel by this name to shrink it while the row is pressed.
    nodeNamed(kPanel)->setName(kBackgroundName);
    return true;
}

// Measured from the pictures, so a table can ask for row heights before a row exists.
Size MOXPlayerRecruitmentBar::rowSize() {
    const Size panel = spriteOf("PANEL_player_bar_recruit.png")->size();
    return {panel.width, panel.height + spriteOf("PANEL_player_bar_prematch.png")->height()};
}

void MOXPlayerRecruitmentBar::setupBarForPlayer(const AllStarPlayerData& a_star) {
    const PlayerType type = stringToPlayerType(a_star.getPlayerLabel());
    const bool isBowler = type == PlayerType::Bowler;
    const char* hand = a_star.getBatHand() == "right" ? "RIGHT HAND" : "LEFT HAND";
    // Without a batting hand the line above would say "LEFT HAND", so the bowling style is shown
    // instead.
    const bool showsBowling = isBowler || a_star.getBatHand().empty();

    setImage("ICON_skill_bowling", kTypeIcons[static_cast<int>(type)]);
    setText("player_style_label", showsBowling ? touppercc(getBowlStyleString(a_star.getBowlStyle())) : hand);
    setText("player_skill_label", std::to_string(isBowler ? a_star.getBowlingSkill() : a_star.getBattingSkill()));
    setText("player_price_label",
            formatNumberByAddingCommas(m_bAskingPrice ? a_star.getPlayerPrice() : a_star.getPointPrice()));
    setText("player_name_label", touppercc(a_star.getFullPlayerNameUptoSize(kNameLength)), kNameWidth);
    setElementVisible("player_gone", hasWalkedOff(a_star));
    if (!hasWalkedOff(a_star)) setPortrait("player_recruitment_avatar", &a_star);
}

std::vector<std::string> MOXPlayerRecruitmentBar::picturesDrawn(const AllStarPlayerData& a_star) {
    return hasWalkedOff(a_star) ? std::vector<std::string>{} : portraitPictures(a_star);
}

void MOXPlayerRecruitmentBar::addUIElement(Node* a_ptrNode, Vec2 a_fractions, Vec2 a_anchor) {
    placeIn(nodeNamed(kPanel), a_ptrNode, a_fractions, a_anchor);
}

// Only fades the row with its labels and portrait; whether a touch opens it is decided by the
// list.
void MOXPlayerRecruitmentBar::disableForOffendedPlayer(int a_iOpacity) {
    cascadeOpacity(*nodeNamed(kPanel));
    nodeNamed(kPanel)->setOpacity(a_iOpacity);
}
