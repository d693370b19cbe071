/*
 * Connects the currency bar to the wallet's updates and to the layer it is shown on. An update
 * event makes the view count to the new balances, while showing the bar asks for them without a
 * count. Hiding leaves the bar attached but invisible; only the destructor detaches it. If no view
 * could be made, showing does nothing and both queries answer false.
 */
#include "framework/hud/MOXCurrencyHUDController.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "framework/EventNames.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXCurrencyHUDModel.h"
#include "framework/hud/MOXCurrencyHUDView.h"
#include "framework/screens/UIOverlaysManager.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

constexpr int kListenerPriority = 30;

} // namespace

// Without a wallet the model is null, the view refuses to start and no listener is registered, but
// the controller itself is still returned.
MOXCurrencyHUDController* MOXCurrencyHUDController::create(NavigationCallback a_navigation,
                                                           MOXUserCurrencyData* a_ptrWallet) {
    auto* bar = make<MOXCurrencyHUDController>();
    bar->m_ptrModel = MOXCurrencyHUDModel::create(a_ptrWallet);
    bar->m_ptrView = MOXCurrencyHUDView::create(std::move(a_navigation), bar->m_ptrModel);
    if (bar->m_ptrView) {
        // The callback holds a plain pointer, so it does not keep the controller alive. The
        // subscription is a member of the same controller, so the two end together.
        const auto countToNewBalances = [bar] { bar->m_ptrView->updateView(bar->m_ptrModel, true); };
        bar->m_walletListener = events().listen(EventName::kCurrencyUpdated, countToNewBalances, kListenerPriority);
    }
    return bar;
}

MOXCurrencyHUDController::~MOXCurrencyHUDController() {
    if (m_ptrView) m_ptrView->remove();
}

void MOXCurrencyHUDController::showCurrencyHUD(bool a_bStoreAvailable, bool a_bSettingsAvailable) {
    showOn(KZShellController::getInstance()->getUIOverlaysManager()->getUIOverlaysLayer(), a_bStoreAvailable,
           a_bSettingsAvailable);
}

void MOXCurrencyHUDController::showOn(Node* a_ptrLayer, bool a_bStoreAvailable, bool a_bSettingsAvailable) {
    if (!m_ptrView) return;
    if (m_ptrView->parent() != a_ptrLayer) a_ptrLayer->addChild(m_ptrView, ZOrder::kBars);
    m_ptrView->setVisible(true);
    m_ptrView->updateView(m_ptrModel, false);
    // Must come before the store button is set: it decides the first-run mode, in which
    // setStoreBtnAvailability does nothing and no store assets are fetched.
    m_ptrView->modifyForFirstRunProcess(
        KZCommonController::getInstance()->getFirstRunProcessController()->getFirstRunState());
    m_ptrView->setStoreBtnAvailability(a_bStoreAvailable, true);
    m_ptrView->setSettingsBtnAvailability(a_bSettingsAvailable, true);
    // The store button opens the store over any screen. Over a screen without the button what it needs stays held,
    // as it is while the store itself is open.
    if (!a_bStoreAvailable || m_ptrView->getIsFirstRunMode()) return;
    // The new group is filled before it replaces the old one, so what both need is not let go in
    // between.
    auto keeper = std::make_shared<AssetGroup>();
    assets().prefetchScreen(keeper, screenTypeToString(e_ScreenName::CurrencyBuy));
    m_ptrStorePictures = std::move(keeper);
}

void MOXCurrencyHUDController::hideCurrencyHUD() {
    hideFrom(KZShellController::getInstance()->getUIOverlaysManager()->getUIOverlaysLayer());
}

void MOXCurrencyHUDController::hideFrom(const Node* a_ptrLayer) {
    // Let go whichever layer is passed, even if the bar lies on another one and stays visible.
    m_ptrStorePictures = nullptr;
    if (m_ptrView && a_ptrLayer && m_ptrView->parent() == a_ptrLayer && a_ptrLayer->child(m_ptrView->name()))
        m_ptrView->setVisible(false);
}

bool MOXCurrencyHUDController::isCurrencyHUDVisible() const {
    return m_ptrView && m_ptrView->isVisible();
}

bool MOXCurrencyHUDController::isStoreBtnEnabled() const {
    return m_ptrView && m_ptrView->isStoreBtnEnabled();
}
