#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace host {

/// The card in which the desktop's stand-ins talk to the player, above the game: a title, a picture, a heading, a note
/// and a row of buttons. Every part is named after the card: "test_store_heading", "test_store_buy".
class Dialog : public engine::ColorLayer {
public:
    enum class Role { Main, Cancel };

    Dialog(const std::string& name, const std::string& title);
    static Dialog* show(const std::string& name, const std::string& title);
    /// Has the pictures of every card decoded ahead, and keeps them: a card may open at any moment.
    static void readPicturesAhead();

    void setPicture(const std::string& image);
    /// Lines of text in place of the picture.
    void setList(const std::string& lines);
    void setHeading(const std::string& text) { heading_->setText(text); }
    void setNote(const std::string& text) { note_->setText(text); }
    /// Fills a bar under the picture, from 0 to 1.
    void setProgress(float share);

    /// Pressing it closes the card. The back key presses the `Cancel` button.
    void addButton(const std::string& id, const std::string& caption, Role role, std::function<void()> action);
    /// Removes the card and runs `action`, unless it has been closed already.
    void close(const std::function<void()>& action);

protected:
    void onKeyReleased(engine::Key key) override;

private:
    engine::Label* addLabel(const std::string& id, float fontSize, engine::Size box, float y,
                            const char* font = "Helvetica-Bold.otf");

    engine::Node* card_;
    engine::Label* heading_;
    engine::Label* note_;
    engine::DrawNode* progress_;
    engine::Menu* buttons_;
    engine::MenuItem* cancel_ = nullptr;
};

} // namespace host
