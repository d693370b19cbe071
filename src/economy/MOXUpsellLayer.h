/*
 * Declares one screen for several kinds of offer: create fixes the kind and the team,
 * setUpsellData brings the offer itself, and the callbacks carry out what the player accepts.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class AllStarPlayerData;
class CTeamData;
class MOXUpsellModel;
enum class UpsellType;

/// A special offer: tokens, a member of staff, a star player or a skill point.
class MOXUpsellLayer : public MOXBaseLayer {
public:
    static MOXUpsellLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, UpsellType a_eType,
                                  CTeamData* a_ptrTeam);

    // Lays the offer out at once. The type given to create decides which parts of the offer are
    // read, so the two must match.
    void setUpsellData(MOXUpsellModel* a_ptrOffer);
    void setStaffUpgradeCallback(StaffUpgradeCallback a_callback);
    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback);
    void setCollectCurrencyCallback(CollectCurrencyCallback a_callback);
    void setBuyCurrencyBundleCallback(BuyBundleCallback a_callback);
    void setSignSpecialPlayerCallback(AddSpecialPlayerCallback a_callback);
    void setReplaceStarPlayerCallback(std::function<void(AllStarPlayerData*)> a_callback);
    void setTrackAchievementCallback(TrackAchievementCallback a_callback);
};
