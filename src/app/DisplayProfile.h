#pragma once

#include "engine/Engine.h"

/// How the game fits a device's screen: which of the two picture sizes it reads, and the area that it lays out in.
struct DisplayProfile {
    static DisplayProfile forFrame(engine::Size a_pixels);

    float contentScale() const;
    engine::Size designSize() const;
    engine::FitPolicy fitPolicy() const;
    std::vector<std::string> searchPaths() const;

    bool highResolution = false;
    /// At least twice as high as wide.
    bool tall = false;
};
