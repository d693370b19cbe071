#pragma once

#include "framework/ScreenName.h"
#include "framework/screens/UIOverlaysManager.h"
#include "match/MatchTypes.h"
#include "services/backup/MOXDataBackupController.h"
#include "services/promotions/CrossPromoManager.h"
#include "services/promotions/RatingsPromptManager.h"
#include "services/web/HttpManagerWrapper.h"
#include "services/web/MOXGameDataUtility.h"
#include "shell/ScreenPresenter.h"
#include "shell/ShellGameData.h"

class MOXBottomHUD;
class MOXCurrencyHUDController;
class MOXPostMatchScreensModel;

/// The members of `KZShellController`, kept out of a header that the whole game includes.
struct ShellState {
    explicit ShellState(KZShellController& a_shell) : data(a_shell), screens(a_shell, data, overlays) {}

    /// Adds the promotion that the makers have for this screen, once the first run is over.
    template <class Screen>
    void showCrossPromo(Screen& a_screen, e_ScreenName a_eScreen) const {
        std::string image, link;
        if (data.firstRunState() == FirstRunState::Ended && crossPromos &&
            crossPromos->getPromoToDisplay(a_eScreen, image, link))
            a_screen.showCrossPromo(image, link);
    }

    ShellGameData data;
    /// Made by the start-up once the saves have been made consistent, and kept from then on.
    engine::Ref<UIOverlaysManager> overlays;
    ScreenPresenter screens;
    engine::Ref<MOXBottomHUD> bottomHUD;
    engine::Ref<MOXCurrencyHUDController> currencyHUD;
    /// From the end of a match until the last of its screens has closed.
    engine::Ref<MOXPostMatchScreensModel> postMatch;
    /// As the coin toss reported it, for the summary of the match that followed.
    coin_toss_result lastCoinToss = coin_toss_result::ComputerMatch;

    HttpManagerWrapper http;
    MOXDataBackupController backup;
    std::unique_ptr<MOXGameDataUtility> remoteData;
    /// These two exist once their remote files have been fetched.
    std::unique_ptr<RatingsPromptManager> ratings;
    std::unique_ptr<CrossPromoManager> crossPromos;

    /// The time of the launch, under which damaged saves are uploaded.
    std::string launchKey;
    /// `None` once it has opened.
    e_ScreenName openingScreen = e_ScreenName::None;
    bool appLoading = true;
    /// The opening screen waits while a link has opened the store, or the restore popup is up.
    bool storeOpenedByLink = false;
    bool restorePopupOpen = false;
    bool openingDeferred = false;
    /// The open bonus popup has paid, and its bonus is already saved as taken.
    bool dailyRewardPaid = false;

    std::vector<engine::Subscription> listeners;
    engine::Timers timers;
};
