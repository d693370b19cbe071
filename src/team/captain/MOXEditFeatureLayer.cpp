/*
 * Builds one page of the avatar editor, with a tile for each option of a feature and, where the
 * feature has its own colour, a set of swatches. init prepares an empty page, and
 * setFeatureAndColorOptionsData then fills it. A press on a tile or a swatch writes to the captain
 * first and then calls refresh, which brings every tile back in line with him. The captain is thus
 * the only record of what is chosen, and the page keeps no selection of its own.
 */
#include "team/captain/MOXEditFeatureLayer.h"

#include "data/appearance/MOXAppearanceDataController.h"
#include "data/goals/GoalIds.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/GoalEvents.h"
#include "shell/ShellGameData.h"
#include "team/captain/AppearanceRules.h"
#include "team/captain/ColorSwatches.h"

using namespace engine;

namespace {

constexpr ColorSwatches::Columns kHairColorColumns{.length = 4, .firstX = 0.75F, .secondX = 0.25F, .step = 0.065F};
constexpr const char* kDefaultTileColor = "ffb366";

/// The editor's pages, in the screen that holds them, show every option of the game's appearance data at once.
std::vector<std::string> drawnFromData() {
    const ShellGameData* game = loadedGame();
    const MOXAppearanceData* appearance = game && game->appearance ? game->appearance->getAppearanceData() : nullptr;
    return appearance ? MOXEditFeatureLayer::picturesDrawn(*appearance) : std::vector<std::string>{};
}
// Takes the function and not its result, since no game is loaded yet when this object is built.
const DeclaredPictures kDeclared{"appearance_pagination_layer", drawnFromData};

} // namespace

std::vector<std::string> MOXEditFeatureLayer::picturesDrawn(const MOXAppearanceData& a_appearance) {
    std::vector<std::string> pictures;
    for (FeatureType feature : kFeatures) {
        // Covers every feature, not just one page's, and gives up to two pictures for each option.
        for (const auto& option : getFeatureOptions(a_appearance, feature)) {
            const int index = getOptionIndex(*option);
            for (std::string picture :
                 {getAssetImageForFeature(index, feature), getRenderImageForFeature(index, feature)})
                if (!picture.empty()) pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

MOXEditFeatureLayer* MOXEditFeatureLayer::create(ChoiceCallback a_onChoice, CPlayerData* a_ptrCaptain,
                                                 FeatureType a_eFeature) {
    auto* page = makeInitialised<MOXEditFeatureLayer>(std::move(a_onChoice), a_ptrCaptain, a_eFeature);
    if (!page) engine::log("MOXEditFeatureLayer failed in init");
    return page;
}

bool MOXEditFeatureLayer::init(ChoiceCallback a_onChoice, CPlayerData* a_ptrCaptain, FeatureType a_eFeature) {
    // a_onChoice is not checked here, but each press on a tile calls it, and an empty
    // std::function throws when called.
    if (!a_ptrCaptain || !MOXBaseLayer::init({}, {})) return false;
    m_onChoice = std::move(a_onChoice);
    m_ptrCaptain = a_ptrCaptain;
    m_eFeature = a_eFeature;
    buildScreen("edit_feature_layer");
    setText("edit_feature_panel_label", getFeatureTitle(a_eFeature));
    return true;
}

void MOXEditFeatureLayer::setFeatureAndColorOptionsData(const AppearanceList& a_options,
                                                        const AppearanceList& a_colours) {
    // Tiles are added to those already there, so a second call would lengthen the page, not
    // replace it.
    for (const auto& option : a_options) addOption(getOptionIndex(*option));
    if (hasOwnColor(m_eFeature)) addSwatches(a_colours);
    // Comes after the tiles are made, because it colours only those that exist. The default stands
    // until the page is given another skin colour.
    coloriseFeaturePanels(kDefaultTileColor);
    refresh();
}

void MOXEditFeatureLayer::coloriseFeaturePanels(const std::string& a_strColor) {
    for (FeatureTile& tile : m_tiles) tile.setSkinColor(a_strColor);
}

void MOXEditFeatureLayer::addOption(int a_iIndex) {
    // Holds the option's index and not the tile, because m_tiles may move its elements as it
    // grows. The captain is changed before the callback runs, so the receiver already finds the
    // new choice on him.
    const auto choose = [this, a_iIndex] {
        setFeatureIndex(*m_ptrCaptain, m_eFeature, a_iIndex);
        refresh();
        m_onChoice(m_eFeature);
    };
    // The size before the insertion is the new tile's place on the page, starting at 0. The
    // reference is valid only until the next tile is added.
    FeatureTile& tile =
        m_tiles.emplace_back(*nodeNamed("PANEL_edit_avatar_02"), static_cast<int>(m_tiles.size()), choose);
    tile.showOption(m_eFeature, a_iIndex);
    tile.button().setName(getAssetImageForFeature(a_iIndex, m_eFeature));
    // refresh compares this tag with the captain's index. It is the option's own index, which need
    // not equal the tile's place.
    tile.button().setTag(a_iIndex);
}

void MOXEditFeatureLayer::addSwatches(const AppearanceList& a_colours) {
    // A colour choice reports to the appearance goal itself and doesn't go through m_onChoice.
    auto* swatches = make<ColorSwatches>(a_colours, kHairColorColumns, [this](const std::string& a_strColor) {
        setFeatureColor(*m_ptrCaptain, m_eFeature, a_strColor);
        refresh();
        dispatchGoalEvents(GoalId::kAppearanceChanged, EventName::kOwnerGoal);
    });
    swatches->select(getFeatureColor(*m_ptrCaptain, m_eFeature));
    getContentNode()->addChild(swatches, ZOrder::kElement);
}

void MOXEditFeatureLayer::refresh() {
    for (FeatureTile& tile : m_tiles) {
        // Disables the tile that is already chosen and enables the rest: with the captain at index
        // 3, only a tile tagged 3 can't be pressed.
        tile.button().setEnabled(tile.button().tag() != getFeatureIndex(*m_ptrCaptain, m_eFeature));
        tile.setItemColor(getFeatureColor(*m_ptrCaptain, m_eFeature));
    }
}
