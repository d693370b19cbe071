#include "team/captain/MOXCaptainNameLayer.h"

#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/support/TextUtils.h"
#include "services/analytics/KZEventLogger.h"
#include "team/captain/NameRules.h"

using namespace engine;

namespace {

constexpr const char* kOkayButton = "BTN_okay";
constexpr const char* kFirstRunOkayButton = "BTN_okay_first_run";
constexpr const char* kShade = "captain_name_layer_bg";

constexpr int kMaxNameLength = 14;
constexpr float kFontSize = 55;
// Fractions of the panel.
constexpr Size kBoxSize{0.85F, 0.2F};
constexpr float kFirstNameHeight = 0.52F;
constexpr float kLastNameHeight = 0.23F;
/// Between the keyboard and the panel that it would cover.
constexpr float kAboveKeyboard = 100;
constexpr float kRefreshDelay = 0.1F;

} // namespace

MOXCaptainNameLayer* MOXCaptainNameLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 CPlayerData* a_ptrCaptain) {
    return createScreen<MOXCaptainNameLayer>("MOXCaptainNameLayer", std::move(a_navigation), std::move(a_hud),
                                             a_ptrCaptain);
}

bool MOXCaptainNameLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_name");
    setScreenName(e_ScreenName::CaptainName);
    m_ptrCaptain = a_ptrCaptain;

    for (const char* button : {kOkayButton, kFirstRunOkayButton})
        bindButton(button, [this](MenuItem* a_ptrSender) { okayPressed(a_ptrSender); });
    buildScreen("captain_name_layer");
    blockTouchesToLowerLayers(true);
    nodeNamed(kShade)->setZOrder(INT_MIN);
    addAvatar();
    addField(m_first, "firstName", a_ptrCaptain->getFirstName(), kFirstNameHeight);
    addField(m_last, "lastName", a_ptrCaptain->getLastName(), kLastNameHeight);
    hideElements({kFirstRunOkayButton, kLogo});
    m_panelPlace = nodeNamed("PANEL_change_name")->position();
    listenInScene(EditBox::kKeyboardShown, [this](Object* a_ptrHeight) {
        if (const auto* height = cast<Float>(a_ptrHeight)) keyboardShown(height->value());
    });
    listenInScene(EditBox::kKeyboardHidden, [this](Object*) { keyboardHidden(); });
    return true;
}

void MOXCaptainNameLayer::keyboardShown(float a_fHeight) {
    m_fKeyboardHeight = a_fHeight;
    Node* panel = nodeNamed("PANEL_change_name");
    const float top = ScreenState::getInstance()->getVisibleOrigin().y + a_fHeight;
    const bool editing = EditBox::focused() && (EditBox::focused() == m_first.box || EditBox::focused() == m_last.box);
    if (editing && top > panel->position().y) panel->setY(top + kAboveKeyboard);
}

void MOXCaptainNameLayer::keyboardHidden() {
    nodeNamed("PANEL_change_name")->setPosition(m_panelPlace);
    m_fKeyboardHeight = 0;
}

void MOXCaptainNameLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    if (a_eState != FirstRunState::IntroShown) return;
    setManagesBackButton();
    hideElements({kBackButton, kShade});
    buttonNamed(kOkayButton)->setVisible(false);
    setElementVisible(kFirstRunOkayButton, true);
    showLogoInPlaceOfBars();
}

void MOXCaptainNameLayer::addField(Field& a_field, const char* a_strId, const std::string& a_strName, float a_fHeight) {
    a_field.name = a_strName;
    Node* panel = nodeNamed("PANEL_change_name");
    EditBox* box = EditBox::create(panel->size().scaled(kBoxSize.width, kBoxSize.height), "PANEL_Login_Pill.png",
                                   "Helvetica-Bold.otf", kFontSize);
    if (!box) return;
    box->setName(a_strId);
    box->setPosition(panel->size().at(0.5F, a_fHeight));
    box->setMaxLength(kMaxNameLength);
    box->setAllCapitals(true);
    box->setText(touppercc(a_strName));
    box->onChanged = [](const std::string& a_strText) { engine::log("updated text: %s", a_strText.c_str()); };
    box->onCommitted = [this, &a_field, a_strId](const std::string& a_strText) {
        a_field.name = a_strText;
        engine::log("%s: %s", a_strId, a_strText.c_str());
        timers().once("refreshNames", kRefreshDelay, [this] {
            for (const Field* field : {&m_first, &m_last})
                if (field->box) field->box->setText(touppercc(field->name));
        });
    };
    panel->addChild(box, ZOrder::kAboveSiblings);
    a_field.box = box;
}

void MOXCaptainNameLayer::okayPressed(MenuItem* a_ptrSender) {
    if (!isValidNameStr(m_first.name) || !isValidNameStr(m_last.name))
        return refuse("WARNING: Invalid name(s) entered by the user on MOXCaptainNameLayer.");
    for (Field* field : {&m_first, &m_last}) field->name = getStrCopyWithExtraSpacesRemoved(field->name);
    if (m_first.name.empty() || m_last.name.empty())
        return refuse("WARNING: The user entered string(s) of spaces as name(s) on MOXCaptainNameLayer.");

    m_ptrCaptain->setCaptainName(m_first.name, m_last.name);
    events().dispatch(EventName::kUserCaptainDataChanged);
    changeScreenButtonCallback(a_ptrSender);
}

void MOXCaptainNameLayer::refuse(const char* a_strWarning) {
    engine::log("%s", a_strWarning);
    if (getHelpHUD()) getHelpHUD()->expandHUD();
}

void MOXCaptainNameLayer::setHelpHUDVisible(bool a_bOpen) {
    MOXBaseLayer::setHelpHUDVisible(a_bOpen);
    setElementVisible(kOkayButton, !a_bOpen);
    if (a_bOpen) return;
    for (Field* field : {&m_first, &m_last}) {
        field->name = getStrCopyWithExtraSpacesRemoved(reformatNameToAcceptableState(field->name));
        if (field->box) field->box->setText(field->name);
    }
}
