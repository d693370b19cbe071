#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gallery/Manifests.h"
#include "gallery/Sitting.h"
#include "gallery/Walk.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Drawn by the captain's appearance, the first screen of a new game after the start's own.
constexpr const char* kPicture = "appearance_home_layer_heading.png";

std::map<std::string, Manifest> keptManifests() {
    std::ifstream file(buildFolder() / "resources" / "json" / "manifests.json");
    std::stringstream text;
    text << file.rdbuf();
    return manifestsFrom(text.str()).value_or(std::map<std::string, Manifest>());
}

/// What the tour finds on its way to the first appearance screen, when the game prefetches by `manifests` and the
/// tour checks against them. Walked in a process of its own, as the gallery walks each leg.
std::vector<std::string> faultsOnTheWayToTheFirstAppearance(const std::map<std::string, Manifest>& manifests) {
    const TemporaryFolder folder;
    const fs::path report = folder.path() / "faults";
    const bool walked = inProcessesOfTheirOwn({[&] {
        assets().setManifests(manifests);
        Sitting sitting(folder.path() / "saves", "", {540, 960});
        const Walk walked = walk(
            sitting, tour().front(), [](const Stop& stop) { return stop.name == "first_appearance"; }, "", &manifests);
        std::ofstream out(report);
        for (const std::string& fault : walked.faults) out << fault << "\n";
        return static_cast<bool>(out);
    }});
    EXPECT_TRUE(walked) << "the walk itself failed";
    std::vector<std::string> faults;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) faults.push_back(line);
    return faults;
}

} // namespace

TEST(Tour, FailsOnAPictureThatAScreenDrawsAndItsManifestLacks) {
    const auto kept = keptManifests();
    ASSERT_TRUE(kept.contains("appearance_home_layer"));
    ASSERT_TRUE(std::ranges::count(kept.at("appearance_home_layer").assets,
                                   std::pair(AssetKind::Picture, std::string(kPicture))));
    EXPECT_EQ(faultsOnTheWayToTheFirstAppearance(kept), std::vector<std::string>());

    // As if the picture were new to the screen, and no manifest had been recorded since.
    auto stale = kept;
    for (auto& [screen, manifest] : stale)
        std::erase(manifest.assets, std::pair(AssetKind::Picture, std::string(kPicture)));
    constexpr const char* kWhere = "first_run/first_appearance at 540x960";
    EXPECT_EQ(faultsOnTheWayToTheFirstAppearance(stale),
              (std::vector<std::string>{
                  format("%s: main-thread decode: picture %s", kWhere, kPicture),
                  format("%s: appearance_home_layer loads picture:%s, which its manifest lacks: run %s", kWhere,
                         kPicture, kRecordManifests),
              }));
}
