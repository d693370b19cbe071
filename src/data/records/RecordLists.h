#pragma once

#include "data/records/RecordFields.h"

/// The records of an array, up to the first element that `Record::create` refuses.
template <class Record>
std::vector<engine::Ref<Record>> readRecordsUntilFailure(const engine::Array* a_ptrArray) {
    std::vector<engine::Ref<Record>> records;
    for (const auto* info : dictionariesIn(a_ptrArray)) {
        Record* record = Record::create(info);
        if (!record) break;
        records.emplace_back(record);
    }
    return records;
}

/// The records of an array, without the elements that `Record::create(a_leading..., element)` refuses.
template <class Record>
std::vector<engine::Ref<Record>> readRecordsSkippingFailures(const engine::Array* a_ptrArray, auto... a_leading) {
    std::vector<engine::Ref<Record>> records;
    for (const auto* info : dictionariesIn(a_ptrArray))
        if (Record* record = Record::create(a_leading..., info)) records.emplace_back(record);
    return records;
}
