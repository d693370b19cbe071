#pragma once

#include <map>
#include <optional>
#include <string>

/// The writable folder with the changes that have not reached it yet. The game reaches it through JsonFiles.h and
/// SaveTransaction.h.
///
/// Several changes are made together in three steps: each new text is written beside its file, then a mark that lists
/// the changes is put in place, then the changes are carried out. The last step can be repeated, so a launch that finds
/// the mark runs it again.
class SaveStore {
public:
    static SaveStore& instance();

    bool exists(const std::string& a_strName) const;
    std::optional<std::string> read(const std::string& a_strName) const;
    std::string setting(const std::string& a_strKey, const std::string& a_strFallback) const;

    /// A file without a text is deleted.
    bool change(const std::string& a_strName, std::optional<std::string> a_text);
    void changeSetting(const std::string& a_strKey, const std::string& a_strValue);

    void beginTransaction() { ++m_iOpenTransactions; }
    bool endTransaction();
    bool recover();
    /// Drops the pending changes, unless their mark is in place and there is no way back. True when it did.
    bool discardUnlessMarked();

private:
    bool hasPendingChanges() const { return !m_files.empty() || !m_settings.empty(); }
    bool commitUnlessHeld();
    bool commit();
    bool writeMark() const;

    std::map<std::string, std::optional<std::string>> m_files;
    std::map<std::string, std::string> m_settings;
    int m_iOpenTransactions = 0;
};

/// Logs a failed save to analytics.
void reportSaveError(const std::string& a_strName, const std::string& a_strReason);
