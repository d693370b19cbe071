/*
 * Reads and writes the bonus of one day. Both directions go through `bindFields`, so a field added
 * there is loaded and saved alike; only the type is handled separately, because it needs
 * translating between text and enum.
 */
#include "data/economy/MOXBonusModel.h"

#include "data/records/RecordFields.h"

using namespace engine;

namespace {

/// In the order of `BonusType`.
constexpr std::array kBonusTypeTexts{"zelto_tokens", "zelto_dollars", "allstar", ""};

BonusType stringToBonusType(const std::string& a_strText) {
    if (a_strText.empty()) engine::log("ERROR: Invalid input argument passed to MOXBonusData::stringToBonusType");
    const auto found = std::ranges::find(kBonusTypeTexts, a_strText);
    // The place in the array is the enum value, and a text that is not found becomes `Invalid`.
    return found == kBonusTypeTexts.end() ? BonusType::Invalid
                                          : static_cast<BonusType>(found - kBonusTypeTexts.begin());
}

} // namespace

void MOXBonusModel::bindFields(auto& a_self, auto& a_fields) {
    a_fields.required("day", a_self.m_iDay);
    a_fields.required("reward", a_self.m_strValue);
    // Not required, so a table that has never been played may leave it out.
    a_fields.field("collected_once", a_self.m_bCollectedOnce);
}

MOXBonusModel* MOXBonusModel::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXBonusModel>(a_ptrInfo);
}

bool MOXBonusModel::init(const Dictionary* a_ptrInfo) {
    FieldReader fields(a_ptrInfo);
    bindFields(*this, fields);
    m_eType = stringToBonusType(fields.text("type"));
    // Since `Invalid` is refused here, a bonus that was read successfully has a type that
    // `toDictionary` can write back.
    return fields.isComplete() && m_eType != BonusType::Invalid;
}

Dictionary* MOXBonusModel::toDictionary() const {
    FieldWriter fields;
    bindFields(*this, fields);
    return fields.field("type", kBonusTypeTexts[static_cast<std::size_t>(m_eType)]).dictionary();
}
