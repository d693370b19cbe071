#pragma once

#include <string>

#include "engine/Engine.h"
#include "framework/support/Labels.h"
#include "framework/widgets/MOXPlayerCardNode.h"

/// Makes the node for a layout entry, and slides nodes in and out. Each node keeps its entry as its user object; one
/// without an entry is never moved. The makers give null for a null entry.
class KZLayoutManager {
public:
    /// The name of the one item in a layout button's menu.
    static constexpr const char* kMenuItemName = "menuitem";

    static KZLayoutManager* getInstance();

    engine::Sprite* createSprite(engine::Dictionary* a_ptrEntry) const;
    /// Without an entry, shows `a_strText` in black. The label is named after the text it shows.
    engine::Label* createLabelTTF(engine::Dictionary* a_ptrEntry, FontSize a_eDefaultSize, FontStyle a_eDefaultStyle,
                                  const std::string& a_strText = "") const;
    engine::Menu* createMenuButton(engine::Dictionary* a_ptrEntry, engine::MenuCallback a_callback) const;
    /// The item is an `engine::ToggleItem` whose choice 0 is on and 1 off. The menu is named after the image.
    engine::Menu* createToggleButton(engine::Dictionary* a_ptrEntry, engine::MenuCallback a_callback) const;
    engine::Node* createLayerColor(engine::Dictionary* a_ptrEntry) const;
    engine::Node* createSkillBar(engine::Dictionary* a_ptrEntry) const;
    engine::Node* createPlayerCard(engine::Dictionary* a_ptrEntry) const;
    /// The type of card that a layout's entry asks for.
    static PlayerCardType playerCardType(const engine::Dictionary& a_entry);
    engine::Node* createPlayerAvatar(engine::Dictionary* a_ptrEntry) const;
    engine::Node* createPlaceHolderNode(engine::Dictionary* a_ptrEntry) const;
    engine::Node* createStaffMenuPanel(engine::Dictionary* a_ptrEntry, bool a_bAssistant) const;

    /// The point at these fractions of the layout box, in a content node's coordinates.
    engine::Vec2 getPosition(float a_fX, float a_fY) const;

    /// Places a node and its descendants as their entries say, sliding those that have a way in, and returns the time
    /// that takes. A parent without a size stands for the layout box. After a change of orientation the nodes slide
    /// from where they are.
    float startTransitionIn(engine::Node* a_ptrNode, bool a_bOrientationChanged, engine::Size a_parentSize = {}) const;
    /// Nodes without a way out are hidden at once.
    void startTransitionOut(engine::Node* a_ptrNode, engine::Size a_parentSize = {}) const;
    void transitionOutAllChildren(engine::Node* a_ptrLayer) const;

    /// The node that is placed, and takes children, for an element: a button's item, otherwise the element itself.
    static engine::Node* placedNode(engine::Node* a_ptrElement);

private:
    KZLayoutManager() = default;

    /// Fractions of the parent or of the layout box.
    engine::Vec2 resolve(const engine::Dictionary& a_fractions, engine::Size a_parentSize) const;
    void setInitialPosition(engine::Node& a_node, const engine::Dictionary& a_entry, engine::Size a_parentSize) const;
};
