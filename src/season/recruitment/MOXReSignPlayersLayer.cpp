/*
 * Lists last season's stars with a button to re-sign each. A press goes through
 * reSignButtonPressed to reSign, which asks the owner's callback and, if it agrees, flags the
 * star, rebuilds the table and logs the event. If it refuses, the star waits in m_ptrPending until
 * completeCurrencyTransaction tries him again. The next button finishes at once when nobody is
 * left unsigned, and otherwise asks first.
 */
#include "season/recruitment/MOXReSignPlayersLayer.h"

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/Placement.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "season/MOXAllStarDataController.h"
#include "season/recruitment/MOXPlayerRecruitmentBar.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/KZShellController.h"
#include "shell/ShellGameData.h"

using namespace engine;

namespace {

constexpr float kScrollbarOffset = -10;
constexpr int kNameLength = 16;
constexpr const char* kSignedMarker = "PANEL_signed_by_you.png";

// Both the re-signed and the dropped event report this sum, so a change here alters both.
int totalSkill(const CPlayerData& a_player) {
    return a_player.getBattingSkill() + a_player.getBowlingSkill() + a_player.getFieldingSkill();
}

void logDropped(const StarList& a_stars) {
    const int balance = KZShellController::getInstance()
                            ->getUserDataControllerObject()
                            ->getUserCurrencyData()
                            ->getAvailableZeltoDollars();
    for (const auto& star : a_stars) {
        if (!star->getIsSignedForNextSeason())
            eventLogger().logPlayerDroppedEvent(star->getPlayerName(), totalSkill(*star), star->getPlayerPrice(),
                                                balance);
    }
}

/// The faces in the rows: last season's signings, as the navigator finds them.
std::vector<std::string> drawnFromData() {
    std::vector<std::string> pictures;
    const ShellGameData* game = loadedGame();
    // With no game loaded there are no faces to name, and the pointers must be tested before they
    // are followed below.
    if (!game || !game->stars || !game->user) return pictures;
    for (const auto& star : game->stars->playersForReSign(game->profile().getSingleSeasonStarPlayersList()))
        std::ranges::copy(MOXPlayerRecruitmentBar::picturesDrawn(*star), std::back_inserter(pictures));
    return pictures;
}
// Takes the function and not its result, so the faces come from the game as it stands when the
// function is called.
const DeclaredPictures kDeclared{"re_sign_players_layer", drawnFromData};

} // namespace

MOXReSignPlayersLayer* MOXReSignPlayersLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                     const StarList& a_stars) {
    return createScreen<MOXReSignPlayersLayer>("MOXReSignPlayersLayer", std::move(a_navigation), std::move(a_hud),
                                               a_stars);
}

bool MOXReSignPlayersLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_stars) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::ReSignPlayers);
    // The list is copied but its stars are shared, so a flag set here is seen by others who hold
    // them. Rows index into this copy.
    m_stars = a_stars;
    bindButton(
        kNextButton, [this] { nextBtnCallback(); }, ZOrder::kAboveSiblings);
    buildScreen("re_sign_players_layer");
    addTableView(ScreenState::getInstance()->getVisibleSize().width, kScrollbarOffset,
                 {.rowCount = [this] { return static_cast<int>(m_stars.size()); },
                  .rowHeight = [height = MOXPlayerRecruitmentBar::rowSize().height](int) { return height; },
                  .makeRow = [this](int a_iRow) { return createRow(m_stars[a_iRow]); }});
    return true;
}

Node* MOXReSignPlayersLayer::createRow(AllStarPlayerData* a_ptrStar) {
    auto* bar = MOXPlayerRecruitmentBar::create(false);
    if (!bar) return nullptr;
    bar->setName("star_" + a_ptrStar->getPlayerID());
    bar->setupBarForPlayer(*a_ptrStar);
    // Centres the bar, which is placed by its left edge: a bar 900 wide in a view of 1000 starts
    // at 50.
    bar->setX((ScreenState::getInstance()->getVisibleSize().width - bar->width()) / 2);

    const auto onPress = [this, a_ptrStar] { reSignButtonPressed(a_ptrStar); };
    // Must be tested before the flag, which reSign sets on these stars too; the other way round
    // this branch would never be reached. A star signed before the screen opened gets his marker
    // at 0.85, one signed here at 0.99.
    if (m_reSignedHere.contains(a_ptrStar)) {
        placeIn(bar, spriteOf(kSignedMarker), {0.99, 0.225}, anchor::kRight);
    } else if (a_ptrStar->getIsSignedForNextSeason()) {
        placeIn(bar, spriteOf(kSignedMarker), {0.85, 0.225});
    } else if (auto* button =
                   placeIn(bar, KZMenuItemSprite::create(onPress, "BTN_re-sign_player.png"), {0.82, 0.325})) {
        button->setName("BTN_re-sign_player");
        bar->addChild(Menu::create({button}));
    }
    return bar;
}

void MOXReSignPlayersLayer::reSignButtonPressed(AllStarPlayerData* a_ptrStar) {
    // Tested here because reSign calls the callback without a check of its own.
    if (!m_reSign) {
        engine::log(
            "ERROR : Called to re-sign a star player but the function pointer for the resign player callback is NULL "
            "in MOXReSignPlayersLayer::reSignButtonPressed");
        return;
    }
    if (reSign(a_ptrStar)) return;
    // Only one star can wait: a failed press for another star takes his place.
    m_ptrPending = a_ptrStar;
    engine::log("NOTE : Could not re-sign the player");
}

bool MOXReSignPlayersLayer::reSign(AllStarPlayerData* a_ptrStar) {
    // A star already signed counts as success without asking the callback again, so a repeated
    // press or a late retry does not sign him twice.
    if (a_ptrStar->getIsSignedForNextSeason()) return true;
    if (!m_reSign(a_ptrStar)) return false;
    a_ptrStar->setIsSignedForNextSeason(true);
    m_reSignedHere.insert(a_ptrStar);
    // The flag and the set must be up to date by now, as createRow reads both to choose between
    // marker and button.
    reloadTable();
    switchHelp("re_sign_player_completed_layer", {a_ptrStar->getFullPlayerNameUptoSize(kNameLength)});
    eventLogger().logPlayerReSignedEvent(a_ptrStar->getPlayerName(), totalSkill(*a_ptrStar),
                                         a_ptrStar->getPlayerPrice(), false);
    return true;
}

void MOXReSignPlayersLayer::completeCurrencyTransaction(CurrencyTransactionType a_eType) {
    // Cleared whatever the kind of transaction, so a purchase for something else also ends the
    // wait. The local reference holds the star during the retry; if that fails too, he is not put
    // back and the button must be pressed again.
    const Ref<AllStarPlayerData> pending = std::exchange(m_ptrPending, nullptr);
    if (pending && a_eType == CurrencyTransactionType::ReSign) reSign(pending);
}

void MOXReSignPlayersLayer::nextBtnCallback() {
    // True for an empty list as well, so with no stars the screen finishes without a question.
    if (std::ranges::all_of(m_stars, &AllStarPlayerData::getIsSignedForNextSeason)) return finish();
    askToConfirm("", "ARE YOU SURE YOU HAVE FINISHED RE-SIGNING YOUR PLAYERS FOR NEXT SEASON?", [this] {
        // Logged only once the player confirms, so turning back records nobody as dropped.
        logDropped(m_stars);
        finish();
    });
}
