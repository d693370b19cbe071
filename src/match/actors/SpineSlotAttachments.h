#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace engine {
class SkeletonNode;
}

enum class e_SpineType { Batsman, Bowler };

/// Dresses a skeleton in numbered items (bats, gloves, shoes, hair, beards), each of which is a small sprite sheet.
/// The pictures are copied out of their sheet, which is then let go: an eleven's kit keeps no sheet in memory.
class SpineSlotAttachments {
public:
    SpineSlotAttachments();

    /// False, leaving the skeleton as it is, when there is no sheet for that number.
    bool setItemAttachmentInSpine(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType,
                                  engine::SkeletonNode* a_ptrSkeleton) const;

private:
    class Sheet;
    /// Null when the sheet has no such picture.
    engine::Texture* renderedImage(const std::string& a_strImage, Sheet& a_sheet) const;

    engine::Ref<engine::Dictionary> m_ptrTables;
    /// By picture name, for as long as the match controller lives.
    mutable std::map<std::string, engine::Ref<engine::Texture>> m_rendered;
};
