#pragma once

#include "data/records/StarLists.h"
#include "data/staff/MOXUserStaffData.h"
#include "season/recruitment/StarListLayer.h"

/// The market of star players, open between two seasons: a section for each agent level, of which one is unfolded.
class MOXRecruitmentHomeLayer : public StarListLayer {
public:
    static MOXRecruitmentHomeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_pool,
                                           MOXUserStaffData* a_ptrStaff);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_pool, MOXUserStaffData* a_ptrStaff);
    /// The faces of the stars in the rows of the agent's own level, as the loaded game stands, which open once the
    /// screen is in; a star's card and his negotiations are opened from these rows.
    static std::vector<std::string> picturesDrawn();

    void setShowRecruitUpsellIfAvailableCallback(std::function<bool()> a_callback) {
        m_showUpsell = std::move(a_callback);
    }

    void show() override;
    void onOverlayLoadComplete() override;
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

protected:
    void transitionInComplete() override { openOwnLevel(); }

private:
    static constexpr int kNoLevel = 0;

    /// A section's header, a player, or with neither the empty first row.
    struct Row {
        int level = kNoLevel;
        AllStarPlayerData* star = nullptr;
    };

    /// The level whose header is at the row, or no level for a player's row or the empty first row.
    int getAgentLevelForCellIdx(int a_iRow) const { return m_rows[a_iRow].level; }
    void selectAgentLevel(int a_iLevel);
    void openOwnLevel();
    static int headerRowOf(int a_iLevel) { return MOXUserStaffData::kTopLevel + 1 - a_iLevel; }
    void autoScrollToIndex(int a_iRow);

    bool canOpen(const Row& a_row) const;
    float rowHeight(int a_iRow) const;
    engine::Node* createHeader(int a_iLevel);
    engine::Node* createPlayerRow(const Row& a_row) const;
    void rowTouched(int a_iRow);
    void rowHighlighted(int a_iRow, bool a_bPressed);
    void nextBtnCallback();

    engine::Ref<MOXUserStaffData> m_ptrStaff;
    /// Those who can be recruited, dearest first.
    StarList m_stars;
    std::vector<Row> m_rows;
    engine::Size m_headerSize;
    engine::Size m_playerRowSize;
    int m_iOpenLevel = kNoLevel;
    /// Empty unless the row touched last was a player's.
    std::optional<int> m_lastPlayerRow;
    bool m_bWasShown = false;
    bool m_bAutoScrolling = false;
    std::function<bool()> m_showUpsell;
};
