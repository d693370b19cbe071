/*
 * Describes the bonus of a single day and whether it has been collected, in a form that can be
 * loaded and saved.
 */
#pragma once

#include "engine/Engine.h"

// The values serve as indices into the table of type texts, so a new type needs its text at the
// same position.
enum class BonusType { ZeltoTokens, ZeltoDollars, AllStar, Invalid };

/// The bonus of one day.
class MOXBonusModel : public engine::Object {
public:
    static MOXBonusModel* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);
    engine::Dictionary* toDictionary() const;

    int getDayNumber() const { return m_iDay; }
    BonusType getTypeOfBonus() const { return m_eType; }
    /// The amount in decimal, or a star player's id.
    const std::string& getBonusValue() const { return m_strValue; }
    bool getIsCollectedOnce() const { return m_bCollectedOnce; }
    void setIsCollectedOnce(bool a_bCollected) { m_bCollectedOnce = a_bCollected; }

private:
    static void bindFields(auto& a_self, auto& a_fields);

    // Day 0 is a real day, the consolation, so -1 marks a bonus that has not been read.
    int m_iDay = -1;
    BonusType m_eType = BonusType::Invalid;
    std::string m_strValue;
    bool m_bCollectedOnce = false;
};
