/*
 * Binds the shell's operations into callbacks once, and offers the steps that put a screen on the
 * overlay stack, adapt it to the first run and add its help. The callbacks hold a plain pointer to
 * the shell, and the data and the stack are kept by reference, so all three must outlive this
 * object. Thanks to the references, whatever is loaded or created later is seen here without a new
 * presenter.
 */
#include "shell/ScreenPresenter.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/records/MOXUserData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/screens/MOXShellBGScene.h"
#include "framework/screens/UIOverlay.h"
#include "framework/screens/UIOverlaysManager.h"
#include "services/social/AchievementsManager.h"
#include "shell/KZShellController.h"
#include "shell/ShellGameData.h"

using namespace engine;

ScreenPresenter::ScreenPresenter(KZShellController& a_shell, const ShellGameData& a_data,
                                 const Ref<UIOverlaysManager>& a_stack)
    : nav(std::bind_front(&KZShellController::UIButtonPressedCallback, &a_shell)),
      hud(std::bind_front(&KZShellController::handleHUDsVisibility, &a_shell)),
      loader(std::bind_front(&KZShellController::setLoaderScreenVisibility, &a_shell)),
      deductCurrency(std::bind_front(&KZShellController::deductCurrencyFromUserData, &a_shell)),
      isTransactionPossible(std::bind_front(&KZShellController::isCurrencyDeductionPossible, &a_shell)),
      collectCurrency([&a_data](currency_type a_eCurrency, int a_iAmount, const std::string& a_strSource) {
          // `user` is looked up at the time of the call, so the callback still works after a
          // reload has replaced the controller. It needs a loaded user when it runs.
          return a_data.user->collectCurrencyReward(a_eCurrency, a_iAmount, a_strSource);
      }),
      buyBundle(std::bind_front(&KZShellController::buyCurrencyBundle, &a_shell)),
      buyStarPlayer(std::bind_front(&KZShellController::buyStarPlayerToUserTeam, &a_shell)),
      addSpecialPlayer(std::bind_front(&KZShellController::addSpecialPlayerToUserTeam, &a_shell)),
      upgradeStaff(std::bind_front(&KZShellController::upgradeStaffMember, &a_shell)),
      purchaseAssistant(std::bind_front(&KZShellController::purchaseAssistant, &a_shell)),
      collectDailyReward(std::bind_front(&KZShellController::collectDailyRewardCallback, &a_shell)),
      trackAchievement([](const std::string& a_strName) {
          AchievementsManager::getInstance()->unlockedAchievementEvent(a_strName);
      }),
      share(std::bind_front(&KZShellController::shareSocialLayerCallback, &a_shell)),
      m_data(a_data),
      m_stack(a_stack) {}

UIOverlay* ScreenPresenter::top() const {
    // The stack must have been made by now; its last entry is the top one.
    const auto& overlays = m_stack->getOverLayArray();
    return overlays.empty() ? nullptr : overlays.back().get();
}

void ScreenPresenter::show(MOXBaseLayer* a_ptrScreen, Display a_eDisplay) const {
    // `Replace` passes true and true, `Full` false and true, `Popup` false and false.
    if (a_ptrScreen)
        m_stack->overlayNeedsDisplay(a_ptrScreen, a_eDisplay == Display::Replace, a_eDisplay != Display::Popup);
}

void ScreenPresenter::adaptToFirstRun(MOXBaseLayer* a_ptrScreen) const {
    if (a_ptrScreen && !m_data.firstRun->isFirstRunComplete())
        a_ptrScreen->modifyForFirstRunProcess(m_data.firstRunState());
}

void ScreenPresenter::showHelp(MOXBaseLayer* a_ptrScreen) const {
    if (a_ptrScreen) a_ptrScreen->displayHelpBottomHUD(m_data.help, m_data.profile().getUserScreensInfo());
}

void ScreenPresenter::open(MOXBaseLayer* a_ptrScreen, Display a_eDisplay) const {
    show(a_ptrScreen, a_eDisplay);
    adaptToFirstRun(a_ptrScreen);
    showHelp(a_ptrScreen);
}

// Unlike `open`, it adds neither first-run changes nor help, and so reads no game data that might
// not be loaded yet.
void ScreenPresenter::interrupt(MOXBaseLayer* a_ptrScreen) const {
    show(a_ptrScreen, Display::Full);
    if (a_ptrScreen) a_ptrScreen->incrementStack();
}

void ScreenPresenter::showRecruitmentBackground(bool a_bRecruitment) const {
    // The parent is asked for again below, because the new scene may have become the parent.
    if (!m_stack->parent()) director().replaceScene(MOXShellBGScene::createScene(e_ScreenName::None));
    // A parent of another type fails the cast and is left as it is.
    if (auto* background = cast<MOXShellBGScene>(m_stack->parent()))
        background->enableRecruitmentSpineAnimation(a_bRecruitment);
}
