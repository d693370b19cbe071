#pragma once

#include "engine/Engine.h"

class BatsmanStats;
class CPlayerData;

/// One batsman or bowler in the line-up between overs. `showPlayer` starts the card afresh; the other `show` calls add
/// to it.
class LineupCard : public engine::Node {
public:
    /// The cards of the user's side have a place for a skill.
    static LineupCard* create(bool a_bWithSkill);

    void showPlayer(const CPlayerData& a_player, bool a_bMirrored = false);
    void showSkill(const std::string& a_strTitle, const std::string& a_strIcon, float a_fIconScale, int a_iSkill);
    /// A hand or a bowling style under the skill's title. The compact view has the two-line form.
    void showStyle(const std::string& a_strOneLine, const std::string& a_strTwoLines);
    /// The same on a card without a skill: a batsman's, and a bowler's.
    void showCaption(const std::string& a_strText);
    void showBowlingStyle(const std::string& a_strStyle);
    void showFigures(const BatsmanStats& a_figures);
    /// The button hides itself when pressed.
    void showChangeButton(const char* a_strName, std::function<void()> a_onPress);
    /// Does nothing on a card without the button.
    void restoreChangeButton();

    void setCompact(bool a_bCompact);

private:
    engine::Node* m_ptrContent = nullptr;
    // Each is null until it has been shown.
    engine::Label* m_ptrTitle = nullptr;
    engine::Label* m_ptrOneLineStyle = nullptr;
    engine::Label* m_ptrTwoLineStyle = nullptr;
    engine::MenuItem* m_ptrChangeButton = nullptr;
};
