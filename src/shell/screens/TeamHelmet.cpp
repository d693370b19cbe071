/*
 * Builds a table row's helmet from two sprites, the base tinted with the team's cap colour and the
 * outline laid over its centre.
 */
#include "shell/screens/TeamHelmet.h"

#include "data/records/CTeamData.h"
#include "framework/support/Labels.h"

using namespace engine;

Sprite* createTeamHelmet(const CTeamData& a_team) {
    constexpr float kRowScale = 0.4F;
    Sprite* helmet = Sprite::create("ICON_team1_base_clr.png");
    Sprite* outline = Sprite::create("ICON_team1_outline.png");
    if (!helmet || !outline) return nullptr;
    helmet->setName("team_helmet");
    helmet->setColor(convertToColorFromHEX(a_team.getCap()));
    helmet->setScale(kRowScale);
    outline->setPosition(helmet->size().centre());
    // As a child, the outline moves and scales with the helmet.
    helmet->addChild(outline);
    return helmet;
}
