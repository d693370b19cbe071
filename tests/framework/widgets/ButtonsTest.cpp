/*
 * Checks how two kinds of button answer to touch: when a sprite button gives up a press, and how a
 * menu item's picture shrinks while selected. Touches are played through the fixture's drag and
 * tap, and pictures are measured by their boxes.
 */
#include "framework/FrameworkTest.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "framework/widgets/SpriteButton.h"

using namespace engine;
using Buttons = FrameworkTest;

TEST_F(Buttons, ASpriteButtonGivesUpAtASidewaysMoveButNotAtAnUpwardOne) {
    int presses = 0;
    auto* button = SpriteButton::create("BTN_next.png", [&] { ++presses; });
    const Vec2 centre = director().visibleCentre();
    button->setPosition(centre);
    scene()->addChild(button);

    // Six units sideways are enough to cancel the press, while a hundred upward below still count
    // as one.
    drag(centre, centre + Vec2{6, 0}, 2);
    EXPECT_EQ(presses, 0);
    drag(centre, centre + Vec2{0, 100}, 2);
    EXPECT_EQ(presses, 1);
    // The button must be back at full scale once the touch has ended.
    EXPECT_FLOAT_EQ(button->scaleX(), 1);

    button->setEnabled(false);
    tap(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(Buttons, AMenuItemShrinksAboutItsMiddleUnlessItHasAPressedImage) {
    struct Case {
        const char* image;
        Vec2 anchor;
        float shrunk;
    };
    for (auto [image, anchorPoint, shrunk] : {Case{"BTN_next.png", anchor::kCentre, 0.9F},
                                              {"BTN_next.png", anchor::kBottomLeft, 0.9F},
                                              {"bottom_hud_BTN_team.png", anchor::kCentre, 1}}) {
        auto* item = KZMenuItemSprite::create(nullptr, image);
        item->setAnchor(anchorPoint);
        const Rect atRest = boxOf(item->normalImage());
        item->selected();
        const Rect pressed = boxOf(item->normalImage());
        EXPECT_NEAR(pressed.size.width, atRest.size.width * shrunk, 0.01) << image;
        // Comparing centres shows that the picture stays in place for either anchor. Scaling about
        // the bottom left corner would shift its middle.
        EXPECT_LT((pressed.centre() - atRest.centre()).length(), 0.01) << image;

        item->unselected();
        // The second call must change nothing. Undoing the shrink twice would leave the picture
        // larger than it was at rest.
        item->unselected();
        EXPECT_NEAR(boxOf(item->normalImage()).size.width, atRest.size.width, 0.01) << image;
    }
}
