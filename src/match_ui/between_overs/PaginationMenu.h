#pragma once

#include "engine/Engine.h"
#include "match_ui/between_overs/PaginationMenuType.h"

class GamePlay;
class MOXChangeLineupMenu;
class MOXHelpHUD;
class ScrollLayer;

/// The menu that the match scene puts over the field whenever play stops. Within an innings it shows the line-up and
/// the ways to go on; after one, the scorecards.
class PaginationMenu : public engine::Layer {
public:
    static PaginationMenu* create(PaginationMenuType a_eType);
    bool init(PaginationMenuType a_eType);

    PaginationMenuType getType() const { return m_eType; }

    /// Goes on with the match, by hand if the user is batting.
    void removePaginationMenu();
    void goToFastTrackGamePlay();

    /// Shows or hides the line-up together with the ways to go on.
    void setLayerVisibility(bool a_bVisible);
    void setPlayMenuVisibility(bool a_bVisible);
    void showBattingScorecard() { showScorecardLayers(1); }
    void showBowlingScorecard() { showScorecardLayers(2); }

    /// Whether its help is up and takes the touches.
    bool isHelpBlocking() const;

protected:
    void onKeyReleased(engine::Key a_eKey) override;

private:
    bool isInningsOver() const { return m_eType >= PaginationMenuType::InningsEnd; }
    GamePlay* matchScene() const;

    void addBackdrop();
    void addPlayButtons();
    void addScrollView();
    void openFastTrack();
    void startAutoPlay();

    void showScorecardLayers(int a_iPage);
    void setScorecardsVisible(bool a_bVisible);
    void backBtnPressed();

    void introduceFirstMatch();
    void modifyForFirstRunProcess();
    void adviseDuringFirstFinal();
    void showHelpHUD(const std::string& a_strKey);
    void setHelpHUDVisible(bool a_bOpen);

    PaginationMenuType m_eType = PaginationMenuType::OverChange;
    // Each is null in the menus that lack it.
    engine::Menu* m_ptrPlayMenu = nullptr;
    engine::MenuItem* m_ptrFastTrackButton = nullptr;
    /// Play when the user bats, automatic play when he bowls.
    engine::MenuItem* m_ptrNextOverButton = nullptr;
    engine::Menu* m_ptrBackMenu = nullptr;
    ScrollLayer* m_ptrPager = nullptr;
    MOXChangeLineupMenu* m_ptrLineup = nullptr;
    MOXHelpHUD* m_ptrHelp = nullptr;
};

/// Whether these are the results of a whole over that went badly enough to offer a new player help.
bool isPoorOver(const std::vector<int>& a_results);
