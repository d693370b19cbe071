#include "match_ui/fast_track/MOXFastTrackWormGraphLayer.h"

#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match/scene/GamePlay.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr Color kBackdrop = kBlack;
constexpr float kWicketPopSeconds = 0.25F;
constexpr float kHeaderBeatSeconds = 1.5F;
constexpr float kUpright = 270;

constexpr const char* kCancelButton = "CANCEL_BTN";
constexpr const char* kNextButton = "NEXT_BTN";
constexpr const char* kFirstInningsBase = "PANEL_worm_base_first_innings.png";
constexpr const char* kSecondInningsBase = "PANEL_worm_base_second_innings.png";
constexpr const char* kOverlay = "PANEL_worm_overlay.png";
constexpr const char* kHeader = "PANEL_fast_track_base.png";
constexpr const char* kHeaderArrows = "PANEL_fast_track_arrows.png";
constexpr const char* kHeaderText = "PANEL_fast_track_text.png";
constexpr const char* kCancelImage = "BTN_pause_fast_track.png";
constexpr const char* kNextImage = "BTN_next.png";

const MatchStartData& match() {
    return *MOXMatchController::getInstance()->getMatchStartData();
}

} // namespace

MOXFastTrackWormGraphLayer* MOXFastTrackWormGraphLayer::create(match_phase a_ePhase) {
    return make<MOXFastTrackWormGraphLayer>(a_ePhase);
}

std::vector<std::string> MOXFastTrackWormGraphLayer::picturesDrawn(match_phase a_ePhase) {
    std::vector<std::string> pictures{a_ePhase == match_phase::SecondInnings ? kSecondInningsBase : kFirstInningsBase,
                                      kOverlay,
                                      kHeader,
                                      kHeaderArrows,
                                      kHeaderText,
                                      kCancelImage,
                                      kNextImage};
    for (const std::string& picture : RunsGraph::picturesDrawn()) pictures.push_back(picture);
    return pictures;
}

MOXFastTrackWormGraphLayer::MOXFastTrackWormGraphLayer(match_phase a_ePhase)
    : m_bChasing(a_ePhase == match_phase::SecondInnings),
      m_ptrInnings(m_bChasing ? match().getSecondInningsData() : match().getFirstInningsData()),
      m_series(RunsGraph::seriesFor(match().isUserBattingFirst() != m_bChasing)) {
    addChild(ColorLayer::create(kBackdrop));
    addGraphUI();
    addFastTrackButtons();

    m_ptrGraph = place(this, make<RunsGraph>(match().getNumOversInInnings()), size().at(0.505F, 0.447F));
    if (m_bChasing) addFirstInningsGraph();
    drawCurrentInningsGraph(0);
    if (!m_bChasing) m_ptrGraph->drawCurrentInningsGraphForPartialOver(m_series, *m_ptrInnings);
}

MOXFastTrackWormGraphLayer::~MOXFastTrackWormGraphLayer() = default;

void MOXFastTrackWormGraphLayer::addGraphUI() {
    const Vec2 centre = size().at(0.5F, 0.42F);
    addSprite(this, m_bChasing ? kSecondInningsBase : kFirstInningsBase, centre);
    addGraphLabels(*addSprite(this, kOverlay, centre));

    Sprite* header = addSprite(this, kHeader, {centre.x, inBox(0, 0.78F).y});
    header->setClipsChildren(true);
    m_ptrHeaderArrows = addSprite(header, kHeaderArrows, header->size().at(0, 0.5F), anchor::kRight);
    m_ptrHeaderText = addSprite(header, kHeaderText, header->size().centre());
    animateFastTrackHeader(true);
}

void MOXFastTrackWormGraphLayer::addGraphLabels(const Node& a_overlay) {
    const auto add = [&](const std::string& a_strText, FontSize a_eSize, Vec2 a_offset, float a_fRotation = 0) {
        place(this, createLabel(a_strText, a_eSize, FontStyle::Plain, kWhite), a_overlay.position() + a_offset)
            ->setRotation(a_fRotation);
    };
    using enum FontSize;
    const Size panel = a_overlay.size();
    const int overs = match().getNumOversInInnings();
    add("0", Title3, panel.at(-0.33F, -0.42F));
    add(std::to_string(overs / 2), Title3, panel.at(0, -0.42F));
    add(std::to_string(overs), Title3, panel.at(0.35F, -0.42F));
    add("OVERS", Title2, panel.at(0, -0.49F));
    add(m_bChasing ? "RUNS" : "RUNS PER OVER", Title2, {panel.width * -0.4F, panel.width * 0.04F}, kUpright);
    add(std::to_string(m_bChasing ? m_ptrInnings->getTargetScore() : RunsGraph::kMostRunsInOver), Title3,
        panel.at(-0.4F, m_bChasing ? 0.432F : 0.42F), kUpright);
}

void MOXFastTrackWormGraphLayer::animateFastTrackHeader(bool a_bOn) {
    m_ptrHeaderText->stopAllActions();
    m_ptrHeaderArrows->stopAllActions();
    m_ptrHeaderArrows->setVisible(a_bOn);
    if (!a_bOn) return;

    m_ptrHeaderText->run(pulse(kHeaderBeatSeconds, 1.05F));
    const Vec2 start = m_ptrHeaderArrows->position();
    const Vec2 end{m_ptrHeaderArrows->parent()->width() + m_ptrHeaderArrows->width(), start.y};
    m_ptrHeaderArrows->run(act::forever(
        act::sequence({act::moveTo(kHeaderBeatSeconds, end), act::delay(kHeaderBeatSeconds), act::moveTo(0, start)})));
}

void MOXFastTrackWormGraphLayer::addFastTrackButtons() {
    Menu* buttons = addMenu(this);
    buttons->setPosition(ScreenState::getInstance()->getSideMargin(), 0);
    m_ptrPauseButton = addCornerButton(buttons, kCancelButton, kCancelImage, anchor::kBottomLeft,
                                       [this] { btnPressCallback(kCancelButton); });
    m_ptrNextButton = addCornerButton(buttons, kNextButton, kNextImage, anchor::kBottomRight,
                                      [this] { btnPressCallback(kNextButton); });
}

void MOXFastTrackWormGraphLayer::addFirstInningsGraph() {
    m_ptrGraph->drawFirstInningsGraph(RunsGraph::seriesFor(match().isUserBattingFirst()),
                                      *match().getFirstInningsData(), m_ptrInnings->getTargetScore());
}

void MOXFastTrackWormGraphLayer::drawCurrentInningsGraph(float a_fPopSeconds) {
    if (m_bChasing)
        m_ptrGraph->drawSecondInningsGraph(m_series, *m_ptrInnings, m_ptrInnings->getTargetScore(), a_fPopSeconds);
    else
        m_ptrGraph->drawOverBars(m_series, *m_ptrInnings, a_fPopSeconds);
}

void MOXFastTrackWormGraphLayer::updateGraph() {
    drawCurrentInningsGraph(kWicketPopSeconds);
    setButtonsVisiblity();
}

void MOXFastTrackWormGraphLayer::setButtonsVisiblity() {
    auto* scene = cast<GamePlay>(parent());
    const bool over = scene && (scene->getMatchEndedStatus() || scene->getInningsCompleted());
    if (over) {
        scene->timers().cancel(scene->getFastTrackEffectAction());
        animateFastTrackHeader(false);
    }
    m_ptrNextButton->setVisible(over);
    m_ptrPauseButton->setVisible(!over && currentFirstRunState() >= FirstRunState::ThirdMatchPlayed);
}

void MOXFastTrackWormGraphLayer::btnPressCallback(std::string_view a_strButton) {
    playSoundEffect(kButtonSound);
    auto* scene = cast<GamePlay>(parent());
    if (!scene) return;
    if (a_strButton == kCancelButton)
        scene->startGamePlayFromFastTrack();
    else if (scene->getMatchEndedStatus())
        scene->playMatchEndAnimation();
    else
        scene->displayInningsEndScoreCard();
}
