/*
 * Declares the haggling screen built on StarDealLayer. The offer and its limits are kept in an
 * OfferRange, while the owner hands in callbacks for paying, for an offended star and for
 * achievements. Those setters replace what was stored before.
 */
#pragma once

#include "season/recruitment/OfferRange.h"
#include "season/recruitment/StarDealLayer.h"

/// Haggling with a star player over his price.
class MOXPlayerNegotiationsLayer : public StarDealLayer {
public:
    static MOXPlayerNegotiationsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                              AllStarPlayerData* a_ptrStar);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar);

    void setIsTransactionPossibleCallback(IsTransactionPossibleCallback a_callback) {
        m_canPay = std::move(a_callback);
    }
    void setPlayerOffendedCallback(StarPlayerCallback a_callback) { m_onWalkedOff = std::move(a_callback); }
    void setTrackAchievementCallback(TrackAchievementCallback a_callback) {
        m_trackAchievement = std::move(a_callback);
    }

protected:
    void transitionInComplete() override;
    bool onTouchBegan(const engine::Touch& a_touch) override;
    void onTouchMoved(const engine::Touch& a_touch) override;
    void onKeyReleased(engine::Key a_eKey) override;
    void completeCurrencyTransaction(CurrencyTransactionType a_eType) override;

private:
    void loadScreenAssets();
    void increaseOfferCallback();
    void decreaseOfferCallback();
    void updateOfferValue();
    float barPosition() const;

    void makeOfferBtnCallback();
    /// Leaves as the end button does.
    void endNegotiationsBtnCallback() { leave(); }
    void offerAccepted();
    void playerOffended();
    void rivalOffered();
    void sign();

    // Default-built, its step and limits are zero, so the offer can neither rise nor fall until a
    // range made from a price is assigned. With an asking price of 100 and a step of 10 it opens
    // at 70; a first refusal lifts both offer and minimum to 80.
    OfferRange m_range;
    /// False until the offer has risen to its place.
    bool m_bReady = false;
    engine::Ref<engine::Node> m_ptrBarAnimation;
    IsTransactionPossibleCallback m_canPay;
    StarPlayerCallback m_onWalkedOff;
    TrackAchievementCallback m_trackAchievement;
};
