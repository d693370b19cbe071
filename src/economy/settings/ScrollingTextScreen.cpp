/*
 * Builds a scroll view in the middle of the screen and fills it with one wrapped text and, if
 * given, a logo.
 */
#include "economy/settings/ScrollingTextScreen.h"

#include "framework/ScreenState.h"
#include "framework/screens/KZLayoutManager.h"
#include "framework/support/Labels.h"

using namespace engine;

namespace {

constexpr int kViewZ = 5;
/// From the top of the view to the logo's middle.
constexpr float kLogoDrop = 150;

} // namespace

void ScrollingTextScreen::populateScreenAssets(const std::string& a_strText, HAlign a_eAlignment, Node* a_ptrLogo) {
    blockTouchesToLowerLayers(true);
    const Size size = ScreenState::getInstance()->getVisibleSizeForLayoutManager().scaled(0.8F, 0.7F);
    ScrollView* view = ScrollView::create(size);
    view->setName("text_view");
    // The view is placed by its corner, so half its size is taken off to centre it.
    view->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, 0.5F) - size.centre());
    getContentNode()->addChild(view, kViewZ);

    Label* text = createLabel(a_strText, FontSize::Body3, FontStyle::Plain, kWhite);
    text->setDimensions({size.width * 0.95F, 0});
    text->setAlignment(a_eAlignment);
    text->setAnchor({0.5F, 1});
    // Hung from its top edge at its own height, the text ends exactly at the container's y of 0,
    // whatever its length.
    text->setPosition(size.width / 2, text->height());
    view->container()->addChild(text);
    view->setContentHeight(text->height());

    if (!a_ptrLogo) return;
    a_ptrLogo->setPosition(size.width / 2, size.height - kLogoDrop);
    view->addChild(a_ptrLogo);
}
