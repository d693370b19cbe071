/*
 * Reads one avatar choice from its dictionary: the id and the asset value as required fields, the
 * two ends of the roll as plain fields whose members start at 0.
 */
#include "data/appearance/MOXAppearanceModel.h"

#include "data/records/RecordFields.h"

using namespace engine;

MOXAppearanceModel* MOXAppearanceModel::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXAppearanceModel>(a_ptrInfo);
}

bool MOXAppearanceModel::init(const Dictionary* a_ptrInfo) {
    FieldReader fields(a_ptrInfo);
    fields.required("id", m_strId);
    fields.required("asset_value", m_strAssetValue);
    fields.field("rand_range_low", m_iRangeLow);
    fields.field("rand_range_high", m_iRangeHigh);
    return fields.isComplete();
}
