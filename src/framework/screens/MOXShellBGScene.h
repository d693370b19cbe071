#pragma once

#include "engine/Engine.h"
#include "framework/ScreenName.h"

/// The animated background of the shell's screens, with the overlay stack on top.
class MOXShellBGScene : public engine::Layer {
public:
    /// This layer's name in its scene.
    static constexpr const char* kName = "shellBgSceneLayer";

    /// A scene whose background suits its first screen. It takes the shell's overlay stack from the previous scene.
    static engine::Node* createScene(e_ScreenName a_eFirstScreen);

    void enableRecruitmentSpineAnimation(bool a_bRecruiting);

private:
    engine::Node* addBackground(const std::string& a_strSkeleton, const std::string& a_strAtlas);

    engine::Ref<engine::Node> m_ptrNormal;
    engine::Ref<engine::Node> m_ptrNegotiations;
};
