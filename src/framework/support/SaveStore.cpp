#include "framework/support/SaveStore.h"

#include <cerrno>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/SaveQueue.h"
#include "framework/support/StyledJson.h"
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

/// Whether the player has been told of the failure under way.
bool& toldOfFailedSave() {
    static bool* told = nullptr;
    return told ? *told : *endOnReset(told = new bool(false));
}

/// Once for one unbroken failure: every later save tries again, and would say the same.
void tellPlayerOfFailedSave() {
    if (std::exchange(toldOfFailedSave(), true)) return;
    // On the next frame, since the first saves come before the window is laid out.
    scheduler().post([] {
        showMessageBox(
            "Your progress could not be saved. The disk may be full. Free some space before you close the game, and "
            "nothing will be lost.",
            "Saving Failed");
    });
}

/// What a step on the disk has to say, kept for the main thread: only it logs and reports.
struct Report {
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> errors;

    void log(std::string a_strLine) { lines.push_back(std::move(a_strLine)); }
    void error(const std::string& a_strName, const char* a_strReason) { errors.emplace_back(a_strName, a_strReason); }
    void tell() const {
        for (const std::string& line : lines) engine::log("%s", line.c_str());
        for (const auto& [name, reason] : errors) reportSaveError(name, reason);
    }
};

/// How the settings of a mark reach the settings store.
using SettingsStep = std::function<bool(const std::map<std::string, std::string>&)>;

bool writeBeside(const std::string& a_strName, const char* a_strSuffix, const std::string& a_strText,
                 Report& a_report) {
    if (!files().write(pathOf(a_strName + a_strSuffix), a_strText)) {
        a_report.log(format("ERROR: writeDataToJSONFile failed to write to \"%s\".\nError number: %d\n",
                            a_strName.c_str(), errno));
        a_report.error(a_strName, "File write error");
        return false;
    }
    a_report.log(format("writeDataToJSONFile: Successful write to \"%s\".", a_strName.c_str()));
    return true;
}

bool moveIntoPlace(const std::string& a_strName, const char* a_strSuffix, Report& a_report) {
    if (!files().rename(pathOf(a_strName + a_strSuffix), pathOf(a_strName))) {
        a_report.log(format("writeDataToJSONFile: Error renaming file \"%s\".", a_strName.c_str()));
        a_report.error(a_strName, "Error renaming file");
        return false;
    }
    a_report.log(format("writeDataToJSONFile: Successfully renamed \"%s\".", a_strName.c_str()));
    return true;
}

bool replaceFile(const std::string& a_strName, const std::string& a_strText, Report& a_report) {
    return writeBeside(a_strName, kTemporarySuffix, a_strText, a_report) &&
           moveIntoPlace(a_strName, kTemporarySuffix, a_report);
}

std::vector<std::string> fileNamesIn(const Json::Value& a_list) {
    std::vector<std::string> names;
    if (!a_list.isArray()) return names;
    for (const Json::Value& name : a_list)
        if (name.isString()) names.push_back(Files::Path(name.asString()).filename());
    return names;
}

bool carryOut(const Json::Value& a_mark, const SettingsStep& a_settings, Report& a_report) {
    for (const std::string& name : fileNamesIn(a_mark[kWrittenKey])) {
        const bool isWaiting = files().exists(pathOf(name + kPendingSuffix));
        if (isWaiting && !moveIntoPlace(name, kPendingSuffix, a_report)) return false;
    }
    for (const std::string& name : fileNamesIn(a_mark[kDeletedKey])) {
        if (!files().remove(pathOf(name))) return false;
    }
    const Json::Value& values = a_mark[kSettingsKey];
    if (!values.isObject() || values.empty()) return true;
    std::map<std::string, std::string> settings;
    for (auto value = values.begin(); value != values.end(); ++value)
        if (value->isString()) settings[value.name()] = value->asString();
    return a_settings(settings);
}

/// True when no mark is left.
bool finishMarkedChanges(const SettingsStep& a_settings, Report& a_report) {
    if (!files().exists(pathOf(kMarkFile))) return true;
    const auto text = files().read(pathOf(kMarkFile));
    if (!text) return false;
    const auto mark = parseJson(*text);
    return (!mark || !mark->isObject() || carryOut(*mark, a_settings, a_report)) && files().remove(pathOf(kMarkFile));
}

/// What a write that never finished left: a save's temporary file, or one of a download, which are made afresh by the
/// next try and never read.
void removeHalfWrittenFiles() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(files().writableFolder(), ignored)) {
        if (entry.path().extension() == kTemporarySuffix) files().remove(entry.path());
    }
}

void discardUnmarkedChanges() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(files().writableFolder(), ignored)) {
        if (entry.path().extension() == kPendingSuffix) files().remove(entry.path());
    }
}

} // namespace

/// The changes that the writer has yet to get onto the disk.
struct SaveStore::Disk {
    struct Batch {
        FileChanges files;
        SettingChanges settings;
        /// The whole settings store with every setting not yet written in it, as the main thread had it.
        std::string settingsText;
        std::filesystem::path settingsFile;
        /// Whether the store is written whole even with no setting of a transaction: a flush of the store.
        bool storesSettings = false;
    };

    /// Changes that failed, which later ones must not reach the disk without.
    Batch waiting;

    /// Runs on the writer.
    bool write(Batch a_batch, bool a_bAlone, Report& a_report) {
        // The store is written whole, from the main thread's latest copy with the mark's values in it.
        const SettingsStep toStore = [this](const std::map<std::string, std::string>& a_values) {
            if (waiting.settingsFile.empty()) return true;
            auto store = parseJson(waiting.settingsText);
            if (!store || !store->isObject()) return false;
            for (const auto& [key, value] : a_values) (*store)[key] = value;
            return files().replace(waiting.settingsFile, toJson(*store, true));
        };
        const auto storeWhole = [this] {
            return waiting.settingsFile.empty() || files().replace(waiting.settingsFile, waiting.settingsText);
        };
        const bool isAlone = a_bAlone && waiting.files.empty() && waiting.settings.empty() && !waiting.storesSettings;
        waiting.storesSettings |= a_batch.storesSettings;
        for (auto& [name, text] : a_batch.files) waiting.files[name] = std::move(text);
        for (auto& [key, value] : a_batch.settings) waiting.settings[key] = std::move(value);
        waiting.settingsText = std::move(a_batch.settingsText);
        waiting.settingsFile = std::move(a_batch.settingsFile);
        bool written = false;
        if (waiting.files.empty() && waiting.settings.empty()) {
            written = !waiting.storesSettings || (finishMarkedChanges(toStore, a_report) && storeWhole());
            if (written) waiting = Batch();
            return written;
        }

        if (isAlone) {
            const auto& [name, text] = *waiting.files.begin();
            written = finishMarkedChanges(toStore, a_report) &&
                      (text ? replaceFile(name, text->text(), a_report) : files().remove(pathOf(name)));
        } else {
            written = commit(toStore, a_report);
        }
        written = written && (!waiting.storesSettings || storeWhole());
        if (written) waiting = Batch();
        return written;
    }

    /// Clears the pending changes. The writer must be done.
    void forget() { waiting = Batch(); }
    /// Runs on the writer: whether every change so far is on the disk.
    bool isWritten() const { return waiting.files.empty() && waiting.settings.empty() && !waiting.storesSettings; }

private:
    bool commit(const SettingsStep& a_toStore, Report& a_report) {
        // An earlier mark goes first: while it stands, a launch would take a half-written pending file for one of its
        // own.
        if (!finishMarkedChanges(a_toStore, a_report)) return false;
        for (const auto& [name, text] : waiting.files) {
            if (text && !writeBeside(name, kPendingSuffix, text->text(), a_report)) return false;
        }
        return writeMark(a_report) && finishMarkedChanges(a_toStore, a_report);
    }

    bool writeMark(Report& a_report) const {
        Json::Value mark(Json::objectValue);
        mark[kWrittenKey] = Json::Value(Json::arrayValue);
        mark[kDeletedKey] = Json::Value(Json::arrayValue);
        mark[kSettingsKey] = Json::Value(Json::objectValue);
        for (const auto& [name, text] : waiting.files) mark[text ? kWrittenKey : kDeletedKey].append(name);
        for (const auto& [key, value] : waiting.settings) mark[kSettingsKey][key] = value;
        return replaceFile(kMarkFile, toJson(mark, true), a_report);
    }
};

void reportSaveError(const std::string& a_strName, const std::string& a_strReason) {
    KZ::Analytics::getInstance()->logFileSaveErrorEvent(a_strName, a_strReason);
}

SaveStore::Text::Text(std::string a_text) : m_shared(std::make_shared<Shared>()) {
    m_shared->text = std::move(a_text);
}

SaveStore::Text::Text(const Object* a_ptrTree) : m_shared(std::make_shared<Shared>()) {
    m_shared->tree = a_ptrTree;
}

const std::string& SaveStore::Text::text() const {
    const std::lock_guard lock(m_shared->mutex);
    if (const Object* tree = std::exchange(m_shared->tree, nullptr)) m_shared->text = styledJsonOf(tree);
    return m_shared->text;
}

SaveStore::SaveStore() : m_disk(std::make_unique<Disk>()) {}

SaveStore& SaveStore::instance() {
    static SaveStore* store = nullptr;
    if (!store) {
        store = new SaveStore;
        // The settings store is written in its turn among the saves, whose settings it holds.
        settings().setWriter([] { store->hand({}, {}, false, true); });
        // What one test left unwritten is not the next test's.
        endOnReset([] {
            saveQueue().finish();
            store->forgetAll();
        });
    }
    return *store;
}

bool SaveStore::exists(const std::string& a_strName) const {
    if (const auto held = m_files.find(a_strName); held != m_files.end()) return held->second.has_value();
    if (const auto queued = m_queuedFiles.find(a_strName); queued != m_queuedFiles.end())
        return queued->second.text || queued->second.isRenamed;
    return files().exists(pathOf(a_strName));
}

namespace {
std::optional<std::string> textOf(const std::optional<SaveStore::Text>& a_text) {
    if (!a_text) return std::nullopt;
    return a_text->text();
}
} // namespace

std::optional<std::string> SaveStore::read(const std::string& a_strName) const {
    if (const auto held = m_files.find(a_strName); held != m_files.end()) return textOf(held->second);
    if (const auto queued = m_queuedFiles.find(a_strName); queued != m_queuedFiles.end())
        return queued->second.isRenamed ? readRenamed(a_strName, queued->second) : textOf(queued->second.text);
    return files().read(pathOf(a_strName));
}

std::optional<std::string> SaveStore::readRenamed(const std::string& a_strName, const QueuedFile& a_file) {
    if (!*a_file.isRenamed) {
        // Read before the writer renamed it, the old name still held this text and nothing later: the writer marks
        // the rename done before it goes on to the next job.
        auto text = files().read(pathOf(a_file.renamedFrom));
        if (text && !*a_file.isRenamed) return text;
    }
    return files().read(pathOf(a_strName));
}

std::string SaveStore::setting(const std::string& a_strKey, const std::string& a_strFallback) const {
    if (const auto held = m_settings.find(a_strKey); held != m_settings.end()) return held->second;
    if (const auto queued = m_queuedSettings.find(a_strKey); queued != m_queuedSettings.end())
        return queued->second.value;
    return settings().text(a_strKey, a_strFallback);
}

bool SaveStore::change(const std::string& a_strName, std::optional<std::string> a_text) {
    std::optional<Text> text;
    if (a_text) text.emplace(std::move(*a_text));
    return change(a_strName, std::move(text), nullptr);
}

bool SaveStore::changeToJsonOf(const std::string& a_strName, const Object* a_ptrTree) {
    return change(a_strName, Text(a_ptrTree), a_ptrTree);
}

bool SaveStore::change(const std::string& a_strName, std::optional<Text> a_text, const Object* a_ptrTree) {
    if (isHeld()) {
        m_files.insert_or_assign(a_strName, std::move(a_text));
        if (a_ptrTree) m_heldTrees.emplace_back(a_ptrTree);
        return true;
    }
    Trees trees;
    if (a_ptrTree) trees.emplace_back(a_ptrTree);
    hand({{a_strName, std::move(a_text)}}, {}, true, false, std::move(trees));
    return true;
}

void SaveStore::changeSetting(const std::string& a_strKey, const std::string& a_strValue) {
    if (isHeld()) {
        m_settings[a_strKey] = a_strValue;
        return;
    }
    hand({}, {{a_strKey, a_strValue}}, false);
}

bool SaveStore::endTransaction(bool a_bWait) {
    if (--m_iOpenTransactions > 0) return true;
    if (!m_files.empty() || !m_settings.empty() || m_bFailing)
        hand(std::exchange(m_files, {}), std::exchange(m_settings, {}), false, false, std::exchange(m_heldTrees, {}));
    if (!a_bWait) return true;
    finishWriting();
    return !m_bFailing;
}

void SaveStore::finishWriting() {
    saveQueue().finish();
}

void SaveStore::hand(FileChanges a_files, SettingChanges a_settings, bool a_bAlone, bool a_bStoresSettings,
                     Trees a_trees) {
    const long batch = ++m_lLastBatch;
    if (!a_trees.empty()) m_trees.emplace(batch, std::move(a_trees));
    for (const auto& [name, text] : a_files) m_queuedFiles[name] = {batch, text, "", nullptr};
    for (const auto& [key, value] : a_settings) m_queuedSettings[key] = {batch, value};

    SettingChanges unwritten;
    for (const auto& [key, queued] : m_queuedSettings) unwritten[key] = queued.value;
    Disk::Batch changes{std::move(a_files), std::move(a_settings), settings().textWith(unwritten), settings().file(),
                        a_bStoresSettings};
    saveQueue().add([this, batch, a_bAlone, changes = std::move(changes)]() mutable -> SaveQueue::Reply {
        // Every text first, so that the batch needs its trees no more, whatever the disk says.
        for (const auto& [name, text] : changes.files)
            if (text) text->text();
        auto report = std::make_shared<Report>();
        const bool written = m_disk->write(std::move(changes), a_bAlone, *report);
        return [this, batch, written, report] {
            // Freed a few nodes a frame: one of these trees alone would cost a frame its time.
            if (const auto trees = m_trees.find(batch); trees != m_trees.end()) {
                for (auto& tree : trees->second) freeOverFrames(std::move(tree));
                m_trees.erase(trees);
            }
            report->tell();
            m_bFailing = !written;
            if (written) {
                // Space that came back may run out again, and a player who heard nothing would close the game.
                toldOfFailedSave() = false;
                return SaveStore::written(batch);
            }
            tellPlayerOfFailedSave();
        };
    });
}

void SaveStore::rename(Renames a_renames, std::function<void(const Renamed&)> a_answer) {
    // Changes that failed are tried again first, as at a commit: without them the disk is not as the game has it.
    if (m_bFailing) hand({}, {}, false);
    const long batch = ++m_lLastBatch;
    // What these changes hide from reads, to be seen again should the writer rename nothing.
    const auto hidden = std::make_shared<std::map<std::string, QueuedFile>>();
    const auto queue = [&](const std::string& a_strName, QueuedFile a_file) {
        if (const auto queued = m_queuedFiles.find(a_strName); queued != m_queuedFiles.end()) {
            hidden->insert_or_assign(a_strName, std::move(queued->second));
            queued->second = std::move(a_file);
        } else {
            m_queuedFiles.emplace(a_strName, std::move(a_file));
        }
    };
    std::vector<std::shared_ptr<std::atomic<bool>>> marks;
    for (const auto& [from, to] : a_renames) {
        auto& mark = marks.emplace_back();
        if (const auto queued = m_queuedFiles.find(from); queued != m_queuedFiles.end()) {
            // Written before the rename, this text is what the new name gets.
            if (!queued->second.text) continue;
            queue(to, {batch, queued->second.text, "", nullptr});
        } else {
            if (!files().exists(pathOf(from))) continue;
            mark = std::make_shared<std::atomic<bool>>(false);
            queue(to, {batch, std::nullopt, from, mark});
        }
        queue(from, {batch, std::nullopt, "", nullptr});
    }

    saveQueue().add(
        [this, batch, renames = std::move(a_renames), marks = std::move(marks), hidden,
         answer = std::move(a_answer)]() -> SaveQueue::Reply {
            auto renamed = std::make_shared<Renamed>();
            renamed->earlierWritten = m_disk->isWritten();
            for (size_t index = 0; index < renames.size() && renamed->earlierWritten; ++index) {
                const auto& [from, to] = renames[index];
                if (!files().exists(pathOf(from))) continue;
                if (!files().rename(pathOf(from), pathOf(to))) {
                    renamed->failed = from;
                    break;
                }
                renamed->renamed.push_back(from);
                if (marks[index]) *marks[index] = true;
            }
            for (const auto& [from, to] : renames)
                if (files().exists(pathOf(to))) renamed->present.insert(to);
            return [this, batch, renamed, hidden, answer] {
                // The disk is as the game has it now, but for later changes, or for earlier ones that failed.
                std::erase_if(m_queuedFiles, [&](const auto& entry) { return entry.second.batch == batch; });
                if (!renamed->earlierWritten) {
                    for (auto& [name, file] : *hidden) m_queuedFiles.try_emplace(name, std::move(file));
                }
                answer(*renamed);
            };
        },
        true);
}

void SaveStore::written(long a_lBatch) {
    std::erase_if(m_queuedFiles, [&](const auto& entry) { return entry.second.batch <= a_lBatch; });
    std::erase_if(m_queuedSettings, [&](const auto& entry) {
        if (entry.second.batch > a_lBatch) return false;
        settings().adopt(entry.first, entry.second.value);
        return true;
    });
}

void SaveStore::forgetAll() {
    m_files.clear();
    m_heldTrees.clear();
    m_trees.clear();
    freeAllWaiting();
    m_settings.clear();
    m_queuedFiles.clear();
    m_queuedSettings.clear();
    m_bFailing = false;
    m_disk->forget();
}

bool SaveStore::recoverAtLaunch() {
    finishWriting();
    // A kill in the middle of a write leaves its temporary file behind, which nothing else would ever remove.
    removeHalfWrittenFiles();
    return recover();
}

bool SaveStore::recover() {
    finishWriting();
    forgetAll();
    Report report;
    const bool finished = finishMarkedChanges(
        [this](const std::map<std::string, std::string>& a_values) {
            for (const auto& [key, value] : a_values) settings().setText(key, value);
            // On the disk before the mark goes.
            settings().flush();
            finishWriting();
            return !m_bFailing;
        },
        report);
    report.tell();
    if (!finished) return false;
    discardUnmarkedChanges();
    return true;
}

bool SaveStore::discardUnlessMarked() {
    finishWriting();
    return !files().exists(pathOf(kMarkFile)) && recover();
}
