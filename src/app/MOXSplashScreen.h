#pragma once

#include "engine/Engine.h"

/// The picture that shows for two seconds before the game loads.
class MOXSplashScreen : public engine::Layer {
public:
    static constexpr const char* kPicture = "SplashImage.png";

    MOXSplashScreen();
    static engine::Node* createScene();
};
