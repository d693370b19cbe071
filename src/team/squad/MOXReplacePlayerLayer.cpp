/*
 * Lets the user pick who leaves the eleven for an incoming player, then swaps the two in the
 * batting order. A tap in the grid leads to replace, which first signs a special player through
 * the callback and goes no further if that fails. After a swap the grid is locked, the card shows
 * the player who left, and a short timer reports the return screen. m_bDone marks that state: it
 * blocks the back button and makes a later show() report done at once.
 */
#include "team/squad/MOXReplacePlayerLayer.h"

#include "data/records/AllStarPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/widgets/MOXTeamPlayingElevenLayer.h"
#include "services/LoadedGame.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr const char* kSwapCard = "player_to_add_card_sp";
constexpr float kReturnSeconds = 0.25F;

// The match about to be played: 4 played gives 5, and no loaded user gives 1.
int nextMatchNumber() {
    const MOXUserData* user = loadedUserData();
    return (user ? user->getPoolMatchesPlayed() : 0) + 1;
}

} // namespace

MOXReplacePlayerLayer* MOXReplacePlayerLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                     CTeamData* a_ptrTeam, CPlayerData* a_ptrIncoming,
                                                     bool a_bSpecial) {
    return createScreen<MOXReplacePlayerLayer>("MOXReplacePlayerLayer", std::move(a_navigation), std::move(a_hud),
                                               a_ptrTeam, a_ptrIncoming, a_bSpecial);
}

bool MOXReplacePlayerLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                 CPlayerData* a_ptrIncoming, bool a_bSpecial) {
    // Made while the callbacks are still whole, as the base's init moves them away.
    m_ptrEleven = MOXTeamPlayingElevenLayer::create(a_navigation, a_hud, a_ptrTeam, false);
    if (!m_ptrEleven || !a_ptrIncoming || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrTeam = a_ptrTeam;
    m_ptrIncoming = a_ptrIncoming;
    m_bSpecial = a_bSpecial;
    setScreenName(e_ScreenName::ReplacePlayer);
    buildScreen("replace_player_layer");

    m_ptrEleven->setCancelButtonCallback([this] {
        KZSoundManager::sharedManager()->playSoundEffect("back");
        navigateTo(e_ScreenName::CloseScreen);
    });
    m_ptrEleven->setPlayerSelectedCallback([this](CPlayerData* a_ptrLeaving) { replace(a_ptrLeaving); });
    m_ptrEleven->setButtonVisible(MOXTeamPlayingElevenLayer::kMorePlayersButton, false);
    m_ptrEleven->addToUpperPartOf(*this);
    m_ptrEleven->startShakeAnimation();
    setPlayerCard(kSwapCard, a_ptrIncoming, m_ptrTeam);
    return true;
}

void MOXReplacePlayerLayer::setBackButtonVisible(bool a_bVisible) {
    // Hides the grid's cancel button whichever value is passed, so the back button does not stand
    // beside a second way out.
    setManagesBackButton(!a_bVisible);
    setElementVisible(kBackButton, a_bVisible);
    m_ptrEleven->setButtonVisible(MOXTeamPlayingElevenLayer::kCancelButton, false);
}

// The return screen is the result reported after a swap; the opener only decides whether a signing
// is logged as an upsell.
void MOXReplacePlayerLayer::setReturnScreenType(e_ScreenName a_eReturnScreen, e_ScreenName a_eOpenerScreen) {
    m_eReturnScreen = a_eReturnScreen;
    m_eOpenerScreen = a_eOpenerScreen;
}

void MOXReplacePlayerLayer::setUserAvailableDollarsAndTokens(int a_iDollars, int a_iTokens) {
    // Used only as figures for the upsell event; they play no part in whether the player can be
    // signed.
    m_iDollars = a_iDollars;
    m_iTokens = a_iTokens;
}

void MOXReplacePlayerLayer::show() {
    MOXBaseLayer::show();
    // Covers a return to the screen after the swap. This report carries no screen, unlike the
    // timer's.
    if (m_bDone) reportDone();
}

void MOXReplacePlayerLayer::backButtonPressed(MenuItem* a_ptrSender) {
    // The popup beneath would offer the same player a second time.
    if (!m_bDone) changeScreenButtonCallback(a_ptrSender);
}

void MOXReplacePlayerLayer::transitionInComplete() {
    // Swaps can start from here. A failed signing leaves the buttons on for another try, while a
    // finished swap turns them off.
    m_ptrEleven->setPlayerButtonsEnabled(true, false);
}

void MOXReplacePlayerLayer::replace(CPlayerData* a_ptrLeaving) {
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    // For a special player the one the callback returns is used from here on, so his name and
    // batting order are read after the signing.
    const CPlayerData* incoming = m_bSpecial ? signSpecialPlayer() : m_ptrIncoming.get();
    // The shell has offered more dollars. A player who turns those down needs a way out, even from an offer.
    if (!incoming) return m_ptrEleven->setButtonVisible(MOXTeamPlayingElevenLayer::kCancelButton, true);

    eventLogger().logPlayingElevenChanged(nextMatchNumber(), a_ptrLeaving->getPlayerName(), incoming->getPlayerName());
    // Batting orders count from 1 and line-up positions from 0: orders 14 and 3 become positions
    // 13 and 2.
    m_ptrTeam->updateBatsmanPositionInTeamLineup(incoming->getBatOrder() - 1, a_ptrLeaving->getBatOrder() - 1);

    // Follows the swap, so that the grid draws the new order.
    m_ptrEleven->reloadData();
    m_ptrEleven->setButtonVisible(MOXTeamPlayingElevenLayer::kCancelButton, false);
    m_ptrEleven->setButtonVisible(MOXTeamPlayingElevenLayer::kMorePlayersButton, false);
    m_ptrEleven->setPlayerButtonsEnabled(false, false);
    setPlayerCard(kSwapCard, a_ptrLeaving, m_ptrTeam);
    // Set before the timer starts, so that back is already blocked during the quarter of a second
    // until the report.
    m_bDone = true;
    timers().once("return", kReturnSeconds, [this] { reportDone(Integer::create(static_cast<int>(m_eReturnScreen))); });
    events().dispatch(EventName::kUpsellPlayerSigned);
}

// Null when no callback is set or when it returns no player; replace treats both as not signed.
CPlayerData* MOXReplacePlayerLayer::signSpecialPlayer() {
    AllStarPlayerData* signing = m_addSpecial ? m_addSpecial(cast<AllStarPlayerData>(m_ptrIncoming)) : nullptr;
    // Logged only after a successful signing, and only when the upsell screen opened this one.
    if (signing && m_eOpenerScreen == e_ScreenName::Upsell)
        eventLogger().logUpsellEvent(m_iDollars, m_iTokens, currencyTypeToString(currency_type::ZeltoDollars),
                                     signing->getSpecialPlayerPrice(), "player_upsell", true);
    return signing;
}
