#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class SkeletonNode;
}

enum class e_SpineType { Batsman, Bowler };

/// Dresses a skeleton in numbered items (bats, gloves, shoes, hair, beards), each of which is a small sprite sheet.
/// The pictures are copied out of their sheet, which is then let go: an eleven's kit keeps no sheet in memory.
class SpineSlotAttachments {
public:
    /// The newest prefetches the items asked for by name.
    SpineSlotAttachments();
    ~SpineSlotAttachments();
    SpineSlotAttachments(const SpineSlotAttachments&) = delete;
    SpineSlotAttachments& operator=(const SpineSlotAttachments&) = delete;

    /// The name under which an item is prefetched, as `engine::AssetKind::ItemSheet`: a worker cuts its pictures out
    /// of its sheet, so that putting the item on later decodes nothing.
    static std::string prefetchName(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType);
    /// The prefetch of an item: nothing for a number that has no sheet, for pictures all cut already, and with no
    /// display, where there are no frames to keep smooth.
    std::optional<engine::AssetJob> prefetchJob(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType) const;
    /// False, leaving the skeleton as it is, when there is no sheet for that number.
    bool setItemAttachmentInSpine(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType,
                                  engine::SkeletonNode* a_ptrSkeleton) const;

private:
    class Sheet;
    /// An item's sheet, and the slot, attachment and picture of each part that it replaces.
    struct Dressing {
        std::filesystem::path m_sheetFile;
        std::vector<std::array<std::string, 3>> m_parts;
    };
    using Cuts = std::map<std::string, engine::DecodedPicture>;

    /// Null when there is no sheet for that number.
    std::optional<Dressing> dressingFor(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType) const;
    /// Null when the sheet has no such picture.
    engine::Texture* renderedImage(const std::string& a_strImage, Sheet& a_sheet) const;

    engine::Ref<engine::Dictionary> m_ptrTables;
    /// By picture name, for as long as the match controller lives.
    mutable std::map<std::string, engine::Ref<engine::Texture>> m_rendered;
    /// By picture name, what the workers cut and nothing has put on yet.
    mutable Cuts m_cut;
};
