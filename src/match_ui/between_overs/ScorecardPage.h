#pragma once

#include "engine/Engine.h"
#include "framework/support/Labels.h"

class CPlayerData;
class MOXScorecardPresentationModel;
class Team;

/// What the batting and the bowling scorecard share: a title, a header, rows of four figures, and the innings' total.
class ScorecardPage : public engine::Layer {
protected:
    struct Cell {
        std::string m_strText;
        FontSize m_eSize = FontSize::Title4;
    };

    /// `a_fIndent` is where the names begin.
    void addHeader(const std::string& a_strTitleImage, const Team& a_team, float a_fIndent,
                   const std::vector<Cell>& a_columns);
    /// Without a player the bar stays empty.
    void addRow(const CPlayerData* a_ptrPlayer, const std::vector<Cell>& a_figures, bool a_bHighlighted = false);
    /// Also centres the finished page above the pager's dots, with a picture over it if there is room.
    void addFooter(const MOXScorecardPresentationModel& a_innings);

private:
    void addCells(engine::Node* a_ptrBar, const std::vector<Cell>& a_cells, float a_fY, engine::Color a_ink);

    engine::Node* m_ptrContainer = nullptr;
    float m_fIndent = 0;
    /// The centre of the next row.
    engine::Vec2 m_nextRow;
};
