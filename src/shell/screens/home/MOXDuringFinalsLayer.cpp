/*
 * Fills two cards with the pairings of the knock-outs, in a mode fixed when the layer is created.
 * In the semi-finals both cards are used, one for each match. Otherwise a single card is featured
 * in the middle: the relegation match if the model names both its teams, and the final if not.
 * updatePresentationModel does all of this, setting the titles and panels for the mode first and
 * then adjusting them to the match.
 */
#include "shell/screens/home/MOXDuringFinalsLayer.h"

#include "framework/screens/KZLayoutManager.h"

using namespace engine;

namespace {

/// The first card also serves for the final, and the second for the relegation match.
const std::string kFirstCard = "semi1";
const std::string kSecondCard = "semi2";
constexpr Size kNameBox{480, 92};

} // namespace

MOXDuringFinalsLayer* MOXDuringFinalsLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   bool a_bSemiFinals) {
    return makeInitialised<MOXDuringFinalsLayer>(std::move(a_navigation), std::move(a_hud), a_bSemiFinals);
}

bool MOXDuringFinalsLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, bool a_bSemiFinals) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) {
        engine::log("MOXDuringFinalsLayer failed in init");
        return false;
    }
    // The mode is stored once here, and each later update reads it to choose between the
    // semi-finals and the last match.
    m_bSemiFinals = a_bSemiFinals;
    buildScreen("during_finals_layer");
    blockTouchesToLowerLayers(false);
    return true;
}

void MOXDuringFinalsLayer::initKOScreenPanelVisibility() {
    for (const char* name : {"TITLE_semi_01", "TITLE_semi_02"}) setElementVisible(name, m_bSemiFinals);
    for (const char* name : {"TITLE_final", "TITLE_relegation"}) setElementVisible(name, !m_bSemiFinals);
    // The second card's lower part is shown again below for a relegation match alone; for the
    // final it stays hidden.
    if (!m_bSemiFinals) setElementVisible("PANEL_semi2_part2", false);
}

void MOXDuringFinalsLayer::updatePresentationModel(const MOXSeasonHomePresentationModel& a_model) {
    initKOScreenPanelVisibility();
    // Both names are needed: with either one empty the layer falls back to the final.
    const bool relegation =
        !m_bSemiFinals && !a_model.getTeam1Relegation().empty() && !a_model.getTeam2Relegation().empty();
    // In the finals exactly one of the two stakes elements is visible; in the semi-finals neither
    // is.
    setElementVisible("final_stakes", !m_bSemiFinals && !relegation);
    setElementVisible("relegation_stakes", relegation);

    if (m_bSemiFinals) {
        showPairing(kFirstCard, {a_model.getTeam1SemiFinal1(), a_model.getTeam2SemiFinal1(),
                                 a_model.getTeam1SemiFinal1Color(), a_model.getTeam2SemiFinal1Color()});
        showPairing(kSecondCard, {a_model.getTeam1SemiFinal2(), a_model.getTeam2SemiFinal2(),
                                  a_model.getTeam1SemiFinal2Color(), a_model.getTeam2SemiFinal2Color()});
        // Both semi-final cards stay where the layout put them, as featureCard is used just for a
        // single match.
        return;
    }
    // The final's names are filled in even when a relegation match then hides this card.
    showPairing(kFirstCard, {a_model.getTeam1Final(), a_model.getTeam2Final(), a_model.getTeam1FinalColor(),
                             a_model.getTeam2FinalColor()});
    if (relegation) {
        // The player's team plays the relegation match, so its card takes the final's place.
        showPairing(kSecondCard, {a_model.getTeam1Relegation(), a_model.getTeam2Relegation(),
                                  a_model.getTeam1RelegationColor(), a_model.getTeam2RelegationColor()});
        hideElements({"PANEL_semi1", "PANEL_semi1_part2"});
        showElements({"PANEL_semi2_part2"});
        featureCard(kSecondCard);
    } else {
        // The title and panel of the second card go, and its lower part was already hidden by
        // initKOScreenPanelVisibility.
        hideElements({"TITLE_relegation", "PANEL_semi2"});
        featureCard(kFirstCard);
    }
}

void MOXDuringFinalsLayer::showPairing(const std::string& a_strCard,
                                       const MOXSeasonHomePresentationModel::Pairing& a_pairing) {
    const auto showTeam = [this](const std::string& a_strSide, const std::string& a_strName,
                                 const std::string& a_strColour) {
        // A card and team number make the prefix, so the first team of the second card uses
        // "semi2_team1_name" and "semi2_team1_clr".
        setTextBox(a_strSide + "_name", kNameBox);
        setText(a_strSide + "_name", a_strName);
        setTint(a_strSide + "_clr", a_strColour);
    };
    showTeam(a_strCard + "_team1", a_pairing.name1, a_pairing.colour1);
    showTeam(a_strCard + "_team2", a_pairing.name2, a_pairing.colour2);
}

void MOXDuringFinalsLayer::featureCard(const std::string& a_strCard) {
    // A card is made of two nodes that are placed separately. For "semi2" these are PANEL_semi2 at
    // 0.61 of the height and PANEL_semi2_part2 at 0.51, both centred across the screen.
    for (auto [part, height] : {std::pair{"", 0.61F}, {"_part2", 0.51F}}) {
        Node* panel = nodeNamed("PANEL_" + a_strCard + part);
        // An action still running on the panel could move it away again from the position set
        // next.
        panel->stopAllActions();
        panel->setPosition(KZLayoutManager::getInstance()->getPosition(0.5F, height));
    }
}

void MOXDuringFinalsLayer::setDivisionLogo(const std::string& a_strImage) {
    if (a_strImage.empty()) return;
    for (const char* badge : {"Division_Num_semi1", "Division_Num_semi2"}) setImage(badge, a_strImage);
}
