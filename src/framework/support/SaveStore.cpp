#include "framework/support/SaveStore.h"

#include <cerrno>

#include "engine/Engine.h"
#include "framework/support/JsonFiles.h"
#include "services/analytics/Analytics.h"

using namespace engine;

namespace {

constexpr const char* kMarkFile = "saveInProgress.json";
constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kPendingSuffix = ".pending";

constexpr const char* kWrittenKey = "written";
constexpr const char* kDeletedKey = "deleted";
constexpr const char* kSettingsKey = "settings";

Files::Path pathOf(const std::string& a_strName) {
    return files().writablePath(a_strName);
}

/// Once in a run: every later save tries again, and would say the same.
void tellPlayerOfFailedSave() {
    static bool told = false;
    if (std::exchange(told, true)) return;
    endOnReset([] { told = false; });
    // On the next frame, since the first saves come before the window is laid out.
    scheduler().post([] {
        showMessageBox(
            "Your progress could not be saved. The disk may be full. Free some space before you close the game, and "
            "nothing will be lost.",
            "Saving Failed");
    });
}

bool writeBeside(const std::string& a_strName, const char* a_strSuffix, const std::string& a_strText) {
    if (!files().write(pathOf(a_strName + a_strSuffix), a_strText)) {
        engine::log("ERROR: writeDataToJSONFile failed to write to \"%s\".\nError number: %d\n", a_strName.c_str(),
                    errno);
        reportSaveError(a_strName, "File write error");
        return false;
    }
    engine::log("writeDataToJSONFile: Successful write to \"%s\".", a_strName.c_str());
    return true;
}

bool moveIntoPlace(const std::string& a_strName, const char* a_strSuffix) {
    if (!files().rename(pathOf(a_strName + a_strSuffix), pathOf(a_strName))) {
        engine::log("writeDataToJSONFile: Error renaming file \"%s\".", a_strName.c_str());
        reportSaveError(a_strName, "Error renaming file");
        return false;
    }
    engine::log("writeDataToJSONFile: Successfully renamed \"%s\".", a_strName.c_str());
    return true;
}

bool replaceFile(const std::string& a_strName, const std::string& a_strText) {
    return writeBeside(a_strName, kTemporarySuffix, a_strText) && moveIntoPlace(a_strName, kTemporarySuffix);
}

std::vector<std::string> fileNamesIn(const Array* a_ptrList) {
    std::vector<std::string> names;
    if (!a_ptrList) return names;
    for (const auto& name : *a_ptrList) names.push_back(Files::Path(textOf(name)).filename());
    return names;
}

bool carryOut(const Dictionary& a_mark) {
    for (const std::string& name : fileNamesIn(a_mark.array(kWrittenKey))) {
        const bool isWaiting = files().exists(pathOf(name + kPendingSuffix));
        if (isWaiting && !moveIntoPlace(name, kPendingSuffix)) return false;
    }
    for (const std::string& name : fileNamesIn(a_mark.array(kDeletedKey))) {
        if (!files().remove(pathOf(name))) return false;
    }
    const Dictionary* values = a_mark.dictionary(kSettingsKey);
    if (!values) return true;
    for (const auto& [key, value] : *values) settings().setText(key, textOf(value));
    return settings().flush();
}

/// True when no mark is left.
bool finishMarkedChanges() {
    if (!files().exists(pathOf(kMarkFile))) return true;
    const auto text = files().read(pathOf(kMarkFile));
    if (!text) return false;
    const Dictionary* mark = convertJsonStringToDictionary(*text);
    return (!mark || carryOut(*mark)) && files().remove(pathOf(kMarkFile));
}

void discardUnmarkedChanges() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(files().writableFolder(), ignored)) {
        if (entry.path().extension() == kPendingSuffix) files().remove(entry.path());
    }
}

} // namespace

void reportSaveError(const std::string& a_strName, const std::string& a_strReason) {
    KZ::Analytics::getInstance()->logFileSaveErrorEvent(a_strName, a_strReason);
}

SaveStore& SaveStore::instance() {
    static SaveStore& store = *new SaveStore;
    return store;
}

bool SaveStore::exists(const std::string& a_strName) const {
    const auto pending = m_files.find(a_strName);
    return pending != m_files.end() ? pending->second.has_value() : files().exists(pathOf(a_strName));
}

std::optional<std::string> SaveStore::read(const std::string& a_strName) const {
    const auto pending = m_files.find(a_strName);
    return pending != m_files.end() ? pending->second : files().read(pathOf(a_strName));
}

std::string SaveStore::setting(const std::string& a_strKey, const std::string& a_strFallback) const {
    const auto pending = m_settings.find(a_strKey);
    return pending != m_settings.end() ? pending->second : settings().text(a_strKey, a_strFallback);
}

bool SaveStore::change(const std::string& a_strName, std::optional<std::string> a_text) {
    const bool isAlone = m_iOpenTransactions == 0 && !hasPendingChanges();
    if (isAlone && finishMarkedChanges() &&
        (a_text ? replaceFile(a_strName, *a_text) : files().remove(pathOf(a_strName))))
        return true;

    // A change that failed waits too: later ones must not reach the disk without it.
    m_files[a_strName] = std::move(a_text);
    if (!isAlone) return commitUnlessHeld();
    tellPlayerOfFailedSave();
    return false;
}

void SaveStore::changeSetting(const std::string& a_strKey, const std::string& a_strValue) {
    m_settings[a_strKey] = a_strValue;
    commitUnlessHeld();
}

bool SaveStore::endTransaction() {
    --m_iOpenTransactions;
    return commitUnlessHeld();
}

bool SaveStore::recover() {
    m_files.clear();
    m_settings.clear();
    if (!finishMarkedChanges()) return false;
    discardUnmarkedChanges();
    return true;
}

bool SaveStore::discardUnlessMarked() {
    return !files().exists(pathOf(kMarkFile)) && recover();
}

bool SaveStore::commitUnlessHeld() {
    if (m_iOpenTransactions > 0 || !hasPendingChanges() || commit()) return true;
    tellPlayerOfFailedSave();
    return false;
}

bool SaveStore::commit() {
    // An earlier mark goes first: while it stands, a launch would take a half-written pending file for one of its own.
    if (!finishMarkedChanges()) return false;
    for (const auto& [name, text] : m_files) {
        if (text && !writeBeside(name, kPendingSuffix, *text)) return false;
    }
    if (!writeMark() || !finishMarkedChanges()) return false;

    m_files.clear();
    m_settings.clear();
    return true;
}

bool SaveStore::writeMark() const {
    Array* written = Array::create();
    Array* deleted = Array::create();
    for (const auto& [name, text] : m_files) (text ? written : deleted)->addText(name);
    Dictionary* values = Dictionary::create();
    for (const auto& [key, value] : m_settings) values->setText(key, value);

    Dictionary* mark = Dictionary::create();
    mark->set(kWrittenKey, written);
    mark->set(kDeletedKey, deleted);
    mark->set(kSettingsKey, values);
    return replaceFile(kMarkFile, getStyledJsonStringForData(mark));
}
