#pragma once

#include "engine/Engine.h"

class MOXInningsData;

/// Plots innings over the graph's grid, from the grid's lower left corner: as a bar for each over, or as a worm of the
/// runs so far. Each call adds to what is there.
class RunsGraph : public engine::DrawNode {
public:
    /// The top of the bar chart: six sixes.
    static constexpr int kMostRunsInOver = 36;

    /// How one side is drawn, and how far its innings has been.
    struct Series {
        engine::Color m_colour;
        const char* m_strWicketImage = nullptr;
        /// Overs or balls.
        int m_iDrawn = 0;
        int m_iRuns = 0;
    };
    static Series seriesFor(bool a_bUsersSide);
    /// The grid and both sides' wicket marks.
    static std::vector<std::string> picturesDrawn();

    explicit RunsGraph(int a_iOvers);

    /// Both draw what the innings has gained since the last call. New wicket marks take `a_fPopSeconds` to grow.
    void drawOverBars(Series& a_series, const MOXInningsData& a_innings, float a_fPopSeconds);
    void drawSecondInningsGraph(Series& a_series, const MOXInningsData& a_innings, int a_iTarget, float a_fPopSeconds);
    /// A provisional bar, which the finished over will cover.
    void drawCurrentInningsGraphForPartialOver(const Series& a_series, const MOXInningsData& a_innings);
    void drawFirstInningsGraph(const Series& a_series, const MOXInningsData& a_innings, int a_iTarget);

private:
    engine::Vec2 barTop(int a_iOver, int a_iRuns) const;
    engine::Vec2 wormPoint(int a_iBalls, int a_iRuns, int a_iTarget) const;
    void drawBar(engine::Vec2 a_top, engine::Color a_colour);
    void addWickets(const Series& a_series, engine::Vec2 a_at, int a_iCount, float a_fPopSeconds);

    int m_iOvers;
};
