#pragma once

#include "data/appearance/MOXAppearanceData.h"
#include "team/captain/CaptainScreen.h"
#include "team/captain/FeatureTile.h"

class ColorSwatches;

/// The captain's skin tone, and the ways to the other features of his face.
class MOXAppearanceHomeLayer : public CaptainScreen {
public:
    static MOXAppearanceHomeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    /// Give the captain first: the swatches show his skin as chosen.
    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void setAppearanceData(MOXAppearanceData* a_ptrAppearance);

    void show() override;
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    void onExit() override;
    void updateFeatureItem(FeatureType a_eFeature);
    void refresh();
    void openEditor(FeatureType a_eFeature);
    void appearanceChanged();

    engine::Ref<MOXAppearanceData> m_ptrAppearance;
    /// By `FeatureType`.
    std::vector<FeatureTile> m_tiles;
    ColorSwatches* m_ptrSkinTones = nullptr;
};
