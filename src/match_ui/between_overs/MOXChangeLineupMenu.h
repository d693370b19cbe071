#pragma once

#include "engine/Engine.h"

class MOXHelpHUD;
class MOXSelectBatsmenPanel;
class MOXSelectBowlerPanel;
class MOXTeamPlayingElevenLayer;
class PaginationMenu;
class Player;

/// Who will bat and bowl when play goes on, and a grid of the user's eleven from which he can pick somebody else. The
/// choice takes effect when the menu leaves the scene.
class MOXChangeLineupMenu : public engine::Layer {
public:
    static MOXChangeLineupMenu* create();
    bool init();

protected:
    void onExit() override;
    void onKeyReleased(engine::Key a_eKey) override;

private:
    PaginationMenu* paginationMenu() const;

    void populateScreen();
    void addTitles(float a_fBatsmenTop, float a_fBowlerTop);
    bool populatePlayersList();
    bool createPlayingElevenLayer();
    void disableUnselectablePlayers();

    void changeBtnPressed();
    void battingScorecardBtnPressed();
    void bowlingScorecardBtnPressed();
    void backBtnPressed();
    /// Null cancels the change.
    void playingElevenPlayerTappedCallback(const Player* a_ptrPlayer);
    /// A pick, or null for none.
    void swapPlayer(const Player* a_ptrPlayer);
    void toggleBottomMenu(bool a_bSelecting);

    bool m_bUserBatting = false;
    MOXSelectBatsmenPanel* m_ptrBatsmen = nullptr;
    MOXSelectBowlerPanel* m_ptrBowler = nullptr;
    engine::Node* m_ptrTitles = nullptr;
    /// Holds the grid, its back button and its help.
    engine::Node* m_ptrSelection = nullptr;
    MOXTeamPlayingElevenLayer* m_ptrGrid = nullptr;
    MOXHelpHUD* m_ptrHelp = nullptr;
};
