/*
 * Shows the batting and bowling scorecards as two pages of one scroller, both filled from the same
 * model, with a next button to leave.
 */
#include "shell/screens/post_match/MOXScorecardScreen.h"

#include "framework/screens/KZLayoutManager.h"
#include "framework/widgets/ScrollLayer.h"
#include "match_ui/between_overs/MOXBattingScorecard.h"
#include "match_ui/between_overs/MOXBowlingScorecard.h"

using namespace engine;

namespace {

constexpr int kPagerZ = 4;

} // namespace

MOXScorecardScreen* MOXScorecardScreen::create(NavigationCallback a_navigation,
                                               const MOXScorecardPresentationModel* a_ptrModel) {
    return createScreen<MOXScorecardScreen>("MOXScorecardScreen", std::move(a_navigation), a_ptrModel);
}

bool MOXScorecardScreen::init(NavigationCallback a_navigation, const MOXScorecardPresentationModel* a_ptrModel) {
    if (!MOXBaseLayer::init(std::move(a_navigation), nullptr)) return false;
    bindNavigationButton(kNextButton, ZOrder::kAboveSiblings);
    buildScreen("scorecard_screen");

    // Built after the layout, then placed over it at its own depth. The page indicators go into
    // the content node rather than the pager, and are therefore positioned by shares of the
    // screen: centred, a tenth of the way up.
    auto* pager = ScrollLayer::layerWithLayers(
        {MOXBattingScorecard::create(a_ptrModel), MOXBowlingScorecard::create(a_ptrModel)}, 1, true);
    getContentNode()->addChild(pager, kPagerZ);
    pager->initializePageIndicator(nullptr, true);
    pager->addPageIndicatorsToParent(getContentNode());
    pager->getPageIndicatorLayer()->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, 0.1F));
    return true;
}
