#pragma once

#include "data/models/MOXSeasonHomePresentationModel.h"
#include "framework/screens/MOXBaseLayer.h"

/// The pairings that the season home shows during the knock-outs: both semi-finals, or the player's last match.
class MOXDuringFinalsLayer : public MOXBaseLayer {
public:
    static MOXDuringFinalsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, bool a_bSemiFinals);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, bool a_bSemiFinals);

    void updatePresentationModel(const MOXSeasonHomePresentationModel& a_model);
    /// An empty name changes nothing.
    void setDivisionLogo(const std::string& a_strImage);

private:
    /// The titles of the mode; in the finals the second card starts without its names.
    void initKOScreenPanelVisibility();
    void showPairing(const std::string& a_strCard, const MOXSeasonHomePresentationModel::Pairing& a_pairing);
    void featureCard(const std::string& a_strCard);

    bool m_bSemiFinals = false;
};
