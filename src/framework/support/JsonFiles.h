#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/BackgroundWork.h"

// Every table and save is read and written through these. Names are bare file names. A save's "upload copy" is the
// duplicate that a cloud backup leaves beside it. Inside a `SaveTransaction` they all work on its pending state.

/// The text before the last ".".
std::string removeExtension(const std::string& a_strName);
std::string uploadCopyName(const std::string& a_strName);

/// Looks in the writable folder or among the resources; only the former has upload copies.
bool doesFileExist(const std::string& a_strName, bool a_bWritable, bool a_bAlsoUploadCopy);
void deleteFileAtWritablePath(const std::string& a_strName, bool a_bAlsoUploadCopy);
/// What became of saves moved to their upload copies.
struct UploadCopies {
    /// False when an earlier save could not be written, so that no copy would hold what the game holds: then none
    /// was moved.
    bool earlierSavesWritten = true;
    /// The saves moved, in order, and the one that could not be, after which none was.
    std::vector<std::string> moved;
    std::string failed;
    /// The saves that have an upload copy now, made now or before.
    std::set<std::string> copied;
};
/// Moves each of the saves that exists to its upload copy, in its turn among the saves: the copies hold every save
/// made so far and none made later. Reads find the copies at once, and the answer comes on a later frame.
void moveToUploadCopies(const std::vector<std::string>& a_names, std::function<void(const UploadCopies&)> a_answer);
/// Moves a save that cannot be read, and its upload copy, out of the game's way to a name ending in ".damaged".
bool setDamagedSaveAside(const std::string& a_strName);
/// Tells the player what a damaged save has cost him.
void tellOfDamagedSave(const std::string& a_strText);

/// The writable file; with `a_bFallBack`, else its upload copy, else the resource. Empty when it cannot be read.
std::string getDataFromJson(const std::string& a_strResourceName, const std::string& a_strWritableName,
                            bool a_bFallBack);
std::string getDataFromJson(const std::string& a_strResourceName);

/// Read with every fallback, or from the resources alone when there is no writable name. Null when the file is missing,
/// damaged or of the other kind.
engine::Dictionary* parseJSONFileAsDict(const std::string& a_strResourceName,
                                        const std::string& a_strWritableName = "");
engine::Array* parseJSONFileAsArray(const std::string& a_strResourceName, const std::string& a_strWritableName = "");
/// A packaged table that the game cannot do without: a parse error is shown in a message box. Never null.
engine::Dictionary* parseEssentialResource(const std::string& a_strResourceName);

/// Prefetches a large file that is about to be parsed, from what it holds now: the parse that later reads the same text
/// takes the worker's result instead of parsing it again. With a writable name it is read as `parseJSONFileAsDict`
/// reads it. What is prefetched and never taken is dropped with `engine::assets().forget(engine::AssetKind::Table)`.
void prefetchTable(const std::string& a_strResourceName, const std::string& a_strWritableName = "");
/// The length of the longest text that a parse took no worker's result for, since this was last called: how much of
/// its parsing the start leaves to the main thread.
std::size_t takeLongestTextParsedHere();

/// While set, the trees that parsing makes outlive their frame; once it is cleared they are freed over the frames that
/// follow, a few nodes a frame (`engine::freeOverFrames`). The start keeps them until its first screen is up, so that
/// freeing them costs none of its frames.
void setParsedTreesKept(bool a_bKept);

/// The tree of the text; null when it does not parse. Logs nothing and touches nothing but the objects that it makes,
/// so that a worker thread may call it and use the tree, as long as no other thread ever sees the tree.
engine::Ref<engine::Object> parseJsonQuietly(const std::string& a_strText);
/// Parses the text on a worker thread and has `a_read` turn its tree into a plain value there, where the tree is also
/// freed: `a_read` must touch nothing but the tree. Nothing when the text does not parse or `a_read` gives nothing.
template <class T>
engine::BackgroundWork<std::optional<T>> readJsonInBackground(
    std::string a_strText, std::function<std::optional<T>(const engine::Object&)> a_read) {
    return engine::BackgroundWork<std::optional<T>>(
        [text = std::move(a_strText), read = std::move(a_read)]() -> std::optional<T> {
            const engine::Ref<engine::Object> root = parseJsonQuietly(text);
            return root ? read(*root) : std::nullopt;
        });
}

engine::Dictionary* convertJsonStringToDictionary(const std::string& a_strText);
engine::Array* convertJsonStringToArray(const std::string& a_strText);
/// The parsed text; null when it does not parse, and then `a_strErrors` holds the parser's messages.
engine::Object* parseJsonString(const std::string& a_strText, std::string& a_strErrors);
/// The same, with the parser's messages in a message box titled "Error".
engine::Object* parseJsonStringShowingErrors(const std::string& a_strText);
/// A dictionary or array of texts as indented JSON; empty for null.
std::string getStyledJsonStringForData(const engine::Object* a_ptrData);

/// Hands a save to the writer, which replaces the file in one step while the game goes on: after a failure or a crash
/// the old file is still whole. True when the save is accepted, not once it is written; a save that cannot be written
/// waits and goes with the next. A caller that acts on the result uses `writeDataToJSONFileAndWait`.
bool writeDataToJSONFile(const std::string& a_strText, const std::string& a_strFileName);
/// The same, waiting for the writer: true only once the file is on the disk. Inside a transaction, its commit says.
bool writeDataToJSONFileAndWait(const std::string& a_strText, const std::string& a_strFileName);

/// Saves a dictionary or array as indented JSON.
inline bool saveAsJson(const engine::Object* a_ptrData, const std::string& a_strFileName) {
    return writeDataToJSONFile(getStyledJsonStringForData(a_ptrData), a_strFileName);
}
/// The same for a new dictionary or array that nothing else holds or changes, such as a record's `toDictionary()`:
/// the save writer makes its text, so that a large save costs the frame only the tree.
bool saveNewTreeAsJson(const engine::Object* a_ptrTree, const std::string& a_strFileName);
