#pragma once

#include <set>

#include "engine/Engine.h"

inline void forEachShown(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node || !node->isVisible()) return;
    visit(node);
    for (engine::Node* child : node->children()) forEachShown(child, visit);
}

/// The visible nodes of that name in the scene, in drawing order.
inline std::vector<engine::Node*> shown(const std::string& name) {
    std::vector<engine::Node*> found;
    forEachShown(engine::director().scene(), [&](engine::Node* node) {
        if (node->name() == name) found.push_back(node);
    });
    return found;
}

/// The front-most; null when none is visible.
inline engine::Node* shownOne(const std::string& name) {
    const auto found = shown(name);
    return found.empty() ? nullptr : found.back();
}

using Names = std::set<std::string>;

inline Names buttonsIn(engine::Node* root) {
    Names names;
    forEachShown(root, [&](engine::Node* node) {
        if (node->isPressable()) names.insert(node->name());
    });
    return names;
}

/// The visible texts and picture names, each followed by "|".
inline std::string contentOf(engine::Node* root, bool withPictures = false) {
    std::string content;
    forEachShown(root, [&](engine::Node* node) {
        if (const auto* label = engine::cast<engine::Label>(node)) content += label->text() + "|";
        if (const auto* sprite = engine::cast<engine::Sprite>(node); sprite && withPictures)
            content += sprite->imageName() + "|";
    });
    return content;
}
