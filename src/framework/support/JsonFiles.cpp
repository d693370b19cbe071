/*
 * Reads JSON from the game's resources or its saves, parses it into object trees and passes new
 * contents to the save store. With fallback, a save comes before its upload copy, and the copy
 * before the packed resource. Parsing may be done ahead on a worker through `prefetchTable`;
 * `parse` later asks for that result by the text itself, so a file that has changed since is
 * parsed afresh.
 */
#include "framework/support/JsonFiles.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Containers.h"
#include "framework/support/ErrorReport.h"
#include "framework/support/KZJson.h"
#include "framework/support/SaveStore.h"
#include "framework/support/SaveTransaction.h"
#include "framework/support/StyledJson.h"

using namespace engine;

namespace {

SaveStore& saves() {
    return SaveStore::instance();
}

// After a failed parse `root` is null and `errors` says why. `root` is not owned: a caller that
// needs the tree beyond the frame must hold a reference.
struct Parsed {
    Object* root = nullptr;
    std::string errors;
};

/// Touches nothing but its text and its own objects, so that a worker thread may run it.
std::optional<Ref<Object>> parseQuietly(const std::string& a_strText) {
    // The reader returns false on bad syntax but throws when values are nested too deeply, so both
    // ways out lead to the same empty result.
    try {
        Json::Value root;
        if (Json::Reader().parse(a_strText, root)) return KZ::KZJson::BuildJsonObject(root);
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

/// What a worker made of this very text: nothing when that failed, and the main thread must say why.
std::optional<Ref<Object>> takePrefetched(const std::string& a_strText) {
    // Two cases fall together here: no worker result for this text, and a result that says the
    // parse failed. In both, `parse` does the work again on its own thread, which also yields the
    // error message.
    const auto parsed = assets().takeMade<std::optional<Ref<Object>>>(AssetKind::Table, a_strText);
    return parsed ? *parsed : std::nullopt;
}

/// The name under which a table is prefetched: its resource's, and "|" and the save's when it has one.
std::string prefetchName(const std::string& a_strResourceName, const std::string& a_strWritableName) {
    return a_strWritableName.empty() ? a_strResourceName : a_strResourceName + "|" + a_strWritableName;
}

// While `keeping` is set, these references hold the trees parsed, so that pointers into them
// outlast the frame.
struct KeptTrees {
    bool keeping = false;
    std::vector<Ref<Object>> trees;
};

KeptTrees& keptTrees() {
    static KeptTrees* kept = nullptr;
    return kept ? *kept : *endOnReset(kept = new KeptTrees);
}

Object* keptWhileAsked(Object* a_ptrRoot) {
    if (keptTrees().keeping && a_ptrRoot) keptTrees().trees.emplace_back(a_ptrRoot);
    return a_ptrRoot;
}

std::size_t& longestTextParsedHere() {
    static std::size_t longest = 0;
    return longest;
}

Parsed parse(const std::string& a_strText) {
    if (const auto root = takePrefetched(a_strText)) {
        // The local reference ends with this function; without this the tree could be freed before
        // the caller sees it.
        keepUntilFrameEnd(*root);
        return {keptWhileAsked(*root), ""};
    }
    // Reached when no prefetched tree was found, so it measures the largest text that the calling
    // thread had to parse itself.
    longestTextParsedHere() = std::max(longestTextParsedHere(), a_strText.size());
    try {
        Json::Reader reader;
        Json::Value root;
        if (reader.parse(a_strText, root)) return {keptWhileAsked(KZ::KZJson::ParseJsonObject(root)), ""};
        return {nullptr, reader.getFormattedErrorMessages()};
    } catch (const Json::Exception& tooDeeplyNested) {
        return {nullptr, tooDeeplyNested.what()};
    }
}

// With a save's name, the save, its upload copy and the resource are tried in turn; without one,
// the resource alone.
std::string readForParsing(const std::string& a_strResourceName, const std::string& a_strWritableName) {
    return a_strWritableName.empty() ? getDataFromJson(a_strResourceName)
                                     : getDataFromJson(a_strResourceName, a_strWritableName, true);
}

std::string readFailure(const char* a_strReader, const std::string& a_strResourceName,
                        const std::string& a_strWritableName) {
    const std::string& name = a_strWritableName.empty() ? a_strResourceName : a_strWritableName;
    return engine::format("ERROR: getDataFromJson failed to read the file %s.\n%s has failed.\n", name.c_str(),
                          a_strReader);
}

void reportDictionaryFailure(const std::string& a_strCause) {
    engine::log("%s", a_strCause.c_str());
    logCrashHandledEvent("support::parseJSONFileAsDict", a_strCause);
}

/// Earlier damaged copies are kept too.
std::string unusedDamagedName(const std::string& a_strName) {
    std::string name = a_strName + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.2.damaged", "a.json.3.damaged"
    // and so on.
    for (int number = 2; saves().exists(name); ++number)
        name = engine::format("%s.%d.damaged", a_strName.c_str(), number);
    return name;
}

} // namespace

// Cuts at the last dot: "a.b.json" becomes "a.b". A name without a dot comes back whole, since
// `rfind` then gives `npos`.
std::string removeExtension(const std::string& a_strName) {
    return a_strName.substr(0, a_strName.rfind('.'));
}

std::string uploadCopyName(const std::string& a_strName) {
    return removeExtension(a_strName) + "_upload.json";
}

bool doesFileExist(const std::string& a_strName, bool a_bWritable, bool a_bAlsoUploadCopy) {
    if (a_strName.empty()) {
        engine::log("ERROR: Invalid input argument passed to doesFileExist");
        return false;
    }
    if (!a_bWritable) return !files().findResource(a_strName).empty();
    return saves().exists(a_strName) || (a_bAlsoUploadCopy && saves().exists(uploadCopyName(a_strName)));
}

void deleteFileAtWritablePath(const std::string& a_strName, bool a_bAlsoUploadCopy) {
    // The copy goes first: left alone by a crash, it would stand in for the save.
    if (a_bAlsoUploadCopy) deleteFileAtWritablePath(uploadCopyName(a_strName), false);
    // `std::nullopt` as the new contents stands for deletion.
    if (!a_strName.empty() && saves().exists(a_strName)) saves().change(a_strName, std::nullopt);
}

void moveToUploadCopies(const std::vector<std::string>& a_names, std::function<void(const UploadCopies&)> a_answer) {
    SaveStore::Renames renames;
    for (const std::string& name : a_names) renames.emplace_back(name, uploadCopyName(name));
    // The answer's function keeps its own copy of `renames`, as the local one is gone if the store
    // answers later. `copied` lists the saves by their own names, not by those of their copies.
    saves().rename(renames, [renames, answer = std::move(a_answer)](const SaveStore::Renamed& a_renamed) {
        UploadCopies copies{a_renamed.earlierWritten, a_renamed.renamed, a_renamed.failed, {}};
        for (const auto& [name, copy] : renames)
            if (a_renamed.present.contains(copy)) copies.copied.insert(name);
        answer(copies);
    });
}

bool setDamagedSaveAside(const std::string& a_strName) {
    SaveTransaction transaction;
    // The upload copy is moved too, or `getDataFromJson` would fall back on it as soon as the save
    // is gone.
    for (const std::string& name : {a_strName, uploadCopyName(a_strName)}) {
        if (!saves().exists(name)) continue;
        const auto text = saves().read(name);
        if (!text) {
            // A save that cannot be read has no text to write elsewhere, so its file is renamed as
            // it lies on the disk. This goes past the transaction, and a failure returns before
            // the commit.
            if (!files().rename(files().writablePath(name), files().writablePath(unusedDamagedName(name))))
                return false;
            continue;
        }
        // The text is stored under its new name before the old one is deleted.
        saves().change(unusedDamagedName(name), text);
        saves().change(name, std::nullopt);
    }
    return transaction.commit();
}

void tellOfDamagedSave(const std::string& a_strText) {
    showMessageBox(a_strText, "Damaged Save");
}

std::string getDataFromJson(const std::string& a_strResourceName, const std::string& a_strWritableName,
                            bool a_bFallBack) {
    // A save that exists but cannot be read gives an empty string and does not fall through, so
    // older data from the copy or the resource does not hide the damage.
    if (!a_bFallBack || saves().exists(a_strWritableName)) return saves().read(a_strWritableName).value_or("");
    // `moveToUploadCopies` renames saves, so the copy may be the one place where the player's data
    // still is.
    if (const std::string copy = uploadCopyName(a_strWritableName); saves().exists(copy))
        return saves().read(copy).value_or("");

    engine::log("WARNING: getDataFromJson routine failed to find %s file on the writeable path.",
                a_strWritableName.c_str());
    return files().readResource(a_strResourceName).value_or("");
}

std::string getDataFromJson(const std::string& a_strResourceName) {
    if (a_strResourceName.empty()) {
        engine::log("ERROR: Invalid input argument passed to getDataFromJson");
        logCrashHandledEvent("support::getDataFromJson(const char *a_strFileName)",
                             "WARNING: Invalid input argument passed to getDataFromJson");
        return "";
    }
    return files().readResource(a_strResourceName).value_or("");
}

// The file is read here, on the calling thread; just the parsing is left to the worker. An empty
// or unreadable file is passed over in silence, and the later real read reports it.
void prefetchTable(const std::string& a_strResourceName, const std::string& a_strWritableName) {
    std::string text = readForParsing(a_strResourceName, a_strWritableName);
    if (text.empty()) return;
    // The lambda needs its own copy of the text, because the original is moved into the request
    // below.
    auto parsing = [text]() -> std::shared_ptr<void> {
        // The type is lost behind `void`, so it must stay the same as the one `takePrefetched`
        // asks for.
        return std::make_shared<std::optional<Ref<Object>>>(parseQuietly(text));
    };
    assets().prefetch(nullptr, AssetKind::Table, prefetchName(a_strResourceName, a_strWritableName),
                      {std::move(text), std::move(parsing)});
}

std::size_t takeLongestTextParsedHere() {
    // Reading resets the mark to 0, so each call covers the time since the one before.
    return std::exchange(longestTextParsedHere(), 0);
}

// Turning it on affects trees parsed from then on; turning it off also gives up those kept so far.
void setParsedTreesKept(bool a_bKept) {
    KeptTrees& kept = keptTrees();
    kept.keeping = a_bKept;
    if (a_bKept) return;
    // A few nodes a frame, so that no frame pays for a whole tree.
    for (auto& tree : kept.trees) freeOverFrames(std::move(tree));
    kept.trees.clear();
}

// Null stands for any failure, with no log and no message. It neither looks for a prefetched tree
// nor keeps the new one; the caller owns the result.
Ref<Object> parseJsonQuietly(const std::string& a_strText) {
    return parseQuietly(a_strText).value_or(nullptr);
}

Dictionary* parseJSONFileAsDict(const std::string& a_strResourceName, const std::string& a_strWritableName) {
    if (a_strResourceName.empty()) {
        reportDictionaryFailure("ERROR: Invalid input argument passed to parseJSONFileAsDict routine in support.h\n");
        return nullptr;
    }
    const std::string text = readForParsing(a_strResourceName, a_strWritableName);
    if (text.empty()) {
        reportDictionaryFailure(readFailure("parseJSONFileAsDict", a_strResourceName, a_strWritableName));
        return nullptr;
    }
    return convertJsonStringToDictionary(text);
}

// Unlike the dictionary reader, it just logs a failed read and sends no error report.
Array* parseJSONFileAsArray(const std::string& a_strResourceName, const std::string& a_strWritableName) {
    if (a_strResourceName.empty()) {
        engine::log("ERROR: Invalid input argument passed to parseJSONFileAsArray routine in support.h\n");
        return nullptr;
    }
    const std::string text = readForParsing(a_strResourceName, a_strWritableName);
    if (text.empty()) {
        engine::log("%s", readFailure("parseJSONFileAsArray", a_strResourceName, a_strWritableName).c_str());
        return nullptr;
    }
    return convertJsonStringToArray(text);
}

// Does not return null: a missing file, a failed parse or a root of another kind gives an empty
// dictionary. A message box appears for parse errors alone, since an empty text is not parsed at
// all.
Dictionary* parseEssentialResource(const std::string& a_strResourceName) {
    const std::string text = getDataFromJson(a_strResourceName);
    const Parsed parsed = text.empty() ? Parsed{} : parse(text);
    if (!parsed.errors.empty()) showMessageBox(parsed.errors, "Error");
    auto* table = cast<Dictionary>(parsed.root);
    return table ? table : Dictionary::create();
}

Dictionary* convertJsonStringToDictionary(const std::string& a_strText) {
    if (a_strText.empty()) {
        engine::log("ERROR: Invalid input argument passed to convertJsonStringToDictionary routine.");
        return nullptr;
    }
    const Parsed parsed = parse(a_strText);
    if (!parsed.errors.empty()) {
        engine::log("ERROR: convertJsonStringToDictionary failed to parse the input JSON string.\nError message - %s\n",
                    parsed.errors.c_str());
    }
    // Null too when the text is valid but its root is no dictionary: "[1, 2]" parses without an
    // error and still gives null.
    return cast<Dictionary>(parsed.root);
}

Array* convertJsonStringToArray(const std::string& a_strText) {
    if (a_strText.empty()) {
        engine::log("ERROR: Invalid input argument passed to convertJsonStringToArray routine.");
        return nullptr;
    }
    const Parsed parsed = parse(a_strText);
    if (!parsed.errors.empty()) {
        engine::log(
            "ERROR: convertJsonStringToArray routine failed to parse the input JSON string.\nError message - %s\n",
            parsed.errors.c_str());
    }
    // A document of another kind is refused: a caller that walks the result as an array would misread a dictionary.
    return cast<Array>(parsed.root);
}

Object* parseJsonString(const std::string& a_strText, std::string& a_strErrors) {
    Parsed parsed = parse(a_strText);
    // Overwritten on success as well, with an empty string, so callers can test it without
    // clearing it first.
    a_strErrors = std::move(parsed.errors);
    return parsed.root;
}

Object* parseJsonStringShowingErrors(const std::string& a_strText) {
    std::string errors;
    Object* parsed = parseJsonString(a_strText, errors);
    if (!errors.empty()) showMessageBox(errors, "Error");
    return parsed;
}

std::string getStyledJsonStringForData(const Object* a_ptrData) {
    return styledJsonOf(a_ptrData);
}

bool saveNewTreeAsJson(const Object* a_ptrTree, const std::string& a_strFileName) {
    // Anything else is refused as it always was.
    if (a_strFileName.empty() || (!cast<Dictionary>(a_ptrTree) && !cast<Array>(a_ptrTree)))
        return saveAsJson(a_ptrTree, a_strFileName);
    // The store gets the tree itself, not its text as in `writeDataToJSONFile`.
    return saves().changeToJsonOf(a_strFileName, a_ptrTree);
}

bool writeDataToJSONFile(const std::string& a_strText, const std::string& a_strFileName) {
    if (a_strFileName.empty()) {
        engine::log("ERROR: Invalid input argument(s) passed to writeDataToJSONFile");
        reportSaveError(a_strFileName, "Invalid input argument(s)");
        return false;
    }
    // Readers take an empty text for a failed read, so an empty save could not be loaded again.
    if (a_strText.empty()) {
        engine::log("ERROR: Trying to write empty JSON data in writeDataToJSONFile");
        reportSaveError(a_strFileName, "Empty JSON data");
        return false;
    }
    // True on acceptance: waiting for the disk at every save would hold up the frames while it writes.
    return saves().change(a_strFileName, a_strText);
}

bool writeDataToJSONFileAndWait(const std::string& a_strText, const std::string& a_strFileName) {
    // Opened before the write, so that the write belongs to it. A refused write skips the commit,
    // and the result is true when both have succeeded.
    SaveTransaction saving;
    return writeDataToJSONFile(a_strText, a_strFileName) && saving.commit();
}
