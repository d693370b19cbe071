#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "match/MatchTypes.h"

class MOXInningsData;
struct OverSummary;

/// Hides the field while an innings is fast-tracked, and draws the runs as they come: a bar for each over in the first
/// innings, and in the second a worm of the runs so far, ball by ball, over the first innings's worm.
class MOXFastTrackWormGraphLayer : public engine::Layer {
public:
    ~MOXFastTrackWormGraphLayer() override;
    static MOXFastTrackWormGraphLayer* create(match_phase a_ePhase);
    bool init(match_phase a_ePhase);
    /// Every picture that the graph of an innings in `a_ePhase` shows.
    static std::vector<std::string> picturesDrawn(match_phase a_ePhase);

    /// Each draws the next over, or the next ball, once it has been played.
    void updateNextOver();
    void updateBallGraph();
    /// The pause button while the innings runs, the next button after it.
    void setButtonsVisiblity();

private:
    bool isChasing() const { return m_ePhase == match_phase::SecondInnings; }

    void addGraphUI();
    void addGraphLabels();
    void addFastTrackButtons();
    void animateFastTrackHeader(bool a_bOn);
    /// A new draw node, with its own grid picture whose box is the plotting area, and the indices, scales and starting
    /// point of the innings about to be drawn.
    void setDefaultValuesForGraph();
    void addFirstInningsGraph();

    /// The wicket marks take `a_fPopSeconds` to grow.
    void drawCurrentInningsGraph(float a_fPopSeconds);
    void drawFirstInningsGraph(float a_fPopSeconds);
    /// A provisional bar, which the finished over will cover.
    void drawCurrentInningsGraphForPartialOver();
    void drawSecondInningsGraph(float a_fPopSeconds);
    /// The runs of the balls up to and including the one at the ball index.
    int getTotalRunsScoredBeforeTheCurrentBall() const;
    /// One over of a worm: its runs so far are the sum of its overs' up to the over index.
    void drawWormOver(const std::vector<OverSummary>& a_overs, engine::Color a_colour, float a_fPopSeconds);

    /// One step on from the current point, `a_iRuns` above the axis.
    engine::Vec2 nextPoint(int a_iRuns) const;
    void drawBar(engine::Vec2 a_top, engine::Color a_colour);
    void drawSegment(engine::Vec2 a_to, engine::Color a_colour);
    void addWicketMarkers(engine::Vec2 a_at, int a_iCount, float a_fPopSeconds);

    /// Back to manual play from the pause button; on to the score card or the match end from the next button.
    void btnPressCallback(std::string_view a_strButton);

    match_phase m_ePhase = match_phase::FirstInnings;
    int m_iOvers = 1;
    float m_fPanelY = 0;
    /// The innings being fast-tracked; the controller moves on as soon as that ends.
    engine::Ref<MOXInningsData> m_ptrInnings;
    engine::DrawNode* m_ptrDrawNode = nullptr;
    engine::Sprite* m_ptrGraphArea = nullptr;
    int m_iOverIndex = 0;
    int m_iBallIndex = 0;
    engine::Vec2 m_currentPoint;
    float m_fXStep = 0;
    float m_fYScale = 0;
    engine::Color m_firstInningsColour;
    engine::Color m_secondInningsColour;
    std::string m_strWicketImage;
    engine::Node* m_ptrOverlay = nullptr;
    engine::Node* m_ptrHeaderText = nullptr;
    engine::Node* m_ptrHeaderArrows = nullptr;
    engine::MenuItem* m_ptrPauseButton = nullptr;
    engine::MenuItem* m_ptrNextButton = nullptr;
};
