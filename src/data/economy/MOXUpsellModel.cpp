/*
 * Builds an offer of one of four kinds through the create overloads, which differ by the records
 * they take. Each turns away a null record, gets a model from ofType with its kind already set,
 * and fills in what that kind needs. The other fields keep their defaults, so a reader has to look
 * at the type before using a record.
 */
#include "data/economy/MOXUpsellModel.h"

MOXUpsellModel::MOXUpsellModel() {
    engine::log("CONSTRUCTOR finished MOXUpsellModel");
}

MOXUpsellModel::~MOXUpsellModel() {
    engine::log("DESTRUCTOR finished MOXUpsellModel");
}

MOXUpsellModel* MOXUpsellModel::ofType(UpsellType a_eType) {
    auto* model = engine::make<MOXUpsellModel>();
    model->setUpsellType(a_eType);
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(CurrencyBundleData* a_ptrBundle, MOXIAPUpsellData* a_ptrOffer) {
    if (!a_ptrBundle || !a_ptrOffer) return nullptr;
    auto* model = ofType(UpsellType::TokenBundle);
    model->setCurrencyBundleData(a_ptrBundle);
    model->setIAPUpsellData(a_ptrOffer);
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(MOXStaffModel* a_ptrMember) {
    if (!a_ptrMember) return nullptr;
    auto* model = ofType(UpsellType::Staff);
    model->setMOXStaffModel(a_ptrMember);
    model->setCurrentStaffTag(a_ptrMember->getStaffMemberTag());
    // The record passed in is the member on offer, one level up from the current one: an offer of
    // level 3 stores 2 here.
    model->setCurrentStaffMemberLevel(a_ptrMember->getLevel() - 1);
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(AllStarPlayerData* a_ptrStar) {
    if (!a_ptrStar) return nullptr;
    auto* model = ofType(UpsellType::StarPlayer);
    model->setStarPlayerData(a_ptrStar);
    return model;
}

// Only the captain is tested; the cost and the top level are stored just as the caller worked them
// out.
MOXUpsellModel* MOXUpsellModel::create(CPlayerData* a_ptrCaptain, PlayerSkillType a_eSkill, int a_iCost,
                                       int a_iMaxLevel) {
    if (!a_ptrCaptain) return nullptr;
    auto* model = ofType(UpsellType::CaptainSkill);
    model->setUpgradeSkillType(a_eSkill);
    model->setPlayerData(a_ptrCaptain);
    model->setSkillUpgradeCost(a_iCost);
    model->setMaxSkillLevel(a_iMaxLevel);
    return model;
}
