#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXEnergyDataForDivision;
class MOXUserCurrencyData;

/// The countdown as "01:05:09": to the next drink when `a_iMinutesPerDrink` is above 0, else all of `a_iSecondsToFull`.
std::string formatEnergyCountdown(std::int64_t a_iSecondsToFull, int a_iMinutesPerDrink);

/// The ways to the energy drinks that the next match needs: wait, pay or watch a video. It closes by itself as soon as
/// the player has them.
class MOXNotEnoughEnergyDrinksPopup : public MOXBaseLayer {
public:
    static MOXNotEnoughEnergyDrinksPopup* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    void setEnergyDataModels(MOXEnergyDataForDivision* a_ptrRules, MOXUserCurrencyData* a_ptrWallet,
                             std::function<bool()> a_fnBuyNow, std::function<bool()> a_fnVideoWatched);
    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);
    void showCrossPromo(const std::string& a_strImageFile, const std::string& a_strLink);

    void show() override;

protected:
    void backButtonPressed(engine::MenuItem* a_ptrSender) override;
    void setHelpHUDVisible(bool a_bOpen) override;
    void rewardAnimCompleted(const std::string& a_strKey) override;

private:
    /// Only while idle does the popup take a choice or follow the wallet.
    enum class Activity { Idle, Paying, LoadingVideo, PlayingVideo, DrinksFlying };

    void setupScreenBasedOnEnergy();
    void updateTimer();
    void begin(Activity a_eActivity);
    void resumeWaiting();
    bool waitsUntilFull() const;
    bool isBusyWithVideo() const;
    void flyDrinks(const char* a_strFromIcon, int a_iCount, const char* a_strTag);

    void buyNowPressed();
    void watchPressed();
    void playVideo();
    void videoLoaded();
    void videoFinished();
    void videoAbandoned(bool a_bFailed);
    void endVideo();

    MOXEnergyDataForDivision* m_ptrRules = nullptr;
    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
    std::function<bool()> m_fnBuyNow;
    std::function<bool()> m_fnVideoWatched;
    Activity m_eActivity = Activity::Idle;
    int m_iDrinksShown = 0;
    int m_iDivisionNumber = 0;
    int m_iSeasonNumber = 0;
};
