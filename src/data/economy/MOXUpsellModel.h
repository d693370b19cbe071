#pragma once

#include "data/economy/CurrencyBundleData.h"
#include "data/economy/MOXIAPUpsellData.h"
#include "data/records/AllStarPlayerData.h"
#include "data/staff/MOXStaffModel.h"

enum class UpsellType { TokenBundle, Staff, StarPlayer, CaptainSkill, None };

/// The special offer being made, with the records that its popup shows. Those of the other kinds of offer are null.
class MOXUpsellModel : public engine::Object {
public:
    MOXUpsellModel();
    ~MOXUpsellModel() override;

    /// Each gives null when a record is missing.
    static MOXUpsellModel* create(CurrencyBundleData* a_ptrBundle, MOXIAPUpsellData* a_ptrOffer);
    static MOXUpsellModel* create(MOXStaffModel* a_ptrMember);
    static MOXUpsellModel* create(AllStarPlayerData* a_ptrStar);
    static MOXUpsellModel* create(CPlayerData* a_ptrCaptain, PlayerSkillType a_eSkill, int a_iCost, int a_iMaxLevel);

    UpsellType getUpsellType() const { return m_eType; }

    CurrencyBundleData* getCurrencyBundleData() const { return m_ptrBundle.get(); }
    MOXIAPUpsellData* getIAPUpsellData() const { return m_ptrOffer.get(); }

    MOXStaffModel* getMOXStaffModel() const { return m_ptrMember.get(); }
    int getCurrentStaffMemberLevel() const { return m_ptrMember ? m_ptrMember->getLevel() - 1 : 0; }
    StaffMemberTag getCurrentStaffTag() const {
        return m_ptrMember ? m_ptrMember->getStaffMemberTag() : StaffMemberTag::Invalid;
    }

    AllStarPlayerData* getStarPlayerData() const { return m_ptrStar.get(); }

    CPlayerData* getPlayerData() const { return m_ptrCaptain.get(); }
    PlayerSkillType getUpgradeSkillType() const { return m_eSkill; }
    /// In tokens.
    int getSkillUpgradeCost() const { return m_iSkillCost; }
    int getMaxSkillLevel() const { return m_iMaxSkillLevel; }

private:
    static MOXUpsellModel* ofType(UpsellType a_eType);

    UpsellType m_eType = UpsellType::None;
    engine::Ref<CurrencyBundleData> m_ptrBundle;
    engine::Ref<MOXIAPUpsellData> m_ptrOffer;
    engine::Ref<MOXStaffModel> m_ptrMember;
    engine::Ref<AllStarPlayerData> m_ptrStar;
    engine::Ref<CPlayerData> m_ptrCaptain;
    PlayerSkillType m_eSkill = PlayerSkillType::Batting;
    int m_iSkillCost = 0;
    int m_iMaxSkillLevel = 0;
};
