#pragma once

#include <string>

#include "engine/Engine.h"

/// A picture that acts as a button without a menu. It lets touches through and gives up at a sideways move, so it can
/// lie on a pager.
class SpriteButton : public engine::Sprite {
public:
    using Callback = engine::Callback<SpriteButton*>;

    /// The name of the sprite given to `createWithSprite`.
    static constexpr const char* kSpriteName = "child_sp";

    SpriteButton() { setTouchEnabled(true); }
    /// Null when the image is missing.
    static SpriteButton* create(const std::string& a_strImage, Callback a_callback);
    static SpriteButton* createWithSprite(engine::Node* a_ptrSprite, Callback a_callback);

    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool a_bEnabled);
    /// Covers the button while it is disabled.
    void setDisabledImage(const std::string& a_strImage);
    bool isPressable() const override { return m_bEnabled && isShown(); }

protected:
    bool onTouchBegan(const engine::Touch& a_touch) override;
    void onTouchMoved(const engine::Touch& a_touch) override;
    void onTouchEnded(const engine::Touch& a_touch) override;
    void onTouchLost() override;

private:
    void addCentred(engine::Node* a_ptrChild, const char* a_strName);
    void setActived(bool a_bPressed);

    Callback m_callback;
    bool m_bEnabled = true;
    bool m_bPressed = false;
};
