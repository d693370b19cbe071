#pragma once

#include "engine/Engine.h"

/// The wobble of cards that can be moved or picked.
class MOXShakeAnimation {
public:
    /// Shakes every node of the list whose index is not a key of `a_ptrExcluded`; null excludes none.
    static void startShakeAnimation(const engine::Array* a_ptrShakeableNodesList,
                                    const engine::Dictionary* a_ptrExcluded) {
        if (!a_ptrShakeableNodesList) {
            engine::log("FATAL ERROR: a_ptrShakeableNodesList is NULL in MOXShakeAnimation::startShakeAnimation");
            return;
        }
        for (int index = 0; index < a_ptrShakeableNodesList->size(); ++index) {
            auto* node = a_ptrShakeableNodesList->get<engine::Node>(index);
            if (node && !(a_ptrExcluded && a_ptrExcluded->find(index))) shake(*node);
        }
    }

    /// Each node keeps the angle it has reached.
    static void stopShakeAnimation(const engine::Array* a_ptrShakeableNodesList) {
        if (!a_ptrShakeableNodesList) {
            engine::log("FATAL ERROR: a_ptrShakeableNodesList is NULL in MOXShakeAnimation::stopShakeAnimation");
            return;
        }
        for (int index = 0; index < a_ptrShakeableNodesList->size(); ++index) {
            auto* node = a_ptrShakeableNodesList->get<engine::Node>(index);
            if (!node) return;
            node->stopAction(kShakeTag);
        }
    }

    /// A list of nodes for the two above.
    static engine::Array* listOf(const auto& a_nodes) {
        auto* list = engine::Array::create();
        for (const auto& node : a_nodes) list->add(node);
        return list;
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
