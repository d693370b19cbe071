/*
 * Takes one leg of the tour stop by stop, saving pictures and gathering faults. While it runs, the
 * driver's frame function is wrapped so that the recorder sees every frame, and the old function
 * is put back at the end. A failed stop is noted and the walk goes on to the next.
 */
#include "gallery/Walk.h"

#include <stdexcept>

#include "gallery/Manifests.h"
#include "gallery/Sitting.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string nameOf(Size size) {
    return format("%.0fx%.0f", size.width, size.height);
}

// With no folder the first screenshot is still made, but nothing is saved.
void takePicture(const fs::path& folder, const std::string& name) {
    auto picture = director().screenshot();
    if (folder.empty()) return;
    // Again, since text is set for its exact scale only when that has held for two frames.
    picture = director().screenshot();
    if (!picture || !picture->savePng(folder / (name + ".png"))) throw std::runtime_error("cannot write its picture");
}

} // namespace

Walk walk(Sitting& sitting, const Leg& leg, const std::function<bool(const Stop&)>& wanted, const fs::path& out,
          const std::map<std::string, Manifest>* kept) {
    const std::string size = nameOf(director().frameSize());
    Walk walk;
    ManifestRecorder recorder(sitting.driver);
    const std::function<void()> step = sitting.driver.frame;
    // The wrapper refers to the local recorder, so it must not outlive this call.
    sitting.driver.frame = [&recorder, step] {
        step();
        recorder.afterFrame();
    };
    assets().setWatchingDecodes(kept != nullptr);
    sitting.driver.pacesPrefetching = kept != nullptr;
    // Unwanted stops on the way are still visited, as each starts from the one before. With stops
    // A, B, C and only B wanted, A is passed without a picture and C is never visited.
    for (auto stop = leg.stops.begin(); std::any_of(stop, leg.stops.end(), wanted); ++stop) {
        std::vector<std::string> faults;
        try {
            sitting.goTo(*stop);
            if (wanted(*stop)) takePicture(out, stop->name + "_" + size);
        } catch (const std::runtime_error& failure) {
            faults.push_back(format("%s (on %s)", failure.what(), sitting.driver.topScreen().c_str()));
            takePicture(out, stop->name + "_" + size + "_failed");
        }
        std::ranges::move(takeProblems(), std::back_inserter(faults));
        if (kept) std::ranges::move(recorder.takeFaults(*kept), std::back_inserter(faults));
        for (const std::string& fault : faults)
            walk.faults.push_back(leg.name + "/" + stop->name + " at " + size + ": " + fault);
    }
    sitting.driver.frame = step;
    walk.recorded = recorder.recorded();
    return walk;
}
