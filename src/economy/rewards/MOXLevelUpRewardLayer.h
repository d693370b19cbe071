/*
 * Declares the screen that hosts a MOXSpinWheelLayer and pays out what it lands on. The wheel
 * decides the segment and the mystery index, while this class holds what turns them into a
 * payment: the base dollars, the captain, and the collect and flow callbacks. The video,
 * collection and log fields carry the screen's state between touches and callbacks.
 */
#pragma once

#include "economy/rewards/SpinWheelOdds.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXSpinWheelLayer;

/// The prize wheel that opens every new season: one tap spins it, the next stops it, and a video buys a second spin.
class MOXLevelUpRewardLayer : public MOXBaseLayer {
public:
    using FlowCallback = std::function<void(SpinWheelRewardType, currency_type, int)>;

    static MOXLevelUpRewardLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                         CollectCurrencyCallback a_fnCollect, int a_iBaseDollars);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CollectCurrencyCallback a_fnCollect,
              int a_iBaseDollars);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void setSpinWheelUIFLowCallback(FlowCallback a_callback) { m_fnFlow = std::move(a_callback); }
    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);
    void show() override;
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

protected:
    void onEnter() override;
    void onTouchEnded(const engine::Touch& a_touch) override;
    void rewardAnimCompleted(const std::string& a_strKey) override;

private:
    // One value instead of several flags, so that a video cannot be both offered and playing. It
    // starts as Unavailable.
    enum class Video { Unavailable, Offered, Awaited, Playing };

    void setupSpinWheel();
    void spin();
    void spinWheelStoppedHandler();
    void setButtonsVisible(bool a_bVisible);
    MysteryPrize getPrize() const;
    void collect();

    void tryAgain();
    void playVideo();
    void onVideoLoaded();
    void endVideo(bool a_bWatched);

    CollectCurrencyCallback m_fnCollect;
    FlowCallback m_fnFlow;
    engine::Ref<CPlayerData> m_ptrCaptain;
    engine::Ref<MOXSpinWheelLayer> m_ptrWheel;
    Video m_eVideo = Video::Unavailable;
    // The amount that getMysteryPrize scales: a base of 1000 makes its two dollar prizes 1000 and
    // 2000.
    int m_iBaseDollars = 0;
    int m_iDivisionNumber = 0;
    int m_iSeasonNumber = 0;
    bool m_bCollected = false;
};
