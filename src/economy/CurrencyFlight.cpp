/*
 * Shows a payment as a stream of currency icons flying to their place on the screen. flyCurrency
 * works out both ends and passes them to startCurrencyFlight, whose timer makes the icons one by
 * one; startTestCurrencyAnim then moves each and reports its landing. Both ends are in the content
 * node's coordinates, since the icons become its children.
 */
#include "economy/CurrencyFlight.h"

#include "economy/PriceTag.h"
#include "framework/KZSoundManager.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/screens/MOXBaseLayer.h"

using namespace engine;

namespace {

constexpr float kIconInterval = 0.1F;
constexpr float kStepSeconds = 0.05F;
// The number of entries sets the length of the tumble: ten steps of 0.05 seconds make half a
// second. Nine of them turn the icon by 10 degrees each, 90 in all, and the tenth fades it.
constexpr std::array kStepScales{1.2F, 1.45F, 1.7F, 1.95F, 2.2F, 2.45F, 2.7F, 2.45F, 2.2F, 1.95F};
constexpr float kStepDegrees = 10;
constexpr float kStepEasing = 0.05F;
constexpr float kFlightEasing = 0.5F;

/// The icon swells and turns, and fades in the last step.
Action tumble() {
    std::vector<Action> steps;
    for (const float scale : kStepScales) {
        // Tested before the step is added: at the tenth scale the list holds 9, and 9 + 1 equals
        // 10.
        const bool isLast = steps.size() + 1 == kStepScales.size();
        const Action change = isLast ? act::fadeTo(kStepSeconds, 0) : act::rotateBy(kStepSeconds, kStepDegrees);
        steps.push_back(act::easeOut(act::together({act::scaleTo(kStepSeconds, scale), change}), kStepEasing));
    }
    return act::sequence(std::move(steps));
}

Vec2 inCurrencyBar(float a_fX) {
    return KZLayoutManager::getInstance()->getPosition(a_fX, 0.96F);
}

} // namespace

Vec2 getDestinationPosForCurrencyType(currency_type a_eCurrency, e_ScreenName a_eScreen) {
    const KZLayoutManager& layout = *KZLayoutManager::getInstance();
    const bool isRewards = a_eScreen == e_ScreenName::RewardSummary;
    switch (a_eCurrency) {
        // Dollars have a place of their own on two screens, tokens only on the reward summary. On
        // the goals screen tokens therefore go to the currency bar, as energy drinks do
        // everywhere.
        case currency_type::ZeltoDollars:
            return isRewards || a_eScreen == e_ScreenName::Goals ? layout.getPosition(0.23F, 0.85F)
                                                                 : inCurrencyBar(0.25F);
        case currency_type::ZeltoTokens: return isRewards ? layout.getPosition(0.55F, 0.85F) : inCurrencyBar(0.57F);
        case currency_type::EnergyDrinks: return inCurrencyBar(0.05F);
        default: return {};
    }
}

void startTestCurrencyAnim(Sprite* a_ptrIcon, Vec2 a_from, Vec2 a_to,
                           const std::function<void(int, const std::string&)>& a_onLanding, int a_iCount,
                           const std::string& a_strTag) {
    const Action spin = tumble();
    // Captures by copy, because it runs long after this function has returned and its reference
    // parameters may be gone.
    const auto land = [=] {
        KZSoundManager::sharedManager()->playSoundEffect("ticking_loop");
        // Removal may free the icon, so nothing may touch it after this.
        a_ptrIcon->removeFromParent();
        if (a_onLanding) a_onLanding(a_iCount, a_strTag);
    };
    a_ptrIcon->setPosition(a_from);
    // The move lasts as long as the tumble, so the icon arrives just as it has faded. A pause of
    // one more step comes before the landing.
    a_ptrIcon->run(act::sequence({act::easeOut(act::together({spin, act::moveTo(spin.duration, a_to)}), kFlightEasing),
                                  act::delay(kStepSeconds), act::call(land)}));
}

void startCurrencyFlight(MOXBaseLayer& a_screen, const CurrencyFlight& a_flight) {
    // The first run is not a repeat, so 8 icons need 7 repeats. The flight is copied because
    // flyCurrency passes a temporary; the screen is held by reference and must outlive its timer.
    a_screen.timers().repeat(a_flight.tag, kIconInterval, a_flight.icons - 1, a_flight.delay, [&a_screen, a_flight] {
        Sprite* icon = Sprite::create(getCurrencyImageForCurrencyType(a_flight.currency));
        // An icon that cannot be made is still reported, so that the number of reports matches the
        // number of icons.
        if (!icon) return a_screen.rewardAnimIterated(a_flight.icons, a_flight.tag);
        icon->setName(a_flight.tag);
        icon->setAnchor(a_flight.anchor);
        a_screen.getContentNode()->addChild(icon, ZOrder::kAboveSiblings);
        // Each landing reports the flight's total number of icons, not its own position in the
        // stream.
        startTestCurrencyAnim(icon, a_flight.from, a_flight.to, a_screen.getRewardIterationCallback(), a_flight.icons,
                              a_flight.tag);
    });
}

void flyCurrency(MOXBaseLayer& a_screen, currency_type a_eCurrency, const Node& a_source, const std::string& a_strTag,
                 int a_iIcons, float a_fDelay) {
    // Goes by way of scene coordinates, as the source may sit under a different parent from the
    // icons.
    const Vec2 from = a_screen.getContentNode()->toLocal(a_source.toScene(a_source.size().centre()));
    // None selects the places on the currency bar: dollars go to 0.25 across, not to the 0.23 of
    // the goals screen.
    const Vec2 to = getDestinationPosForCurrencyType(a_eCurrency, e_ScreenName::None);
    startCurrencyFlight(
        a_screen,
        {.currency = a_eCurrency, .from = from, .to = to, .tag = a_strTag, .icons = a_iIcons, .delay = a_fDelay});
}
