/*
 * Brings up the parts of the game that need this machine, and lets go of them at the end. open()
 * works in a fixed order: find the resources, take the save folder, lock it, then open the log and
 * the settings in it and install the device. A step that fails ends open() with an exit code, and
 * the destructor copes with whatever had been set up by then.
 */
#include "Installation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/Engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path defaultSaveDir() {
    // A relative or empty XDG_DATA_HOME is passed over. With HOME=/home/ann the folder is then
    // /home/ann/.local/share/sweetspot.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "sweetspot";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/sweetspot";
}

/// Beside the program in a build folder, or under the prefix that it was installed to.
std::optional<fs::path> findResources() {
    std::error_code ignored;
    // The link names the running program itself, so the search does not depend on the working
    // directory or on how the game was started.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& folder : {programFolder / "resources", programFolder / SWEETSPOT_RESOURCES_FROM_BIN})
        if (fs::is_directory(folder, ignored)) return folder.lexically_normal();
    return std::nullopt;
}

} // namespace

Installation::~Installation() {
    // Members are destroyed after this body, so requests are cancelled and the sound backend is
    // detached while device_ still exists. Closing the descriptor gives up the folder's lock.
    http().cancelAll();
    audio().setBackend(nullptr);
    flushLog();
    if (lock_ >= 0) close(lock_);
}

std::optional<int> Installation::open(const LaunchOptions& options, bool headless) {
    const auto resources = findResources();
    if (!resources) return fail("the game's resources are missing; build them with ./run.sh", EXIT_FAILURE);
    files().setResourceRoot(*resources);

    const fs::path saveDir = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
    // The lock is held on the folder itself, for which a read-only descriptor is enough. O_CLOEXEC
    // keeps a child program from inheriting the descriptor and holding the lock after the game has
    // ended. lock_ stays -1 if either step fails, so one test below covers both.
    if (files().setWritableFolder(saveDir)) lock_ = ::open(files().writableFolder().c_str(), O_RDONLY | O_CLOEXEC);
    if (lock_ < 0) return fail("cannot use the save folder " + saveDir.string(), kBadUsage);
    // LOCK_NB makes a second game give up at once instead of waiting. Only EWOULDBLOCK means that
    // another holds the lock; after another error the game goes on.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return fail("another game is using the save folder " + saveDir.string(), EXIT_FAILURE);

    // These files are opened after the lock is won, so a game that is turned away leaves the first
    // one's log and settings alone.
    openLog(files().writablePath("sweetspot.log"), options.verbose);
    settings().open(files().writablePath("settings.json"));

    std::string error;
    device_ = host::DesktopDevice::install(
        {files().writableFolder(), options.cloudDir, options.configFile, options.link, headless}, error);
    if (!device_) return fail(error, kBadUsage);
    return std::nullopt;
}
