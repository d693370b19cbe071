#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/screens/MOXBaseLayer.h"
#include "framework/widgets/MOXDragView.h"

class CPlayerData;
class CTeamData;
class MOXPlayerCardNode;
class Player;
class SpriteButton;

/// A team's eleven as cards in batting order, three to a row: to be dragged into a new order, or tapped to pick one.
class MOXTeamPlayingElevenLayer : public MOXBaseLayer, public DragViewDelegate, public MOXShakeAnimation {
public:
    /// The two buttons share the twelfth place; the embedding screen shows one of them.
    static constexpr const char* kCancelButton = "BTN_cancel.png";
    static constexpr const char* kMorePlayersButton = "BTN_more_players.png";

    /// Reordering changes the team at once. Otherwise the cards are buttons, disabled to begin with.
    static MOXTeamPlayingElevenLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                             bool a_bReorder);
    /// The form used between overs: every card is a button, and there are no others.
    static MOXTeamPlayingElevenLayer* create(const std::vector<engine::Ref<Player>>& a_players, bool a_bUserIsBatting);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam, bool a_bReorder);
    bool init(const std::vector<engine::Ref<Player>>& a_players, bool a_bUserIsBatting);
    /// Reports the goal of changing the batting order, if it has changed.
    ~MOXTeamPlayingElevenLayer() override;

    void setCancelButtonCallback(engine::MenuCallback a_callback) { m_onCancel = std::move(a_callback); }
    void setMorePlayersButtonCallback(engine::MenuCallback a_callback) { m_onMorePlayers = std::move(a_callback); }
    void setPlayerSelectedCallback(std::function<void(CPlayerData*)> a_callback) { m_onPlayer = std::move(a_callback); }
    void setPlayerSelectedCallbackForEngine(std::function<void(Player*)> a_callback) {
        m_onMatchPlayer = std::move(a_callback);
    }

    /// Puts the grid on a screen of the shell, between its title and a panel of its own.
    void addToUpperPartOf(UIOverlay& a_screen);
    /// For the grid shown as a screen of its own.
    void centreOnScreen();
    void setButtonVisible(const std::string& a_strButton, bool a_bVisible);
    /// Unless he is included, the captain's card is disabled and greyed.
    void setPlayerButtonsEnabled(bool a_bEnabled, bool a_bIncludeCaptain);
    void disablePlayerButton(int a_iIndex);
    void enableAllButtons();
    /// Shakes every card but the captain's.
    void startShakeAnimation();
    /// Builds the cards afresh, and shows both buttons again.
    void reloadData();

    void cellPositionUpdated(unsigned, unsigned, DragViewCell* a_ptrFirst, DragViewCell* a_ptrSecond) override;

private:
    bool buildGrid();
    /// The title and the back button serve the grid when it is a screen on its own; a host has its own.
    void hideOwnFrame();
    void addCornerButton(const char* a_strImage, engine::MenuCallback a_callback);
    void addSquadCards();
    void addMatchCards();
    /// Keeps the card, and returns the centre of its place on the panel.
    engine::Vec2 keepCard(MOXPlayerCardNode* a_ptrCard);
    void addCardButton(MOXPlayerCardNode* a_ptrCard, std::function<void()> a_onPress);
    void setCardGreyed(int a_iIndex, bool a_bGreyed);
    int captainIndex() const;
    void cancelButtonPressed(engine::MenuItem* a_ptrSender);
    void morePlayersButtonPressed(engine::MenuItem* a_ptrSender);
    void playerCardPressed(CPlayerData* a_ptrPlayer);
    void playerCardPressedForEngine(Player* a_ptrPlayer);

    engine::Ref<CTeamData> m_ptrTeam;
    std::vector<engine::Ref<Player>> m_matchPlayers;
    std::map<std::string, int> m_batOrderAtStart;
    bool m_bReorder = false;
    bool m_bUserIsBatting = false;
    bool m_bButtonsEnabled = false;

    engine::Ref<engine::Node> m_ptrPanel;
    /// The cards are kept outside the scene, which shows only their sprites, so that they go on following the captain.
    std::vector<engine::Ref<MOXPlayerCardNode>> m_cards;
    std::vector<engine::Ref<SpriteButton>> m_cardButtons;

    engine::MenuCallback m_onCancel;
    engine::MenuCallback m_onMorePlayers;
    std::function<void(CPlayerData*)> m_onPlayer;
    std::function<void(Player*)> m_onMatchPlayer;
};
