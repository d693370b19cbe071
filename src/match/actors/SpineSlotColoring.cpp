/*
 * Looks up the slots that make up a part in the table for the skeleton's type, and gives each the
 * set-up colour.
 */
#include "match/actors/SpineSlotColoring.h"

#include "framework/FileNames.h"
#include "match/actors/SlotTables.h"
#include "skeleton/SkeletonNode.h"

using namespace engine;

SpineSlotColoring::SpineSlotColoring() : m_ptrTables(readSlotTables(FileName::kSpineSlotColoring)) {}

void SpineSlotColoring::tintPartWithColor(SkeletonNode* a_ptrSkeleton, e_SkeletonType a_eType,
                                          const std::string& a_strPart, Color a_color) const {
    // Indexed by e_SkeletonType, so the names must keep the order of that enum; at() throws for a
    // value beyond them.
    static constexpr std::array kTableNames{"batsman", "bowler", "fielder", "flames"};
    const Dictionary* table = m_ptrTables->dictionary(kTableNames.at(static_cast<std::size_t>(a_eType)));
    for (const std::string& slot : slotsListed(table, a_strPart))
        if (!a_ptrSkeleton->setSlotSetupColor(slot, a_color)) engine::log("slot not found");
}
