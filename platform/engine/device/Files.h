#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// The steps by which files change; each can be made to fail.
enum class FileStep { Open, Write, Flush, Rename, Remove };

/// The read-only resources, found through search paths, and the writable folder. Nothing here throws.
class Files {
public:
    using Path = std::filesystem::path;
    /// Called before each step; false makes that step fail.
    using StepHook = std::function<bool(FileStep, const Path&)>;

    void setResourceRoot(Path root);
    const Path& resourceRoot() const { return resourceRoot_; }
    /// Folders below the resource root. The first that holds a name wins; the root itself comes last.
    void setSearchPaths(std::vector<std::string> folders);
    /// The full path of a resource, or an empty path. An absolute name is taken only for a file that exists directly
    /// in the writable folder (such as a downloaded picture), and a name that climbs with "../" finds nothing.
    Path findResource(const std::string& name) const;
    std::optional<std::string> readResource(const std::string& name) const;

    /// Creates the folder, once the writer is done; false when that fails.
    bool setWritableFolder(const Path& folder);
    const Path& writableFolder() const { return writableFolder_; }
    Path writablePath(std::string_view name) const { return writableFolder_ / name; }

    bool exists(const Path& file) const;
    std::optional<std::string> read(const Path& file) const;
    /// Creates or truncates, writes, syncs and closes. `errno` tells why it failed.
    bool write(const Path& file, std::string_view bytes);
    /// Replaces `to` in one step and syncs its folder.
    bool rename(const Path& from, const Path& to);
    /// A missing file is no error.
    bool remove(const Path& file);
    /// `write` to the name plus ".tmp", then `rename`: the file is always whole, old or new.
    bool replace(const Path& file, std::string_view bytes);

    /// The writer takes most steps: it is done before the hook changes, and the hook may run on its thread.
    void setStepHook(StepHook hook);
    /// Off, changes still survive a killed process but not a power cut: for tests and simulated play.
    void setSyncing(bool syncing);
    /// How many files have been read or decoded so far.
    int readCount() const { return readCount_; }
    void countRead() const { ++readCount_; }

private:
    bool allowed(FileStep step, const Path& file) const;
    struct ListedFolder {
        /// Ends with the separator.
        std::string path;
        /// Of the files directly in it.
        std::unordered_set<std::string> names;
    };
    /// Each search folder, then the root.
    const std::vector<ListedFolder>& listing() const;

    Path resourceRoot_;
    Path writableFolder_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, Path> found_;
    /// Read once when first needed, so that finding a resource costs no look-up of each folder in turn.
    mutable std::optional<std::vector<ListedFolder>> listing_;
    /// Pictures are read on worker threads too.
    mutable std::atomic<int> readCount_ = 0;
    StepHook stepHook_;
    bool syncing_ = true;
};

Files& files();

} // namespace engine
