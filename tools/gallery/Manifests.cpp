/*
 * Records, frame by frame, which assets each screen uses and which screens follow it, and compares
 * that record with the kept manifests. Recording is one switch on the shared `assets()`, on while
 * a recorder lives, so the end of one recorder would also stop another. `afterFrame` works out the
 * screen on top, notes a change of screen and books the uses to it. `takeFaults` checks what has
 * gathered so far, and `merged` joins the records of several tours.
 */
#include "gallery/Manifests.h"

#include <algorithm>

#include "playtest/Driver.h"

using namespace engine;

ManifestRecorder::ManifestRecorder(const Driver& driver) : driver_(driver) {
    assets().setRecording(true);
}

ManifestRecorder::~ManifestRecorder() {
    assets().setRecording(false);
}

std::string ManifestRecorder::screenNow() const {
    const std::string top = driver_.topScreen();
    if (top.empty()) return "start";
    if (top == "match" && director().scene()) {
        // The loader may hang from the scene itself or from one of its children, so both are
        // asked.
        const Node& scene = *director().scene();
        if (scene.child("match_loader") ||
            std::ranges::any_of(scene.children(), [](const auto& layer) { return layer->child("match_loader"); }))
            return "match_loader";
    }
    return top;
}

void ManifestRecorder::add(const std::string& screen, AssetKind kind, const std::string& name) {
    // The set tells whether the asset is new to this screen, and the vector keeps the order of
    // first use.
    if (seen_[screen].emplace(kind, name).second) recorded_[screen].assets.emplace_back(kind, name);
}

void ManifestRecorder::afterFrame() {
    const std::string screen = screenNow();
    // A change is noted once for each pair: the screens a, b, a, b leave a with the one follower
    // b, and b with the one follower a.
    if (screen != screen_ && nextSeen_[screen_].insert(screen).second) recorded_[screen_].next.push_back(screen);
    screen_ = screen;
    recorded_.try_emplace(screen);
    // Taken after the change of screen is noted, so what loads in the frame that opens a screen
    // counts for the new screen.
    const auto uses = assets().takeUses();
    if (uses.empty()) return;
    // What the screen declares that it draws from the game's data, its declarations prefetch, as the data stands: its
    // manifest, the same for every career, holds the rest.
    const auto declared = Assets::declared(screen);
    for (const auto& [kind, name] : uses)
        if (std::ranges::find(declared, std::pair{kind, name}) == declared.end()) add(screen, kind, name);
}

std::vector<std::string> ManifestRecorder::takeFaults(const std::map<std::string, Manifest>& manifests) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& text) {
        // `faults_` outlives the call, so a later call gives only the faults that no earlier one
        // gave.
        if (faults_.insert(text).second)
            faults.push_back(text + ", which its manifest lacks: run " + std::string(kRecordManifests));
    };
    for (const auto& [screen, manifest] : recorded_) {
        const auto found = manifests.find(screen);
        const Manifest none;
        const Manifest& kept = found == manifests.end() ? none : found->second;
        for (const auto& asset : manifest.assets)
            if (std::ranges::find(kept.assets, asset) == kept.assets.end())
                fault(format("%s loads %s:%s", screen.c_str(), kindName(asset.first), asset.second.c_str()));
        for (const std::string& next : manifest.next)
            if (std::ranges::find(kept.next, next) == kept.next.end())
                fault(format("%s leads to %s", screen.c_str(), next.c_str()));
    }
    return faults;
}

std::map<std::string, Manifest> merged(const std::vector<std::map<std::string, Manifest>>& parts) {
    std::map<std::string, Manifest> whole;
    for (const auto& part : parts)
        for (const auto& [screen, manifest] : part) {
            Manifest& into = whole[screen];
            for (const auto& asset : manifest.assets)
                if (std::ranges::find(into.assets, asset) == into.assets.end()) into.assets.push_back(asset);
            for (const std::string& next : manifest.next)
                if (std::ranges::find(into.next, next) == into.next.end()) into.next.push_back(next);
        }
    // Sorted, so that the result does not depend on the order of the tours or of what they met.
    for (auto& [screen, manifest] : whole) {
        std::ranges::sort(manifest.assets);
        std::ranges::sort(manifest.next);
    }
    return whole;
}
