/*
 * Finds resources by name below a root, and reads, writes, renames and removes files, telling of
 * failure by the return value. Look-ups fill two caches when first needed, one of answers by name
 * and one of folder listings; a change of root or search paths empties both. The steps that change
 * a file first ask the hook, which may refuse them. Changing the writable folder, the syncing or
 * the hook first lets the save queue finish, because its writer works with them.
 */
#include "engine/device/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/base/SaveQueue.h"

namespace engine {
namespace {

/// An open file that closes itself, keeping `errno`.
class Descriptor {
public:
    Descriptor(const Files::Path& file, int flags) : number_(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // A failing `write` returns through here and its caller reads `errno` afterwards, which
        // `close` could overwrite.
        const int error = errno;
        if (isOpen()) close();
        errno = error;
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    // The number is given up before the call, so the destructor does not close it a second time,
    // even if this close fails; by then it may belong to another file.
    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

} // namespace

void Files::setResourceRoot(Path root) {
    resourceRoot_ = std::move(root);
    found_.clear();
    listing_.reset();
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    std::error_code ignored;
    // Folders are checked against the present root, so the root must be set first: a folder
    // dropped here does not come back when the root changes.
    std::erase_if(folders,
                  [&](const auto& name) { return !std::filesystem::is_directory(resourceRoot_ / name, ignored); });
    searchPaths_ = std::move(folders);
    found_.clear();
    listing_.reset();
}

Files::Path Files::findResource(const std::string& name) const {
    if (name.empty()) return {};
    // Names also come from remote tables and restored saves, which must not reach other files.
    if (name.front() == '/')
        return writableFolder_ / Path(name).filename() == name && exists(name) ? Path(name) : Path();
    // The text is refused wherever it stands, so "a/../b" finds nothing although it would stay
    // below the root.
    if (name.find("../") != std::string::npos) return {};
    // A miss is remembered too, as an empty path. A file that appears after its name was missed is
    // found only once the root or the search paths are set again.
    const auto [entry, isNew] = found_.try_emplace(name);
    if (isNew) {
        // The folders' listing finds most names with no look-up on the disk. A name that it lacks is looked for there
        // all the same, for the listing may be older than the file; so is a name with a folder in it. The start asks
        // for some seventy pictures that no folder holds, so the look-ups go by plain strings.
        if (name.find('/') == std::string::npos)
            for (const ListedFolder& folder : listing())
                if (folder.names.contains(name)) return entry->second = folder.path + name;
        std::string path;
        for (const ListedFolder& folder : listing()) {
            struct stat status {};
            path.assign(folder.path).append(name);
            if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return entry->second = std::move(path);
        }
    }
    return entry->second;
}

const std::vector<Files::ListedFolder>& Files::listing() const {
    if (!listing_) {
        listing_.emplace();
        const auto list = [&](const Path& folder) {
            // A folder that cannot be read still gets its entry, with no names, so `findResource`
            // goes on to try it on the disk.
            ListedFolder& listed = listing_->emplace_back(ListedFolder{(folder / "").string(), {}});
            std::error_code error;
            for (auto entry = std::filesystem::directory_iterator(folder, error);
                 !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
                if (std::error_code unknown; entry->is_regular_file(unknown))
                    listed.names.insert(entry->path().filename());
        };
        for (const std::string& folder : searchPaths_) list(resourceRoot_ / folder);
        list(resourceRoot_);
    }
    return *listing_;
}

std::optional<std::string> Files::readResource(const std::string& name) const {
    return read(findResource(name));
}

bool Files::setWritableFolder(const Path& folder) {
    // The saves already made go to the folder they were made for.
    saveQueue().finish();
    std::error_code error;
    // An absolute folder stays the same when the working directory changes, and `findResource`
    // compares absolute names with it.
    writableFolder_ = std::filesystem::absolute(folder, error);
    std::filesystem::create_directories(writableFolder_, error);
    return !error;
}

bool Files::exists(const Path& file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> Files::read(const Path& file) const {
    const Descriptor in(file, O_RDONLY);
    if (!in.isOpen()) return std::nullopt;
    countRead();
    std::string bytes;
    std::error_code unknownSize;
    // The size only saves reallocations. The loop reads to the end of the file, so one that grows
    // meanwhile or has no known size still works.
    if (const auto size = std::filesystem::file_size(file, unknownSize); !unknownSize) bytes.reserve(size);
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = ::read(in.number(), buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
        // A call broken off by a signal is repeated; another error gives up what was read so far.
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
}

bool Files::write(const Path& file, std::string_view bytes) {
    if (!allowed(FileStep::Open, file)) return false;
    // The old content is gone from here on, so a later failure leaves the file empty or cut short.
    // `replace` is the way to keep the old one.
    Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.isOpen() || !allowed(FileStep::Write, file)) return false;
    while (!bytes.empty()) {
        const ssize_t count = ::write(out.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // The system may take fewer bytes than offered: of 10 bytes with 4 taken, the next round
        // offers the last 6.
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // The sync needs the descriptor still open, and the close counts as well, since it can be the
    // first to report a failed write.
    return allowed(FileStep::Flush, file) && (!syncing_ || ::fsync(out.number()) == 0) && out.close();
}

bool Files::rename(const Path& from, const Path& to) {
    if (!allowed(FileStep::Rename, to) || std::rename(from.c_str(), to.c_str()) != 0) return false;
    if (syncing_) {
        // The rename has happened; a folder that cannot be synced does not undo it.
        const Descriptor folder(to.parent_path(), O_RDONLY | O_DIRECTORY);
        if (folder.isOpen()) ::fsync(folder.number());
    }
    return true;
}

bool Files::remove(const Path& file) {
    if (!exists(file)) return true;
    return allowed(FileStep::Remove, file) && ::unlink(file.c_str()) == 0;
}

bool Files::replace(const Path& file, std::string_view bytes) {
    // The temporary file lies in the same folder because a rename cannot cross file systems. After
    // a failed write it may stay behind, and the next attempt truncates it.
    const Path temporary = file.string() + ".tmp";
    return write(temporary, bytes) && rename(temporary, file);
}

void Files::setSyncing(bool syncing) {
    saveQueue().finish();
    syncing_ = syncing;
}

void Files::setStepHook(StepHook hook) {
    saveQueue().finish();
    stepHook_ = std::move(hook);
}

bool Files::allowed(FileStep step, const Path& file) const {
    if (!stepHook_ || stepHook_(step, file)) return true;
    // To a caller that reads `errno`, a refused step looks like a failing disk.
    errno = EIO;
    return false;
}

Files& files() {
    static auto* instance = new Files;
    return *instance;
}

} // namespace engine
