#include "data/economy/MOXUpsellModel.h"

MOXUpsellModel::MOXUpsellModel() {
    engine::log("CONSTRUCTOR finished MOXUpsellModel");
}

MOXUpsellModel::~MOXUpsellModel() {
    engine::log("DESTRUCTOR finished MOXUpsellModel");
}

MOXUpsellModel* MOXUpsellModel::ofType(UpsellType a_eType) {
    auto* model = engine::make<MOXUpsellModel>();
    model->m_eType = a_eType;
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(CurrencyBundleData* a_ptrBundle, MOXIAPUpsellData* a_ptrOffer) {
    if (!a_ptrBundle || !a_ptrOffer) return nullptr;
    auto* model = ofType(UpsellType::TokenBundle);
    model->m_ptrBundle = a_ptrBundle;
    model->m_ptrOffer = a_ptrOffer;
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(MOXStaffModel* a_ptrMember) {
    if (!a_ptrMember) return nullptr;
    auto* model = ofType(UpsellType::Staff);
    model->m_ptrMember = a_ptrMember;
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(AllStarPlayerData* a_ptrStar) {
    if (!a_ptrStar) return nullptr;
    auto* model = ofType(UpsellType::StarPlayer);
    model->m_ptrStar = a_ptrStar;
    return model;
}

MOXUpsellModel* MOXUpsellModel::create(CPlayerData* a_ptrCaptain, PlayerSkillType a_eSkill, int a_iCost,
                                       int a_iMaxLevel) {
    if (!a_ptrCaptain) return nullptr;
    auto* model = ofType(UpsellType::CaptainSkill);
    model->m_ptrCaptain = a_ptrCaptain;
    model->m_eSkill = a_eSkill;
    model->m_iSkillCost = a_iCost;
    model->m_iMaxSkillLevel = a_iMaxLevel;
    return model;
}
