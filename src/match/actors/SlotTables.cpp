/*
 * Turns a JSON file of slot tables into a dictionary, and reads lists of slot names out of such a
 * table. Either failure, an empty text or a parse error, is logged and ends in an empty
 * dictionary.
 */
#include "match/actors/SlotTables.h"

#include "framework/support/JsonFiles.h"

using namespace engine;

Dictionary* readSlotTables(const std::string& a_strFileName) {
    const std::string text = getDataFromJson(a_strFileName, a_strFileName, true);
    if (text.empty()) {
        engine::log("failed to read file: %s", a_strFileName.c_str());
    } else if (Dictionary* tables = convertJsonStringToDictionary(text)) {
        return tables;
    } else {
        engine::log("failed to parse json file: %s", a_strFileName.c_str());
    }
    return Dictionary::create();
}

std::vector<std::string> slotsListed(const Dictionary* a_ptrTable, const std::string& a_strKey) {
    std::vector<std::string> names;
    // A null table and a key without an array both end with no names.
    if (const Array* slots = a_ptrTable ? a_ptrTable->array(a_strKey) : nullptr)
        for (const auto& slot : *slots) names.push_back(textOf(slot));
    return names;
}
