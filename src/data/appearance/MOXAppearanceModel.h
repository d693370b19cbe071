#pragma once

#include "engine/Engine.h"

/// One choice for a feature of the captain's looks.
class MOXAppearanceModel : public engine::Object {
public:
    static MOXAppearanceModel* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);

    const std::string& getID() const { return m_strId; }
    /// A colour in hexadecimal, or the picture of a style.
    const std::string& getAssetValue() const { return m_strAssetValue; }
    /// The band of the editor's random roll, both ends included, that picks this choice.
    int getRandRangeLow() const { return m_iRangeLow; }
    int getRandRangeHigh() const { return m_iRangeHigh; }

private:
    std::string m_strId;
    std::string m_strAssetValue;
    int m_iRangeLow = 0;
    int m_iRangeHigh = 0;
};

using AppearanceList = std::vector<engine::Ref<MOXAppearanceModel>>;
