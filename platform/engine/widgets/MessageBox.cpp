/*
 * Builds a modal box on the director's top layer: a shaded layer that blocks touches, with a panel
 * holding the heading, the body and a row of buttons. The panel is laid out from the bottom up, so
 * its height is known only once the texts have been measured. Menu items and keys both lead to the
 * same answer step, which takes the box away and runs the button's action. The shorter entry point
 * leaves its message as user data on the box, and that is how it recognises a repeat.
 */
#include "engine/widgets/MessageBox.h"

#include <algorithm>

#include "engine/base/Containers.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr const char* kFont = "Helvetica-Bold.otf";
/// The title and the captions lean, like the game's own.
constexpr const char* kLeaningFont = "Helvetica-BoldOblique.otf";
constexpr Vec2 kTitleShadow{4, -4};
constexpr float kWidth = 960;
constexpr float kMargin = 48;
constexpr float kButtonHeight = 130;
constexpr float kCorner = 48;
constexpr float kRim = 4;
constexpr float kLip = 12;
constexpr float kTallestText = 1100;
constexpr Color kShade{5, 10, 32, 190};
constexpr Color kPanel = Color::fromRgb(0x1a2c68);
constexpr Color kEdge = Color::fromRgb(0x4f6fe0);
constexpr Color kTitle = Color::fromRgb(0xffc533);
constexpr Color kInk = Color::fromRgb(0x101a3d);

struct ButtonColors {
    Color face, lip, caption;
};
constexpr ButtonColors kMainButton{Color::fromRgb(0xa6ea3a), Color::fromRgb(0x4f9410), kInk};
constexpr ButtonColors kOtherButton{Color::fromRgb(0x3d6bff), Color::fromRgb(0x1c2f96), kWhite};

// A box height of 0 leaves the height to the text. It is therefore read back after the width is
// set, and only a text that turns out taller than the limit gets a fixed height.
Label* makeText(const std::string& text, float fontSize, Size box, Color color, const char* font = kFont) {
    auto* label = Label::create(text, font, fontSize);
    label->setDimensions(box);
    if (label->height() > kTallestText) label->setDimensions({box.width, kTallestText});
    label->setAlignment(HAlign::Centre, VAlign::Centre);
    label->setColor(color);
    return label;
}

// The lip stays at the bottom while the face moves down over it by `sink`. With 0 the face spans
// 12 to 130 and shows 12 points of lip; pressed, the sink is 8.4, the face spans 3.6 to 121.6 and
// 3.6 points show. The order of drawing matters: lip, face, then the pale gloss.
Node* makeButtonLook(const std::string& caption, float width, const ButtonColors& colors, float sink) {
    auto* look = DrawNode::create();
    look->setSize({width, kButtonHeight});
    const Rect face{0, kLip - sink, width, kButtonHeight - kLip};
    look->addRoundedRect({{}, face.size}, 32, colors.lip);
    look->addRoundedRect(face, 32, colors.face);
    look->addRoundedRect({16, face.maxY() - 50, width - 32, 40}, 20, kWhite.withAlpha(70));
    auto* label = makeText(caption, 50, {width - kMargin, face.size.height}, colors.caption, kLeaningFont);
    label->setPosition(face.centre());
    look->addChild(label);
    return look;
}

class MessageBox : public ColorLayer {
public:
    MessageBox(const std::string& text, const std::string& title, std::vector<MessageButton> buttons)
        : ColorLayer(kShade), buttons_(std::move(buttons)) {
        setName("message_box");
        blockTouches();
        setKeysEnabled(true);

        auto* panel = DrawNode::create();
        // The buttons' callbacks keep references into `buttons_`, so that vector must not change
        // after this call.
        panel->addChild(makeButtons());
        float top = kMargin + kButtonHeight;
        const Size column{kWidth - 2 * kMargin, 0};
        Label* heading = makeText(title, 60, column, kTitle, kLeaningFont);
        heading->setShadow(kBlack, kTitleShadow);
        Label* body = makeText(text, 46, column, kWhite);
        body->setBalanced(true);
        // Body before heading, because `top` climbs from the buttons. It starts at 178; a body 100
        // high is centred at 276 and raises it to 326, and a heading 70 high is then centred at
        // 409 and raises it to 444, for a panel 492 high. An empty text takes no room, not even
        // its margin.
        for (Label* label : {body, heading}) {
            if (label->text().empty()) continue;
            label->setPosition(kWidth / 2, top + kMargin + label->height() / 2);
            top += kMargin + label->height();
            panel->addChild(label);
        }
        panel->setSize({kWidth, top + kMargin});
        panel->addRoundedRect({{}, panel->size()}, kCorner, kEdge);
        // The corner shrinks by the rim's width, to 44, so that both curves share a centre and the
        // rim is equally thick all round.
        panel->addRoundedRect({kRim, kRim, kWidth - 2 * kRim, panel->height() - 2 * kRim}, kCorner - kRim, kPanel);
        panel->setPosition(director().visibleCentre() - panel->size().centre());
        addChild(panel);
    }

protected:
    // With a single button both keys give the same answer. The list must not be empty here, which
    // `showMessageBox` sees to.
    void onKeyReleased(Key key) override {
        if (key == Key::Back) answer(buttons_.back());
        if (key == Key::Enter) answer(buttons_.front());
    }

private:
    Menu* makeButtons() {
        auto* menu = Menu::create();
        const auto count = static_cast<float>(buttons_.size());
        // Leaves a margin on both sides of each button: two get 456 - 48 = 408 each, three get
        // 256. A lone button would get 864 and is held to half the panel, 480.
        const float width = std::min((kWidth - kMargin) / count - kMargin, kWidth / 2);
        for (const MessageButton& button : buttons_) {
            // Compares addresses, not captions, so only the first button gets the main colours
            // even if another has the same caption.
            const ButtonColors& colors = &button == &buttons_.front() ? kMainButton : kOtherButton;
            auto* item =
                MenuItem::create([this, &button] { answer(button); }, makeButtonLook(button.caption, width, colors, 0),
                                 makeButtonLook(button.caption, width, colors, kLip * 0.7F));
            item->setName("message_box_" + button.caption);
            menu->addChild(item);
        }
        menu->alignItemsHorizontally(kMargin);
        menu->setPosition(kWidth / 2, kMargin + kButtonHeight / 2);
        return menu;
    }

    // A button without an action only closes the box.
    void answer(const MessageButton& button) {
        removeFromParent();
        if (button.action) button.action();
    }

    std::vector<MessageButton> buttons_;
};

} // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    const std::string message = title + ": " + text;
    // Only boxes opened through this overload carry the message, so one opened with its own
    // buttons never counts as a repeat.
    const auto saysTheSame = [&](const auto& box) { return textOf(box->userData()) == message; };
    if (std::ranges::any_of(director().topLayer()->children(), saysTheSame)) return;
    showMessageBox(text, title, {})->setUserData(String::create(message));
}

Node* showMessageBox(const std::string& text, const std::string& title, std::vector<MessageButton> buttons) {
    log("Message box \"%s\": %s", title.c_str(), text.c_str());
    // The layout divides by the number of buttons and the keys use the first and last, so there
    // has to be at least one.
    if (buttons.empty()) buttons.push_back({"OK"});
    auto* box = make<MessageBox>(text, title, std::move(buttons));
    director().topLayer()->addChild(box, INT_MAX);
    return box;
}

} // namespace engine
