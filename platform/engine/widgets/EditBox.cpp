/*
 * Edits a line of text at its end. Typed bytes are filtered into `text_`, and each edit goes
 * through `edited`, which lays out the label and caret before telling `onChanged`. All boxes share
 * one focus pointer, so a box that takes the focus makes the previous holder commit first.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "engine/base/Containers.h"
#include "engine/base/Events.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 5;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kTextShareOfWidth = 0.9F;

// Not owned. Leaving the scene commits the box, which clears this.
EditBox* focusedBox = nullptr;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The bytes of the printable UTF-8 character that opens `text`; 0 when there is none.
std::size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return std::isprint(lead) ? 1 : 0;
    // The leading one bits give the length: 0xE2, or 1110 0010, opens three bytes. Lead bytes
    // under 0xC2 are continuations or overlong forms, and none above 0xF4 is valid.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const bool whole = lead >= 0xC2 && lead <= 0xF4 && length <= text.size() &&
                       std::ranges::all_of(text.substr(1, length - 1), isContinuation);
    return whole ? length : 0;
}

} // namespace

EditBox* EditBox::create(Size size, const std::string& background, const std::string& fontFile, float fontSize) {
    auto* box = make<EditBox>();
    if (!box->setImage(background)) return nullptr;
    box->setSize(size);
    box->blockTouches();
    box->label_ = Label::create("", fontFile, fontSize);
    box->label_->setColor(kBlack);
    box->label_->setPosition(size.centre());
    box->addChild(box->label_);
    box->caret_ = ColorLayer::create(kBlack, {kCaretWidth, fontSize * 1.1F});
    box->addChild(box->caret_);
    box->refresh();
    return box;
}

void EditBox::reportScreenKeyboard(std::optional<float> height) {
    if (height) return events().dispatch(kKeyboardShown, make<Float>(*height));
    events().dispatch(kKeyboardHidden);
}

EditBox* EditBox::focused() {
    return focusedBox;
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void EditBox::focus() {
    // Outside the scene there would be no `onExit` to take the focus away again.
    if (focusedBox == this || !isInScene()) return;
    if (focusedBox) focusedBox->commit();
    focusedBox = this;
    caret_->run(
        act::forever(act::sequence({act::show(), act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds)})));
    refresh();
}

void EditBox::commit() {
    if (focusedBox != this) return;
    // Cleared before the callback, so that a second `commit` from within it does nothing, and
    // before `refresh`, which then hides the caret.
    focusedBox = nullptr;
    caret_->stopAllActions();
    refresh();
    // A copy, so that the callback may call `setText` while it still reads its argument.
    if (onCommitted) onCommitted(std::string(text_));
}

void EditBox::insert(const std::string& typed) {
    // Counts the bytes that open a character: "é" is two bytes but one character.
    auto characters = std::ranges::count_if(text_, std::not_fn(isContinuation));
    for (std::string_view rest = typed; !rest.empty() && characters < maxLength_;) {
        const std::size_t length = printableLength(rest);
        if (length == 1 && allCapitals_)
            text_ += static_cast<char>(std::toupper(rest.front()));
        else
            text_ += rest.substr(0, length);
        if (length > 0) ++characters;
        // A refused byte has length 0, adds nothing and is skipped alone, so the loop always moves
        // on.
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    edited();
}

void EditBox::eraseLast() {
    while (!text_.empty() && isContinuation(text_.back())) text_.pop_back();
    // For "é", 0xC3 0xA9, the loop has dropped 0xA9 and this drops 0xC3.
    if (!text_.empty()) text_.pop_back();
    edited();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsPoint(touch.location)) return false;
    focus();
    return true;
}

void EditBox::edited() {
    refresh();
    if (onChanged) onChanged(std::string(text_));
}

void EditBox::refresh() {
    label_->setText(text_);
    // Only ever shrinks: in a box 400 wide, text 450 wide is scaled by 360 / 450 = 0.8. The floor
    // of 1 keeps empty text from dividing by zero.
    label_->setScale(std::min(1.0F, width() * kTextShareOfWidth / std::max(label_->width(), 1.0F)));
    caret_->setVisible(focusedBox == this);
    // Last, since the label's bounding box depends on its text and scale.
    caret_->setPosition(label_->boundingBox().maxX() + kCaretWidth, (height() - caret_->height()) / 2);
}

} // namespace engine
