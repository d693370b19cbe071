#include "team/captain/MOXAppearanceHomeLayer.h"

#include "data/goals/GoalIds.h"
#include "framework/support/GoalEvents.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/ShellCallbacks.h"
#include "team/captain/AppearanceRules.h"
#include "team/captain/ColorSwatches.h"

using namespace engine;

namespace {

constexpr ColorSwatches::Columns kSkinToneColumns{.length = 3, .firstX = 0.9F, .secondX = 0.78F, .step = 0.07F};

} // namespace

MOXAppearanceHomeLayer* MOXAppearanceHomeLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    auto* screen = makeInitialised<MOXAppearanceHomeLayer>(std::move(a_navigation), std::move(a_hud));
    if (!screen) engine::log("MOXAppearanceHomeLayer failed to init");
    return screen;
}

bool MOXAppearanceHomeLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_appearance");
    setScreenName(e_ScreenName::AppearanceHome);
    bindNavigationButton(kNextButton, ZOrder::kAboveSiblings);
    bindButton("BTN_randomise_appearance", [this] {
        if (!m_ptrAppearance) return;
        randomiseAppearance(*m_ptrCaptain, *m_ptrAppearance);
        appearanceChanged();
    });
    buildScreen("appearance_home_layer");
    hideElements({kNextButton, kLogo});
    setManagesNextButton();
    return true;
}

void MOXAppearanceHomeLayer::setUserCaptainData(CPlayerData* a_ptrCaptain) {
    m_ptrCaptain = a_ptrCaptain;
    for (FeatureType feature : kFeatures) {
        const int place = static_cast<int>(feature);
        FeatureTile& tile =
            m_tiles.emplace_back(*nodeNamed("PANEL_edit_avatar_02"), place, [this, feature] { openEditor(feature); });
        tile.button().setName(kFeatureNames[place]);
        tile.addTitle(getFeatureTitle(feature));
    }
    addAvatar();
    refresh();
}

void MOXAppearanceHomeLayer::setAppearanceData(MOXAppearanceData* a_ptrAppearance) {
    if (!a_ptrAppearance || !m_ptrCaptain) return;
    m_ptrAppearance = a_ptrAppearance;
    const auto onChosen = [this](const std::string& a_strSkin) {
        m_ptrCaptain->setSkinColor(a_strSkin);
        appearanceChanged();
        engine::log("skin swatch pressed");
    };
    m_ptrSkinTones = make<ColorSwatches>(a_ptrAppearance->getSkinTonesList(), kSkinToneColumns, onChosen);
    getContentNode()->addChild(m_ptrSkinTones, ZOrder::kElement);
    refresh();
}

void MOXAppearanceHomeLayer::show() {
    MOXBaseLayer::show();
    refresh();
}

void MOXAppearanceHomeLayer::modifyForFirstRunProcess(FirstRunState a_eState) {
    if (a_eState != FirstRunState::IntroShown) return;
    setManagesBackButton();
    setManagesNextButton(false);
    populateHelpData("appearance_home_layer_first_run");
    setElementVisible(kBackButton, false);
    setElementVisible(kNextButton, true);
    showLogoInPlaceOfBars();
}

void MOXAppearanceHomeLayer::onExit() {
    events().dispatch(EventName::kUserCaptainDataChanged);
}

void MOXAppearanceHomeLayer::updateFeatureItem(FeatureType a_eFeature) {
    FeatureTile& tile = m_tiles[static_cast<std::size_t>(a_eFeature)];
    tile.showOption(a_eFeature, getFeatureIndex(*m_ptrCaptain, a_eFeature));
    tile.setItemColor(getFeatureColor(*m_ptrCaptain, a_eFeature));
    tile.setSkinColor(m_ptrCaptain->getPlayerSkin());
}

void MOXAppearanceHomeLayer::refresh() {
    if (!m_ptrCaptain) return;
    for (FeatureType feature : kFeatures) updateFeatureItem(feature);
    if (m_ptrSkinTones) m_ptrSkinTones->select(m_ptrCaptain->getPlayerSkin());
}

void MOXAppearanceHomeLayer::openEditor(FeatureType a_eFeature) {
    Dictionary* choice = Dictionary::create();
    choice->setText(PayloadKey::kFeatureName, std::string(kFeatureNames[static_cast<std::size_t>(a_eFeature)]));
    choice->setText(PayloadKey::kFeatureColor, m_ptrCaptain->getPlayerSkin());
    reportDone(choice);
}

void MOXAppearanceHomeLayer::appearanceChanged() {
    refresh();
    dispatchGoalEvents(GoalId::kAppearanceChanged, EventName::kOwnerGoal);
}
