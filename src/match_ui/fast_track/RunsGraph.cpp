/*
 * Plots innings by catching up: the caller owns a Series that remembers how much has been drawn,
 * and each call adds what the innings has gained since. The node itself keeps only the number of
 * overs and its size, so barTop() and wormPoint() work out each point from counts of overs, balls
 * and runs, with no moving pen. One Series should serve one kind of graph, since its counter means
 * overs for the bars and balls for the chase.
 */
#include "match_ui/fast_track/RunsGraph.h"

#include "match/records/MOXInningsData.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr float kBarWidth = 35;
/// Bars begin this far below the axis, so that a maiden still shows.
constexpr float kBarFoot = 8;
constexpr float kBarsShift = -20;
constexpr float kWormRadius = 10;
constexpr float kWicketOvershoot = 1.2F;
// How much of the grid is used
constexpr double kBarsHeight = 0.97;
constexpr double kWormWidth = 0.95;
constexpr const char* kGrid = "graphArea.png";

} // namespace

// The counts start at zero, so keep the returned Series between calls; a fresh one would draw the
// whole innings again.
RunsGraph::Series RunsGraph::seriesFor(bool a_bUsersSide) {
    return a_bUsersSide ? Series{{171, 255, 0}, "worm_wicket.png"} : Series{{255, 0, 255}, "worm_wicket_opponent.png"};
}

std::vector<std::string> RunsGraph::picturesDrawn() {
    return {kGrid, seriesFor(true).m_strWicketImage, seriesFor(false).m_strWicketImage};
}

RunsGraph::RunsGraph(int a_iOvers) : m_iOvers(std::max(a_iOvers, 1)) {
    Sprite* grid = addSprite(this, kGrid, {}, anchor::kBottomLeft);
    grid->setZOrder(-1);
    // barTop() and wormPoint() scale by the node's own size, so it has to match the grid before
    // anything is plotted.
    setSize(grid->size());
}

// Overs count from 1. With a grid of 1000 by 400 and 20 overs, 9 runs in over 3 give x = -20 + 150
// = 130 and y = 97.
Vec2 RunsGraph::barTop(int a_iOver, int a_iRuns) const {
    return {kBarsShift + double{width()} * a_iOver / m_iOvers, height() * kBarsHeight * a_iRuns / kMostRunsInOver};
}

Vec2 RunsGraph::wormPoint(int a_iBalls, int a_iRuns, int a_iTarget) const {
    // A winning hit can pass a small target by far more than the plot has room for: the line, round ends and all,
    // stays inside it.
    const double rise = height() * static_cast<double>(a_iRuns) / std::max(a_iTarget, 1);
    return {width() * kWormWidth * a_iBalls / (m_iOvers * kBallsPerOver),
            std::min(rise, height() - double{kWormRadius})};
}

void RunsGraph::drawBar(Vec2 a_top, Color a_colour) {
    addRect({a_top.x - kBarWidth / 2, -kBarFoot, kBarWidth, a_top.y + kBarFoot}, a_colour);
}

void RunsGraph::addWickets(const Series& a_series, Vec2 a_at, int a_iCount, float a_fPopSeconds) {
    for (int wicket = 0; wicket < a_iCount; ++wicket) {
        Sprite* mark = addSprite(this, a_series.m_strWicketImage, a_at);
        mark->setName("wicket_mark");
        a_at.y += mark->height();
        if (a_fPopSeconds <= 0) continue;
        mark->setScale(0);
        mark->run(act::sequence({act::easeBackInOut(act::scaleTo(a_fPopSeconds, kWicketOvershoot)),
                                 act::easeBackInOut(act::scaleTo(a_fPopSeconds, 1))}));
    }
}

void RunsGraph::drawOverBars(Series& a_series, const MOXInningsData& a_innings, float a_fPopSeconds) {
    const auto& overs = a_innings.getAllOversData();
    while (a_series.m_iDrawn < std::ssize(overs)) {
        // The counter goes up here, so barTop() below gets the over's number counted from 1.
        const OverSummary& over = overs[a_series.m_iDrawn++];
        const Vec2 top = barTop(a_series.m_iDrawn, over.m_iRuns);
        drawBar(top, a_series.m_colour);
        addWickets(a_series, top, over.m_iWickets, a_fPopSeconds);
    }
}

void RunsGraph::drawCurrentInningsGraphForPartialOver(const Series& a_series, const MOXInningsData& a_innings) {
    // No ball of the next over has been bowled, so there is no bar to show.
    if (a_innings.getBallNumber() == 0) return;
    const int runs = OverSummary::of(a_innings.getRunningOversBallByBallScores()).m_iRuns;
    // The Series is left as it is, and the finished over lands on the same spot. Call
    // drawOverBars() first, or this bar takes the place of an earlier over.
    drawBar(barTop(a_series.m_iDrawn + 1, runs), a_series.m_colour);
}

// Draws the whole innings from the corner on each call and records nothing in the Series, so once
// per graph is enough.
void RunsGraph::drawFirstInningsGraph(const Series& a_series, const MOXInningsData& a_innings, int a_iTarget) {
    Vec2 from;
    int balls = 0;
    int runs = 0;
    for (const OverSummary& over : a_innings.getAllOversData()) {
        balls += kBallsPerOver;
        runs += over.m_iRuns;
        const Vec2 to = wormPoint(balls, runs, a_iTarget);
        // The exchange hands over the old start and makes this over's end the next one.
        addSegment(std::exchange(from, to), to, kWormRadius, a_series.m_colour);
        addWickets(a_series, to, over.m_iWickets, 0);
    }
}

void RunsGraph::drawSecondInningsGraph(Series& a_series, const MOXInningsData& a_innings, int a_iTarget,
                                       float a_fPopSeconds) {
    const auto& balls = a_innings.getBallByBallOversData();
    while (a_series.m_iDrawn < std::ssize(balls)) {
        // Worked out before the counts change. After a wicket it is the mark's point, so the worm
        // goes on from there.
        const Vec2 from = wormPoint(a_series.m_iDrawn, a_series.m_iRuns, a_iTarget);
        const int result = balls[a_series.m_iDrawn++];
        if (result != kWicket) a_series.m_iRuns += result;
        const Vec2 to = wormPoint(a_series.m_iDrawn, a_series.m_iRuns, a_iTarget);
        if (result == kWicket)
            addWickets(a_series, to, 1, a_fPopSeconds);
        else
            addSegment(from, to, kWormRadius, a_series.m_colour);
    }
}
