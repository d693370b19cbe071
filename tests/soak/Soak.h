#pragma once

#include <string>
#include <vector>

#include "support/Journey.h"

// Each soak test is one seed's share of a proof. SOAK_SEED picks the seed (default 1), and SOAK_FULL=1 asks for the
// full share instead of a few seconds' worth; tools/soak.sh runs eight of those.

int soakSeed();
/// The figure for the form that is being run.
int soakSize(int shortForm, int fullForm);

/// A device that remembers how it came to be where it is. When the test fails during its life, it leaves a folder with
/// the saves as they were at its last launch and a script that plays that launch again, and prints where.
class SoakGame : public Game {
public:
    /// `chance` draws the seed of every launch.
    explicit SoakGame(engine::Random& chance);
    /// A second device with a copy of the first one's saves and clock.
    SoakGame(engine::Random& chance, const SoakGame& original);
    ~SoakGame() override;

    Json::Value progress() { return run("progress")["progress"]; }

private:
    void onLaunch(const std::vector<std::string>& command) override;
    void onCommand(const std::string& command) override { commands_.push_back(command); }
    void leaveReplay() const;

    TemporaryFolder savesAtLaunch_;
    std::vector<std::string> launchCommand_;
    std::vector<std::string> commands_;
    int failuresBefore_;
};
