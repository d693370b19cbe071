#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "Installation.h"
#include "app/MOXApplication.h"
#include "gallery/Tour.h"
#include "gallery/Visitor.h"

/// The game, launched on a simulated clock. It can be launched only once in a process: see `inProcessesOfTheirOwn`.
class Sitting {
public:
    enum class Saves { New, Career };

    /// Starts from a copy of the saves in `career`, or from nothing when that is empty.
    Sitting(const std::filesystem::path& saveDir, const std::filesystem::path& career, engine::Size size);
    /// Starts from the saves that are already in `saveDir`.
    Sitting(const std::filesystem::path& saveDir, Saves saves, engine::Size size);

    /// Copies the saves in `career` into `saveDir`, as the first constructor does; `Saves::New` when it is empty.
    static Saves placeCareer(const std::filesystem::path& saveDir, const std::filesystem::path& career);

    /// Takes the steps to a stop. Throws `std::runtime_error` when they do not lead there.
    void goTo(const Stop& stop);

    Driver driver;
    Visitor visitor;

private:
    Installation installation_;
    MOXApplication application_;
};

/// Has the bot play a new game, in a process of its own, up to the point where the tour's careers start.
bool saveCareer(const std::filesystem::path& saveDir);

/// Runs each job in a copy of this process, `atOnce` at a time. True when all gave true, and none threw or crashed.
bool inProcessesOfTheirOwn(const std::vector<std::function<bool()>>& jobs, unsigned atOnce = 1);
