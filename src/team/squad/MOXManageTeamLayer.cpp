/*
 * Joins the grid of the playing eleven to a panel of three coaches. One table ties each coach's
 * staff tag to the layout elements that show him, and both the button bindings and the panel
 * refresh walk it. Each show rereads the coaches and the eleven, so changes made on other screens
 * appear on return. Presses leave the screen in two ways: an upgrade reports the coach's tag as
 * the result, while the button for more players navigates on.
 */
#include "team/squad/MOXManageTeamLayer.h"

#include "data/records/CTeamData.h"
#include "data/staff/MOXStaffData.h"
#include "framework/KZSoundManager.h"
#include "framework/widgets/MOXTeamPlayingElevenLayer.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

struct CoachElements {
    StaffMemberTag tag;
    const char* picture;
    const char* base;
    const char* level;
    const char* upgrade;
};

// The names must match elements of the "manage_team" layout. Another coach needs a row here and
// elements of his own there.
constexpr CoachElements kCoaches[] = {
    {StaffMemberTag::BattingCoach, "bat_staff_sp", "bat_staff_base", "bat_upgrade_level_label", "bat_upgrade"},
    {StaffMemberTag::BowlingCoach, "bowl_staff_sp", "bowl_staff_base", "bowl_upgrade_level_label", "bowl_upgrade"},
    {StaffMemberTag::FieldingCoach, "field_staff_sp", "field_staff_base", "field_upgrade_level_label", "field_upgrade"},
};

} // namespace

MOXManageTeamLayer* MOXManageTeamLayer::create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                               MOXStaffData* a_ptrStaff) {
    return createScreen<MOXManageTeamLayer>("MOXManageTeamLayer", std::move(a_navigation), std::move(a_hud), a_ptrTeam,
                                            a_ptrStaff);
}

bool MOXManageTeamLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                              MOXStaffData* a_ptrStaff) {
    // Made before the base's init, which moves the two callbacks away; the grid is given copies
    // while they are still whole.
    m_ptrEleven = MOXTeamPlayingElevenLayer::create(a_navigation, a_hud, a_ptrTeam, true);
    if (!m_ptrEleven || !a_ptrStaff || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXManageTeamLayer failed to initialize");
        return false;
    }
    m_ptrTeam = a_ptrTeam;
    m_ptrStaff = a_ptrStaff;
    setScreenName(e_ScreenName::ManageTeam);

    // The tag is captured by value, so each button keeps its own coach after the loop has ended.
    for (const CoachElements& coach : kCoaches)
        bindButton(coach.upgrade, [this, tag = coach.tag] { staffUpgradeButtonPressed(tag); });
    // Kept beyond the listed elements: nothing else leads to the staff menu, its pages or the assistants.
    bindNavigationButton("BTN_staff");
    buildScreen("manage_team");

    m_ptrEleven->setCancelButtonCallback([this] { cancelButtonCallback(); });
    m_ptrEleven->setMorePlayersButtonCallback([this] { morePlayersButtonCallback(); });
    m_ptrEleven->addToUpperPartOf(*this);
    eventLogger().logViewedScreenEvent(getLayoutName());
    return true;
}

void MOXManageTeamLayer::show() {
    MOXBaseLayer::show();
    setStaffPanelData();
    m_ptrEleven->reloadData();
    // Cancelling has no meaning here, as no swap is under way, so the button is hidden on every
    // show.
    m_ptrEleven->setButtonVisible(MOXTeamPlayingElevenLayer::kCancelButton, false);
}

void MOXManageTeamLayer::setStaffPanelData() {
    for (const CoachElements& elements : kCoaches) {
        const MOXStaffModel* coach = m_ptrStaff->getCurrentMember(elements.tag);
        // With no coach for this tag, his elements stay as they were.
        if (!coach) continue;
        setImage(elements.picture, coach->getSmallImage());
        setTint(elements.base, m_ptrTeam->getCap());
        setText(elements.level, std::to_string(coach->getLevel()));
        // At the top level there is nothing left to buy, so the button goes; it comes back if a
        // lower level is shown.
        setElementVisible(elements.upgrade, coach->getLevel() < MOXUserStaffData::kTopLevel);
    }
}

void MOXManageTeamLayer::staffUpgradeButtonPressed(StaffMemberTag a_eTag) {
    // The tag travels as an integer, so whoever receives the result has to turn it back into a
    // StaffMemberTag.
    reportDone(Integer::create(static_cast<int>(a_eTag)));
}

void MOXManageTeamLayer::cancelButtonCallback() {
    // The grid's cancel button is hidden here, so nothing can press it.
    engine::log("MOXManageTeamLayer::cancelButtonCallback");
}

void MOXManageTeamLayer::morePlayersButtonCallback() {
    KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    navigateTo(e_ScreenName::MorePlayers);
}
