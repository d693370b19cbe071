/*
 * Reads one staff member from his catalogue entry and accepts him only if the required fields, the
 * currency and the role are all known. The role is worked out from the picture's name, so the
 * picture has to be read first.
 */
#include "data/staff/MOXStaffModel.h"

#include "data/records/RecordFields.h"

using namespace engine;

namespace {

/// The catalogue does not name a member's role: his picture gives it away.
StaffMemberTag tagForImage(const std::string& a_strImage) {
    // Each name is searched for anywhere in the picture's name, so "IMAGE_staff_agent_2" still
    // means Agent. The first match wins; no name here contains another, so the order does not
    // matter.
    static constexpr std::pair<const char*, StaffMemberTag> kRoles[] = {
        {"IMAGE_staff_agent", StaffMemberTag::Agent},
        {"IMAGE_staff_coach_batting", StaffMemberTag::BattingCoach},
        {"IMAGE_staff_coach_bowling", StaffMemberTag::BowlingCoach},
        {"IMAGE_staff_coach_fielding", StaffMemberTag::FieldingCoach},
        {"IMAGE_staff_assistant", StaffMemberTag::Assistant},
    };
    for (const auto& [name, tag] : kRoles)
        if (a_strImage.find(name) != std::string::npos) return tag;
    return StaffMemberTag::Invalid;
}

} // namespace

MOXStaffModel* MOXStaffModel::create(const Dictionary* a_ptrInfo) {
    auto* member = makeInitialised<MOXStaffModel>(a_ptrInfo);
    if (!member) engine::log("FATAL ERROR: Failed to create a MOXStaffModel object.");
    return member;
}

bool MOXStaffModel::init(const Dictionary* a_ptrInfo) {
    FieldReader fields(a_ptrInfo);
    fields.required("level", m_iLevel);
    fields.required("price", m_iPrice);
    fields.required("label", m_strLabel);
    fields.required("asset", m_strImage);
    fields.required("asset_small", m_strSmallImage);
    fields.required("asset_help", m_strHelpImage);
    m_eCurrency = stringToCurrencyType(fields.text("currency"));
    // Optional: a member without a bonus gets 0.
    m_fBonusPercentage = fields.real("bonus", 0);
    m_eTag = tagForImage(m_strImage);
    // Currency and role are not read as required fields, so their Invalid values are tested
    // separately.
    return fields.isComplete() && m_eCurrency != currency_type::Invalid && m_eTag != StaffMemberTag::Invalid;
}
