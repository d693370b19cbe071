#pragma once

#include <string>

/// While one of these lives, the saves and deletions of JsonFiles.h and the values of `saveSetting` are held back, and
/// reads see them as done. When the outermost one ends they go to the writer together, and reach the disk together:
/// after a crash at any point, the next launch finds all of them or none. Changes that could not be written stay
/// pending and go with the next save.
class SaveTransaction {
public:
    SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;
    /// Ends the transaction, as `end` does.
    ~SaveTransaction() { end(); }

    /// Ends the transaction early and hands its changes to the writer, without waiting for it.
    void end();
    /// Ends the transaction early, to learn whether it was written: it waits for the writer, and is true when every
    /// change so far is on the disk. A nested one leaves that to the outermost.
    bool commit();
    /// For changes that must not follow later: true when they have happened or are bound to, false when they are
    /// dropped, along with any that were pending before.
    bool commitOrDiscard();
    /// Drops its changes unwritten, along with any that were pending before.
    void discard();

private:
    bool m_bOpen = true;
};

/// A text setting that changes together with the saves of the open transaction, or at once without one.
void saveSetting(const std::string& a_strKey, const std::string& a_strValue);
std::string savedSetting(const std::string& a_strKey, const std::string& a_strFallback = "");

/// Waits until every change so far has reached the disk, or failed to: before the process may end.
void finishSaving();

/// Finishes a transaction that the last run had committed, discards one that it had not, and removes the temporary
/// files of writes that it never finished. Call it at launch, after the settings are open and before any save is read.
bool finishInterruptedSave();
