/*
 * Builds a speaker with a short hint from a screen's help entry, and opens and closes the large
 * panel with the full text. init chooses the speaker and gives up without one, then builds the
 * layout, which populateHelpHUD fills and leaves closed. Opening goes through
 * smallStaffImagePressed, whether from a tap or from expandHUD, and closing through
 * tapToHidePressed. Both use showPanels, which keeps m_bBlocking in step with the panels, and
 * moveCharacter. The speakers' pictures are also declared for prefetching, from the same helpers
 * that the drawing uses.
 */
#include "framework/hud/MOXHelpHUD.h"

#include "data/records/CTeamData.h"
#include "data/staff/MOXStaffData.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/screens/KZScreensManager.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/KZMenuItemSprite.h"
#include "shell/ShellGameData.h"
#include "team/avatar/MOXPlayerNode.h"
#include "team/avatar/MOXTeamOwnerAvatar.h"

using namespace engine;

namespace {

constexpr const char* kCharacter = "staff_small";
constexpr const char* kBackdrop = "staff_base";
constexpr const char* kSmallPanel = "PANEL_advice_small";
constexpr const char* kLargePanel = "PANEL_advice";
constexpr const char* kSmallText = "help_label";
constexpr const char* kLargeText = "help_text";
constexpr const char* kShade = "dark_overlay";
constexpr const char* kFooter = "PANEL_footer";
constexpr const char* kSpeaker = "screen_character";
constexpr const char* kBigWig = "big_wig";
constexpr const char* kBigWigImage = "IMAGE_staff_big_wig_help.png";

constexpr float kClosedScale = 0.85F;
constexpr float kOpenScale = 1 / kClosedScale;
constexpr float kPortraitScale = 0.7F;
/// Of their panels' widths.
constexpr float kSmallTextWidth = 0.6F;
constexpr float kLargeTextWidth = 0.9F;
constexpr float kMoveSeconds = 0.1F;
constexpr float kBackKeySeconds = 0.1F;
/// Above the bars and every popup.
constexpr float kOpenGlobalZ = 100;

// A speaker's name in a help entry must match a row here to be found in the staff records.
constexpr std::pair<std::string_view, StaffMemberTag> kStaffCharacters[] = {
    {"assistant", StaffMemberTag::Assistant},          {"agent", StaffMemberTag::Agent},
    {"coach_batting", StaffMemberTag::BattingCoach},   {"coach_bowling", StaffMemberTag::BowlingCoach},
    {"coach_fielding", StaffMemberTag::FieldingCoach},
};

const char* layoutFor(bool a_bFlipped) {
    return a_bFlipped ? "help_hud_flipped" : "help_hud";
}

// "agent" gives "LOGO_staff_agent.png".
std::string speakerLogo(const std::string& a_strSpeaker) {
    return engine::format("LOGO_staff_%s.png", a_strSpeaker.c_str());
}

/// The picture of who speaks, when he has one: the staff's from their records.
std::string speakerImage(const std::string& a_strSpeaker, const MOXHelpHUDData& a_data) {
    // Needs no record, so this speaker is available even when the data holds no staff.
    if (a_strSpeaker == kBigWig) return kBigWigImage;
    for (const auto& [name, role] : kStaffCharacters)
        if (name == a_strSpeaker && a_data.getStaffData())
            if (const MOXStaffModel* member = a_data.getStaffData()->getCurrentMember(role))
                return member->getHelpImage();
    // Empty for the owner and the captain, who get portraits in chooseCharacter, and for a staff
    // role that nobody fills.
    return {};
}

// Shared by picturesDrawn and chooseCharacter, so that the captain's declared pictures are the
// ones his portrait is made with.
bool isCaptainInHighResolution() {
    return ScreenState::getInstance()->getIsUsingHDAssets();
}

/// The speaker of each screen's help, as the game's data has him.
std::vector<std::string> drawnFromData(const std::string& a_strScreen) {
    // There may be no loaded game, or one without help data; the list is then empty.
    const ShellGameData* game = loadedGame();
    const Dictionary* help =
        game && game->help ? KZScreensManager::sharedManager()->getHelpDataDictionaryForScreen(a_strScreen) : nullptr;
    return help ? MOXHelpHUD::picturesDrawn(*help, *game->help) : std::vector<std::string>{};
}
// Constructed during static initialisation, so drawnFromData has to cope with being asked before a
// game is loaded.
const DeclaredPictures kDeclared{drawnFromData};

} // namespace

const char* MOXHelpHUD::layoutOf(const Dictionary& a_help) {
    return layoutFor(a_help.flag("screen_flipped"));
}

// Has to follow chooseCharacter: a speaker whose picture is chosen differently there must be
// declared differently here, or the wrong files are prefetched.
std::vector<std::string> MOXHelpHUD::picturesDrawn(const Dictionary& a_help, const MOXHelpHUDData& a_data) {
    const std::string speaker = a_help.text(kSpeaker);
    if (speaker.empty()) return {};
    std::vector<std::string> pictures{speakerLogo(speaker)};
    if (std::string image = speakerImage(speaker, a_data); !image.empty()) pictures.push_back(std::move(image));
    if (const CPlayerData* captain = speaker == "captain" ? a_data.getUserCaptainData() : nullptr)
        std::ranges::copy(MOXPlayerNode::picturesDrawn(*captain, true, isCaptainInHighResolution()),
                          std::back_inserter(pictures));
    return pictures;
}

/// Who speaks: a picture, or else a portrait drawn from a record.
struct MOXHelpHUD::Character {
    // Set for staff and the big wig, while the owner and the captain have a portrait instead. With
    // neither, init fails.
    std::string image;
    Node* portrait = nullptr;
    // Shows the backdrop behind the character, tinted with the team's cap colour when a team is
    // given. The assistant and the agent go without.
    bool isCoach = false;
    // Selects the "captain_large" marker instead of "staff_large" as the place to move to when the
    // panel opens.
    bool isCaptain = false;
};

MOXHelpHUD* MOXHelpHUD::create(VisibilityCallback a_onVisibility, const Dictionary* a_ptrHelp,
                               const MOXHelpHUDData* a_ptrData, bool a_bSeen, bool a_bFlipped, bool a_bScrollingScreen,
                               const CTeamData* a_ptrTeam) {
    return makeInitialised<MOXHelpHUD>(std::move(a_onVisibility), a_ptrHelp, a_ptrData, a_bSeen, a_bFlipped,
                                       a_bScrollingScreen, a_ptrTeam);
}

bool MOXHelpHUD::init(VisibilityCallback a_onVisibility, const Dictionary* a_ptrHelp, const MOXHelpHUDData* a_ptrData,
                      bool a_bSeen, bool a_bFlipped, bool a_bScrollingScreen, const CTeamData* a_ptrTeam) {
    // The help entry and the data are dereferenced from here on, so both are required; the team
    // and the callback may be missing.
    if (!a_ptrHelp || !a_ptrData || !MOXBaseLayer::init(nullptr, nullptr)) {
        engine::log("MOXHelpHUD failed to initialize");
        return false;
    }
    const std::string speaker = a_ptrHelp->text(kSpeaker);
    const Character character = chooseCharacter(speaker, *a_ptrData);
    // An unknown name, a vacant staff role or a missing owner or captain record ends here, before
    // anything is built.
    if (character.image.empty() && !character.portrait) {
        engine::log("MOXHelpHUD failed to find MOXStaffModel");
        return false;
    }
    // Stored before the panel can open by itself below, so the callback may be told true while
    // init is still running.
    m_onVisibility = std::move(a_onVisibility);
    m_bFlipped = a_bFlipped;

    bindButton(kSmallPanel, [this] { smallStaffImagePressed(true); });
    bindButton(kLargePanel, [this](MenuItem* a_ptrSender) { tapToHidePressed(a_ptrSender); });
    buildScreen(layoutFor(a_bFlipped));
    setImage("staff_LOGO", speakerLogo(speaker));
    setElementVisible(kFooter, a_bScrollingScreen);
    populateHelpHUD(*a_ptrHelp, character, a_ptrTeam);

    // "screen_help_always" opens the panel regardless of a_bSeen. "screen_help_first" opens it
    // while a_bSeen is false and leaves it closed afterwards. It comes last because opening needs
    // the positions and the button that populateHelpHUD sets.
    if (a_ptrHelp->flag("screen_help_always") || (a_ptrHelp->flag("screen_help_first") && !a_bSeen)) expandHUD();
    return true;
}

MOXHelpHUD::Character MOXHelpHUD::chooseCharacter(const std::string& a_strName, const MOXHelpHUDData& a_data) {
    Character character;
    character.image = speakerImage(a_strName, a_data);
    if (a_strName == "owner" && a_data.getTeamOwnerData())
        character.portrait = MOXTeamOwnerAvatar::create(a_data.getTeamOwnerData(), true);
    if (a_strName == "captain" && a_data.getUserCaptainData()) {
        character.portrait = MOXPlayerNode::create(a_data.getUserCaptainData(), true, isCaptainInHighResolution());
        character.isCaptain = true;
    }
    // A coach is a listed staff member other than the assistant and the agent. Names outside the
    // table, such as "owner", leave the flag false.
    for (const auto& [name, role] : kStaffCharacters)
        if (name == a_strName && a_data.getStaffData())
            character.isCoach = role != StaffMemberTag::Assistant && role != StaffMemberTag::Agent;
    return character;
}

void MOXHelpHUD::populateHelpHUD(const Dictionary& a_help, const Character& a_character, const CTeamData* a_ptrTeam) {
    // These four members come first, since the add methods and showPanels below read them.
    m_strNormalText = a_help.text("screen_help");
    m_bHasSmallPanel = !a_help.text("screen_label").empty();
    // An entry that says nothing about the shade or touches gets both.
    m_bDarkensScreen = a_help.flag("is_dark_overlay_needed", true);
    m_bTakesTouches = a_help.flag("is_touch_needed", true);

    // The shade goes just under the footer and the character just above it: with the footer at 5,
    // they are at 4 and 6. The open panel thus darkens the screen but not its speaker.
    const int footerZ = nodeNamed(kFooter)->zOrder();
    nodeNamed(kShade)->setZOrder(footerZ - 1);
    nodeNamed(kCharacter)->setZOrder(footerZ + 1);
    addStaffButton(a_character, a_ptrTeam);
    addSmallPanel();
    addLargePanelButton();
    updateHelpHUD(&a_help);

    if (a_character.isCaptain) engine::log("CHANGE HELP HUD POSITION");
    // The two ends of moveCharacter's path. The large position comes from a marker node in the
    // layout, the small one from where the layout puts the character.
    m_largePosition = nodeNamed(a_character.isCaptain ? "captain_large" : "staff_large")->position();
    m_smallPosition = nodeNamed(kCharacter)->position();
    // The start matches the closed state without an animation. Multiplying keeps the sign of the
    // layout's own scale, so a mirrored character stays mirrored.
    for (Node* part : {nodeNamed(kCharacter), nodeNamed(kBackdrop)})
        part->setScale(part->scaleX() * kClosedScale, part->scaleY() * kClosedScale);

    setTouchEnabled(m_bTakesTouches);
    // Sets the closed state directly, without the sound, the movement or the visibility callback
    // of tapToHidePressed.
    showPanels(false);
}

void MOXHelpHUD::addSmallPanel() {
    // The wrapping width follows the panel: a panel 500 wide leaves 300 for the hint.
    setTextBox(kSmallText, {sizeOf(kSmallPanel).width * kSmallTextWidth, 0});
    // Without a help text there is nothing to open, so the hint is shown but can't be pressed.
    setButtonEnabled(kSmallPanel, m_bTakesTouches && !m_strNormalText.empty());
}

void MOXHelpHUD::addLargePanelButton() {
    setTextBox(kLargeText, {sizeOf(kLargePanel).width * kLargeTextWidth, 0}, HAlign::Centre, VAlign::Top);
    setButtonEnabled(kLargePanel, m_bTakesTouches);
}

void MOXHelpHUD::addStaffButton(const Character& a_character, const CTeamData* a_ptrTeam) {
    engine::log("addStaffButton");
    setElementVisible(kBackdrop, a_character.isCoach);
    if (a_character.isCoach && a_ptrTeam) setTint(kBackdrop, a_ptrTeam->getCap());

    const MenuCallback open = [this] { smallStaffImagePressed(true); };
    // A portrait is a ready node and is wrapped as it is, then reduced; an image is loaded by its
    // file name.
    if (a_character.portrait) {
        m_ptrStaffButton = KZMenuItemSprite::create(open, a_character.portrait);
        m_ptrStaffButton->setScale(kPortraitScale);
    } else {
        m_ptrStaffButton = KZMenuItemSprite::create(open, a_character.image);
    }
    // Without a button the character node stays empty. showPanels checks for this too.
    if (!m_ptrStaffButton) return;

    // Measured after the scaling, because this becomes the character node's size and the button is
    // centred in it. A portrait button of 200 by 300 at 0.7 gives 140 by 210, with its centre at
    // 70, 105.
    const Size size = m_ptrStaffButton->boundingBox().size;
    m_ptrStaffButton->setPosition(size.centre());
    Menu* menu = Menu::create({m_ptrStaffButton});
    menu->setName("help_character");
    // The menu is switched off for good when there is no help text, while showPanels switches the
    // item inside it on and off as the panel opens and closes.
    menu->setEnabled(!m_strNormalText.empty());
    nodeNamed(kCharacter)->setSize(size);
    nodeNamed(kCharacter)->addChild(menu);
}

void MOXHelpHUD::updateHelpHUD(const Dictionary* a_ptrHelp) {
    if (!a_ptrHelp) return;
    setText(kSmallText, a_ptrHelp->text("screen_label"));
    setText(kLargeText, a_ptrHelp->text("screen_help"));
}

void MOXHelpHUD::fillHelpMessage(const std::vector<std::string>& a_values) {
    // Works on the text now in the label, so marks that are left over can be filled by a later
    // call: "Beat %s by %s" with one value keeps its second mark.
    setText(kLargeText, fillPlaceholders(labelNamed(kLargeText)->text(), a_values));
}

void MOXHelpHUD::setExtendedHelpMessage(const std::string& a_strText) {
    setText(kLargeText, a_strText);
    // Tells tapToHidePressed to put m_strNormalText back on closing. If the panel is already open,
    // the text changes in place and the callback hears true once more.
    m_bShowsOneOffText = true;
    expandHUD();
}

void MOXHelpHUD::onTouchEnded(const Touch& /*a_touch*/) {
    tapToHidePressed(nullptr);
}

void MOXHelpHUD::onKeyReleased(Key a_eKey) {
    // The close waits 0.1 seconds, so the panel still counts as blocking while this key release is
    // being handled. tapToHidePressed checks m_bBlocking again, so a tap in between doesn't close
    // it twice.
    if (a_eKey == Key::Back && m_bBlocking && isShown())
        timers().once("close", kBackKeySeconds, [this] { tapToHidePressed(nullptr); });
}

void MOXHelpHUD::smallStaffImagePressed(bool a_bWithSound) {
    // Lifted on opening and put back by tapToHidePressed, so the closed character is drawn in its
    // normal place in the tree.
    setGlobalZOrderRecursive(this, kOpenGlobalZ);
    if (a_bWithSound) KZSoundManager::sharedManager()->playSoundEffect(kButtonSound);
    showPanels(true);
    moveCharacter(kOpenScale, m_largePosition);
    if (m_onVisibility) m_onVisibility(true);
}

void MOXHelpHUD::tapToHidePressed(const Node* a_ptrSender) {
    // Touches reach this while the panel is closed as well; they must not play the sound or call
    // the callback.
    if (!m_bBlocking) return;
    // A null sender means a touch on the layer or the Back key. The sound is then played here on
    // behalf of the large panel's button.
    if (!a_ptrSender) KZScreensManager::sharedManager()->playSoundEffect(buttonNamed(kLargePanel));
    resetGlobalZorderToZero(this);
    showPanels(false);
    moveCharacter(kClosedScale, m_smallPosition);
    // The exchange clears the flag, so an ordinary help text is left alone at the next closing.
    if (std::exchange(m_bShowsOneOffText, false)) setText(kLargeText, m_strNormalText);
    if (m_onVisibility) m_onVisibility(false);
}

void MOXHelpHUD::showPanels(bool a_bOpen) {
    // The character can be pressed only while closed and with a hint to show. An entry without
    // "screen_label" is opened by expandHUD instead.
    const bool canBeOpened = !a_bOpen && m_bHasSmallPanel;
    setElementVisible(kSmallPanel, canBeOpened);
    setElementVisible(kLargePanel, a_bOpen);
    setElementVisible(kShade, a_bOpen && m_bDarkensScreen);
    if (m_ptrStaffButton) m_ptrStaffButton->setEnabled(canBeOpened && m_bTakesTouches);
    blockTouchesToLowerLayers(a_bOpen);
    m_bBlocking = a_bOpen;
}

void MOXHelpHUD::moveCharacter(float a_fScale, Vec2 a_position) {
    for (Node* part : {nodeNamed(kCharacter), nodeNamed(kBackdrop)}) {
        // A quick open and close would otherwise leave two movements pulling at the same node.
        part->stopAllActions();
        // The scale is absolute, so a flipped HUD needs a negative x here or the character would
        // turn round: opened, it goes to about -1.18 by 1.18.
        part->run(act::together({act::scaleTo(kMoveSeconds, m_bFlipped ? -a_fScale : a_fScale, a_fScale),
                                 act::moveTo(kMoveSeconds, a_position)}));
    }
}

// Each level adds its local z to its parent's global z: from 100, a child at 2 gets 102 and its
// own child at 1 gets 103. A negative z counts as 0, so no descendant falls below the node that
// was lifted.
void setGlobalZOrderRecursive(Node* a_ptrNode, float a_fZ) {
    a_ptrNode->setGlobalZ(a_fZ);
    for (const auto& child : a_ptrNode->children())
        setGlobalZOrderRecursive(child, a_fZ + static_cast<float>(std::max(child->zOrder(), 0)));
}

void resetGlobalZorderToZero(Node* a_ptrNode) {
    a_ptrNode->setGlobalZ(0);
    for (const auto& child : a_ptrNode->children()) resetGlobalZorderToZero(child);
}
