#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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

    void beginTransaction() { ++m_iOpenTransactions; }
    /// With `a_bWait`, the outermost one waits for the writer and says whether every change so far is on the disk;
    /// without, it is true.
    bool endTransaction(bool a_bWait);
    /// Waits for the writer.
    void finishWriting();
    bool recover();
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

    SaveStore();
    bool isHeld() const { return m_iOpenTransactions > 0; }
    bool change(const std::string& a_strName, std::optional<Text> a_text, const engine::Object* a_ptrTree);
    void hand(FileChanges a_files, SettingChanges a_settings, bool a_bAlone, bool a_bStoresSettings = false,
              Trees a_trees = {});
    void written(long a_lBatch);
    void forgetAll();

    /// The open transaction's changes.
    FileChanges m_files;
    /// The trees whose texts the open transaction's changes are made from.
    Trees m_heldTrees;
    SettingChanges m_settings;
    int m_iOpenTransactions = 0;

    /// Handed to the writer, and not known to be on the disk.
    std::map<std::string, Queued<std::optional<Text>>> m_queuedFiles;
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
