#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"

class LineupCard;
class Player;

/// The two batsmen of the line-up. It notes which of them are about to come in, and lets the user change his own.
class MOXSelectBatsmenPanel : public engine::Node {
public:
    /// `a_onChange` hears that a change button has been pressed; `playerSelected` answers it.
    explicit MOXSelectBatsmenPanel(std::function<void()> a_onChange) : m_onChange(std::move(a_onChange)) {}

    /// Either batsman may be null.
    void populatePanel(const Player* a_ptrStriker, const Player* a_ptrNonStriker);
    /// Null cancels the change.
    void playerSelected(const Player* a_ptrPlayer);

    /// Leaves only the card that is being changed, in the lower place.
    void moveOutOfScreen();
    void moveIntoScreen();

    /// Indices of the batting order; kInvalidPlayerIndex at an end where nobody new comes in.
    int getSelectedStrikerIndex() const { return m_striker.m_iChosenIndex; }
    int getSelectedNonStrikerIndex() const { return m_nonStriker.m_iChosenIndex; }
    /// Whether the end's change button was pressed and no choice has come back yet.
    bool getIsStrikerBeingChanged() const { return m_ptrBeingChanged == &m_striker; }
    bool getIsNonStrikerBeingChanged() const { return m_ptrBeingChanged == &m_nonStriker; }

private:
    struct End {
        const char* m_strButton;
        /// A fraction of the panel's height.
        float m_fPlace;
        LineupCard* m_ptrCard = nullptr;
        int m_iChosenIndex = kInvalidPlayerIndex;
    };

    void showBatsman(End& a_end, const Player* a_ptrPlayer);
    void populateStrikerBatsman(const Player* a_ptrPlayer) { showBatsman(m_striker, a_ptrPlayer); }
    void populateNonStrikerBatsman(const Player* a_ptrPlayer) { showBatsman(m_nonStriker, a_ptrPlayer); }
    void populateBatsmenForBowlingInnings(const Player* a_ptrStriker, const Player* a_ptrNonStriker);
    void populatePanelForBatting(End& a_end, const Player& a_player);
    void changeBtnCallback(End& a_end);

    std::function<void()> m_onChange;
    End m_striker{"change_striker", 0.75F};
    End m_nonStriker{"change_non_striker", 0.25F};
    End* m_ptrBeingChanged = nullptr;
};
