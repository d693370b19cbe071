#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class SkeletonNode;
}

enum class e_SpineType { Batsman, Bowler };

/// Dresses a skeleton in numbered items (bats, gloves, shoes, hair, beards), each of which is a small sprite sheet.
class SpineSlotAttachments {
public:
    SpineSlotAttachments();

    /// False, leaving the skeleton as it is, when there is no sheet for that number.
    bool setItemAttachmentInSpine(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType,
                                  engine::SkeletonNode* a_ptrSkeleton) const;

private:
    engine::Ref<engine::Dictionary> m_ptrTables;
};
