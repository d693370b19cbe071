/*
 * Shows a screen's help speaker from a small replacement copy and checks when he opens, what he
 * draws and which touches he takes. Each test goes through show(), which switches the help by key,
 * waits for it to move and hands back the HUD. The fixture's seen dictionary joins two ends: the
 * help data's callback writes to it and the screen is given it, so a help that opens once stays
 * closed the next time. A last test lays out the game's own copy to see that it fits its bubbles.
 */
#include "framework/hud/MOXHelpHUD.h"

#include "data/staff/MOXStaffDataController.h"
#include "framework/FileNames.h"
#include "framework/FrameworkTest.h"
#include "framework/screens/KZScreensManager.h"
#include "support/GameData.h"

using namespace engine;

namespace {

// One entry for each way of opening: plain waits for a tap, first opens once, always opens at each
// showing, and untouchable does so too but leaves touches to the screen. The entry nobody has a
// speaker for whom no help comes up.
constexpr const char* kHelp = R"({
    "plain": {"screen_character": "assistant", "screen_label": "Need a hand?", "screen_help": "Hello %s"},
    "first": {"screen_character": "coach_batting", "screen_label": "Tip", "screen_help": "Once",
              "screen_help_first": true, "screen_flipped": true},
    "always": {"screen_character": "captain", "screen_label": "", "screen_help": "Again", "screen_help_always": true},
    "untouchable": {"screen_character": "big_wig", "screen_label": "Look", "screen_help": "Watch",
                    "screen_help_always": true, "is_touch_needed": false},
    "nobody": {"screen_character": "owner", "screen_label": "", "screen_help": "Unheard"}})";

// The using-declarations let the tests call these members of the base class from outside it.
struct HelpedScreen : MOXBaseLayer {
    using MOXBaseLayer::keepElement;
    using MOXBaseLayer::switchHelp;
};

class Help : public AnyWindowTest {
protected:
    Help() {
        // The copy is replaced before the screen is made, so that the entries above are what it
        // finds.
        overrideResource(FileName::kHelpCopyData, kHelp);
        screen = makeInitialised<HelpedScreen>(nullptr, nullptr);
        scene()->addChild(screen);

        // The button lies in the middle of the view and counts its taps, which tells whether a
        // touch got past the help.
        button = MenuItem::create([this] { ++taps; }, Sprite::create("BTN_back.png"));
        button->setPosition(ScreenState::getInstance()->getVisibleCenter());
        screen->keepElement("BTN_below", Menu::create({button}), screen->getContentNode());
        screen->keepElement("BTN_next", Node::create(), screen->getContentNode());

        data = MOXHelpHUDData::create(nullptr, makePlayer("captain"), staff.getStaffDataModel());
        // Notes the key of a help in the same dictionary that the screen receives below. Without
        // this the entry first would open again.
        data->setUpdateUserScreensInfoCallback([this](const std::string& key) { seen->setText(key, "true"); });
        screen->displayHelpBottomHUD(data, seen);
    }

    // Returns null when the key brings up no help, as with nobody, so a caller that may meet this
    // must check the result.
    MOXHelpHUD* show(const std::string& key, const std::vector<std::string>& values = {}) {
        screen->switchHelp(key, values);
        runSeconds(0.2);
        return screen->getHelpHUD();
    }

    // Must stay ahead of staff, which is built from this game's user data.
    GameData game;
    MOXStaffDataController staff{game.user->getUserStaffData()};
    Ref<Dictionary> seen = Dictionary::create();
    Ref<MOXHelpHUDData> data;
    HelpedScreen* screen;
    MenuItem* button;
    int taps = 0;
};

} // namespace

TEST_P(Help, OpensByItsCharacterOrBubbleAndTakesTheNextTapOrBackKey) {
    MOXHelpHUD* help = show("plain");
    EXPECT_NEAR(boxOf(help->nodeNamed("staff_small")).minY(), ScreenState::getInstance()->getVisibleOrigin().y, 1);
    tap(help->nodeNamed("staff_small"));
    EXPECT_TRUE(isOnScreen(help->buttonNamed("PANEL_advice")));
    EXPECT_FALSE(screen->nodeNamed("BTN_next")->isVisible());

    // The first tap closes the open help and is used up by that; the second reaches the button, so
    // the count ends at 1 and not 2.
    tap(button);
    EXPECT_FALSE(help->getHudIsBlocking());
    EXPECT_TRUE(screen->nodeNamed("BTN_next")->isVisible());
    tap(button);
    EXPECT_EQ(taps, 1);

    tap(help->buttonNamed("PANEL_advice_small"));
    EXPECT_TRUE(help->getHudIsBlocking());
    pressKey(Key::Back);
    // The Back key does not have to act at once: the help is looked at after 0.15 s.
    runSeconds(0.15);
    EXPECT_FALSE(help->getHudIsBlocking());
}

/// What a screen declares of its help's speaker, drawn from the game's data, is what the help draws of him.
TEST_P(Help, ItsSpeakersPicturesFromTheGamesDataAreThoseThatItDraws) {
    for (const char* key : {"plain", "first", "always", "untouchable"}) {
        MOXHelpHUD* help = show(key);
        ASSERT_NE(help, nullptr) << key;
        // Worked out from the help entry and the data alone, without looking at the HUD, and then
        // compared with the pictures found under it. The help may draw more than is declared, but
        // not less.
        const auto declared =
            MOXHelpHUD::picturesDrawn(*KZScreensManager::sharedManager()->getHelpDataDictionaryForScreen(key), *data);
        EXPECT_GT(declared.size(), 1U) << key << ": his picture or his portrait, besides his name";
        EXPECT_THAT(picturesUnder(*help), testing::IsSupersetOf(declared)) << key;
    }
}

TEST_P(Help, OpensByItselfTheFirstTimeOrAlways) {
    // The order matters: the second showing of first finds its key noted by the first one and
    // stays closed, while always opens both times.
    for (auto [key, opens] : {std::pair{"first", true}, {"first", false}, {"always", true}, {"always", true}})
        EXPECT_EQ(show(key)->getHudIsBlocking(), opens) << key;
    EXPECT_FALSE(show("nobody"));
}

TEST_P(Help, AFlippedCharacterStaysMirroredAndOneWithoutALabelCannotBeTapped) {
    const Node* coach = show("first")->nodeNamed("staff_small");
    EXPECT_TRUE(isOnScreen(coach));
    // Closes the help, which had opened by itself. The character must keep his mirroring in the
    // closed pose, where his scale is 0.85 and the minus sign is the mirroring.
    tap(button);
    runSeconds(0.2);
    EXPECT_FLOAT_EQ(coach->scaleX(), -0.85F);

    MOXHelpHUD* help = show("always");
    // Closes the help first, so that the tap on the character is one that could open it. The entry
    // has an empty label, and so it stays closed.
    tap(button);
    tap(help->nodeNamed("staff_small"));
    EXPECT_FALSE(help->getHudIsBlocking());
}

TEST_P(Help, WithoutTouchesItStaysOpenOverAWorkingScreen) {
    const MOXHelpHUD* help = show("untouchable");
    // The tap gets through to the button and does not close the help, unlike in the touchable
    // entries.
    tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(help->getHudIsBlocking());
}

TEST_P(Help, NamesAreFilledInAndAOneOffTextIsShownOnce) {
    // The name holds a percent sign on purpose: a value must go in as it is and not be read as a
    // format itself.
    MOXHelpHUD* help = show("plain", {"100%n"});
    const Label* text = help->labelNamed("help_text");
    EXPECT_EQ(text->text(), "Hello 100%n");

    // Replaces the text until the next tap, after which the entry's normal text is back.
    help->setExtendedHelpMessage("Good decision!");
    EXPECT_EQ(text->text(), "Good decision!");
    tap(button);
    EXPECT_EQ(text->text(), help->getNormalExtendedText());
}

IN_EVERY_WINDOW(Help);

namespace {
using GameHelp = FrameworkTest;
} // namespace

/// The texts of the game's own help, with long names put in, each inside its speech bubble.
TEST_F(GameHelp, EveryTextFitsItsBubble) {
    // The outline and shadow of a bubble's picture.
    constexpr float kEdge = 16;
    // Runs in this one window, since the test is built on FrameworkTest and not on the windowed
    // fixture.
    useWindow(kPhone);
    GameData game;
    MOXStaffDataController staff{game.user->getUserStaffData()};
    auto* screen = makeInitialised<HelpedScreen>(nullptr, nullptr);
    scene()->addChild(screen);
    screen->displayHelpBottomHUD(MOXHelpHUDData::create(nullptr, makePlayer("captain"), staff.getStaffDataModel()),
                                 Dictionary::create());
    // Reads the real copy, as nothing is overridden here, so a text added to the game's help is
    // measured without a change to this test.
    const Ref<Dictionary> everyHelp = parseJSONFileAsDict(FileName::kHelpCopyData, "");
    ASSERT_TRUE(everyHelp);
    for (const auto& [key, entry] : *everyHelp) {
        screen->switchHelp(key, {"Maximilian", "Featherstonehaugh"});
        runSeconds(0.2);
        const MOXHelpHUD* help = screen->getHelpHUD();
        ASSERT_TRUE(help) << key;
        // Pairs each label with the bubble that must hold it: the short one with the small bubble,
        // the long one with the large.
        for (auto [text, bubble] : {std::pair{"help_label", "PANEL_advice_small"}, {"help_text", "PANEL_advice"}}) {
            const Rect panel = boxOf(help->buttonNamed(bubble)), words = boxOf(help->labelNamed(text));
            // The words must clear the bubble's left, right and lower sides by more than 16, but
            // at the top they need only stay inside.
            EXPECT_TRUE(words.minY() > panel.minY() + kEdge && words.maxY() < panel.maxY() &&
                        words.minX() > panel.minX() + kEdge && words.maxX() < panel.maxX() - kEdge)
                << key << ": " << help->labelNamed(text)->text();
        }
    }
}
