#pragma once

#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "match/MatchTypes.h"

/// Every leaf of the partial-match file is a text.
namespace SavedFields {

inline void setNumber(engine::Dictionary* a_ptrSaved, std::string_view a_strKey, int a_iValue) {
    a_ptrSaved->setText(a_strKey, std::to_string(a_iValue));
}

inline void setFlag(engine::Dictionary* a_ptrSaved, std::string_view a_strKey, bool a_bValue) {
    a_ptrSaved->setText(a_strKey, a_bValue ? "true" : "false");
}

/// A key and the member that holds its number, so that one table serves for reading and for writing.
template <class Record>
struct Number {
    const char* m_strKey;
    int Record::*m_ptrMember;
};

/// A missing number leaves its member as it is. A damaged one is bounded in size to what a match can hold, so that
/// counting on from it cannot overflow; the records refuse what is impossible within those bounds.
template <class Record, class Table>
void readNumbers(const engine::Dictionary& a_saved, Record& a_record, const Table& a_table) {
    for (const auto& [key, member] : a_table)
        a_record.*member =
            std::clamp(a_saved.integer(key, a_record.*member), -kMostCountedInMatch, kMostCountedInMatch);
}

template <class Record, class Table>
void writeNumbers(engine::Dictionary* a_ptrSaved, const Record& a_record, const Table& a_table) {
    for (const auto& [key, member] : a_table) setNumber(a_ptrSaved, key, a_record.*member);
}

} // namespace SavedFields
