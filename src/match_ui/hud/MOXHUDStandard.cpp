/*
 * Builds labels and name plates as children of the two nodes handed to init, and afterwards
 * rewrites or moves those same nodes. Scores, names and rates are read afresh from the match
 * controller and TManager at each update, so the match has to be up to date before the HUD is
 * told. What the HUD remembers itself is which plate belongs to the striker and which run rate is
 * due next.
 */
#include "match_ui/hud/MOXHUDStandard.h"

#include "framework/support/Labels.h"
#include "framework/support/TextUtils.h"
#include "match/CurrentMatch.h"
#include "match/MatchEvents.h"
#include "match/delivery/HittingMatrix.h"

using namespace engine;
using namespace CurrentMatch;

namespace {

constexpr const char* kNamePlateImage = "HUD_standard_player.png";
constexpr float kSecondRankScale = 0.85f;
constexpr float kStarScale = 0.7f;
/// The rows of a plate, as fractions of its height.
constexpr float kTopRow = 0.915f;
constexpr float kRateRow = 0.72f;
constexpr float kFirstNameRow = 0.475f;
constexpr float kSecondNameRow = 0.225f;
constexpr float kNamePlateRow = 0.8f;
/// The share of a name plate's width that a name may fill, with and without runs beside it.
constexpr float kBatsmanNameWidth = 0.55f;
constexpr float kBowlerNameWidth = 0.72f;

// In the plate's own units, not fractions: ball 0 is marked at x 80, ball 1 at 170, ball 2 at 260.
constexpr Vec2 kFirstBallMark{80, 210};
constexpr float kBallMarkSpacing = 90.0f;
// updateRunRate also spells this limit out in its text "36.0+", so the two have to change
// together.
constexpr float kHighestShownRate = 36.0f;

// A wicket gives "W", a ball without runs ".", four runs "4", and a result that is not valid an
// empty string.
std::string ballMark(int a_iResult) {
    if (!isValidBallResult(a_iResult)) return "";
    return a_iResult == kWicket ? "W" : a_iResult == 0 ? "." : std::to_string(a_iResult);
}

std::string shownName(const CPlayerData& a_player) {
    return touppercc(a_player.getLastName().empty() ? a_player.getFirstName() : a_player.getLastName());
}

/// `a_at` is in fractions of the parent's size.
template <class T>
T* hang(Node* a_ptrParent, T* a_ptrNode, Vec2 a_anchor, Vec2 a_at) {
    a_ptrNode->setAnchor(a_anchor);
    a_ptrNode->setPosition(a_ptrParent->size().at(a_at.x, a_at.y));
    a_ptrParent->addChild(a_ptrNode);
    return a_ptrNode;
}

/// The small pictures come from one sheet, so that those drawn one after another share a draw call.
Sprite* hudSprite(const char* a_strFrame) {
    // Without the sheet an empty sprite is returned instead of null, because hang uses its node at
    // once.
    const SpriteSheet* sheet = textures().loadSheet("HUD/HUD_standard.plist");
    return sheet ? Sprite::create(sheet->frame(a_strFrame)) : make<Sprite>();
}

Label* whiteLabel(const std::string& a_strText = " ") {
    return createLabel(a_strText, FontSize::Title3, FontStyle::Plain, kWhite);
}

Label* blackLabel(FontSize a_eSize) {
    return createLabel(" ", a_eSize, FontStyle::Plain, kBlack);
}

} // namespace

MOXHUDStandard* MOXHUDStandard::create(Node* a_ptrScorePlate, Node* a_ptrOversPlate) {
    return makeInitialised<MOXHUDStandard>(a_ptrScorePlate, a_ptrOversPlate);
}

bool MOXHUDStandard::init(Node* a_ptrScorePlate, Node* a_ptrOversPlate) {
    // The order below matters. The two loaders make the labels that every later call writes to,
    // and loadOversPlate also blanks the ball marks, so the balls of a resumed over can be filled
    // in only after it.
    if (!a_ptrScorePlate || !a_ptrOversPlate) return false;
    m_ptrScorePlate = a_ptrScorePlate;
    m_ptrOversPlate = a_ptrOversPlate;
    loadScorePlate();
    loadOversPlate();
    updateScore();
    updateBatsmen();
    setBowler(TManager::getInstance()->getHudCurrentBolwer());
    loadHUDStateForResume();
    listenInScene(MatchEvent::kUpdateBatsmenOnHUD, [this] { updateBatsmen(); });
    return true;
}

// A plate without a runs label is a bowler's, and NamePlate::show goes by that null pointer. The
// position given here is final for the bowler; placeBatsmen moves the batsmen's plates to their
// rows.
MOXHUDStandard::NamePlate MOXHUDStandard::addNamePlate(Node* a_ptrParent, bool a_bWithRuns) {
    Node* plate = hang(a_ptrParent, hudSprite(kNamePlateImage), anchor::kTopLeft, {0.12, kFirstNameRow});
    NamePlate parts{
        .m_ptrPlate = plate,
        .m_ptrStar = hang(plate, hudSprite("ICON_star_player_black.png"), anchor::kTopRight, {0.1, kNamePlateRow}),
        .m_ptrName = hang(plate, blackLabel(FontSize::Title4), anchor::kTopLeft, {0.1, kNamePlateRow}),
        .m_ptrRuns =
            a_bWithRuns ? hang(plate, blackLabel(FontSize::Title4), anchor::kTopRight, {0.8, kNamePlateRow}) : nullptr,
    };
    parts.m_ptrStar->setScale(kStarScale);
    return parts;
}

void MOXHUDStandard::NamePlate::show(const Player& a_player) const {
    const CPlayerData& record = *a_player.getPlayerDataModel();
    // On a plate 400 wide a batsman's name gets 220 and a bowler's 288.
    const float width = m_ptrPlate->width() * (m_ptrRuns ? kBatsmanNameWidth : kBowlerNameWidth);
    // A captain's name of fourteen wide letters would run over his runs and off the plate.
    setLabelTextToFitWidth(m_ptrName, shownName(record), width);
    if (m_ptrRuns) m_ptrRuns->setText(std::to_string(a_player.getBatsmanStats()->getRunsScored()));
    m_ptrStar->setVisible(record.getIsAllStarPlayer());
}

void MOXHUDStandard::loadScorePlate() {
    Node* plate = m_ptrScorePlate;
    m_ptrSide = hang(plate, whiteLabel(), anchor::kTopLeft, {0.03, kTopRow});
    // The target is one more than the rivals scored, so a target of 151 is shown as 150. This
    // label is written once and not refreshed.
    if (const int target = controller().getTargetScore(); target != kNoTarget) {
        const std::string& rivals = TManager::getInstance()->getBowlingTeam()->getTeamDataModel()->getShortName();
        hang(plate, whiteLabel(format("(%s %d)", rivals.c_str(), target - 1)), anchor::kTopRight, {0.93, kTopRow});
    }
    m_ptrRunRateTitle = hang(plate, whiteLabel(), anchor::kTopLeft, {0.03, kRateRow});
    m_ptrRunRate = hang(plate, whiteLabel(), anchor::kTopRight, {0.9, kRateRow});
    m_nonStriker = addNamePlate(plate, true);
    m_striker = addNamePlate(plate, true);
    for (const NamePlate* batsman : {&m_striker, &m_nonStriker}) batsman->m_ptrPlate->setZOrder(plate->zOrder() - 1);
    placeBatsmen(0);
}

void MOXHUDStandard::loadOversPlate() {
    Node* plate = m_ptrOversPlate;
    hang(plate, whiteLabel("OVERS"), anchor::kTopLeft, {0.07, kTopRow});
    m_ptrOvers = hang(plate, whiteLabel(), anchor::kTopRight, {0.93, kTopRow});
    m_bowler = addNamePlate(plate, false);

    Node* stylePlate = hang(plate, hudSprite(kNamePlateImage), anchor::kTopLeft, {0.25, kSecondNameRow});
    stylePlate->setScale(kSecondRankScale);
    m_ptrBowlingStyle = hang(stylePlate, blackLabel(FontSize::Title3), anchor::kTopLeft, {0.05, kNamePlateRow});

    // The marks are stored in bowling order, so that a ball's index in the over is also its index
    // in m_ballMarks.
    for (int ball = 0; ball < kBallsPerOver; ++ball) {
        Label* mark = whiteLabel();
        mark->setAnchor(anchor::kCentre);
        mark->setPosition(kFirstBallMark + Vec2{kBallMarkSpacing * static_cast<float>(ball), 0});
        plate->addChild(mark);
        m_ballMarks.push_back(mark);
    }
    clearOverStatsLabel();
}

void MOXHUDStandard::loadHUDStateForResume() {
    const std::vector<int>& results = controller().getCurrentInningsData()->getRunningOversBallByBallScores();
    // With three balls bowled this fills slots 0 to 2; at the start of an over it fills none. The
    // list must hold at least as many results as the ball number says.
    for (int ball = 0; ball < controller().getBallNumber(); ++ball) showBall(ball, results[ball]);
}

void MOXHUDStandard::showBall(int a_iSlot, std::optional<int> a_result) {
    m_ballMarks[a_iSlot]->setText(a_result ? ballMark(*a_result) : " ");
}

void MOXHUDStandard::clearOverStatsLabel() {
    for (int ball = 0; ball < kBallsPerOver; ++ball) showBall(ball, std::nullopt);
}

void MOXHUDStandard::updateHUD(int a_iRuns) {
    // The ball number already counts this delivery, so its slot is one lower. With six balls to an
    // over, ball number 3 gives slot 2, and 0, after the over has rolled over, gives slot 5
    // instead of -1.
    showBall((controller().getBallNumber() + kBallsPerOver - 1) % kBallsPerOver, a_iRuns);
    // After a wicket the plate is left alone here; the kUpdateBatsmenOnHUD event refreshes both
    // batsmen.
    if (a_iRuns != kWicket) m_striker.show(*TManager::getInstance()->getOnStrikeBatsman());
    updateScore();
}

void MOXHUDStandard::updateScore() {
    MOXMatchController& match = controller();
    const std::string& side = TManager::getInstance()->getBattingTeam()->getTeamDataModel()->getShortName();
    m_ptrSide->setText(format("%s  %d/%d", side.c_str(), match.getInningsScore(), match.getWicketsFallen()));
    m_ptrOvers->setText(format("%d.%d (%d)", match.getOversCompleted(), match.getBallNumber(),
                               match.getMatchStartData()->getNumOversInInnings()));
    updateRunRate();
}

// Each call switches between the current rate and the projected score or required rate, so the
// display alternates from one delivery to the next. Calling it an extra time would upset that
// rhythm.
void MOXHUDStandard::updateRunRate() {
    const MOXInningsData& innings = *controller().getCurrentInningsData();
    const int overs = controller().getMatchStartData()->getNumOversInInnings();
    const int runs = innings.getInningsScore();
    const int balls = innings.getBallsPlayed();
    // Divides by the balls, so callers must rule out zero first. 45 runs off 30 balls give 9.0.
    const auto perOver = [](int a_iRuns, int a_iBalls) {
        return static_cast<float>(a_iRuns * kBallsPerOver) / static_cast<float>(a_iBalls);
    };
    const auto show = [this](const char* a_strTitle, std::string a_strValue) {
        m_ptrRunRateTitle->setText(a_strTitle);
        m_ptrRunRate->setText(std::move(a_strValue));
    };

    // Once the target is reached no rate is required any more, and the current one stays.
    const bool showCurrent = m_bCurrentRateIsNext || innings.hasReachedTarget();
    m_bCurrentRateIsNext = !showCurrent;
    if (showCurrent) {
        show("CURRENT RR", format("%0.1f", balls > 0 ? perOver(runs, balls) : 0.0f));
    } else if (innings.getTargetScore() == kNoTarget) {
        // Multiplying before dividing keeps the whole-number result close: 50 runs off 7 balls in
        // a 5-over innings project to 1500 / 7 = 214, where dividing first would give 210.
        show("PROJECTED", std::to_string(balls > 0 ? runs * kBallsPerOver * overs / balls : 0));
    } else {
        const int ballsLeft = overs * kBallsPerOver - balls;
        const int needed = innings.getTargetScore() - runs;
        // The check for balls left comes first, as it guards the division. 30 runs off 12 balls
        // show "15.0"; 13 off 2 would be 39, and shows "36.0+", as does having no balls left.
        const bool inReach = ballsLeft > 0 && perOver(needed, ballsLeft) <= kHighestShownRate;
        show("REQUIRED RR", inReach ? format("%0.1f", perOver(needed, ballsLeft)) : "36.0+");
    }
}

void MOXHUDStandard::setBowler(const Player* a_ptrBowler) {
    // The previous bowler stays on the plate when none is given.
    if (!a_ptrBowler) {
        engine::log("ERROR: Invalid input parameter passed to MOXHUDStandard::setBowler");
        return;
    }
    m_bowler.show(*a_ptrBowler);
    const std::string& style = a_ptrBowler->getPlayerDataModel()->getBowlStyle();
    m_ptrBowlingStyle->setText(touppercc(controller().getHittingMatrixModel()->getBowlingStyleName(style)));
}

void MOXHUDStandard::updateBatsmen() {
    const TManager* people = TManager::getInstance();
    const Team* batting = people->getBattingTeam();
    if (!batting) return;
    // A dismissed batsman has left the crease: a match resumed before his successor is picked shows the next man in.
    const auto atTheCrease = [&](int a_iIndex, const Player* a_ptrListed) {
        const Player* batsman = batting->getPlayerAt(a_iIndex);
        return batsman ? batsman : a_ptrListed;
    };
    m_striker.show(*atTheCrease(people->getCurrentStrikerEndBatsman(), people->getOnStrikeBatsman()));
    m_nonStriker.show(*atTheCrease(people->getCurrentNonStrikerEndBatsman(), people->getNonStrikerBatsman()));
}

void MOXHUDStandard::updateBatIndicator() {
    // Any glide still under way is finished first, with the old roles, so that the new one starts
    // from the proper rows. The swap then exchanges the pointers to the plates, not their
    // contents: each batsman keeps his plate and its text, and only its row and size change.
    placeBatsmen(0);
    std::swap(m_striker, m_nonStriker);
    if (controller().getInningsType() == innings_type::Simulated)
        swapBatsmenSpritesForFastTrack();
    else
        swapBatsmenSprites();
}

void MOXHUDStandard::swapBatsmenSprites() {
    // One second at normal speed, half a second when auto play runs at double speed.
    placeBatsmen(1.0f / controller().getAutoPlayTimeScale());
}

void MOXHUDStandard::swapBatsmenSpritesForFastTrack() {
    placeBatsmen(0);
}

void MOXHUDStandard::placeBatsmen(float a_fSeconds) {
    const auto place = [&](const NamePlate& a_batsman, bool a_bOnStrike) {
        Node* plate = a_batsman.m_ptrPlate;
        const Vec2 position = m_ptrScorePlate->size().at(0.001f, a_bOnStrike ? kFirstNameRow : kSecondNameRow);
        const float scale = a_bOnStrike ? 1.0f : kSecondRankScale;
        // An unfinished glide would otherwise keep moving the plate away from its new place.
        plate->stopAllActions();
        if (a_fSeconds > 0) {
            plate->run(act::together({act::moveTo(a_fSeconds, position), act::scaleTo(a_fSeconds, scale)}));
        } else {
            plate->setPosition(position);
            plate->setScale(scale);
        }
    };
    place(m_striker, true);
    place(m_nonStriker, false);
}
