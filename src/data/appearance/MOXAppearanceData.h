/*
 * Keeps the avatar choices as one list per feature, filled together by init and then handed out
 * through read-only getters.
 */
#pragma once

#include "data/appearance/MOXAppearanceModel.h"

/// The choices that the avatar editor offers, feature by feature.
class MOXAppearanceData : public engine::Object {
public:
    static MOXAppearanceData* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);

    // The getters return references to the members, so a caller that keeps a list longer than this
    // object must copy it.
    const AppearanceList& getSkinTonesList() const { return m_skinTones; }
    const AppearanceList& getColorOPtionsList() const { return m_colours; }
    const AppearanceList& getHairStylesList() const { return m_hairStyles; }
    const AppearanceList& getNosesList() const { return m_noses; }
    const AppearanceList& getEyesList() const { return m_eyes; }
    const AppearanceList& getMoustachesList() const { return m_moustaches; }
    const AppearanceList& getBeardsList() const { return m_beards; }
    const AppearanceList& getAccessoriesList() const { return m_accessories; }

private:
    AppearanceList m_skinTones, m_colours, m_hairStyles, m_noses, m_eyes, m_moustaches, m_beards, m_accessories;
};
