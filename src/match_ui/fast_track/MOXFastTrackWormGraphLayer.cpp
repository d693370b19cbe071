/*
 * Covers the field with a graph of the innings being fast-tracked. init() builds the panel, header
 * and buttons, then replays what has been played so far without animation; afterwards each update
 * call adds one over or one ball and refreshes the buttons. The drawing methods share a pen: the
 * current point, the over and ball indices and the two scales, which setDefaultValuesForGraph()
 * resets along with a new draw node. A chase resets it twice, once for the first innings's worm
 * and once for its own. The parent GamePlay scene tells whether the innings or match has ended,
 * and takes over when a button is pressed.
 */
#include "match_ui/fast_track/MOXFastTrackWormGraphLayer.h"

#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/screens/ZOrder.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match/records/MOXInningsData.h"
#include "match/scene/GamePlay.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr Color kBackdrop = kBlack;
// The colours and wicket marks belong to the user and the opposition; init() works out which of
// them bats first.
constexpr Color kUsersColour{171, 255, 0};
constexpr Color kOppositionColour{255, 0, 255};
constexpr const char* kUsersWicket = "worm_wicket.png";
constexpr const char* kOppositionWicket = "worm_wicket_opponent.png";

// The time of each of the two halves of the pop, growing past full size and settling back, so a
// mark takes half a second in all.
constexpr float kWicketPopSeconds = 0.25F;
constexpr float kWicketOvershoot = 1.2F;
// The arrows cross the header in one beat and rest for another, a cycle of three seconds.
constexpr float kHeaderBeatSeconds = 1.5F;
constexpr float kUpright = 270;

/// The top of the bar chart: six sixes.
constexpr int kMostRunsInOver = 36;
constexpr float kBarWidth = 35;
/// Bars begin this far below the axis, so that a maiden still shows.
constexpr float kBarFoot = 8;
// Moves each bar's centre 20 left of the end of its over. A bar 35 wide then covers from 37.5 to
// 2.5 before that end.
constexpr float kBarsShift = -20;
// Half the worm's thickness; nextPoint() also keeps this much free at the top of the plot.
constexpr float kWormRadius = 10;
// How much of the grid is used
constexpr float kBarsHeight = 0.97F;
constexpr float kWormWidth = 0.95F;

// Each name is both the button's name and what btnPressCallback() compares to tell the two apart.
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
constexpr const char* kGrid = "graphArea.png";

const MatchStartData& match() {
    return *MOXMatchController::getInstance()->getMatchStartData();
}

/// The graph of either innings may be opened in any match, and each has its own base.
std::vector<std::string> drawnFromData() {
    std::vector<std::string> pictures;
    // The phases differ only in their base, so the other pictures come up twice in the list.
    for (match_phase phase : {match_phase::FirstInnings, match_phase::SecondInnings})
        std::ranges::copy(MOXFastTrackWormGraphLayer::picturesDrawn(phase), std::back_inserter(pictures));
    return pictures;
}
const DeclaredPictures kDeclared{GamePlay::kSceneName, drawnFromData};

} // namespace

MOXFastTrackWormGraphLayer* MOXFastTrackWormGraphLayer::create(match_phase a_ePhase) {
    return makeInitialised<MOXFastTrackWormGraphLayer>(a_ePhase);
}

// Has to be kept in step with what the layer adds: a picture used below but missing here would not
// be declared for the scene.
std::vector<std::string> MOXFastTrackWormGraphLayer::picturesDrawn(match_phase a_ePhase) {
    return {a_ePhase == match_phase::SecondInnings ? kSecondInningsBase : kFirstInningsBase,
            kOverlay,
            kHeader,
            kHeaderArrows,
            kHeaderText,
            kCancelImage,
            kNextImage,
            kGrid,
            kUsersWicket,
            kOppositionWicket};
}

bool MOXFastTrackWormGraphLayer::init(match_phase a_ePhase) {
    // Comes first because isChasing() reads it, and nearly every step below asks isChasing().
    m_ePhase = a_ePhase;
    // At least one, since the horizontal steps divide by it.
    m_iOvers = std::max(match().getNumOversInInnings(), 1);
    m_fPanelY = height() * 0.42F;
    m_ptrInnings = isChasing() ? match().getSecondInningsData() : match().getFirstInningsData();
    addChild(ColorLayer::create(kBackdrop));

    const bool userFirst = match().isUserBattingFirst();
    m_firstInningsColour = userFirst ? kUsersColour : kOppositionColour;
    m_secondInningsColour = userFirst ? kOppositionColour : kUsersColour;
    m_strWicketImage = userFirst ? kUsersWicket : kOppositionWicket;

    // Creates the overlay that addGraphLabels() measures from, so it has to run before the labels
    // are added.
    addGraphUI();
    addFastTrackButtons();
    setDefaultValuesForGraph();
    addGraphLabels();

    if (isChasing()) {
        addFirstInningsGraph();
        // A second draw node and a pen back at the lower left corner, so that the chase starts
        // from the same origin as the worm just drawn.
        setDefaultValuesForGraph();
        // Changed only now, because the first innings's worm needed the other side's mark.
        m_strWicketImage = userFirst ? kOppositionWicket : kUsersWicket;
        // Replaces the step per over with a step per ball. On a grid 1200 wide with 20 overs of
        // six balls, an over is 57 and a ball 9.5, so six balls end exactly where the first
        // innings's over does.
        m_fXStep = m_ptrGraphArea->width() * kWormWidth / static_cast<float>(m_iOvers * kBallsPerOver);
        for (std::size_t ball = 0; ball < m_ptrInnings->getBallByBallOversData().size(); ++ball)
            drawSecondInningsGraph(0);
    } else {
        // A pop time of zero puts the marks of earlier overs there at full size.
        for (int over = 0; over < m_ptrInnings->getOversCompleted(); ++over) drawCurrentInningsGraph(0);
        drawCurrentInningsGraphForPartialOver();
    }
    return true;
}

MOXFastTrackWormGraphLayer::~MOXFastTrackWormGraphLayer() = default;

void MOXFastTrackWormGraphLayer::updateNextOver() {
    // Draw first, then the buttons: the over just added may have been the last.
    drawCurrentInningsGraph(kWicketPopSeconds);
    setButtonsVisiblity();
}

void MOXFastTrackWormGraphLayer::updateBallGraph() {
    drawSecondInningsGraph(kWicketPopSeconds);
    setButtonsVisiblity();
}

void MOXFastTrackWormGraphLayer::setDefaultValuesForGraph() {
    m_ptrDrawNode = DrawNode::create();
    addChild(m_ptrDrawNode, ZOrder::kAboveSiblings);
    m_ptrGraphArea = addSprite(m_ptrDrawNode, kGrid, size().at(0.505F, 0.447F));
    // Behind the bars and worm, although it is a child of the node that draws them.
    m_ptrGraphArea->setZOrder(-1);

    m_iOverIndex = 0;
    m_iBallIndex = 0;
    // In the draw node's coordinates, the same ones that the bars, segments and marks use.
    const Rect area = m_ptrGraphArea->boundingBox();
    const auto overs = static_cast<float>(m_iOvers);
    if (isChasing()) {
        // The target is at the very top of the grid: with a height of 400 and a target of 160,
        // each run rises 2.5. The floor of one keeps the divisor from being zero.
        m_fYScale = area.size.height / static_cast<float>(std::max(m_ptrInnings->getTargetScore(), 1));
        // The step per over, right for the first innings's worm; init() shortens it before it
        // draws the chase.
        m_fXStep = area.size.width * kWormWidth / overs;
        m_currentPoint = {area.minX(), area.minY()};
    } else {
        // With a height of 400, an over of 36 reaches 388 and one of 9 reaches 97.
        m_fYScale = area.size.height * kBarsHeight / kMostRunsInOver;
        m_fXStep = area.size.width / overs;
        m_currentPoint = {area.minX() + kBarsShift, area.minY()};
    }
}

void MOXFastTrackWormGraphLayer::addGraphUI() {
    const Vec2 centre{width() * 0.5F, m_fPanelY};
    addSprite(this, isChasing() ? kSecondInningsBase : kFirstInningsBase, centre);
    m_ptrOverlay = addSprite(this, kOverlay, centre);

    Sprite* header = addSprite(this, kHeader, {centre.x, inBox(0, 0.78F).y});
    header->setTag(123);
    // Hides the arrows while they are outside the header, where each crossing starts and ends.
    header->setClipsChildren(true);
    // Anchored by its right edge at x = 0, so the whole picture begins just outside on the left.
    m_ptrHeaderArrows = addSprite(header, kHeaderArrows, header->size().at(0, 0.5F), anchor::kRight);
    m_ptrHeaderArrows->setTag(125);
    m_ptrHeaderText = addSprite(header, kHeaderText, header->size().centre());
    m_ptrHeaderText->setTag(124);
    animateFastTrackHeader(true);
}

void MOXFastTrackWormGraphLayer::addGraphLabels() {
    // Offsets are measured from the overlay's position, and a label that could not be made is
    // skipped.
    const auto add = [this](const std::string& a_strText, FontSize a_eSize, Vec2 a_offset, float a_fRotation = 0) {
        Label* label = createLabel(a_strText, a_eSize, FontStyle::Plain, kWhite);
        if (!label) return;
        label->setPosition(m_ptrOverlay->position() + a_offset);
        label->setRotation(a_fRotation);
        addChild(label, ZOrder::kAboveSiblings);
    };
    using enum FontSize;
    const Size panel = m_ptrOverlay->size();
    add("0", Title3, panel.at(-0.33F, -0.42F));
    add(std::to_string(m_iOvers / 2), Title3, panel.at(0, -0.42F));
    add(std::to_string(m_iOvers), Title3, panel.at(0.35F, -0.42F));
    add("OVERS", Title2, panel.at(0, -0.49F));
    add(isChasing() ? "RUNS" : "RUNS PER OVER", Title2, {panel.width * -0.4F, panel.width * 0.04F}, kUpright);
    // Names the value that the vertical scale puts near the top. It sits a little lower for bars,
    // whose 36 runs reach only 97% of the grid.
    add(std::to_string(isChasing() ? m_ptrInnings->getTargetScore() : kMostRunsInOver), Title3,
        panel.at(-0.4F, isChasing() ? 0.432F : 0.42F), kUpright);
}

void MOXFastTrackWormGraphLayer::animateFastTrackHeader(bool a_bOn) {
    m_ptrHeaderText->stopAllActions();
    m_ptrHeaderArrows->stopAllActions();
    m_ptrHeaderArrows->setVisible(a_bOn);
    if (!a_bOn) return;

    m_ptrHeaderText->run(pulse(kHeaderBeatSeconds, 1.05F));
    // The crossing starts from wherever the arrows are now, so switch the animation on only while
    // they are at rest.
    const Vec2 start = m_ptrHeaderArrows->position();
    // The right edge has to go one arrow width beyond the header for the left edge to leave it:
    // with a header of 900 and arrows of 300, from 0 to 1200.
    const Vec2 end{m_ptrHeaderArrows->parent()->width() + m_ptrHeaderArrows->width(), start.y};
    m_ptrHeaderArrows->run(act::forever(
        act::sequence({act::moveTo(kHeaderBeatSeconds, end), act::delay(kHeaderBeatSeconds), act::moveTo(0, start)})));
}

void MOXFastTrackWormGraphLayer::addFastTrackButtons() {
    // The sprite below only measures the panel and is never added. If it cannot be made, half is
    // zero and both buttons meet at the middle.
    Menu* buttons = addMenu(this);
    // Below the two sides of the graph's panel, which stands in the middle of the window.
    const Sprite* panel = Sprite::create(isChasing() ? kSecondInningsBase : kFirstInningsBase);
    const float half = panel ? panel->width() / 2 : 0;
    const float foot = ScreenState::getInstance()->getVisibleOrigin().y;
    m_ptrPauseButton = addButton(buttons, kCancelButton, kCancelImage, {width() / 2 - half, foot}, anchor::kBottomLeft,
                                 [this] { btnPressCallback(kCancelButton); });
    m_ptrNextButton = addButton(buttons, kNextButton, kNextImage, {width() / 2 + half, foot}, anchor::kBottomRight,
                                [this] { btnPressCallback(kNextButton); });
}

void MOXFastTrackWormGraphLayer::addFirstInningsGraph() {
    // Goes one past the completed overs to take in a last over that was cut short. If the data has
    // no entry for it, drawFirstInningsGraph() does nothing.
    for (int over = 0; over <= match().getFirstInningsData()->getOversCompleted(); ++over) drawFirstInningsGraph(0);
}

// The height is counted from the axis, not from the current point, so a worm must pass its total
// so far and a bar only its own over's runs. The pen does not move; the caller stores the new
// point.
Vec2 MOXFastTrackWormGraphLayer::nextPoint(int a_iRuns) const {
    float rise = static_cast<float>(a_iRuns) * m_fYScale;
    // A winning hit can pass a small target by far more than the plot has room for: the worm, round ends and all,
    // stays inside it.
    if (isChasing()) rise = std::min(rise, m_ptrGraphArea->height() - kWormRadius);
    return {m_currentPoint.x + m_fXStep, m_ptrGraphArea->boundingBox().minY() + rise};
}

void MOXFastTrackWormGraphLayer::drawBar(Vec2 a_top, Color a_colour) {
    const float foot = m_ptrGraphArea->boundingBox().minY() - kBarFoot;
    // The height includes the foot, so an over without runs still gives a bar 8 high.
    m_ptrDrawNode->addRect({a_top.x - kBarWidth / 2, foot, kBarWidth, a_top.y - foot}, a_colour);
}

void MOXFastTrackWormGraphLayer::drawSegment(Vec2 a_to, Color a_colour) {
    m_ptrDrawNode->addSegment(m_currentPoint, a_to, kWormRadius, a_colour);
}

// The marks are stacked upwards from the given point: with marks 30 high, the second wicket of an
// over stands 30 above the first.
void MOXFastTrackWormGraphLayer::addWicketMarkers(Vec2 a_at, int a_iCount, float a_fPopSeconds) {
    for (int wicket = 0; wicket < a_iCount; ++wicket) {
        Sprite* mark = addSprite(m_ptrDrawNode, m_strWicketImage, a_at);
        mark->setName("wicket_mark");
        a_at.y += mark->height();
        if (a_fPopSeconds <= 0) continue;
        mark->setScale(0);
        mark->run(act::sequence({act::easeBackInOut(act::scaleTo(a_fPopSeconds, kWicketOvershoot)),
                                 act::easeBackInOut(act::scaleTo(a_fPopSeconds, 1))}));
    }
}

void MOXFastTrackWormGraphLayer::drawWormOver(const std::vector<OverSummary>& a_overs, Color a_colour,
                                              float a_fPopSeconds) {
    int runs = 0;
    // Summed afresh each time, so no running total has to be kept: overs of 4, 10 and 7 give 21 at
    // index 2. The caller makes sure that the index is within the list.
    for (int over = 0; over <= m_iOverIndex; ++over) runs += a_overs[over].m_iRuns;
    const Vec2 point = nextPoint(runs);
    drawSegment(point, a_colour);
    addWicketMarkers(point, a_overs[m_iOverIndex].m_iWickets, a_fPopSeconds);
    m_currentPoint = point;
    ++m_iOverIndex;
}

void MOXFastTrackWormGraphLayer::drawCurrentInningsGraph(float a_fPopSeconds) {
    const auto& overs = m_ptrInnings->getAllOversData();
    // Nothing is drawn for an over that has no summary yet, so an early call does no harm and the
    // index stays put.
    if (m_ptrInnings->getOversCompleted() < m_iOverIndex || m_iOverIndex >= std::ssize(overs)) return;
    if (isChasing()) return drawWormOver(overs, m_secondInningsColour, a_fPopSeconds);

    const OverSummary& over = overs[m_iOverIndex];
    const Vec2 top = nextPoint(over.m_iRuns);
    drawBar(top, m_firstInningsColour);
    addWicketMarkers(top, over.m_iWickets, a_fPopSeconds);
    // Only its x matters to the next bar, because nextPoint() ignores the height of the current
    // point.
    m_currentPoint = top;
    ++m_iOverIndex;
}

void MOXFastTrackWormGraphLayer::drawFirstInningsGraph(float a_fPopSeconds) {
    // Taken from the match, because m_ptrInnings is the second innings whenever this runs.
    const auto& overs = match().getFirstInningsData()->getAllOversData();
    if (m_iOverIndex >= std::ssize(overs)) return;
    drawWormOver(overs, m_firstInningsColour, a_fPopSeconds);
}

void MOXFastTrackWormGraphLayer::drawCurrentInningsGraphForPartialOver() {
    // On an over boundary there is nothing provisional to show: 24 balls return here, 27 go on to
    // draw three.
    if (m_ptrInnings->getBallByBallOversData().size() % kBallsPerOver == 0) return;
    // Neither the point nor the index advances, so the finished over is drawn at the same x, on
    // top of this.
    const Vec2 top = nextPoint(OverSummary::of(m_ptrInnings->getRunningOversBallByBallScores()).m_iRuns);
    if (isChasing())
        drawSegment(top, m_secondInningsColour);
    else
        drawBar(top, m_firstInningsColour);
}

int MOXFastTrackWormGraphLayer::getTotalRunsScoredBeforeTheCurrentBall() const {
    const auto& balls = m_ptrInnings->getBallByBallOversData();
    int runs = 0;
    // Wickets stand in the same list as runs, as a marker value that must not be added: 1, a
    // wicket and 4 make 5 at index 2. The ball index has to be within the list, which the caller
    // checks.
    for (int ball = 0; ball <= m_iBallIndex; ++ball)
        if (balls[ball] != kWicket) runs += balls[ball];
    return runs;
}

void MOXFastTrackWormGraphLayer::drawSecondInningsGraph(float a_fPopSeconds) {
    const auto& balls = m_ptrInnings->getBallByBallOversData();
    if (m_iBallIndex >= std::ssize(balls)) return;
    const Vec2 point = nextPoint(getTotalRunsScoredBeforeTheCurrentBall());
    // A wicket gets a mark and no segment, leaving a gap one ball wide in the worm. The next
    // segment starts at the mark, at an unchanged height.
    if (balls[m_iBallIndex] == kWicket)
        addWicketMarkers(point, 1, a_fPopSeconds);
    else
        drawSegment(point, m_secondInningsColour);
    m_currentPoint = point;
    ++m_iBallIndex;
}

// init() does not set the buttons; that happens here, after each update or on a call from outside.
// Without a GamePlay parent the innings counts as still running.
void MOXFastTrackWormGraphLayer::setButtonsVisiblity() {
    auto* scene = cast<GamePlay>(parent());
    const bool over = scene && (scene->getMatchEndedStatus() || scene->getInningsCompleted());
    if (over) {
        scene->timers().cancel(scene->getFastTrackEffectAction());
        animateFastTrackHeader(false);
    }
    m_ptrNextButton->setVisible(over);
    // Early in the first-run sequence there is no pause button. The comparison relies on the
    // states being declared in order of progress.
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
