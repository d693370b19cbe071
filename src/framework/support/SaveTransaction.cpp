/*
 * Passes each call on to the one SaveStore, while `m_bOpen` lets a SaveTransaction end there once
 * at most.
 */
#include "framework/support/SaveTransaction.h"

#include <utility>

#include "framework/support/SaveStore.h"

SaveTransaction::SaveTransaction() {
    SaveStore::instance().beginTransaction();
}

void SaveTransaction::end() {
    if (std::exchange(m_bOpen, false)) SaveStore::instance().endTransaction(false);
}

bool SaveTransaction::commit() {
    // Already ended means true, without asking the store.
    return !std::exchange(m_bOpen, false) || SaveStore::instance().endTransaction(true);
}

bool SaveTransaction::commitOrDiscard() {
    // When the commit fails but the store cannot drop the changes, they are bound to happen, so
    // this is still true.
    return commit() || !SaveStore::instance().discardUnlessMarked();
}

void SaveTransaction::discard() {
    // Dropped before the end, so that `commit` has none of them left to hand over.
    SaveStore::instance().discardUnlessMarked();
    commit();
}

void saveSetting(const std::string& a_strKey, const std::string& a_strValue) {
    SaveStore::instance().changeSetting(a_strKey, a_strValue);
}

std::string savedSetting(const std::string& a_strKey, const std::string& a_strFallback) {
    return SaveStore::instance().setting(a_strKey, a_strFallback);
}

void finishSaving() {
    SaveStore::instance().finishWriting();
}

bool finishInterruptedSave() {
    return SaveStore::instance().recoverAtLaunch();
}
