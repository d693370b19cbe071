#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

struct MessageButton {
    std::string caption;
    std::function<void()> action{};
};

/// Shows a message above everything, with an "OK" button, and returns at once. One that is already up is not repeated.
/// The box is named "message_box", its buttons "message_box_" plus their caption.
void showMessageBox(const std::string& text, const std::string& title);
/// The same with other buttons: the first is the main one, and the back key presses the last.
Node* showMessageBox(const std::string& text, const std::string& title, std::vector<MessageButton> buttons);

} // namespace engine
