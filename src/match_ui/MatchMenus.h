#pragma once

#include "engine/Engine.h"
#include "framework/support/Labels.h"

class MOXHelpHUD;

/// What the menus of a match share. They are built in code rather than from layouts.
namespace MatchMenus {

/// The 9:16 layout box, in the coordinates of a node that has been moved right by the screen's side margin.
engine::Rect layoutBox();
/// The point at these fractions of that box.
engine::Vec2 inBox(float a_fX, float a_fY);

/// Adds a node, which may be null, with its anchor at a point of the parent.
template <class T>
T* place(engine::Node* a_ptrParent, T* a_ptrNode, engine::Vec2 a_at, engine::Vec2 a_anchor = engine::anchor::kCentre) {
    if (!a_ptrNode) return nullptr;
    a_ptrNode->setAnchor(a_anchor);
    a_ptrNode->setPosition(a_at);
    a_ptrParent->addChild(a_ptrNode);
    return a_ptrNode;
}

/// Never null: an empty sprite stands in for a missing image.
engine::Sprite* addSprite(engine::Node* a_ptrParent, const std::string& a_strImage, engine::Vec2 a_at,
                          engine::Vec2 a_anchor = engine::anchor::kCentre);
engine::Menu* addMenu(engine::Node* a_ptrParent, int a_iZ = 0);
/// Never null, likewise.
engine::MenuItem* addButton(engine::Menu* a_ptrMenu, std::string_view a_strName, const std::string& a_strImage,
                            engine::Vec2 a_at, engine::Vec2 a_anchor, engine::MenuCallback a_callback);
/// A button in a bottom corner of the layout box, flush with its corner.
engine::MenuItem* addCornerButton(engine::Menu* a_ptrMenu, std::string_view a_strName, const std::string& a_strImage,
                                  engine::Vec2 a_corner, engine::MenuCallback a_callback);

/// The help of that key, presented by the people of the current match; null when there is none.
MOXHelpHUD* createMatchHelp(const std::string& a_strKey, std::function<void(bool a_bOpen)> a_onVisibility = nullptr);
bool isBlocking(const MOXHelpHUD* a_ptrHelp);

void playSoundEffect(const std::string& a_strName);
/// Swells and shrinks for ever, taking `a_fSeconds` each way.
engine::Action pulse(float a_fSeconds, float a_fScale);

/// The number of the user's current match of the season, counted from 1, as analytics knows it.
int currentMatchNumber();

} // namespace MatchMenus
