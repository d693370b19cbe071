#pragma once

#include "engine/Engine.h"

/// The wobble of cards that can be moved or picked.
class MOXShakeAnimation {
public:
    /// Shakes every node of a list but the one at `a_iExcludedIndex`.
    static void startShakeAnimation(const auto& a_nodes, int a_iExcludedIndex = -1) {
        for (int index = 0; const auto& node : a_nodes) {
            if (index++ != a_iExcludedIndex) shake(*node);
        }
    }

    /// Each node keeps the angle it has reached.
    static void stopShakeAnimation(const auto& a_nodes) {
        for (const auto& node : a_nodes) node->stopAction(kShakeTag);
    }

private:
    static constexpr int kShakeTag = 999;

    static void shake(engine::Node& a_node) {
        using namespace engine::act;
        constexpr float kSwingSeconds = 0.1F;
        a_node.stopAction(kShakeTag);
        a_node.run(forever(sequence({rotateTo(kSwingSeconds, 1), rotateTo(kSwingSeconds, -1)})), kShakeTag);
    }
};
