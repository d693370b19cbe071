#pragma once

#include <filesystem>

#include "app/DisplayProfile.h"
#include "engine/Engine.h"

/// Points the engine at the game's built resources and lays the screen out for a window of this size, as the game does.
inline void setUpGameDisplay(engine::Size a_window) {
    const DisplayProfile display = DisplayProfile::forFrame(a_window);
    engine::files().setResourceRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources");
    engine::files().setSearchPaths(display.searchPaths());
    engine::director().setFrameSize(a_window);
    engine::director().setDesignResolution(display.designSize(), display.fitPolicy());
    engine::director().setContentScale(display.contentScale());
}
