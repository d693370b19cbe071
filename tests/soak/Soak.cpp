/*
 * Reads the seed and the size of a soak run from the environment, and keeps what is needed to play
 * a failed device again. Each launch copies the saves, notes the command line and forgets the
 * commands of the launch before. Commands then collect until the next launch or the destructor,
 * which writes them out as a script if the test failed in the meantime.
 */
#include "soak/Soak.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kLargestSeed = 1'000'000;

// A variable that is set but does not start with a number gives 0, not the fallback.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// GoogleTest has a current test only while one runs, so a SoakGame must be made inside a test or
// its fixture.
const testing::TestInfo& currentTest() {
    return *testing::UnitTest::GetInstance()->current_test_info();
}

// Only growth matters: a device made when the count is 2 leaves a replay from 3 on.
int failuresSoFar() {
    return currentTest().result()->total_part_count();
}

void copyFolder(const fs::path& from, const fs::path& to) {
    // Clears the target first, since fs::copy fails on files that exist and would leave stale ones
    // among the new.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

} // namespace

int soakSeed() {
    return numberFromEnvironment("SOAK_SEED", 1);
}

int soakSize(int shortForm, int fullForm) {
    return numberFromEnvironment("SOAK_FULL", 0) ? fullForm : shortForm;
}

SoakGame::SoakGame(Random& chance) : failuresBefore_(failuresSoFar()) {
    setNextSeed(chance.below(kLargestSeed));
}

SoakGame::SoakGame(Random& chance, const SoakGame& original) : SoakGame(chance) {
    copyFolder(original.saveDir(), saveDir());
    // The copy starts its own log, so searches in it do not find the original's messages.
    fs::remove(saveDir() / "sweetspot.log");
    skip(std::lround(original.now() - now()));
}

SoakGame::~SoakGame() {
    kill();
    // An exception on its way out counts as a failure here, because GoogleTest records it only
    // after this destructor has run. A device that was never launched has nothing to replay.
    if (!launchCommand_.empty() && (std::uncaught_exceptions() > 0 || failuresSoFar() > failuresBefore_)) leaveReplay();
}

void SoakGame::onLaunch(const std::vector<std::string>& command) {
    copyFolder(saveDir(), savesAtLaunch_.path());
    launchCommand_ = command;
    commands_.clear();
}

void SoakGame::leaveReplay() const {
    const fs::path folder = buildFolder() / "soak-failures" / saveDir().filename();
    fs::create_directories(folder);
    copyFolder(savesAtLaunch_.path(), folder / "before");

    // The script runs in its own folder on a copy named saves, so /tmp/x/device.conf becomes
    // saves/device.conf when /tmp/x was the save folder.
    const auto relocated = [original = saveDir().string()](std::string text) {
        const auto at = text.find(original);
        return at == std::string::npos ? text : text.replace(at, original.size(), "saves");
    };
    std::ofstream script(folder / "replay.sh");
    script << "cd \"$(dirname \"$0\")\" && rm -rf saves && cp -r before saves\n";
    for (const std::string& variable : environment) script << variable << ' ';
    for (const std::string& word : launchCommand_) script << '\'' << relocated(word) << "' ";
    // "$@" passes on extra options given to the script. The quoted END keeps the shell from
    // expanding anything in the commands.
    script << "\"$@\" <<'END'\n";
    for (const std::string& command : commands_) script << relocated(command) << '\n';
    script << "END\n";

    std::cout << format("The whole test again: SOAK_SEED=%d SOAK_FULL=%d %s --gtest_filter=%s.%s\n", soakSeed(),
                        soakSize(0, 1), (buildFolder() / "soak_tests").c_str(), currentTest().test_suite_name(),
                        currentTest().name())
              << "This device's last launch again: sh " << (folder / "replay.sh").string() << " [--verbose]"
              << std::endl;
}
