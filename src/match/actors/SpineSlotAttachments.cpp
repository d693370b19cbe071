#include "match/actors/SpineSlotAttachments.h"

#include "framework/FileNames.h"
#include "match/actors/SlotTables.h"
#include "skeleton/SkeletonNode.h"

using namespace engine;

namespace {

/// A pattern is the name that the picture has in item 1.
std::string imageName(std::string a_strPattern, int a_iIndex) {
    constexpr std::string_view kFirstItem = "01_";
    const std::string number = engine::format("%02d_", a_iIndex);
    for (auto at = a_strPattern.find(kFirstItem); at != std::string::npos;
         at = a_strPattern.find(kFirstItem, at + number.size()))
        a_strPattern.replace(at, kFirstItem.size(), number);
    return a_strPattern + ".png";
}

} // namespace

SpineSlotAttachments::SpineSlotAttachments() : m_ptrTables(readSlotTables(FileName::kSpineSlotAttachments)) {}

bool SpineSlotAttachments::setItemAttachmentInSpine(const std::string& a_strItem, int a_iIndex, e_SpineType a_eType,
                                                    SkeletonNode* a_ptrSkeleton) const {
    if (a_iIndex < 0) return false;
    const char* folder = a_strItem == "Bat" ? "Bats" : a_strItem.c_str();
    const SpriteSheet* sheet = textures().loadSheet(engine::format("%s/spine_%s_%02d.plist", folder, folder, a_iIndex));
    if (!sheet) return false;

    const Dictionary* tables = m_ptrTables->dictionary(a_eType == e_SpineType::Batsman ? "batsman" : "bowler");
    const Dictionary* slots = tables ? tables->dictionary("slots") : nullptr;
    if (!slots) return true;
    for (const std::string& slot : slotsListed(tables->dictionary("items"), a_strItem)) {
        const Dictionary* patterns = slots->dictionary(slot);
        if (!patterns) continue;
        for (const auto& [attachment, pattern] : *patterns) {
            const std::string image = imageName(textOf(pattern), a_iIndex);
            if (!a_ptrSkeleton->replaceAttachmentImage(slot, attachment, sheet->frame(image)))
                reportProblem("image", image);
        }
    }
    return true;
}
