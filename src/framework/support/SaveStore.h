#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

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
    static SaveStore& instance();

    bool exists(const std::string& a_strName) const;
    std::optional<std::string> read(const std::string& a_strName) const;
    std::string setting(const std::string& a_strKey, const std::string& a_strFallback) const;

    /// A file without a text is deleted. False only when the change was refused.
    bool change(const std::string& a_strName, std::optional<std::string> a_text);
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
    using FileChanges = std::map<std::string, std::optional<std::string>>;
    using SettingChanges = std::map<std::string, std::string>;
    template <class T>
    struct Queued {
        long batch;
        T value;
    };

    SaveStore();
    bool isHeld() const { return m_iOpenTransactions > 0; }
    void hand(FileChanges a_files, SettingChanges a_settings, bool a_bAlone, bool a_bStoresSettings = false);
    void written(long a_lBatch);
    void forgetAll();

    /// The open transaction's changes.
    FileChanges m_files;
    SettingChanges m_settings;
    int m_iOpenTransactions = 0;

    /// Handed to the writer, and not known to be on the disk.
    std::map<std::string, Queued<std::optional<std::string>>> m_queuedFiles;
    std::map<std::string, Queued<std::string>> m_queuedSettings;
    long m_lLastBatch = 0;
    /// Whether the writer holds changes that it could not write.
    bool m_bFailing = false;
    /// The writer's own: only its jobs touch it, or the main thread once the writer is done.
    std::unique_ptr<Disk> m_disk;
};

/// Logs a failed save to analytics.
void reportSaveError(const std::string& a_strName, const std::string& a_strReason);
