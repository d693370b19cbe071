/*
 * Builds a modal card over the game out of engine nodes. show() puts an empty card on the top
 * layer, and the caller then fills it with a picture or list, texts and buttons, all children of
 * card_, so they scale with it as it opens. Button presses, the back key and timed endings all
 * finish in close(), which removes the card and then runs the chosen action.
 */
#include "host/desktop/Dialog.h"

using namespace engine;

namespace host {
namespace {

/// Titles and captions lean, as they do everywhere else in the game.
constexpr const char* kLeaningFont = "Helvetica-BoldOblique.otf";
constexpr Vec2 kTitleShadow{4, -4};

constexpr Color kShade{4, 8, 28, 200};
constexpr Color kInk = Color::fromRgb(0x101a3d);
constexpr Color kSoftText = Color::fromRgb(0xaebcf5);
constexpr Color kTrack = Color::fromRgb(0x0b1437);
constexpr Color kFill = Color::fromRgb(0xb6f23a);
constexpr Color kPressed{205, 205, 205};

// Heights are from the bottom of the card.
constexpr Size kCardSize{980, 1240};
// With its centre at kPictureY, the picture spans heights 500 to 1060, which leaves 22 above the
// progress bar's top edge at 478.
constexpr Size kPictureSize{880, 560};
constexpr float kTitleY = 1172;
constexpr float kPictureY = 780;
// Starts at 50 because (980 - 880) / 2 centres it on the card.
constexpr Rect kProgressBar{50, 458, 880, 20};
constexpr float kHeadingY = 392;
constexpr float kNoteY = 290;
constexpr float kButtonsY = 135;
// Two buttons of 420 and this gap make 880, the picture's width. A third would need 1340 and
// overrun the 980 of the card.
constexpr float kButtonGap = 40;

constexpr float kOpeningSeconds = 0.2F;
constexpr float kOpeningScale = 0.85F;

/// Nothing stands in for missing art, but the card still works.
Node* pictureOf(const std::string& image, Size size, Color tint = kWhite) {
    Node* picture = Sprite::create(image);
    // The plain node gets the same size and anchor as the sprite would, so a button without art
    // keeps its dimensions.
    if (!picture) picture = Node::create();
    picture->setAnchor(anchor::kCentre);
    picture->setSize(size);
    picture->setColor(tint);
    return picture;
}

} // namespace

void Dialog::readPicturesAhead() {
    // Static, so the group lives until the program ends and repeated calls reuse it.
    static const auto kKept = std::make_shared<AssetGroup>();
    for (const char* picture : {"DEVICE_card.png", "DEVICE_button_main.png", "DEVICE_button_other.png"})
        assets().prefetch(kKept, AssetKind::Picture, picture);
}

Dialog::Dialog(const std::string& name, const std::string& title)
    : ColorLayer(kShade),
      card_(pictureOf("DEVICE_card.png", kCardSize)),
      progress_(DrawNode::create()),
      buttons_(Menu::create()) {
    // Set before any label is made, because addLabel() builds each label's name from it.
    setName(name);
    blockTouches();
    setKeysEnabled(true);

    card_->setPosition(director().visibleCentre());
    card_->setScale(kOpeningScale);
    card_->run(act::easeBackOut(act::scaleTo(kOpeningSeconds, 1)));
    addChild(card_);

    Label* heading = addLabel("title", 64, {kPictureSize.width, 100}, kTitleY, kLeaningFont);
    heading->setText(title);
    heading->setShadow(kBlack, kTitleShadow);
    // heading_ and note_ are set here and not in the initialiser list, since addLabel() needs
    // card_ and the name. They start empty, so a card without a heading or note shows none.
    heading_ = addLabel("heading", 64, {kPictureSize.width, 90}, kHeadingY);
    note_ = addLabel("note", 40, {kPictureSize.width, 110}, kNoteY);
    note_->setColor(kSoftText);
    card_->addChild(progress_);
    buttons_->setPosition(kCardSize.width / 2, kButtonsY);
    card_->addChild(buttons_);
}

Dialog* Dialog::show(const std::string& name, const std::string& title) {
    auto* dialog = make<Dialog>(name, title);
    director().topLayer()->addChild(dialog);
    return dialog;
}

// Adds a node on each call and leaves earlier ones in place, so call this or setList() once per
// card.
void Dialog::setPicture(const std::string& image) {
    Node* picture = pictureOf(image, kPictureSize);
    picture->setPosition(kCardSize.width / 2, kPictureY);
    card_->addChild(picture);
}

void Dialog::setList(const std::string& lines) {
    // The text box is 6% smaller than the picture each way, about 827 by 526, around the same
    // centre.
    addLabel("list", 42, kPictureSize * 0.94F, kPictureY)->setText(lines);
}

void Dialog::setProgress(float share) {
    const float height = kProgressBar.size.height;
    // Never narrower than the bar is high, so the rounded ends keep their shape: a share of 0
    // gives 20, 0.5 gives 440, and anything above 1 stops at 880.
    const float width = std::max(height, kProgressBar.size.width * std::min(share, 1.0F));
    progress_->clear();
    // The track is drawn first so that the fill lies on top of it.
    progress_->addRoundedRect(kProgressBar, height / 2, kTrack);
    progress_->addRoundedRect({kProgressBar.origin, {width, height}}, height / 2, kFill);
}

void Dialog::addButton(const std::string& id, const std::string& caption, Role role, std::function<void()> action) {
    constexpr Size kSize{420, 140};
    const char* image = role == Role::Main ? "DEVICE_button_main.png" : "DEVICE_button_other.png";
    // The action is moved into the button's own callback, as the card stays open long after this
    // call returns. The normal and pressed looks are two separate nodes.
    MenuItem* button = MenuItem::create([this, action = std::move(action)] { close(action); }, pictureOf(image, kSize),
                                        pictureOf(image, kSize, kPressed));
    button->setName(name() + "_" + id);

    Label* label = Label::create(caption, kLeaningFont, 52);
    label->setColor(role == Role::Main ? kInk : kWhite);
    label->setPosition(kSize.at(0.5F, 0.56F));
    button->addChild(label);

    buttons_->addChild(button);
    // Repeated after each addition, because a new button shifts the places of those already in the
    // row.
    buttons_->alignItemsHorizontally(kButtonGap);
    // If several buttons have this role, the back key presses the last one added.
    if (role == Role::Cancel) cancel_ = button;
}

void Dialog::close(const std::function<void()>& action) {
    // A card without a parent is already closed. This keeps the end of a video's countdown from
    // reporting a second result after SKIP.
    if (!parent()) return;
    // Removed before the action runs, so whatever the action opens does not share the screen with
    // this card.
    removeFromParent();
    if (action) action();
}

void Dialog::onKeyReleased(Key key) {
    // Goes through the button, so the key has the same effect as a press. A card without a
    // `Cancel` button ignores it.
    if (key == Key::Back && cancel_) cancel_->activate();
}

Label* Dialog::addLabel(const std::string& id, float fontSize, Size box, float y, const char* font) {
    Label* label = Label::create("", font, fontSize);
    label->setName(name() + "_" + id);
    label->setDimensions(box);
    label->setAlignment(HAlign::Centre, VAlign::Centre);
    label->setPosition(kCardSize.width / 2, y);
    card_->addChild(label);
    return label;
}

} // namespace host
