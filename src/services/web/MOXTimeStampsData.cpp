/*
 * Holds a JSON dictionary of fetch times, with one entry per file tag and the time kept as text
 * inside it. The constructor loads it, the setters change it in memory, and updateTimeStampsJSON
 * must follow for a change to reach the disk. If loading fails the dictionary stays null: reads
 * then give 0, and changes and saves do nothing.
 */
#include "services/web/MOXTimeStampsData.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kTimeStamp = "time_stamp";

} // namespace

MOXTimeStampsData::MOXTimeStampsData() {
    const std::string text = getDataFromJson(FileName::kTimeStamps, FileName::kTimeStamps, true);
    if (text.empty()) {
        engine::log(
            "ERROR: getDataFromJson failed to read the file %s.\nMOXTimeStampsData::parseTimeStampsJSONFile has "
            "failed.\n",
            FileName::kTimeStamps);
        return;
    }
    std::string errors;
    m_ptrStamps = cast<Dictionary>(parseJsonString(text, errors));
    if (!m_ptrStamps)
        engine::log("ERROR: MOXTimeStampsData::parseTimeStampsJSONFile failed to parse the JSON object.\n%s\n",
                    errors.c_str());
}

std::int64_t MOXTimeStampsData::stampOf(game_data a_eFile) const {
    const Dictionary* entry = entryOf(a_eFile);
    // Turns stored text such as "86400" back into the number 86400; a file without an entry gives
    // 0.
    return entry ? String(entry->text(kTimeStamp)).asInt64() : 0;
}

void MOXTimeStampsData::stamp(game_data a_eFile, std::int64_t a_iSeconds) {
    if (Dictionary* entry = entryOf(a_eFile)) entry->setText(kTimeStamp, std::to_string(a_iSeconds));
}

bool MOXTimeStampsData::updateTimeStampsJSON() const {
    if (!m_ptrStamps) return false;
    const std::string text = getStyledJsonStringForData(m_ptrStamps);
    if (text.empty()) {
        engine::log(
            "ERROR: MOXTimeStampsData::updateTimeStampsJSON failed to generate the JSON string from the "
            "MOXTimeStampsData model object.\n");
        return false;
    }
    return writeDataToJSONFile(text, FileName::kTimeStamps);
}

// Null both when nothing was loaded and when the tag has no entry, so stampOf and stamp need only
// one check.
Dictionary* MOXTimeStampsData::entryOf(game_data a_eFile) const {
    return m_ptrStamps ? m_ptrStamps->dictionary(convertToGameDataTag(a_eFile)) : nullptr;
}
