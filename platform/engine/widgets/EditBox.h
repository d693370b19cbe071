#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// One line of typed text on a nine-slice background. A tap gives it the focus; Enter, a touch elsewhere or leaving
/// the scene takes the focus away and commits the text, before anything else acts on that touch.
class EditBox : public NineSlice {
public:
    /// A device with a keyboard on the screen tells of it by these events: shown, with a `Float` of the height in
    /// points that it covers at the foot of the window, and hidden. A desktop has none, and sends neither.
    static constexpr const char* kKeyboardShown = "engine_keyboard_shown";
    static constexpr const char* kKeyboardHidden = "engine_keyboard_hidden";
    /// Sends one of them: a height while the keyboard shows, none once it has gone.
    static void reportScreenKeyboard(std::optional<float> height);

    static EditBox* create(Size size, const std::string& background, const std::string& fontFile, float fontSize);
    /// The box that has the focus, or null.
    static EditBox* focused();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /// In characters.
    void setMaxLength(int length) { maxLength_ = length; }
    void setAllCapitals(bool capitals) { allCapitals_ = capitals; }
    bool isPressable() const override { return isShown(); }

    void focus();
    void commit();
    /// Appends what fits; control characters and broken UTF-8 are left out.
    void insert(const std::string& typed);
    void eraseLast();

    std::function<void(const std::string& text)> onChanged;
    std::function<void(const std::string& text)> onCommitted;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onExit() override { commit(); }

private:
    void refresh();
    void edited();

    std::string text_;
    Ref<Label> label_;
    Ref<Node> caret_;
    int maxLength_ = INT_MAX;
    bool allCapitals_ = false;
};

} // namespace engine
