/*
 * Flattens a tree of nodes into a back-to-front list, then draws it or returns the picked nodes
 * reversed. Both walks use inTreeOrder and then a stable sort by global z, so among visible nodes
 * the one drawn last is the first that frontToBack offers.
 */
#include "engine/scene/ScenePainter.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls `onChild` for the children behind `node`, then `onSelf`, then `onChild` for the rest.
void inTreeOrder(const Node& node, const auto& onSelf, const auto& onChild) {
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->zOrder() < 0; ++child) onChild(**child);
    onSelf();
    for (; child != end; ++child) onChild(**child);
}

void collect(Node& node, bool (Node::*wanted)() const, std::vector<Ref<Node>>& found) {
    const auto onSelf = [&] {
        if ((node.*wanted)()) found.emplace_back(&node);
    };
    inTreeOrder(node, onSelf, [&](Node& child) { collect(child, wanted, found); });
}

} // namespace

void ScenePainter::gather(Node& node, const Transform& parent, const Rect& clip, std::vector<Item>& items) {
    if (!node.isVisible()) return;
    const Transform transform = parent * node.toParent();
    // A clipping node cuts its descendants only; it is itself listed with the clip it inherited.
    const Rect inner = node.clipsChildren() ? clip.intersection(transform.apply(Rect{{}, node.size()})) : clip;
    const auto onChild = [&](Node& child) {
        // With nothing left of the clip, the whole subtree is skipped.
        if (!inner.empty()) gather(child, transform, inner, items);
    };
    inTreeOrder(
        node,
        [&] {
            items.push_back({&node, transform, clip});
        },
        onChild);
}

void ScenePainter::paint(Node& root, const Transform& parentToPixels, const Rect& bounds, Renderer& renderer) {
    std::vector<Item> items;
    gather(root, parentToPixels, bounds, items);
    const auto globalZ = [](const Item& item) { return item.node->globalZ(); };
    // Stable, so tree order holds among equals: global z of 0, 0, -1 becomes -1, 0, 0 with the two
    // zeros as they were.
    if (!std::ranges::is_sorted(items, {}, globalZ)) std::ranges::stable_sort(items, {}, globalZ);
    for (const Item& item : items) {
        renderer.setClip(item.clip);
        item.node->draw(renderer, item.transform);
    }
}

std::vector<Ref<Node>> ScenePainter::frontToBack(Node& root, bool (Node::*wanted)() const) {
    // Holds references, so the nodes outlive changes to the tree while a caller walks the list.
    std::vector<Ref<Node>> found;
    collect(root, wanted, found);
    std::ranges::stable_sort(found, {}, [](const Ref<Node>& node) { return node->globalZ(); });
    std::ranges::reverse(found);
    return found;
}

} // namespace engine
