/*
 * Gives each object a new folder or, while paths handed to `borrow` remain, the next of those, and
 * notes every path in `made` for another process to borrow.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <deque>
#include <string>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> made;
std::deque<fs::path> lent;

} // namespace

TemporaryFolder::TemporaryFolder() {
    if (!lent.empty()) {
        path_ = lent.front();
        lent.pop_front();
        std::error_code ignored;
        // One that the first process has removed already is this one's again.
        borrowed_ = !fs::create_directories(path_, ignored);
    } else {
        // `mkdtemp` writes the unique name over the X's, so it needs a string it may change.
        std::string pattern = fs::temp_directory_path() / "sweetspot-test-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    made.push_back(path_);
}

TemporaryFolder::~TemporaryFolder() {
    if (borrowed_) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

const std::vector<fs::path>& TemporaryFolder::madeSoFar() {
    return made;
}

void TemporaryFolder::borrow(std::vector<fs::path> folders) {
    lent.assign(folders.begin(), folders.end());
}
