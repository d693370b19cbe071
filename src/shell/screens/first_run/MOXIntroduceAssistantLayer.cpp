/*
 * Leads the player through three pages of help on one screen, taking each request to hide the help
 * bar as the signal to turn the page. init builds the first state, with the club's name and cap
 * showing and the assistant's plate and heading hidden. setHelpHUDVisible then finds the current
 * page from the help string alone, so that string is the state of the whole sequence. Turning to
 * the last page also swaps the captain's elements for the assistant's, and the next hide request
 * reports done.
 */
#include "shell/screens/first_run/MOXIntroduceAssistantLayer.h"

#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/staff/MOXStaffData.h"
#include "data/staff/MOXStaffModel.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/screens/ZOrder.h"
#include "framework/support/TextUtils.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr const char* kFirstPage = "introduce_assistant_layer";
constexpr const char* kSecondPage = "introduce_assistant_layer1";
constexpr const char* kLastPage = "introduce_assistant_layer2";
constexpr float kAssistantScale = 1.2F;
constexpr float kClubNameWidth = 720;

} // namespace

MOXIntroduceAssistantLayer* MOXIntroduceAssistantLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                               CTeamData* a_ptrTeam) {
    auto* screen = makeInitialised<MOXIntroduceAssistantLayer>(std::move(a_navigation), std::move(a_hud), a_ptrTeam);
    if (!screen) engine::log("ERROR: MOXIntroduceAssistantLayer::create failed!");
    return screen;
}

bool MOXIntroduceAssistantLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam) {
    // The team is tested first because the lines below read it, and displayHelpBottomHUD later
    // uses it without a test.
    if (!a_ptrTeam || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_user_made_captain");
    m_ptrTeam = a_ptrTeam;
    setScreenName(e_ScreenName::IntroduceAssistant);
    buildScreen(kFirstPage);
    setTint("captains_cap", m_ptrTeam->getCap());
    setText("club_name", touppercc(m_ptrTeam->getDisplayName()), kClubNameWidth);
    hideElements({"assistant_plate", "assistant_heading"});
    return true;
}

void MOXIntroduceAssistantLayer::displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData,
                                                      const Dictionary* a_ptrScreensSeen) {
    MOXBaseLayer::displayHelpBottomHUD(a_ptrHelpData, a_ptrScreensSeen);
    if (getHelpHUD() && getStringHelpHUD() == kFirstPage)
        getHelpHUD()->setHelpMessageUsingData(m_ptrTeam->getTeamCaptain()->getPlayerName());
}

void MOXIntroduceAssistantLayer::setHelpHUDVisible(bool a_bOpen) {
    // A request to show changes nothing here. Closing moves the pages on, and a string that is
    // neither of the first two pages ends the screen.
    if (a_bOpen) return;
    if (getStringHelpHUD() == kFirstPage) {
        switchHelp(kSecondPage);
    } else if (getStringHelpHUD() == kSecondPage) {
        switchHelp(kLastPage);
        showAssistant();
    } else {
        reportDone();
    }
}

void MOXIntroduceAssistantLayer::showAssistant() {
    const MOXStaffModel* assistant = getHelpHUDData()->getStaffData()->getCurrentAssistant();
    // No assistant and an image that fails to load both give a null picture. The return below then
    // leaves the captain's elements in place, though the help has already moved to the last page.
    Sprite* picture = assistant ? Sprite::create(assistant->getImage()) : nullptr;
    if (!picture) return;
    picture->setScale(kAssistantScale);
    picture->setAnchor(anchor::kBottom);
    picture->setPosition(positionInContent("assistant_plate"));
    getContentNode()->addChild(picture, ZOrder::kElement);
    setText("assistant_name", touppercc(assistant->getLabel()));
    hideElements({"captains_cap", "crossed_bats", "club_plate", "captain_heading"});
    showElements({"assistant_plate", "assistant_heading"});
}
