#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/controllers/FirstRunState.h"
#include "data/economy/CurrencyType.h"
#include "engine/Engine.h"
#include "framework/screens/UIOverlay.h"
#include "framework/screens/ZOrder.h"

class CPlayerData;
class CTeamData;
class MOXHelpHUD;
class MOXHelpHUDData;

/// A screen built from its layout, with its bars, transitions, help and back key.
///
/// A screen's `init` calls this one's, says what its buttons do, calls `buildScreen`, and fills in its elements by
/// name. `MOXConfirmationLayer` is a short example.
class MOXBaseLayer : public UIOverlay {
public:
    /// Told of each landing of a flight of `a_iTotal` reward icons.
    using RewardIterationCallback = std::function<void(int a_iTotal, const std::string& a_strKey)>;

    static constexpr const char* kBackButton = "BTN_back";
    static constexpr const char* kNextButton = "BTN_next";

    /// Either callback may be empty.
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    void show() override;
    void checkAndDisplayHUDs() override;
    /// Adapts the screen while the player is still being guided.
    virtual void modifyForFirstRunProcess(FirstRunState /*a_eState*/) {}
    void setLoaderScreenCallback(LoaderCallback a_loader) { m_loader = std::move(a_loader); }

    /// Puts every element in its place, sliding in those that have a way in; `transitionInComplete` follows.
    void startTransitionWithOrientation(bool a_bOrientationChanged);
    virtual void transitionOutAllChildren();

    /// Chooses the help that `displayHelpBottomHUD` will show; at first, that of the layout's name.
    virtual void populateHelpData(const std::string& a_strKey);
    const std::string& getStringHelpHUD() const { return m_strHelpKey; }
    /// `a_ptrScreensSeen` tells, by help key, which help the player has already been shown.
    virtual void displayHelpBottomHUD(MOXHelpHUDData* a_ptrHelpData, const engine::Dictionary* a_ptrScreensSeen);
    /// Null when the screen shows no help.
    MOXHelpHUD* getHelpHUD() const { return m_ptrHelpHUD; }

    /// For a reward flight; safe to call after the screen has gone.
    RewardIterationCallback getRewardIterationCallback();
    /// Counts a landing. The last of its flight reaches every screen's `rewardAnimCompleted`.
    void rewardAnimIterated(int a_iTotal, const std::string& a_strKey);

    /// An element of this screen. Null, quietly, when there is none or it is not a `T`. A button is its menu.
    template <class T = engine::Node>
    T* findElement(std::string_view a_strName) const {
        const auto found = m_elements.find(a_strName);
        return found != m_elements.end() ? engine::cast<T>(found->second) : nullptr;
    }
    /// The same for an element that must be there: its absence counts as a problem.
    template <class T>
    T* element(std::string_view a_strName) const {
        T* found = findElement<T>(a_strName);
        if (!found) reportMissing(a_strName);
        return found;
    }
    /// Never null: a missing element counts as a problem, and a loose node stands in for it.
    engine::Node* nodeNamed(std::string_view a_strName) const;
    engine::Label* labelNamed(std::string_view a_strName) const;
    engine::Sprite* spriteNamed(std::string_view a_strName) const;
    /// The item inside a button's menu, which has the button's size, position and children.
    engine::MenuItem* buttonNamed(std::string_view a_strName) const;

    void setText(std::string_view a_strName, const std::string& a_strText);
    /// Scaled down when it is wider than `a_fMaxWidth`.
    void setText(std::string_view a_strName, const std::string& a_strText, float a_fMaxWidth);
    /// Wraps a label's text in a box, and sets it smaller if it would overflow. A height of 0 follows the text.
    void setTextBox(std::string_view a_strName, engine::Size a_box,
                    engine::HAlign a_eHorizontal = engine::HAlign::Centre,
                    engine::VAlign a_eVertical = engine::VAlign::Centre);
    /// The same, centred, with its lines as even as they can be.
    void setBalancedTextBox(std::string_view a_strName, engine::Size a_box);
    void setImage(std::string_view a_strName, const std::string& a_strImage);
    void setTint(std::string_view a_strName, const std::string& a_strHexColor);
    void setPortrait(std::string_view a_strName, const CPlayerData* a_ptrPlayer);
    /// The pictures that `setPortrait` draws for `a_player` in a layout's portrait.
    static std::vector<std::string> portraitPictures(const CPlayerData& a_player);
    void setPlayerCard(std::string_view a_strName, CPlayerData* a_ptrPlayer, CTeamData* a_ptrTeam);
    /// Moves an icon to the left end of a sibling label's text. The icon's anchor leaves the gap between them.
    void placeBeforeLabel(std::string_view a_strIcon, std::string_view a_strLabel);
    void setElementVisible(std::string_view a_strName, bool a_bVisible);
    void showElements(std::initializer_list<std::string_view> a_names);
    void hideElements(std::initializer_list<std::string_view> a_names);
    void setButtonEnabled(std::string_view a_strName, bool a_bEnabled);
    /// The size of an element, or of a button's item.
    engine::Size sizeOf(std::string_view a_strName) const;
    /// Where an element stands in the content node, however deeply it is nested.
    engine::Vec2 positionInContent(std::string_view a_strName) const;

protected:
    /// Prefetches, while this screen lives, what a screen that it opens needs, as `buildScreen` does for those that the
    /// manifests see open from it: for a screen that the tour does not open from here.
    void prefetchScreenOpened(e_ScreenName a_eScreen);
    /// Says what a button or toggle of the layout does. Only buttons bound before the screen is built are made, and
    /// "BTN_back", which leads to `backButtonPressed`.
    void bindButton(const std::string& a_strName, engine::MenuCallback a_callback, int a_iZ = ZOrder::kElement);
    /// A button that goes straight to the screen that its entry names.
    void bindNavigationButton(const std::string& a_strName, int a_iZ = ZOrder::kElement);
    /// A button that goes there by `leaveThrough`.
    void bindLeaveButton(const std::string& a_strName, int a_iZ = ZOrder::kAboveSiblings);

    /// `populateBaseScreen`, then the transition in.
    void buildScreen(const std::string& a_strLayout);
    /// Names the screen after its layout and makes its elements, which have no places until the transition in.
    void populateBaseScreen(const std::string& a_strLayout);
    /// Makes one entry's node. Override it for element types of the screen's own, and hand those to `keepElement`.
    virtual void addElement(engine::Dictionary* a_ptrEntry, engine::Node* a_ptrParent);
    void keepElement(const std::string& a_strName, engine::Node* a_ptrNode, engine::Node* a_ptrParent,
                     int a_iZ = ZOrder::kElement);
    /// Hangs a list by the middle of its top edge, with a scroll bar `a_fScrollbarOffset` beyond its right one.
    void addScrollingTable(engine::TableView* a_ptrTable, engine::Vec2 a_top, float a_fScrollbarOffset);
    /// Makes way for building the screen again.
    void removeAllElements();
    /// The layout's first entry of a type, such as a pager's "pageindex"; null when it has none.
    engine::Dictionary* entryOfType(std::string_view a_strType) const;
    const std::string& getLayoutName() const { return m_strLayout; }
    virtual void transitionInComplete() {}

    /// Slides the elements out and does `a_then` half a second later. Buttons and the back key are dead meanwhile.
    void transitionOutThen(std::function<void()> a_then);
    /// Slides out, then navigates as `changeScreenButtonCallback` does.
    void leaveThrough(engine::Node* a_ptrSender, engine::Object* a_ptrPayload = nullptr);
    bool isLeaving() const { return m_bLeaving; }

    /// Opens a yes-or-no popup over this screen, which either answer closes.
    void askToConfirm(const std::string& a_strTitle, const std::string& a_strQuestion, std::function<void()> a_onYes);

    virtual void backButtonPressed(engine::MenuItem* a_ptrSender) { changeScreenButtonCallback(a_ptrSender); }
    /// Turns the back key into a press of "BTN_back".
    void onKeyReleased(engine::Key a_eKey) override;
    /// Whether this is the back key, and the screen is on top with its help closed.
    bool isBackKeyForMe(engine::Key a_eKey) const;
    /// Does what a bound button does, after the short pause that follows the back key.
    void pressForBackKey(const std::string& a_strButton);

    /// The large help panel has opened or closed: "BTN_back" and "BTN_next" make way for it.
    virtual void setHelpHUDVisible(bool a_bOpen);
    /// Leaves the visibility of that button to the screen.
    void setManagesBackButton(bool a_bManages = true) { m_bManagesBackButton = a_bManages; }
    void setManagesNextButton(bool a_bManages = true) { m_bManagesNextButton = a_bManages; }
    /// Shows the current help key's help, with what `displayHelpBottomHUD` was last given.
    void redisplayHelp() { displayHelpBottomHUD(m_ptrHelpData, m_ptrScreensSeen); }
    /// Switches to other help and shows it, with `a_values` in place of its "%s" marks.
    void switchHelp(const std::string& a_strKey, const std::vector<std::string>& a_values = {});
    void removeHelpHUD();
    engine::Dictionary* getHelpEntry() const { return m_ptrHelpEntry; }
    MOXHelpHUDData* getHelpHUDData() const { return m_ptrHelpData; }
    const engine::Dictionary* getScreensSeen() const { return m_ptrScreensSeen; }

    /// A reward flight, of this screen or another, has landed.
    virtual void rewardAnimCompleted(const std::string& /*a_strKey*/) {}
    /// The player has bought the currency that a purchase, of this screen or another, was short of.
    virtual void completeCurrencyTransaction(CurrencyTransactionType /*a_eType*/) {}

    void showLoader(bool a_bShow) const;
    const HUDCallback& getHUDCallback() const { return m_hud; }

    /// What the screen asks of the bars; the layout's flags set it.
    struct Bars {
        bool currency = false;
        bool bottom = false;
        bool storeButton = true;
        bool settingsButton = true;
    } m_bars;

private:
    struct Binding {
        engine::MenuCallback callback;
        int z = ZOrder::kElement;
    };

    bool applyFlag(const std::string& a_strType);
    void addChildFromDict(engine::Dictionary* a_ptrEntry, std::vector<const engine::Dictionary*>& a_visited);
    void addBoundButton(engine::Dictionary* a_ptrEntry, engine::Node* a_ptrParent);
    void press(const std::string& a_strButton, engine::MenuItem* a_ptrSender);
    void requestBars(const Bars& a_bars) const;
    void reportMissing(std::string_view a_strName) const;

    HUDCallback m_hud;
    LoaderCallback m_loader;
    std::string m_strLayout;
    engine::Ref<engine::Dictionary> m_ptrEntries;
    /// What this screen and those that may open from it need, prefetched while it is open.
    std::shared_ptr<engine::AssetGroup> m_ptrTargetPictures = std::make_shared<engine::AssetGroup>();
    std::map<std::string, engine::Ref<engine::Node>, std::less<>> m_elements;
    std::map<std::string, Binding> m_buttons;
    std::map<std::string, int> m_rewardLandings;
    /// Lets callbacks that outlive the screen see that it has gone.
    std::shared_ptr<MOXBaseLayer*> m_ptrSelf = std::make_shared<MOXBaseLayer*>(this);

    std::string m_strHelpKey;
    engine::Ref<engine::Dictionary> m_ptrHelpEntry;
    engine::Ref<MOXHelpHUD> m_ptrHelpHUD;
    engine::Ref<MOXHelpHUDData> m_ptrHelpData;
    engine::Ref<const engine::Dictionary> m_ptrScreensSeen;
    bool m_bManagesBackButton = false;
    bool m_bManagesNextButton = false;
    bool m_bLeaving = false;
};

/// The body of a screen's `create`: a new, initialised screen, or null with "FAILED to create" and its name in the log.
template <class Screen, class... Args>
Screen* createScreen(const char* a_strClassName, Args&&... a_args) {
    Screen* screen = engine::makeInitialised<Screen>(std::forward<Args>(a_args)...);
    if (!screen) engine::log("FAILED to create %s", a_strClassName);
    return screen;
}
