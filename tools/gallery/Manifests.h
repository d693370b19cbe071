#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"

class Driver;

/// The command that makes the manifests again from the tour.
inline constexpr const char* kRecordManifests = "build/gallery --record assets/data/manifests.json";

/// What the screens of one tour load, and which screen follows which. A screen is the top one that the driver sees
/// after the frame: "start" before the first, and "match_loader" while the match's loader shows. What a screen declares
/// that it draws from the game's data is left to its declarations.
class ManifestRecorder {
public:
    explicit ManifestRecorder(const Driver& driver);
    ~ManifestRecorder();
    ManifestRecorder(const ManifestRecorder&) = delete;
    ManifestRecorder& operator=(const ManifestRecorder&) = delete;

    /// Takes what the last frame loaded.
    void afterFrame();
    /// What a screen loaded and the manifests lack, and screens that opened from it which they do not name, each as
    /// one fault that says how to make them again.
    std::vector<std::string> takeFaults(const std::map<std::string, engine::Manifest>& manifests);
    const std::map<std::string, engine::Manifest>& recorded() const { return recorded_; }

private:
    std::string screenNow() const;
    void add(const std::string& screen, engine::AssetKind kind, const std::string& name);

    const Driver& driver_;
    std::string screen_ = "start";
    std::map<std::string, engine::Manifest> recorded_;
    std::map<std::string, std::set<std::pair<engine::AssetKind, std::string>>> seen_;
    std::map<std::string, std::set<std::string>> nextSeen_;
    /// Of what was recorded, what has been checked.
    std::set<std::string> faults_;
};

/// The manifests of several tours as one: every screen's assets and followers, each once, in order.
std::map<std::string, engine::Manifest> merged(const std::vector<std::map<std::string, engine::Manifest>>& parts);
