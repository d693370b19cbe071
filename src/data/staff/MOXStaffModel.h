/*
 * Carries the catalogue's facts about one staff member. They stay fixed after loading, except for
 * the purchase mark, which is set later from the player's staff. The level orders the members of a
 * role and is how the player's staff refers to them.
 */
#pragma once

#include "data/economy/CurrencyType.h"
#include "data/staff/StaffMemberTag.h"
#include "engine/Engine.h"

/// One coach, agent or assistant that the club can hire.
class MOXStaffModel : public engine::Object {
public:
    // Gives null, with a log entry, when init turns the dictionary down.
    static MOXStaffModel* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);

    StaffMemberTag getStaffMemberTag() const { return m_eTag; }
    int getLevel() const { return m_iLevel; }
    int getPrice() const { return m_iPrice; }
    currency_type getCurrencyType() const { return m_eCurrency; }
    const std::string& getLabel() const { return m_strLabel; }
    const std::string& getImage() const { return m_strImage; }
    const std::string& getSmallImage() const { return m_strSmallImage; }
    const std::string& getHelpImage() const { return m_strHelpImage; }
    /// What an agent adds to the match fee.
    float getBonusPercentage() const { return m_fBonusPercentage; }
    /// Kept for assistants only.
    bool getIsPurchased() const { return m_bPurchased; }
    void setIsPurchased(bool a_bPurchased) { m_bPurchased = a_bPurchased; }

private:
    // Invalid and -1 stand for values that have not been read yet.
    StaffMemberTag m_eTag = StaffMemberTag::Invalid;
    int m_iLevel = -1;
    int m_iPrice = -1;
    currency_type m_eCurrency = currency_type::Invalid;
    std::string m_strLabel, m_strImage, m_strSmallImage, m_strHelpImage;
    float m_fBonusPercentage = 0.0f;
    // Does not come from the catalogue: MOXStaffData sets it for each assistant from the levels
    // that the player owns.
    bool m_bPurchased = false;
};

using StaffList = std::vector<engine::Ref<MOXStaffModel>>;
