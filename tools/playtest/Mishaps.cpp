#include "playtest/Mishaps.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/base/Json.h"
#include "engine/base/SaveQueue.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

using namespace engine;

namespace {

Progress lastProgress;

[[noreturn]] void die() {
    Json::Value answer;
    answer["ok"] = false;
    answer["error"] = "killed";
    answer["now"] = static_cast<Json::Int64>(engine::clock().seconds());
    answer["progress"] = lastProgress.toJson();
    for (const std::string& problem : takeProblems()) answer["problems"].append(problem);
    std::cout << toJson(answer) << '\n' << std::flush;
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

void arrangeKill(Driver& driver, long atFrame, long atFileStep) {
    if (atFrame == 0 && atFileStep == 0) return;
    driver.frame = [&driver, runFrame = driver.frame, framesLeft = atFrame]() mutable {
        if (--framesLeft == 0) die();
        runFrame();
        // The progress told is what the disk holds: at the game's own pace the writer keeps up with the frames, which
        // here come far faster. A kill at a file step comes on the writer, while this frame waits.
        saveQueue().finish();
        lastProgress = Progress::current(driver);
    };
    files().setStepHook([stepsLeft = atFileStep](FileStep, const Files::Path&) mutable {
        if (--stepsLeft == 0) die();
        return true;
    });
}

void limitDisk(std::optional<long> bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes ? static_cast<rlim_t>(*bytes) : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}
