#include "team/captain/MOXAppearancePaginationLayer.h"

#include "data/goals/GoalIds.h"
#include "framework/support/GoalEvents.h"
#include "framework/widgets/ScrollLayer.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"
#include "team/captain/AppearanceRules.h"
#include "team/captain/MOXEditFeatureLayer.h"

using namespace engine;

namespace {

constexpr float kPageTurnSeconds = 0.2F;

} // namespace

MOXAppearancePaginationLayer* MOXAppearancePaginationLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                                   MOXAppearanceData* a_ptrAppearance) {
    auto* screen =
        makeInitialised<MOXAppearancePaginationLayer>(std::move(a_navigation), std::move(a_hud), a_ptrAppearance);
    if (!screen) engine::log("MOXAppearancePaginationLayer failed in init");
    return screen;
}

bool MOXAppearancePaginationLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                                        MOXAppearanceData* a_ptrAppearance) {
    if (!a_ptrAppearance || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::AppearancePagination);
    m_ptrAppearance = a_ptrAppearance;
    bindButton("ICON_arrow_left", [this] { m_ptrPager->moveToPreviousPage(kPageTurnSeconds); });
    bindButton("ICON_arrow_right", [this] { m_ptrPager->moveToNextPage(kPageTurnSeconds); });
    populateBaseScreen("appearance_pagination_layer");
    setElementVisible(kLogo, false);
    blockTouchesToLowerLayers(true);
    return true;
}

void MOXAppearancePaginationLayer::setUserCaptainData(CPlayerData* a_ptrCaptain) {
    m_ptrCaptain = a_ptrCaptain;
    addAvatar();

    const auto onChoice = std::bind_front(&MOXAppearancePaginationLayer::featureChosen, this);
    for (FeatureType feature : kFeatures) {
        auto* page = MOXEditFeatureLayer::create(onChoice, a_ptrCaptain, feature);
        if (!page) {
            engine::log("no corresponding feature layer found");
            continue;
        }
        page->setFeatureAndColorOptionsData(getFeatureOptions(*m_ptrAppearance, feature),
                                            m_ptrAppearance->getColorOPtionsList());
        m_pages.push_back(page);
    }
    m_ptrPager = ScrollLayer::layerWithLayers({m_pages.begin(), m_pages.end()}, 1, true);
    m_ptrPager->initializePageIndicator(entryOfType("pageindex"), false);
    m_ptrPager->addPageIndicatorsToParent(getContentNode());
    m_ptrPager->getPageIndicatorLayer()->setZOrder(ZOrder::kElement);
    getContentNode()->addChild(m_ptrPager, 0);
    startTransitionWithOrientation(false);
}

void MOXAppearancePaginationLayer::coloriseFeaturePanels(const std::string& a_strColor) {
    for (MOXEditFeatureLayer* page : m_pages) page->coloriseFeaturePanels(a_strColor);
}

void MOXAppearancePaginationLayer::jumpToFeaturePage(FeatureType a_eFeature) {
    m_ptrPager->moveToPage(static_cast<int>(a_eFeature) + 1);
}

void MOXAppearancePaginationLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    if (a_eState == FirstRunState::IntroShown) showLogoInPlaceOfBars();
}

void MOXAppearancePaginationLayer::featureChosen(FeatureType a_eFeature) {
    if (m_ptrAvatar) m_ptrAvatar->playAvatarFeatureChangeAnimation(a_eFeature);
    dispatchGoalEvents(GoalId::kAppearanceChanged, EventName::kOwnerGoal);
}
