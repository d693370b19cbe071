#pragma once

#include <string>

#include "engine/Engine.h"

/// Adds a node at fractions of its new parent's size, and gives it back. Null is passed through.
template <class T>
T* placeIn(engine::Node* a_ptrParent, T* a_ptrNode, engine::Vec2 a_fractions,
           engine::Vec2 a_anchor = engine::anchor::kCentre, float a_fScale = 1) {
    if (!a_ptrNode) return nullptr;
    a_ptrNode->setAnchor(a_anchor);
    a_ptrNode->setScale(a_fScale);
    a_ptrNode->setPosition(a_ptrParent->size().at(a_fractions.x, a_fractions.y));
    a_ptrParent->addChild(a_ptrNode);
    return a_ptrNode;
}

/// Never null: a missing picture counts as a problem and leaves the sprite empty.
inline engine::Sprite* spriteOf(const std::string& a_strImage) {
    auto* sprite = engine::make<engine::Sprite>();
    sprite->setImage(a_strImage);
    return sprite;
}
