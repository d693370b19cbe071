/*
 * Reads the command line, turns the wanted legs into a list of walks, one for each leg and window
 * size, and runs them side by side. Each walk plays in its own save folder and either checks what
 * the screens load against the kept manifests or, when recording, leaves its findings in a file.
 * Those files are merged after all walks have ended. The exit code tells whether everything went
 * without a fault.
 */
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/base/Memory.h"
#include "gallery/Manifests.h"
#include "gallery/Sitting.h"
#include "gallery/Walk.h"
#include "support/TemporaryFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Request {
    // The pattern may match anywhere in "leg/stop", so a leg's name alone picks all its stops.
    bool wants(const Leg& leg, const Stop& stop) const { return std::regex_search(leg.name + "/" + stop.name, only); }

    fs::path out;
    /// Where the manifests go, when they are made again; without it, what the screens load is checked against them.
    fs::path record;
    /// Where each walk leaves what it recorded.
    fs::path parts;
    std::regex only{""};
    std::vector<Size> sizes{{540, 960}, {540, 1170}, {768, 1024}};
};

std::string nameOf(Size size) {
    return format("%.0fx%.0f", size.width, size.height);
}

bool writeFile(const fs::path& file, const std::string& text) {
    return static_cast<bool>(std::ofstream(file) << text);
}

/// The manifests kept in the project, as the game reads them.
const std::map<std::string, Manifest>& manifests() {
    // Parsed once, at the first call. Text that cannot be read as manifests counts as an empty
    // set, against which the walks are then checked.
    static const auto kKept =
        manifestsFrom(files().readResource("manifests.json").value_or("")).value_or(std::map<std::string, Manifest>());
    return kKept;
}

/// Walks the leg, and says what goes wrong on the way.
bool walk(Sitting& sitting, const Leg& leg, const Request& request) {
    const std::string size = nameOf(director().frameSize());
    // Recording passes null for the manifests, which turns off the checks against them in the
    // other walk.
    const Walk walked = walk(
        sitting, leg, [&](const Stop& stop) { return request.wants(leg, stop); }, request.out,
        request.record.empty() ? &manifests() : nullptr);
    for (const std::string& fault : walked.faults) fail(fault, EXIT_FAILURE);
    // The name holds both leg and size, so walks that run at the same time do not overwrite each
    // other's file. It is written even when the walk found faults.
    if (!request.record.empty() &&
        !writeFile(request.parts / (leg.name + size + ".json"), manifestsText(walked.recorded)))
        return false;
    return walked.faults.empty();
}

/// Merges what every walk recorded into the file asked for. Only the whole tour records them all.
bool recordManifests(const Request& request) {
    // A part that does not parse is left out of the merge; it is an error only if none remains.
    std::vector<std::map<std::string, Manifest>> parts;
    for (const auto& part : fs::directory_iterator(request.parts))
        if (auto read = manifestsFrom(files().read(part.path()).value_or("{}"))) parts.push_back(std::move(*read));
    if (parts.empty() || !writeFile(request.record, manifestsText(merged(parts)))) {
        fail("cannot write the manifests to " + request.record.string(), EXIT_FAILURE);
        return false;
    }
    std::printf("wrote the manifests of %zu walks to %s\n", parts.size(), request.record.c_str());
    return true;
}

int tourTheGame(int argc, char** argv) {
    Request request;
    bool list = false;
    LaunchOptions launch;
    auto options = launch.options();
    // Of the usual launch options the tour keeps just the window size, since it decides the rest
    // itself.
    std::erase_if(options, [](const Option& option) { return option.name != "--size"; });
    // Made absolute at once, so that a later change of the working directory cannot move it.
    options.push_back({"--out", "DIR", "where the pictures go; without it the tour is only checked",
                       [&](const std::string& folder) { return !(request.out = fs::absolute(folder)).empty(); }});
    options.push_back({"--only", "PATTERN", "the stops whose leg/name matches this regular expression",
                       [&](const std::string& pattern) {
                           // Assigning the string compiles the pattern, and a malformed one
                           // throws. The handler answers false instead of letting that escape.
                           try {
                               request.only = pattern;
                               return true;
                           } catch (const std::regex_error&) {
                               return false;
                           }
                       }});
    options.push_back({"--list", "", "names the stops", [&](const std::string&) { return list = true; }});
    options.push_back({"--record", "FILE", "makes the screens' manifests again, from the whole tour, into FILE",
                       [&](const std::string& file) { return !(request.record = fs::absolute(file)).empty(); }});
    const char* summary = "Tours every screen of the game at three window shapes. See docs/playtest.md.";
    if (const auto exitCode = parseCommandLine(argc, argv, summary, options)) return *exitCode;
    // A size given by hand replaces the three default shapes.
    if (launch.size) request.sizes = {*launch.size};

    // Holds the saves, the career and the recorded parts, so it has to live until the manifests
    // are merged.
    const TemporaryFolder saves;
    const fs::path career = saves.path() / "career";
    std::vector<std::function<bool()>> walks;
    for (const Leg& leg : tour()) {
        bool wanted = false;
        for (const Stop& stop : leg.stops) {
            // The loop does not stop at the first match, because listing has to print every one.
            wanted |= request.wants(leg, stop);
            if (list && request.wants(leg, stop)) std::printf("%s/%s\n", leg.name.c_str(), stop.name.c_str());
        }
        if (!wanted) continue;
        // Two wanted legs at three sizes make six walks. Nothing is played yet: the lambdas run
        // later, so size is copied, as the loop variable is gone by then. The request is held by
        // reference, which is how the walks see the parts folder that is set further down.
        for (const Size size : request.sizes)
            walks.emplace_back([&, size] {
                Sitting sitting(saves.path() / (leg.name + nameOf(size)), leg.start == Leg::Start::Career ? career : "",
                                size);
                return walk(sitting, leg, request);
            });
    }
    // Comes before the listing returns, so a pattern that matches nothing is bad usage there too.
    if (walks.empty()) return fail("no stop matches; see --list", kBadUsage);
    if (list) return EXIT_SUCCESS;
    // The call also returns false when the folder exists already, so only the error code tells a
    // failure.
    if (std::error_code error; !request.out.empty() && !fs::create_directories(request.out, error) && error)
        return fail("cannot make the folder " + request.out.string(), kBadUsage);

    // The legs run side by side, so the software renderer has no need of threads of its own.
    setenv("LP_NUM_THREADS", "0", 0);
    request.parts = saves.path() / "manifests";
    fs::create_directories(request.parts);
    // The career must be saved before any walk starts, and if that fails none is run. Half the
    // hardware threads are used, so 8 give 4 walks at a time; the lower bound of 1 covers a single
    // thread and a count reported as 0.
    const bool clean =
        saveCareer(career) && inProcessesOfTheirOwn(walks, std::max(1U, std::thread::hardware_concurrency() / 2));
    // The merge is tried even after faulty walks. Its failure decides the exit code; its success
    // does not hide their faults.
    if (!request.record.empty() && !recordManifests(request)) return EXIT_FAILURE;
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    engine::chooseHeap();
    try {
        return tourTheGame(argc, argv);
    } catch (const std::exception& failure) {
        return fail(failure.what(), EXIT_FAILURE);
    }
}
