#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

/// The writable folder with the changes that have not reached it yet. The game reaches it through JsonFiles.h and
/// SaveTransaction.h.
///
/// The changes go to the disk in the order they were made, on the platform's writer, while the game goes on: reads see
/// every change as made. A change alone replaces its file in one step. Several changes are made together in three
/// steps: each new text is written beside its file, then a mark that lists the changes is put in place, then the
/// changes are carried out. The last step can be repeated, so a launch that finds the mark runs it again. A change that
/// could not be written waits, and goes with the next one.
class SaveStore {
public:
    /// A file's new text, or the tree of a dictionary or array that it is made from as styled JSON when first asked
    /// for: by the writer, or by a read that comes first. Copies share it.
    class Text {
    public:
        explicit Text(std::string a_text);
        /// The tree must be one that nothing else holds or changes; the store keeps it until the writer is done.
        explicit Text(const engine::Object* a_ptrTree);
        /// Any thread.
        const std::string& text() const;

    private:
        struct Shared {
            std::mutex mutex;
            const engine::Object* tree = nullptr;
            std::string text;
        };
        std::shared_ptr<Shared> m_shared;
    };

    static SaveStore& instance();

    bool exists(const std::string& a_strName) const;
    std::optional<std::string> read(const std::string& a_strName) const;
    std::string setting(const std::string& a_strKey, const std::string& a_strFallback) const;

    /// A file without a text is deleted. False only when the change was refused.
    bool change(const std::string& a_strName, std::optional<std::string> a_text);
    /// The same with the styled JSON of a dictionary or array that nothing else holds or changes. Its text is made on
    /// the writer, so that a large save costs the frame only its tree.
    bool changeToJsonOf(const std::string& a_strName, const engine::Object* a_ptrTree);
    void changeSetting(const std::string& a_strKey, const std::string& a_strValue);

    /// What a `rename` did on the disk.
    struct Renamed {
        /// False when a change before it could not be written: then nothing was renamed.
        bool earlierWritten = true;
        /// The old names of the files renamed, in order, and of the one whose rename failed, after which none was.
        std::vector<std::string> renamed;
        std::string failed;
        /// The new names that name files once it is done, renamed now or before.
        std::set<std::string> present;
    };
    using Renames = std::vector<std::pair<std::string, std::string>>;
    /// Renames each file that exists to its new name, replacing what had that name: on the writer, after every change
    /// handed to it so far and before any that follow, so that the files renamed hold those changes and nothing
    /// later. Reads see it done at once, and the changes of an open transaction still come after it. The answer runs
    /// on the main thread once the writer is done with it. An old name is never the new name of a rename under way.
    void rename(Renames a_renames, std::function<void(const Renamed&)> a_answer);

    void beginTransaction() { ++m_iOpenTransactions; }
    /// With `a_bWait`, the outermost one waits for the writer and says whether every change so far is on the disk;
    /// without, it is true.
    bool endTransaction(bool a_bWait);
    /// Waits for the writer.
    void finishWriting();
    bool recover();
    /// The same, when nothing else is writing: first it removes what writes cut off by the end of the last run left.
    bool recoverAtLaunch();
    /// Drops the pending changes, unless their mark is in place and there is no way back. True when it did.
    bool discardUnlessMarked();

    struct Disk;

private:
    using FileChanges = std::map<std::string, std::optional<Text>>;
    using Trees = std::vector<engine::Ref<const engine::Object>>;
    using SettingChanges = std::map<std::string, std::string>;
    template <class T>
    struct Queued {
        long batch;
        T value;
    };
    struct QueuedFile {
        long batch;
        std::optional<Text> text;
        /// For a file that the writer is to rename to this name from one on the disk: the old name, and whether the
        /// writer has renamed it yet.
        std::string renamedFrom;
        std::shared_ptr<const std::atomic<bool>> isRenamed;
    };

    SaveStore();
    bool isHeld() const { return m_iOpenTransactions > 0; }
    bool change(const std::string& a_strName, std::optional<Text> a_text, const engine::Object* a_ptrTree);
    void hand(FileChanges a_files, SettingChanges a_settings, bool a_bAlone, bool a_bStoresSettings = false,
              Trees a_trees = {});
    void written(long a_lBatch);
    /// The text of a file that the writer is renaming, from under whichever name it has on the disk.
    static std::optional<std::string> readRenamed(const std::string& a_strName, const QueuedFile& a_file);
    void forgetAll();

    /// The open transaction's changes.
    FileChanges m_files;
    /// The trees whose texts the open transaction's changes are made from.
    Trees m_heldTrees;
    SettingChanges m_settings;
    int m_iOpenTransactions = 0;

    /// Handed to the writer, and not known to be on the disk.
    std::map<std::string, QueuedFile> m_queuedFiles;
    /// By batch, until the writer has made their texts: their counts are the main thread's to change.
    std::map<long, Trees> m_trees;
    std::map<std::string, Queued<std::string>> m_queuedSettings;
    long m_lLastBatch = 0;
    /// Whether the writer holds changes that it could not write.
    bool m_bFailing = false;
    /// The writer's own: only its jobs touch it, or the main thread once the writer is done.
    std::unique_ptr<Disk> m_disk;
};

/// Logs a failed save to analytics.
void reportSaveError(const std::string& a_strName, const std::string& a_strReason);
