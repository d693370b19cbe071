/*
 * Holds one special offer as a type plus the records that belong to that type. The create
 * overloads set both together, and whoever shows the offer reads the type first and then the
 * matching getters. The setters change one field each and check nothing, so code that uses them
 * directly must keep the type and the records in step itself.
 */
#pragma once

#include "data/economy/CurrencyBundleData.h"
#include "data/economy/MOXIAPUpsellData.h"
#include "data/records/AllStarPlayerData.h"
#include "data/staff/MOXStaffModel.h"

// None is the type of a model made without a factory; each create overload replaces it.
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
    void setUpsellType(UpsellType a_eType) { m_eType = a_eType; }

    // The factories fill the bundle and the store offer together, so a TokenBundle offer made by
    // them has both.
    CurrencyBundleData* getCurrencyBundleData() const { return m_ptrBundle.get(); }
    void setCurrencyBundleData(CurrencyBundleData* a_ptrBundle) { m_ptrBundle = a_ptrBundle; }
    MOXIAPUpsellData* getIAPUpsellData() const { return m_ptrOffer.get(); }
    void setIAPUpsellData(MOXIAPUpsellData* a_ptrOffer) { m_ptrOffer = a_ptrOffer; }

    MOXStaffModel* getMOXStaffModel() const { return m_ptrMember.get(); }
    // Sets the record alone; the tag and the level are not derived from it, and the staff factory
    // sets them separately.
    void setMOXStaffModel(MOXStaffModel* a_ptrMember) { m_ptrMember = a_ptrMember; }
    /// The level below the member on offer.
    int getCurrentStaffMemberLevel() const { return m_iStaffLevel; }
    void setCurrentStaffMemberLevel(int a_iLevel) { m_iStaffLevel = a_iLevel; }
    StaffMemberTag getCurrentStaffTag() const { return m_eStaffTag; }
    void setCurrentStaffTag(StaffMemberTag a_eTag) { m_eStaffTag = a_eTag; }

    AllStarPlayerData* getStarPlayerData() const { return m_ptrStar.get(); }
    void setStarPlayerData(AllStarPlayerData* a_ptrStar) { m_ptrStar = a_ptrStar; }

    CPlayerData* getPlayerData() const { return m_ptrCaptain.get(); }
    void setPlayerData(CPlayerData* a_ptrCaptain) { m_ptrCaptain = a_ptrCaptain; }
    PlayerSkillType getUpgradeSkillType() const { return m_eSkill; }
    void setUpgradeSkillType(PlayerSkillType a_eSkill) { m_eSkill = a_eSkill; }
    /// In tokens.
    int getSkillUpgradeCost() const { return m_iSkillCost; }
    void setSkillUpgradeCost(int a_iCost) { m_iSkillCost = a_iCost; }
    int getMaxSkillLevel() const { return m_iMaxSkillLevel; }
    void setMaxSkillLevel(int a_iLevel) { m_iMaxSkillLevel = a_iLevel; }

private:
    // Private because its result has a type but no records yet, which the create overloads then
    // add.
    static MOXUpsellModel* ofType(UpsellType a_eType);

    UpsellType m_eType = UpsellType::None;
    engine::Ref<CurrencyBundleData> m_ptrBundle;
    engine::Ref<MOXIAPUpsellData> m_ptrOffer;
    engine::Ref<MOXStaffModel> m_ptrMember;
    // An offer of level 1 also stores 0 here, so this value alone does not tell whether staff is
    // on offer.
    int m_iStaffLevel = 0;
    StaffMemberTag m_eStaffTag = StaffMemberTag::Invalid;
    engine::Ref<AllStarPlayerData> m_ptrStar;
    engine::Ref<CPlayerData> m_ptrCaptain;
    // Batting is just the starting value and means something only when the type is CaptainSkill.
    PlayerSkillType m_eSkill = PlayerSkillType::Batting;
    int m_iSkillCost = 0;
    int m_iMaxSkillLevel = 0;
};
