#pragma once

#include <filesystem>
#include <vector>

/// A folder of its own under the system's temporary folder, removed with everything in it. In a process that a test
/// starts of itself to play on where it stands (`EngineTest::inProcessOfItsOwn`), the folders that the test makes are
/// those that it had made in the first process, in the same order, and that process removes them.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Every folder made so far in this process, in order.
    static const std::vector<std::filesystem::path>& madeSoFar();
    /// Has the next ones made in this process be these, made by another.
    static void borrow(std::vector<std::filesystem::path> folders);

private:
    std::filesystem::path path_;
    bool borrowed_ = false;
};
