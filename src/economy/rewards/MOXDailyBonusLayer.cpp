/*
 * Shows today's bonus, previews of the next two days and a row of marks for the whole track.
 * fill() derives all of it from the track's day count, and both init() and show() call it. The
 * collect button passes the bonus of the day last filled in to BonusPopup::collect(), which pays
 * and reports.
 */
#include "economy/rewards/MOXDailyBonusLayer.h"

#include "data/economy/MOXBonusData.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/MOXSkeletonAnimation.h"

using namespace engine;

namespace {

constexpr const char* kCollectButton = "BTN_collect_04";
constexpr const char* kTodayIcon = "current_bonus_sp";
constexpr const char* kTodayValue = "current_day_bonus_value";
constexpr float kPreviewDayWidth = 105;
constexpr float kPreviewValueWidth = 128;

std::string dayTitle(int a_iDay) {
    return "DAY " + std::to_string(a_iDay);
}

} // namespace

MOXDailyBonusLayer* MOXDailyBonusLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                               MOXBonusData* a_ptrTrack) {
    return createScreen<MOXDailyBonusLayer>("MOXDailyBonusLayer", std::move(a_navigation), std::move(a_hud),
                                            a_ptrTrack);
}

bool MOXDailyBonusLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, MOXBonusData* a_ptrTrack) {
    if (!a_ptrTrack || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    m_ptrTrack = a_ptrTrack;
    setScreenName(e_ScreenName::DailyBonus);
    bindButton(kCollectButton, [this] {
        engine::log("collect btn pressed!");
        collect(getBonusForDay(*m_ptrTrack, m_iDay), kCollectButton, kTodayIcon);
    });
    buildScreen("daily_bonus_layer");
    blockTouchesToLowerLayers(true);
    fill();

    // The sparkles are only decoration: without their skeleton the screen still opens.
    if (auto* sparkles = MOXSkeletonAnimation::create("daily_bonus.json", "daily_bonus.atlas")) {
        sparkles->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, 0.5F));
        sparkles->setAnimation(0, "daily_bonus", true);
        getContentNode()->addChild(sparkles, ZOrder::kElement + 1);
    }
    return true;
}

void MOXDailyBonusLayer::show() {
    BonusPopup::show();
    // Once collected, the screen keeps the day that was paid. Filling again would move it to
    // another day if the track's count had gone up meanwhile.
    if (!isCollected()) fill();
}

void MOXDailyBonusLayer::fill() {
    // With a count of 2, today is day 3, the previews show days 4 and 5, and the row marks days 1
    // and 2 as done.
    m_iDay = m_ptrTrack->getDaysTip() + 1;
    const MOXBonusModel* today = getBonusForDay(*m_ptrTrack, m_iDay);
    // On a day without a bonus these are hidden, and the button still works: collect() then gets
    // null and only reports.
    for (const char* name : {kTodayIcon, kTodayValue, "current_day_num_label"}) setElementVisible(name, today);
    if (today) {
        setText("current_day_num_label", dayTitle(m_iDay));
        setImage(kTodayIcon, getBonusImageForBonusType(today->getTypeOfBonus()));
        setText(kTodayValue, formatStringByAddingCommas(today->getBonusValue()));
        // Every type but dollars gets the heap of tokens, an all-star included.
        setImage("current_bonus_heap",
                 today->getTypeOfBonus() == BonusType::ZeltoDollars ? "IMAGE_heap_cash.png" : "IMAGE_heap_tokens.png");
        placeBeforeLabel(kTodayIcon, kTodayValue);
    }
    // Near the end of the track these days run past kTrackDays. getBonusForDay() then gives null
    // and the card is hidden.
    fillPreview("next", m_iDay + 1);
    fillPreview("next2next", m_iDay + 2);

    for (int day = 1; day <= MOXBonusData::kTrackDays; ++day) {
        const char* mark = day < m_iDay    ? "ICON_track_done.png"
                           : day == m_iDay ? "ICON_track_today.png"
                                           : "ICON_track_ahead.png";
        setImage("track_day_" + std::to_string(day), mark);
    }
}

void MOXDailyBonusLayer::fillPreview(const std::string& a_strPrefix, int a_iDay) {
    const MOXBonusModel* bonus = getBonusForDay(*m_ptrTrack, a_iDay);
    setElementVisible(a_strPrefix + "_day_card", bonus);
    // A star player's day keeps the card as the layout draws it.
    if (!bonus || bonus->getTypeOfBonus() == BonusType::AllStar) return;
    // A day of money has no star to name.
    hideElements({a_strPrefix + "_day_allstar_name"});
    setText(a_strPrefix + "_day_num_label", dayTitle(a_iDay), kPreviewDayWidth);
    setImage(a_strPrefix + "_bonus_sp", getBonusImageForBonusType(bonus->getTypeOfBonus()));
    setText(a_strPrefix + "_day_reward_value", formatStringByAddingCommas(bonus->getBonusValue()), kPreviewValueWidth);
}
