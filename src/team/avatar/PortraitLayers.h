#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// One picture of a layered portrait.
struct PortraitLayer {
    /// What the log calls it when its picture is missing.
    const char* part;
    std::string image;
    /// Six hexadecimal digits; empty leaves the picture as it is.
    std::string tint = {};
    /// Where its centre goes, as a fraction of the portrait's height.
    float height = 0.5f;
    const char* name = "";
};

/// The height of the layers that draw the body: lower for the extended pictures, which are taller.
constexpr float portraitBodyHeight(bool a_bExtended) {
    return a_bExtended ? 0.33f : 0.5f;
}

/// Adds the layers back to front, from z order `a_iFirstZ` up. One whose picture is missing is logged and skipped.
void addPortraitLayers(engine::Sprite& a_portrait, const std::vector<PortraitLayer>& a_layers, int a_iFirstZ,
                       const std::string& a_strFolder, const char* a_strCaller);

void flipPortraitLayers(engine::Sprite& a_portrait, bool a_bFlipped);
