/*
 * Turns layout entries into nodes and moves those nodes on and off the screen. The create methods
 * read an entry's look and attach the entry to the node as its user object. The transitions later
 * find it there, and leave a node without an entry alone. Positions are fractions, which resolve
 * turns into points of the parent or of the screen. startTransitionIn works through the children
 * before their parent and returns the time until the last arrival, and startTransitionOut sends
 * the same tree away or hides it.
 */
#include "framework/screens/KZLayoutManager.h"

#include <algorithm>
#include <array>

#include "framework/KZCommonController.h"
#include "framework/ScreenState.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/MOXSkillBarNode.h"
#include "team/avatar/MOXPlayerNode.h"
#include "team/staff/MOXStaffMenuCardLayer.h"

using namespace engine;

namespace {

template <class Value>
using Named = std::pair<std::string_view, Value>;

constexpr Named<FontSize> kFontSizes[] = {
    {"size_title1", FontSize::Title1}, {"size_title2", FontSize::Title2}, {"size_title3", FontSize::Title3},
    {"size_title4", FontSize::Title4}, {"size_title5", FontSize::Title5}, {"size_body_1", FontSize::Body1},
    {"size_body_2", FontSize::Body2},  {"size_body_3", FontSize::Body3},  {"size_body_4", FontSize::Body4},
};
constexpr Named<FontStyle> kFontStyles[] = {
    {"style_0", FontStyle::Plain},     {"style_0_shadow", FontStyle::PlainShadow},
    {"style_1", FontStyle::Italic},    {"style_1_shadow", FontStyle::ItalicShadow},
    {"style_2", FontStyle::Condensed}, {"style_3", FontStyle::Display},
};
constexpr Named<SkillBarType> kSkillBarTypes[] = {
    {"skill_type_batting", SkillBarType::Batting},
    {"skill_type_bowling", SkillBarType::Bowling},
    {"skill_bar_dotted", SkillBarType::Dotted},
};
constexpr Named<PlayerCardType> kCardTypes[] = {
    {"player_card_large", PlayerCardType::Large},
    {"player_card_small_default", PlayerCardType::SmallDefault},
    {"player_card_small_team", PlayerCardType::SmallTeam},
};

constexpr Color kDimColor = kBlack.withAlpha(150);
/// A dimming layer's default height, in visible heights.
constexpr float kDimHeight = 1.2F;
constexpr float kReorientSeconds = 0.5F;

// A missing or misspelt name gives the fallback instead of an error, so a typing mistake in a
// layout shows up as a default look.
template <class Value, std::size_t Count>
Value lookUp(const Named<Value> (&a_table)[Count], const std::string& a_strName, Value a_fallback) {
    const auto* row = std::ranges::find(a_table, a_strName, &Named<Value>::first);
    return row != std::end(a_table) ? row->second : a_fallback;
}

float number(const Dictionary& a_values, std::string_view a_strKey, float a_fFallback = 0) {
    return static_cast<float>(a_values.number(a_strKey, a_fFallback));
}

// An entry named "shop" without "asset_image" uses "shop.png"; with "asset_image" set to "cart" it
// uses "cart.png" and keeps its name.
std::string imageStem(const Dictionary& a_entry) {
    return a_entry.text("asset_image", a_entry.text("name"));
}

// Accepts null, so a create method can pass on a failed creation unchecked. The attached entry is
// what makes the node take part in transitions.
template <class T>
T* withEntry(T* a_ptrNode, Dictionary* a_ptrEntry) {
    if (a_ptrNode) {
        a_ptrNode->setName(a_ptrEntry->text("name"));
        a_ptrNode->setUserObject(a_ptrEntry);
    }
    return a_ptrNode;
}

// The entry goes on the item and not on the menu, because the item is what gets placed. placedNode
// finds it again by kMenuItemName, so that name must not change afterwards.
Menu* menuAround(MenuItem* a_ptrItem, Dictionary* a_ptrEntry, const std::string& a_strMenuName) {
    a_ptrItem->setName(KZLayoutManager::kMenuItemName);
    a_ptrItem->setUserObject(a_ptrEntry);
    Menu* menu = Menu::create({a_ptrItem});
    menu->setName(a_strMenuName);
    return menu;
}

// Null for a node without a user object or with one of another kind, which the transitions take as
// a sign to skip it.
const Dictionary* entryOf(const Node* a_ptrNode) {
    return a_ptrNode ? cast<Dictionary>(a_ptrNode->userObject()) : nullptr;
}

/// A move with an unknown easing still arrives, at constant speed.
Action getEaseType(const std::string& a_strEasing, Action a_move) {
    if (a_strEasing == "Quad.easeOut") return act::easeOut(std::move(a_move), 1);
    if (a_strEasing == "Quad.easeIn") return act::easeIn(std::move(a_move), 1);
    if (a_strEasing == "Quad.ElasticEaseIn") return act::easeElasticIn(std::move(a_move), 1);
    return a_move;
}

void slide(Node& a_node, const Dictionary& a_transition, float a_fSeconds, Vec2 a_target) {
    // The new move starts from wherever an interrupted one left the node. Other actions on the
    // node end here as well.
    a_node.stopAllActions();
    a_node.run(act::sequence({act::delay(number(a_transition, "delay")),
                              getEaseType(a_transition.text("easing"), act::moveTo(a_fSeconds, a_target))}));
}

Vec2 anchorOf(const Dictionary& a_position) {
    return {number(a_position, "anchor_x"), number(a_position, "anchor_y")};
}

Size layoutBox() {
    return ScreenState::getInstance()->getVisibleSizeForLayoutManager();
}

} // namespace

KZLayoutManager* KZLayoutManager::getInstance() {
    static KZLayoutManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZLayoutManager);
}

Sprite* KZLayoutManager::createSprite(Dictionary* a_ptrEntry) const {
    return a_ptrEntry ? withEntry(Sprite::create(imageStem(*a_ptrEntry) + ".png"), a_ptrEntry) : nullptr;
}

Label* KZLayoutManager::createLabelTTF(Dictionary* a_ptrEntry, FontSize a_eDefaultSize, FontStyle a_eDefaultStyle,
                                       const std::string& a_strText) const {
    // "value_name" lets several entries share one copy text; without it the entry's name is the
    // key. a_strText is used only when there is no entry, and then the defaults apply in black.
    Label* label = a_ptrEntry ? createLabel(copyText(a_ptrEntry->text("value_name", a_ptrEntry->text("name"))),
                                            lookUp(kFontSizes, a_ptrEntry->text("font_size"), a_eDefaultSize),
                                            lookUp(kFontStyles, a_ptrEntry->text("font_style"), a_eDefaultStyle),
                                            convertToColorFromHEX(a_ptrEntry->text("font_color", "000000")))
                              : createLabel(a_strText, a_eDefaultSize, a_eDefaultStyle, kBlack);
    // A label is named by its starting text and not by its entry's name, unlike the nodes that go
    // through withEntry.
    label->setName(label->text());
    label->setUserObject(a_ptrEntry);
    return label;
}

Menu* KZLayoutManager::createMenuButton(Dictionary* a_ptrEntry, MenuCallback a_callback) const {
    // An entry without a callback gives no button at all. createToggleButton makes no such check.
    if (!a_ptrEntry || !a_callback) return nullptr;
    MenuItem* item = KZMenuItemSprite::create(std::move(a_callback), imageStem(*a_ptrEntry) + ".png");
    if (!item) return nullptr;
    // The response screen travels as user data, since the user object slot is taken by the entry
    // in menuAround.
    item->setUserData(a_ptrEntry->get<String>("button_response_screen"));
    return menuAround(item, a_ptrEntry, a_ptrEntry->text("name"));
}

Menu* KZLayoutManager::createToggleButton(Dictionary* a_ptrEntry, MenuCallback a_callback) const {
    if (!a_ptrEntry) return nullptr;
    const std::string stem = imageStem(*a_ptrEntry);
    // The stem "sound" needs "sound_on.png" and "sound_off.png", and one missing item means no
    // toggle. The on item is first in the list, so it has index 0.
    MenuItem* on = createMenuItemSpriteWithScaling(stem + "_on.png", stem + "_on.png");
    MenuItem* off = createMenuItemSpriteWithScaling(stem + "_off.png", stem + "_off.png");
    // The menu is named by the image stem, which differs from the entry's name when "asset_image"
    // is given.
    return on && off ? menuAround(ToggleItem::create(std::move(a_callback), {on, off}), a_ptrEntry, stem) : nullptr;
}

Node* KZLayoutManager::createLayerColor(Dictionary* a_ptrEntry) const {
    if (!a_ptrEntry) return nullptr;
    const auto isFraction = [](float a_fValue) { return a_fValue >= 0 && a_fValue <= 1; };
    const Size visible = director().visibleSize();
    // Without sizes the layer is as wide as the visible area and 1.2 times as high: 480 by 320
    // gives 480 by 384.
    Size size{number(*a_ptrEntry, "width", visible.width), number(*a_ptrEntry, "height", visible.height * kDimHeight)};
    // Values from 0 to 1 are shares of the layout box: a width of 1 and a height of 0.5 in a box
    // of 480 by 320 make 480 by 160.
    if (isFraction(size.width) || isFraction(size.height)) size = layoutBox().scaled(size.width, size.height);

    Node* layer = ColorLayer::create(kDimColor, size);
    // Lets the anchor that startTransitionIn reads from the entry count when the layer is
    // positioned.
    layer->setPlacedByAnchor(true);
    return withEntry(layer, a_ptrEntry);
}

Node* KZLayoutManager::createSkillBar(Dictionary* a_ptrEntry) const {
    if (!a_ptrEntry) return nullptr;
    // Fielding has no row in the table and is what any other name, or none, comes to.
    const SkillBarType type = lookUp(kSkillBarTypes, a_ptrEntry->text("skillbar_type"), SkillBarType::Fielding);
    const SkillBarSize size =
        a_ptrEntry->text("bar_size") == "bar_size_large" ? SkillBarSize::Large : SkillBarSize::Small;
    return withEntry(MOXSkillBarNode::create(type, size, type == SkillBarType::Dotted), a_ptrEntry);
}

Node* KZLayoutManager::createPlayerCard(Dictionary* a_ptrEntry) const {
    if (!a_ptrEntry) return nullptr;
    return withEntry(MOXPlayerCardNode::create(playerCardType(*a_ptrEntry)), a_ptrEntry);
}

// An entry without a known card type gets the large card.
PlayerCardType KZLayoutManager::playerCardType(const Dictionary& a_entry) {
    return lookUp(kCardTypes, a_entry.text("player_card_type"), PlayerCardType::Large);
}

Node* KZLayoutManager::createPlayerAvatar(Dictionary* a_ptrEntry) const {
    return a_ptrEntry ? withEntry(MOXPlayerNode::create(false), a_ptrEntry) : nullptr;
}

Node* KZLayoutManager::createPlaceHolderNode(Dictionary* a_ptrEntry) const {
    return a_ptrEntry ? withEntry(Node::create(), a_ptrEntry) : nullptr;
}

Node* KZLayoutManager::createStaffMenuPanel(Dictionary* a_ptrEntry, bool a_bAssistant) const {
    Node* card = a_ptrEntry ? withEntry(MOXStaffMenuCardLayer::create(a_bAssistant), a_ptrEntry) : nullptr;
    // withEntry may hand back null here, so the card is checked before it is used.
    if (card) card->setPlacedByAnchor(true);
    return card;
}

// Fractions of the layout box, shifted by the visible origin: 0.5, 0.5 in a box of 480 by 320 with
// its origin at 0, 20 gives 240, 180.
Vec2 KZLayoutManager::getPosition(float a_fX, float a_fY) const {
    return ScreenState::getInstance()->getVisibleOrigin() + layoutBox().at(a_fX, a_fY);
}

float KZLayoutManager::startTransitionIn(Node* a_ptrNode, bool a_bOrientationChanged, Size a_parentSize) const {
    Node* node = placedNode(a_ptrNode);
    const Dictionary* entry = entryOf(node);
    // The children of a node without an entry are not visited either, so a plain container stops
    // the walk.
    if (!entry) return 0;

    float longest = 0;
    // Children are placed within this node's size, while the node itself is placed within
    // a_parentSize.
    for (const auto& child : node->children())
        longest = std::max(longest, startTransitionIn(child, a_bOrientationChanged, node->size()));

    const Dictionary* position = entry->dictionary("position");
    // An entry without a position leaves the node where it is, but its children have already been
    // started and their time still counts.
    if (!position) return longest;
    node->setAnchor(anchorOf(*position));
    // After a change of orientation the node keeps its scale and slides from where it stands,
    // instead of entering again from its starting point.
    if (!a_bOrientationChanged) setInitialPosition(*node, *entry, a_parentSize);

    const Vec2 target = resolve(*position, a_parentSize);
    const Dictionary* wayIn = entry->dictionary("tran_in");
    // With no way in, the node appears at its target at once and adds nothing to the waiting time.
    if (!wayIn) {
        node->setPosition(target);
        return longest;
    }
    const float duration = number(*wayIn, "duration");
    slide(*node, *wayIn, a_bOrientationChanged ? kReorientSeconds : duration, target);
    // A delay of 0.2 and a duration of 0.5 give 0.7; if a child needs 0.9, the result is 0.9.
    return std::max(longest, number(*wayIn, "delay") + duration);
}

void KZLayoutManager::startTransitionOut(Node* a_ptrNode, Size a_parentSize) const {
    Node* node = placedNode(a_ptrNode);
    const Dictionary* entry = entryOf(node);
    if (!entry) return;

    for (const auto& child : node->children()) startTransitionOut(child, node->size());
    // The target is the x and y of "tran_out" itself. Without that block the node is hidden
    // immediately, and its children disappear with it even if they have slides of their own.
    if (const Dictionary* wayOut = entry->dictionary("tran_out"))
        slide(*node, *wayOut, number(*wayOut, "duration"), resolve(*wayOut, a_parentSize));
    else
        node->setVisible(false);
}

void KZLayoutManager::transitionOutAllChildren(Node* a_ptrLayer) const {
    for (const auto& child : a_ptrLayer->children()) startTransitionOut(child);
}

// For a menu made by menuAround this is the item inside it, which carries the entry. Other
// elements, and menus without such an item, stand for themselves.
Node* KZLayoutManager::placedNode(Node* a_ptrElement) {
    Node* item = cast<Menu>(a_ptrElement) ? a_ptrElement->child(kMenuItemName) : nullptr;
    return item ? item : a_ptrElement;
}

Vec2 KZLayoutManager::resolve(const Dictionary& a_fractions, Size a_parentSize) const {
    const float x = number(a_fractions, "x");
    const float y = number(a_fractions, "y");
    // A width of 0 means that there is no parent to measure by, so the fractions are of the
    // screen. In a parent of 200 by 100, 0.5, 0.5 gives 100, 50.
    if (a_parentSize.width != 0) return a_parentSize.at(x, y);
    return getPosition(x, y);
}

void KZLayoutManager::setInitialPosition(Node& a_node, const Dictionary& a_entry, Size a_parentSize) const {
    // The caller has already made sure that the entry has a position; without one this would
    // dereference null.
    const Dictionary& position = *a_entry.dictionary("position");
    // Stretching replaces "scale" and "scale_x": a picture 4 wide in a box 480 wide is scaled by
    // 120. The height still follows "scale_y".
    if (position.flag("stretch_to_width")) {
        // By its real width: at the small content scale no picture is exactly one point wide.
        a_node.setScaleX(layoutBox().width / std::max(a_node.width(), 1.0F));
    } else {
        // "scale" sets both directions first, then "scale_x" and "scale_y" override their own: a
        // scale of 0.5 with a "scale_y" of 2 ends as 0.5 by 2.
        if (position.contains("scale")) a_node.setScale(number(position, "scale"));
        a_node.setScaleX(number(position, "scale_x", a_node.scaleX()));
    }
    a_node.setScaleY(number(position, "scale_y", a_node.scaleY()));
    // Puts the node at the start of its slide; startTransitionIn then moves it to the target.
    // Without "tran_in" the position is left for the caller to set.
    if (const Dictionary* wayIn = a_entry.dictionary("tran_in")) a_node.setPosition(resolve(*wayIn, a_parentSize));
}
