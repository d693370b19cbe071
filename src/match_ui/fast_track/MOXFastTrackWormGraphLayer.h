#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match_ui/fast_track/RunsGraph.h"

/// Hides the field while an innings is fast-tracked, and draws the runs as they come: over by over in the first
/// innings, and in the second ball by ball against the first.
class MOXFastTrackWormGraphLayer : public engine::Layer {
public:
    explicit MOXFastTrackWormGraphLayer(match_phase a_ePhase);
    ~MOXFastTrackWormGraphLayer() override;
    static MOXFastTrackWormGraphLayer* create(match_phase a_ePhase);
    /// Every picture that the graph of an innings in `a_ePhase` shows.
    static std::vector<std::string> picturesDrawn(match_phase a_ePhase);

    void updateNextOver() { updateGraph(); }
    void updateBallGraph() { updateGraph(); }
    /// The pause button while the innings runs, the next button after it.
    void setButtonsVisiblity();

private:
    void addGraphUI();
    void addGraphLabels(const engine::Node& a_overlay);
    void addFastTrackButtons();
    void animateFastTrackHeader(bool a_bOn);
    void addFirstInningsGraph();
    void drawCurrentInningsGraph(float a_fPopSeconds);
    void updateGraph();
    /// Back to manual play from the pause button; on to the score card or the match end from the next button.
    void btnPressCallback(std::string_view a_strButton);

    bool m_bChasing;
    /// The innings being fast-tracked; the controller moves on as soon as that ends.
    engine::Ref<MOXInningsData> m_ptrInnings;
    RunsGraph* m_ptrGraph = nullptr;
    RunsGraph::Series m_series;
    engine::Node* m_ptrHeaderText = nullptr;
    engine::Node* m_ptrHeaderArrows = nullptr;
    engine::MenuItem* m_ptrPauseButton = nullptr;
    engine::MenuItem* m_ptrNextButton = nullptr;
};
