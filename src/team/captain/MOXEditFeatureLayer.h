#pragma once

#include "data/appearance/MOXAppearanceModel.h"
#include "data/records/CPlayerData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "team/captain/FeatureTile.h"

class MOXAppearanceData;

/// One page of the avatar editor: a feature's options and, for hair of any kind, its colours. A choice changes the
/// captain at once.
class MOXEditFeatureLayer : public MOXBaseLayer {
public:
    using ChoiceCallback = std::function<void(FeatureType a_eFeature)>;

    /// The pictures of every option of every feature, as the editor's pages show them.
    static std::vector<std::string> picturesDrawn(const MOXAppearanceData& a_appearance);
    static MOXEditFeatureLayer* create(ChoiceCallback a_onChoice, CPlayerData* a_ptrCaptain, FeatureType a_eFeature);
    bool init(ChoiceCallback a_onChoice, CPlayerData* a_ptrCaptain, FeatureType a_eFeature);

    void setFeatureAndColorOptionsData(const AppearanceList& a_options, const AppearanceList& a_colours);
    /// Gives the options' tiles this skin colour.
    void coloriseFeaturePanels(const std::string& a_strColor);

private:
    void addOption(int a_iIndex);
    void addSwatches(const AppearanceList& a_colours);
    void refresh();

    ChoiceCallback m_onChoice;
    engine::Ref<CPlayerData> m_ptrCaptain;
    FeatureType m_eFeature = FeatureType::Hair;
    std::vector<FeatureTile> m_tiles;
};
