/*
 * Builds a screen's nodes from a layout dictionary and lets the screen reach them afterwards by
 * name. A screen binds its buttons first and then calls `buildScreen`, which reads the layout,
 * places the elements below their parents and starts the transition; a button without a binding at
 * that time is not made. The nodes built are kept in `m_elements` under their entries' names. The
 * lookups that end in `Named` return a fresh, unattached node when an element is absent, so the
 * setters built on them need no null checks.
 */
#include <algorithm>

#include "framework/screens/KZLayoutManager.h"
#include "framework/screens/KZScreensManager.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "framework/widgets/VerticalScrollbar.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr int kScrollbarZ = 1000;

// A type not listed gives null, which `keepElement` skips: a misspelt type leaves its element out,
// and with it whatever names that element as its parent. Buttons take another way, through
// `addBoundButton`, since they need a callback.
Node* createElement(Dictionary* a_ptrEntry, const std::string& a_strType) {
    const KZLayoutManager* factory = KZLayoutManager::getInstance();
    if (a_strType == "sprite") return factory->createSprite(a_ptrEntry);
    if (a_strType == "label") return factory->createLabelTTF(a_ptrEntry, FontSize::Body2, FontStyle::Plain);
    if (a_strType == "layer_color") return factory->createLayerColor(a_ptrEntry);
    if (a_strType == "skill_bar") return factory->createSkillBar(a_ptrEntry);
    if (a_strType == "player_card_panel") return factory->createPlayerCard(a_ptrEntry);
    if (a_strType == "player_avatar_node") return factory->createPlayerAvatar(a_ptrEntry);
    if (a_strType == "placeholder_node") return factory->createPlaceHolderNode(a_ptrEntry);
    if (a_strType == "staff_menu_card") return factory->createStaffMenuPanel(a_ptrEntry, false);
    if (a_strType == "assistant_menu_card") return factory->createStaffMenuPanel(a_ptrEntry, true);
    return nullptr;
}

} // namespace

// A second call with the same name replaces the binding. After the screen is built this changes
// what the button does, because `press` looks the callback up anew, but not its depth, which is
// read once when the button is made.
void MOXBaseLayer::bindButton(const std::string& a_strName, MenuCallback a_callback, int a_iZ) {
    m_buttons[a_strName] = {std::move(a_callback), a_iZ};
}

// No target is given here: it comes from the user data of the item pressed.
void MOXBaseLayer::bindNavigationButton(const std::string& a_strName, int a_iZ) {
    bindButton(
        a_strName, [this](MenuItem* a_ptrSender) { changeScreenButtonCallback(a_ptrSender); }, a_iZ);
}

void MOXBaseLayer::bindLeaveButton(const std::string& a_strName, int a_iZ) {
    bindButton(
        a_strName, [this](MenuItem* a_ptrSender) { leaveThrough(a_ptrSender); }, a_iZ);
}

void MOXBaseLayer::press(const std::string& a_strButton, MenuItem* a_ptrSender) {
    const auto binding = m_buttons.find(a_strButton);
    // Once the screen is leaving, further presses are dropped, so a quick second tap cannot start
    // another action.
    if (m_bLeaving || binding == m_buttons.end()) return;
    // A copy, because a press may bind its button anew.
    if (const MenuCallback callback = binding->second.callback) callback(a_ptrSender);
}

// Call it after the buttons are bound, because the layout pass consults the bindings.
void MOXBaseLayer::buildScreen(const std::string& a_strLayout) {
    populateBaseScreen(a_strLayout);
    startTransitionWithOrientation(false);
}

void MOXBaseLayer::populateBaseScreen(const std::string& a_strLayout) {
    // The node name doubles as the overlay's identity: `UIOverlaysManager` compares names to
    // refuse a second overlay of the same layout and to find an open screen.
    setName(a_strLayout);
    m_strLayout = a_strLayout;
    // The bars are off until a layout entry asks for them. The flags for the two bar buttons work
    // the other way round and can just take a button away.
    m_bars.currency = m_bars.bottom = false;
    m_ptrEntries = KZScreensManager::sharedManager()->getAssetsInfoDict(a_strLayout);

    if (m_ptrEntries) {
        // Shared by the whole pass, so an entry that was tried once, even without success, is not
        // tried again.
        std::vector<const Dictionary*> visited;
        for (const auto& [name, value] : *m_ptrEntries) {
            auto* entry = cast<Dictionary>(value);
            // An entry may already be there when its turn comes, because a child listed earlier
            // had its parent built first.
            if (!applyFlag(entry->text("type"))) addChildFromDict(entry, visited);
        }
    } else {
        reportProblem("layout", a_strLayout);
    }
    populateHelpData(a_strLayout);
    checkAndDisplayHUDs();
    // What it loads later, of its own, and what the screens that may open from it load, with what their declarations
    // say they draw from the game's data.
    assets().prefetchScreen(m_ptrTargetPictures, a_strLayout);
    assets().prefetchNext(m_ptrTargetPictures, a_strLayout);
}

void MOXBaseLayer::prefetchScreenOpened(e_ScreenName a_eScreen) {
    assets().prefetchScreen(m_ptrTargetPictures, screenTypeToString(a_eScreen));
}

// Some entries are settings of the screen and not things to draw. True tells the caller that the
// entry was one of these and needs no node.
bool MOXBaseLayer::applyFlag(const std::string& a_strType) {
    if (a_strType == "disable_layer_offset")
        removeLayerOffset();
    else if (a_strType == "is_currency_hud_needed")
        m_bars.currency = true;
    else if (a_strType == "is_bottom_hud_needed")
        m_bars.bottom = true;
    else if (a_strType == "hide_store_btn_flag")
        m_bars.storeButton = false;
    else if (a_strType == "hide_settings_btn_flag")
        m_bars.settingsButton = false;
    else if (a_strType == "is_pop_up")
        setIsPopup(true);
    else
        return false;
    return true;
}

// Adds an entry after its parent, whatever their order in the dictionary, by calling itself for
// the parent first. `a_visited` also ends circles: if A names B as parent and B names A, the call
// for A goes to B and then back to A, which returns at once; neither finds its parent built, so
// neither is added.
void MOXBaseLayer::addChildFromDict(Dictionary* a_ptrEntry, std::vector<const Dictionary*>& a_visited) {
    if (std::ranges::count(a_visited, a_ptrEntry) > 0 || findElement(a_ptrEntry->text("name"))) return;
    a_visited.push_back(a_ptrEntry);

    const std::string parentName = a_ptrEntry->text("parent");
    // Entries without a parent lie on the content node and so share its side margin.
    if (parentName.empty()) return addElement(a_ptrEntry, getContentNode());

    if (Dictionary* parentEntry = m_ptrEntries->dictionary(parentName))
        addChildFromDict(parentEntry, a_visited);
    else
        reportMissing(parentName);
    // What lies on a button that this screen does not use is left out with it.
    if (Node* parent = findElement(parentName)) addElement(a_ptrEntry, parent);
}

// Buttons get their depth from the binding; other elements take the default of `keepElement`.
void MOXBaseLayer::addElement(Dictionary* a_ptrEntry, Node* a_ptrParent) {
    const std::string type = a_ptrEntry->text("type");
    if (type == "button" || type == "toggle_button") return addBoundButton(a_ptrEntry, a_ptrParent);
    keepElement(a_ptrEntry->text("name"), createElement(a_ptrEntry, type), a_ptrParent);
}

void MOXBaseLayer::addBoundButton(Dictionary* a_ptrEntry, Node* a_ptrParent) {
    const std::string name = a_ptrEntry->text("name");
    const auto binding = m_buttons.find(name);
    if (binding == m_buttons.end()) return;

    const KZLayoutManager* factory = KZLayoutManager::getInstance();
    // Captures the name and not the callback, so that a later `bindButton` takes effect on a
    // button that already exists.
    const MenuCallback onPress = [this, name](MenuItem* a_ptrSender) { press(name, a_ptrSender); };
    Menu* menu = a_ptrEntry->text("type") == "button" ? factory->createMenuButton(a_ptrEntry, onPress)
                                                      : factory->createToggleButton(a_ptrEntry, onPress);
    keepElement(name, menu, a_ptrParent, binding->second.z);
}

// For a button the map holds the `Menu`, while `placedNode` leads to the item within it, as
// `buttonNamed` relies on. A child of a button is therefore added to the item itself.
void MOXBaseLayer::keepElement(const std::string& a_strName, Node* a_ptrNode, Node* a_ptrParent, int a_iZ) {
    if (!a_ptrNode) return;
    KZLayoutManager::placedNode(a_ptrParent)->addChild(a_ptrNode, a_iZ);
    m_elements[a_strName] = a_ptrNode;
}

// `a_top` is where the table's top anchor goes, in the content node's coordinates. The scrollbar
// is the table's sibling, so it does not scroll with the rows. Neither is entered in `m_elements`,
// so `removeAllElements` leaves both in place.
void MOXBaseLayer::addScrollingTable(TableView* a_ptrTable, Vec2 a_top, float a_fScrollbarOffset) {
    a_ptrTable->setPlacedByAnchor(true);
    a_ptrTable->setAnchor(anchor::kTop);
    a_ptrTable->setPosition(a_top);
    getContentNode()->addChild(a_ptrTable, ZOrder::kElement);
    getContentNode()->addChild(VerticalScrollbar::create(a_ptrTable, a_fScrollbarOffset), kScrollbarZ);
}

void MOXBaseLayer::removeAllElements() {
    for (const auto& [name, node] : m_elements) node->removeFromParent();
    // Without this, a new layout pass would take the removed elements for present and skip them.
    // The button bindings stay, so such a pass can make the buttons again.
    m_elements.clear();
}

// Returns the first match in the dictionary's own order, so it suits types that a layout uses
// once. Null when no layout was loaded or no entry fits.
Dictionary* MOXBaseLayer::entryOfType(std::string_view a_strType) const {
    if (!m_ptrEntries) return nullptr;
    for (const auto& [name, value] : *m_ptrEntries) {
        if (auto* entry = cast<Dictionary>(value); entry->text("type") == a_strType) return entry;
    }
    return nullptr;
}

void MOXBaseLayer::reportMissing(std::string_view a_strName) const {
    // Gives a path such as "confirmation_layer/BTN_no".
    reportProblem("element", m_strLayout + "/" + std::string(a_strName));
}

// Each miss makes a new node that belongs to no parent: what is set on it is not seen and cannot
// be read back by a second lookup.
Node* MOXBaseLayer::nodeNamed(std::string_view a_strName) const {
    auto* node = element<Node>(a_strName);
    return node ? node : Node::create();
}

Label* MOXBaseLayer::labelNamed(std::string_view a_strName) const {
    auto* label = element<Label>(a_strName);
    return label ? label : createLabel("", FontSize::Body2, FontStyle::Plain, kBlack);
}

Sprite* MOXBaseLayer::spriteNamed(std::string_view a_strName) const {
    auto* sprite = element<Sprite>(a_strName);
    return sprite ? sprite : make<Sprite>();
}

MenuItem* MOXBaseLayer::buttonNamed(std::string_view a_strName) const {
    // The element kept is the menu, but enabling and the like concern the item inside it.
    auto* item = cast<MenuItem>(KZLayoutManager::placedNode(element<Menu>(a_strName)));
    return item ? item : make<MenuItem>();
}

void MOXBaseLayer::setText(std::string_view a_strName, const std::string& a_strText) {
    labelNamed(a_strName)->setText(a_strText);
}

void MOXBaseLayer::setText(std::string_view a_strName, const std::string& a_strText, float a_fMaxWidth) {
    setLabelTextToFitWidth(labelNamed(a_strName), a_strText, a_fMaxWidth);
}

void MOXBaseLayer::setTextBox(std::string_view a_strName, Size a_box, HAlign a_eHorizontal, VAlign a_eVertical) {
    Label* label = labelNamed(a_strName);
    label->setDimensions(a_box);
    label->setAlignment(a_eHorizontal, a_eVertical);
}

void MOXBaseLayer::setBalancedTextBox(std::string_view a_strName, Size a_box) {
    setTextBox(a_strName, a_box);
    labelNamed(a_strName)->setBalanced(true);
}

void MOXBaseLayer::setImage(std::string_view a_strName, const std::string& a_strImage) {
    spriteNamed(a_strName)->setImage(a_strImage);
}

void MOXBaseLayer::setTint(std::string_view a_strName, const std::string& a_strHexColor) {
    nodeNamed(a_strName)->setColor(convertToColorFromHEX(a_strHexColor));
}

// Does nothing when the layout has no such portrait.
void MOXBaseLayer::setPortrait(std::string_view a_strName, const CPlayerData* a_ptrPlayer) {
    if (auto* portrait = element<MOXPlayerNode>(a_strName)) portrait->setupPlayerNodeForPlayer(a_ptrPlayer);
}

std::vector<std::string> MOXBaseLayer::portraitPictures(const CPlayerData& a_player) {
    // A layout's portrait is neither extended nor of the large pictures (`KZLayoutManager`).
    return MOXPlayerNode::picturesDrawn(a_player, false, false);
}

void MOXBaseLayer::setPlayerCard(std::string_view a_strName, CPlayerData* a_ptrPlayer, CTeamData* a_ptrTeam) {
    if (auto* card = element<MOXPlayerCardNode>(a_strName)) card->setPlayerData(a_ptrPlayer, a_ptrTeam);
}

// Puts the icon's anchor at the label's left edge: for a label whose box spans 160 to 240, the
// icon's x becomes 160. The box is in the coordinates of the label's parent, so both should have
// the same parent. Set the text first, as it decides the box.
void MOXBaseLayer::placeBeforeLabel(std::string_view a_strIcon, std::string_view a_strLabel) {
    nodeNamed(a_strIcon)->setX(nodeNamed(a_strLabel)->boundingBox().minX());
}

void MOXBaseLayer::setElementVisible(std::string_view a_strName, bool a_bVisible) {
    nodeNamed(a_strName)->setVisible(a_bVisible);
}

void MOXBaseLayer::showElements(std::initializer_list<std::string_view> a_names) {
    for (std::string_view name : a_names) setElementVisible(name, true);
}

void MOXBaseLayer::hideElements(std::initializer_list<std::string_view> a_names) {
    for (std::string_view name : a_names) setElementVisible(name, false);
}

void MOXBaseLayer::setButtonEnabled(std::string_view a_strName, bool a_bEnabled) {
    buttonNamed(a_strName)->setEnabled(a_bEnabled);
}

Size MOXBaseLayer::sizeOf(std::string_view a_strName) const {
    return KZLayoutManager::placedNode(nodeNamed(a_strName))->size();
}

// Goes through scene coordinates, because the element may lie several parents deep. An absent
// element has no parent and gives the zero point.
Vec2 MOXBaseLayer::positionInContent(std::string_view a_strName) const {
    const Node* node = KZLayoutManager::placedNode(nodeNamed(a_strName));
    return node->parent() ? getContentNode()->toLocal(node->parent()->toScene(node->position())) : Vec2{};
}
