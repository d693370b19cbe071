#pragma once

#include <set>

#include "data/records/StarLists.h"
#include "season/recruitment/StarListLayer.h"
#include "shell/ShellCallbacks.h"

/// Offers last season's star players another season at the old price.
class MOXReSignPlayersLayer : public StarListLayer {
public:
    static MOXReSignPlayersLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_stars);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_stars);

    void setReSignPlayerCallback(StarPlayerCallback a_callback) { m_reSign = std::move(a_callback); }

protected:
    void completeCurrencyTransaction(CurrencyTransactionType a_eType) override;

private:
    engine::Node* createRow(AllStarPlayerData* a_ptrStar);
    void reSignButtonPressed(AllStarPlayerData* a_ptrStar);
    bool reSign(AllStarPlayerData* a_ptrStar);
    void nextBtnCallback();

    StarList m_stars;
    StarPlayerCallback m_reSign;
    /// The star for whom the player has gone to buy money.
    engine::Ref<AllStarPlayerData> m_ptrPending;
    /// Those signed on this screen show their marker at the row's end, where the button was.
    std::set<const AllStarPlayerData*> m_reSignedHere;
};
