#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"
#include "team/staff/StaffRoles.h"

/// A page of the staff screen: the coach in the post and the one that an upgrade would bring. The agent's and the
/// assistants' pages build on it.
class MOXStaffMemberLayer : public MOXBaseLayer {
public:
    static MOXStaffMemberLayer* create(StaffMemberTag a_eTag, NavigationCallback a_navigation, HUDCallback a_hud);
    /// The page of the role whose layout this is; an unknown layout gives the first role's page.
    static MOXStaffMemberLayer* create(const std::string& a_strLayout, NavigationCallback a_navigation,
                                       HUDCallback a_hud);
    static StaffMemberTag initCurrentLayerTag(const std::string& a_strLayout);
    bool init(StaffMemberTag a_eTag, NavigationCallback a_navigation, HUDCallback a_hud);

    StaffMemberTag getCurrentLayerTag() const { return m_eTag; }
    void setStaffMemberUpgradeCallback(StaffUpgradeCallback a_callback) { m_upgrade = std::move(a_callback); }
    /// `a_ptrNext` is null at the top level.
    void setCurrentAndNextCoach(MOXStaffModel* a_ptrCurrent, MOXStaffModel* a_ptrNext);
    /// Has the help congratulate the player once the page has slid in again.
    void showHelpHUDAfterUpgradeTransition() { m_bUpgradeDone = true; }
    void populateHelpData(const std::string& a_strKey) override;
    using MOXBaseLayer::removeHelpHUD;

protected:
    /// What an upgrade improves, and where a page shows it. Places are fractions of the panel.
    struct Comparison {
        const char* currentLabel;
        const char* nextLabel;
        int current;
        int next;
        engine::Vec2 meterPlace;
        float topLevelTitleX;
    };

    /// Slides the page in afresh, with this member in the post.
    void showCurrentMember(MOXStaffModel* a_ptrCurrent);
    void showMembers(MOXStaffModel* a_ptrCurrent, MOXStaffModel* a_ptrNext, const Comparison& a_comparison);
    void transitionInComplete() override;

private:
    void initPanelExplainationLabel();
    void showOffer(const Comparison& a_comparison);
    void showTopLevel(const Comparison& a_comparison);
    void upgradePressed();

    StaffMemberTag m_eTag = StaffMemberTag::Invalid;
    engine::Ref<MOXStaffModel> m_ptrCurrent;
    engine::Ref<MOXStaffModel> m_ptrNext;
    StaffUpgradeCallback m_upgrade;
    bool m_bUpgradeDone = false;
};
