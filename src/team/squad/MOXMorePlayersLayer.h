#pragma once

#include "data/records/Lists.h"
#include "data/records/StarLists.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CTeamData;
class MOXStaffData;
class MOXCurrencyData;
class SpriteButton;

/// The bench, under the three special players that the agent has on offer.
class MOXMorePlayersLayer : public MOXBaseLayer {
public:
    /// `a_specialPlayers` is read again whenever it changes, so it must outlive the screen's time in the scene.
    static MOXMorePlayersLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                       const StarList& a_specialPlayers, MOXStaffData* a_ptrStaff);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
              const StarList& a_specialPlayers, MOXStaffData* a_ptrStaff);

    /// Keeps the currency table and lays the players out again.
    void setUserCurrencyData(MOXCurrencyData* a_ptrCurrency);
    /// Kept for the screens that the bench leads to; the bench itself pays for nothing.
    void setAddSpecialPlayerCallback(AddSpecialPlayerCallback a_callback) { m_addSpecial = std::move(a_callback); }
    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback) { m_deductCurrency = std::move(a_callback); }

    void show() override;

private:
    void showSpecialPlayers();
    /// Greys out and disables the special players whom the user has already signed.
    void showAvailability();
    void layOutBenchPanel();
    void addTable();
    void updateTableView();
    engine::Node* makeBenchRow(int a_iRow);
    void benchPlayerTapped(CPlayerData* a_ptrPlayer);
    /// A small card that opens the player's popup; null when the card's picture is missing.
    SpriteButton* makeCardButton(CPlayerData* a_ptrPlayer, bool a_bSpecial);

    engine::Ref<CTeamData> m_ptrTeam;
    engine::Ref<MOXStaffData> m_ptrStaff;
    MOXCurrencyData* m_ptrCurrency = nullptr;
    AddSpecialPlayerCallback m_addSpecial;
    DeductCurrencyCallback m_deductCurrency;
    const StarList* m_ptrSpecialPlayers = nullptr;
    PlayerList m_bench;
    std::vector<std::pair<engine::Ref<SpriteButton>, engine::Ref<AllStarPlayerData>>> m_specialButtons;
    engine::Ref<engine::TableView> m_ptrTable;
    engine::Size m_cellSize;
};
