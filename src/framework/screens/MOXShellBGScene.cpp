/*
 * Makes the scene behind the shell's screens: two looping skeleton backgrounds, at most one of
 * them visible, with the overlay stack added after them so that it is drawn in front.
 */
#include "framework/screens/MOXShellBGScene.h"

#include "framework/screens/UIOverlaysManager.h"
#include "framework/widgets/MOXSkeletonAnimation.h"
#include "shell/KZShellController.h"

using namespace engine;

Node* MOXShellBGScene::createScene(e_ScreenName a_eFirstScreen) {
    auto* layer = make<MOXShellBGScene>();
    layer->setName(kName);
    layer->m_ptrNormal = layer->addBackground("ShellBackground.json", "ShellBackground.atlas");
    layer->m_ptrNegotiations = layer->addBackground("bg_negotiations.json", "bg_negotiations.atlas");
    layer->enableRecruitmentSpineAnimation(a_eFirstScreen == e_ScreenName::RecruitHome);
    layer->addChild(KZShellController::getInstance()->getUIOverlaysManager());

    // The background layer is a child of a plain layer, so it can be found in the scene by
    // `kName`.
    Node* scene = Layer::create();
    scene->addChild(layer);
    return scene;
}

void MOXShellBGScene::enableRecruitmentSpineAnimation(bool a_bRecruiting) {
    // Either pointer is null if its skeleton could not be created; the scene then goes without
    // that picture.
    if (m_ptrNormal) m_ptrNormal->setVisible(!a_bRecruiting);
    if (m_ptrNegotiations) m_ptrNegotiations->setVisible(a_bRecruiting);
}

Node* MOXShellBGScene::addBackground(const std::string& a_strSkeleton, const std::string& a_strAtlas) {
    auto* background = MOXSkeletonAnimation::create(a_strSkeleton, a_strAtlas);
    if (!background) return nullptr;
    background->setPosition(director().visibleCentre());
    background->setAnimation(0, "animation", true);
    addChild(background);
    return background;
}
