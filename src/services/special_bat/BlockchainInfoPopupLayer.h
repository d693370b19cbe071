#pragma once

#include <string>

#include "services/special_bat/SpecialBatPopup.h"

/// Everything else there is to say about special bats. Call one of the `setupFor` functions after creating it.
class BlockchainInfoPopupLayer : public SpecialBatPopup {
public:
    static BlockchainInfoPopupLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    /// What special bats are, with a button that leads to their web page.
    void setupForSpecialBatInfo();
    /// The bat that the captain holds.
    void setupForSpecialBat(const std::string& a_strBatName);
    void setupForSpecialBatRemoved();
    void setupForNoBatPopup();

private:
    void setupForMessage(const char* a_strDescription, const char* a_strPicture);
    void closePressed(engine::MenuItem* a_ptrButton);
    void moreDetailsPressed(engine::MenuItem* a_ptrButton);

    bool m_bNoBat = false;
};
