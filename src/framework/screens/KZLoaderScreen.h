#pragma once

#include "engine/Engine.h"

/// Dims the screen, spins, and swallows every touch while the game waits for something.
class KZLoaderScreen : public engine::Layer {
public:
    KZLoaderScreen();
    static KZLoaderScreen* create();
};

/// Dims everything behind a layer.
void addLayerColorWithOpacity(engine::Node* a_ptrLayer);
