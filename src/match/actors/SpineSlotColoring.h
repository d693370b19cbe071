#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class SkeletonNode;
}

enum class e_SkeletonType { Batsman, Bowler, Fielder, Flames };

/// Knows which slots of each skeleton make up a part of the body or the kit, and tints them.
class SpineSlotColoring {
public:
    SpineSlotColoring();

    /// The colour shows once the skeleton, or its slots, return to the set-up pose. An unknown part does nothing.
    void tintPartWithColor(engine::SkeletonNode* a_ptrSkeleton, e_SkeletonType a_eType, const std::string& a_strPart,
                           engine::Color a_color) const;

private:
    engine::Ref<engine::Dictionary> m_ptrTables;
};
