/*
 * Reads one store offer from its dictionary, and init() reports through the field reader whether
 * the record is complete.
 */
#include "data/economy/MOXIAPUpsellData.h"

#include "data/records/RecordFields.h"

using namespace engine;

MOXIAPUpsellData* MOXIAPUpsellData::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXIAPUpsellData>(a_ptrInfo);
}

bool MOXIAPUpsellData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) engine::log("ERROR: Invalid argument passed to MOXIAPUpsellData::init");
    // Each field goes through the same reader, since isComplete() at the end answers for all of
    // them together. A new mandatory field must be read before that call.
    FieldReader fields(a_ptrInfo);
    fields.required("title", m_strTitle);
    fields.required("label", m_strLabel);
    fields.required("panel", m_strPanel);
    fields.required("description", m_strDescription);
    fields.required("confirm_title", m_strConfirmTitle);
    fields.required("confirm_desc", m_strConfirmDesc);
    fields.required("product_id", m_strProductId);
    fields.required("division_threshold", m_iDivisionThreshold);
    fields.required("zelto_token_threshold", m_iTokensThreshold);
    fields.required("sibling_bundle_id", m_strSiblingBundleId);
    return fields.isComplete();
}
