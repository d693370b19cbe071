#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"

class LineupCard;
class Player;

/// The bowler of the line-up. Between overs it notes him as chosen, and lets the user change his own.
class MOXSelectBowlerPanel : public engine::Node {
public:
    /// `a_onChange` hears that the change button has been pressed; `playerSelected` answers it.
    explicit MOXSelectBowlerPanel(std::function<void()> a_onChange) : m_onChange(std::move(a_onChange)) {}

    void populatePanel(const Player* a_ptrBowler);
    /// Null cancels the change.
    void playerSelected(const Player* a_ptrBowler);

    /// Hides the card unless it is being changed.
    void moveOutOfScreen();
    void moveIntoScreen();

    /// An index of the bowling side's batting order; kInvalidPlayerIndex in mid-over.
    int getSelectedBowlerIndex() const { return m_iChosenIndex; }
    /// Whether the user is choosing another bowler from the list.
    bool getIsBowlerBeingChanged() const { return m_bBeingChanged; }

    /// Whether the bowler of the coming over is still to be chosen.
    static bool isBetweenOvers();

private:
    void addCard(bool a_bChangeable);
    /// The read-only card, and the one whose bowler the user may change.
    void populatePanelForBattingInnings(const Player* a_ptrBowler);
    void populatePanelForBowlingInnings(const Player* a_ptrBowler);
    void populateBowlerForBattingInnings(const Player& a_bowler);
    void populateBowlerForBowlingInnings(const Player& a_bowler);

    std::function<void()> m_onChange;
    LineupCard* m_ptrCard = nullptr;
    int m_iChosenIndex = kInvalidPlayerIndex;
    bool m_bBeingChanged = false;
};
