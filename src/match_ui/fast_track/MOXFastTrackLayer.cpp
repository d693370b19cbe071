/*
 * Builds a touch-blocking panel that compares both sides' chances of winning and offers a start
 * and a back button. The constructor reads the running match from the controller once, so the
 * figures stay as they were when the layer was made. Both buttons end in btnCallback(), and the
 * outcome depends on the parent: under a PaginationMenu, start switches the innings to simulation
 * and lets the menu move on, while the other paths show the menu again and remove this layer.
 */
#include "match_ui/fast_track/MOXFastTrackLayer.h"

#include "framework/hud/MOXHelpHUD.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/WinningChances.h"
#include "match_ui/between_overs/PaginationMenu.h"
#include "match_ui/fast_track/MOXFastTrackWormGraphLayer.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;
using namespace MatchMenus;

namespace {

/// One team's half of the panel. The numbers are fractions of the panel's width.
struct Side {
    const char* m_strHelmet;
    const char* m_strOutline;
    const char* m_strMeter;
    float m_fHelmetX, m_fNameX, m_fChanceX, m_fMeterX;
    Vec2 m_meterAnchor;
};
// The meters are anchored at opposite outer edges, so they grow towards each other: this one
// rightwards from 0.08, the other leftwards from 0.92.
constexpr Side kUserSide{"ICON_team1_base_clr.png",
                         "ICON_team1_outline.png",
                         "METER_skill_team1_large.png",
                         0.18F,
                         0.25F,
                         0.14F,
                         0.08F,
                         anchor::kLeft};
constexpr Side kOppositionSide{"ICON_team2_base_clr.png",
                               "ICON_team2_outline.png",
                               "METER_skill_team2_large.png",
                               0.82F,
                               0.75F,
                               0.87F,
                               0.92F,
                               anchor::kRight};
// Stays free between the two meters when the chances add up to 100.
constexpr float kMeterGap = 20;
constexpr const char* kTitle = "TITLE_fast_track.png";
constexpr const char* kStartImage = "BTN_start.png";
constexpr const char* kBackImage = "BTN_back.png";
constexpr const char* kTeamsPanel = "PANEL_prematch_teams.png";

void addPredictorLabel(Node* a_ptrPanel, const std::string& a_strText, float a_fX) {
    place(a_ptrPanel, createLabel(a_strText, FontSize::Title2, FontStyle::Italic, kWhite),
          a_ptrPanel->size().at(a_fX, 0.15F));
}

// Draws one side into the shared panel. Every position is a fraction of the panel's size, so a new
// panel picture moves the whole layout with it.
void addSide(Node* a_ptrPanel, const Side& a_side, const CTeamData& a_team, int a_iChance) {
    const Size panel = a_ptrPanel->size();
    const Color colour = convertToColorFromHEX(a_team.getCap());
    Sprite* helmet = addSprite(a_ptrPanel, a_side.m_strHelmet, panel.at(a_side.m_fHelmetX, 0.52F));
    helmet->setColor(colour);
    // A child of the helmet, so its position is in the helmet's own coordinates.
    addSprite(helmet, a_side.m_strOutline, helmet->size().centre());

    Label* name = createLabel(a_team.getFullName(), FontSize::Title2, FontStyle::Plain, kBlack);
    // A long name would run into the other team's.
    setLabelSizeToFitWidth(place(a_ptrPanel, name, panel.at(a_side.m_fNameX, 0.335F)), panel.width * 0.44F);

    // The doubled percent sign prints a single one: 60 gives "60%".
    addPredictorLabel(a_ptrPanel, engine::format("%d%%", a_iChance), a_side.m_fChanceX);
    Sprite* meter = addSprite(a_ptrPanel, a_side.m_strMeter, panel.at(a_side.m_fMeterX, 0.08F), a_side.m_meterAnchor);
    // The length of a 100% meter. On a panel 1000 wide it is 1000 * (0.92 - 0.08) - 20 = 820, so
    // chances of 60 and 40 give meters of 492 and 328, with 20 between them.
    const float fullLength = panel.width * (kOppositionSide.m_fMeterX - kUserSide.m_fMeterX) - kMeterGap;
    meter->setColor(colour);
    meter->setSize({fullLength * static_cast<float>(a_iChance) / 100, meter->height()});
}

} // namespace

MOXFastTrackLayer::MOXFastTrackLayer() {
    setName("fast_track_screen");
    setKeysEnabled(true);
    blockTouches();

    addSprite(this, kTitle, inBox(0.5F, 1), anchor::kTop);
    addTeamAttributes();

    Menu* buttons = addMenu(this);
    addButton(buttons, "go_btn_free", kStartImage, inBox(0.5F, 0.37F), anchor::kTop, [this] { btnCallback(true); });
    addCornerButton(buttons, "BACK_BTN", kBackImage, anchor::kBottomLeft, [this] { btnCallback(false); });

    m_ptrHelp = createMatchHelp("fast_track_screen");
    addChild(m_ptrHelp);
}

// Needs a match with its start data and a current innings, because both are dereferenced here.
void MOXFastTrackLayer::addTeamAttributes() {
    const MOXMatchController& controller = *MOXMatchController::getInstance();
    const MatchStartData& match = *controller.getMatchStartData();
    const WinningChances chances =
        getWinningChances(match, *controller.getCurrentInningsData(), controller.isUserBatting());

    Sprite* panel = addSprite(this, kTeamsPanel, inBox(0.5F, 0.74F));
    addPredictorLabel(panel, "WIN PREDICTOR", 0.5F);
    addSide(panel, kUserSide, *match.getUserTeam()->getTeamDataModel(), chances.m_iUser);
    addSide(panel, kOppositionSide, *match.getOppositionTeam()->getTeamDataModel(), chances.m_iOpposition);
}

// Start works only under a PaginationMenu; with another parent it closes the layer just as back
// does.
void MOXFastTrackLayer::btnCallback(bool a_bStart) {
    logFirstRunPress();
    if (auto* menu = cast<PaginationMenu>(parent()); menu && a_bStart) {
        // The type is set before the menu moves on, so that whatever it starts already finds a
        // simulated innings.
        MOXMatchController::getInstance()->setInningsType(innings_type::Simulated);
        menu->goToFastTrackGamePlay();
    } else {
        close();
    }
    playSoundEffect("back");
}

void MOXFastTrackLayer::close() {
    // The parent has to be found before removeFromParent() cuts the link to it.
    if (auto* menu = cast<PaginationMenu>(parent())) menu->setLayerVisibility(true);
    removeFromParent();
}

void MOXFastTrackLayer::logFirstRunPress() {
    if (currentFirstRunState() == FirstRunState::SecondMatchPlayed)
        eventLogger().logFirstRunProcessEvents("firstrun_match3_fasttrack_started");
}

void MOXFastTrackLayer::onKeyReleased(Key a_eKey) {
    // While the help is open the key must not close the screen beneath it.
    if (a_eKey != Key::Back || !isShown() || isBlocking(m_ptrHelp)) return;
    // The back button without its sound.
    logFirstRunPress();
    close();
}
