/*
 * Turns dictionaries of text leaves into typed values and back. Each read goes through member(),
 * which finds the key and remembers its position for the next search; the typed readers then
 * convert the leaf, apply a default or bring it into range. The required variants also clear
 * m_bComplete, which stays false from then on, so a caller binds all fields first and asks
 * isComplete() once at the end. FieldWriter mirrors the same calls, which lets one bind function
 * serve both directions.
 */
#include "data/records/RecordFields.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

// 4294967295 does not fit an int, so it is kept and compared in 64 bits.
constexpr std::int64_t kUnsignedMinusOne = std::numeric_limits<std::uint32_t>::max();
/// The last second of the year 9999: later moments have no calendar date.
constexpr std::int64_t kLatestTime = 253'402'300'799;

} // namespace

// Searches in a circle from m_iNext: to the end first, then from the beginning up to the starting
// point. Reading keys in stored order finds each at the first comparison; any other order gives
// the same result with more steps.
Object* FieldReader::member(std::string_view a_strKey) const {
    if (!m_ptrSource) return nullptr;
    // A record is read in the order in which it was written, so the key is most likely the one after the last.
    const auto begin = m_ptrSource->begin();
    const auto end = m_ptrSource->end();
    // Capped at the length, since a dictionary that has shrunk since the last read would otherwise
    // put the iterator beyond its end.
    const auto next = begin + std::min<std::ptrdiff_t>(m_iNext, end - begin);
    const auto isKey = [&](const Dictionary::Entry& a_entry) { return a_entry.first == a_strKey; };
    auto found = std::find_if(next, end, isKey);
    if (found == end) found = std::find_if(begin, next, isKey);
    // A failed second search returns its own end, which is next. A hit at next looks the same, so
    // the key has to be compared once more to tell them apart.
    if (found == next && (found == end || !isKey(*found))) return nullptr;
    // Reached only on a hit: a missing optional key leaves the starting point for the following
    // key unchanged.
    m_iNext = found - begin + 1;
    return found->second.get();
}

const String* FieldReader::leaf(const char* a_strKey) const {
    return cast<String>(member(a_strKey));
}

std::string FieldReader::text(const char* a_strKey, const std::string& a_strDefault) const {
    const String* value = leaf(a_strKey);
    return value ? value->text() : a_strDefault;
}

int FieldReader::number(const char* a_strKey, int a_iDefault) const {
    const String* value = leaf(a_strKey);
    if (!value) return a_iDefault;
    // The 64-bit value is tested before the conversion to int, where this spelling of -1 could no
    // longer be recognised.
    return value->asInt64() == kUnsignedMinusOne ? -1 : value->asInt();
}

int FieldReader::count(const char* a_strKey, int a_iDefault) const {
    // Asking for -1 as the default folds missing and negative into one case. "-5" gives
    // a_iDefault, "250000000" gives 100000000.
    const int value = number(a_strKey, -1);
    return value < 0 ? a_iDefault : std::min(value, kMaxCount);
}

float FieldReader::real(const char* a_strKey, float a_fDefault) const {
    const String* value = leaf(a_strKey);
    return value ? value->asFloat() : a_fDefault;
}

bool FieldReader::flag(const char* a_strKey, bool a_bDefault) const {
    const String* value = leaf(a_strKey);
    return value ? value->asBool() : a_bDefault;
}

std::int64_t FieldReader::time(const char* a_strKey, std::int64_t a_iDefault) const {
    const String* value = leaf(a_strKey);
    if (!value || value->text().empty()) return a_iDefault;
    // A negative time becomes 0, the epoch itself, and not the default.
    return std::clamp<std::int64_t>(value->asInt64(), 0, kLatestTime);
}

Dictionary* FieldReader::dictionary(const char* a_strKey) const {
    return cast<Dictionary>(member(a_strKey));
}

Array* FieldReader::array(const char* a_strKey) const {
    return cast<Array>(member(a_strKey));
}

std::optional<std::vector<std::string>> FieldReader::texts(const char* a_strKey) const {
    std::vector<std::string> found;
    const Array* elements = array(a_strKey);
    if (!elements) return found;
    for (const auto& element : *elements) {
        const auto* value = cast<String>(element);
        // One element of another kind rejects the whole array, so a caller never gets a list with
        // gaps.
        if (!value) return std::nullopt;
        found.push_back(value->text());
    }
    return found;
}

void FieldReader::required(const char* a_strKey, std::string& a_strValue) {
    // Unlike field(), this overwrites the old value even when the key is missing.
    a_strValue = text(a_strKey);
    if (a_strValue.empty()) m_bComplete = false;
}

void FieldReader::required(const char* a_strKey, int& a_iValue) {
    const String* value = leaf(a_strKey);
    if (!value) {
        m_bComplete = false;
        return;
    }
    // A number that is there but out of range is one damaged value: the rest of the record still stands.
    a_iValue = value->asInt64() == kUnsignedMinusOne ? 0 : std::clamp(value->asInt(), 0, kMaxCount);
}

// A missing or negative number leaves a_iValue untouched, without clamping it. With a range of 0
// to 10, "37" is stored as 10.
void FieldReader::field(const char* a_strKey, int& a_iValue, FieldRange a_range) const {
    // A number beyond what its field can be is one damaged value, held to the field's own range.
    if (const int value = number(a_strKey, -1); value >= 0) a_iValue = std::clamp(value, a_range.least, a_range.most);
}

void FieldReader::required(const char* a_strKey, int& a_iValue, FieldRange a_range) {
    required(a_strKey, a_iValue);
    // Also clamps the old value when the key was missing, so the result lies in the range either
    // way.
    a_iValue = std::clamp(a_iValue, a_range.least, a_range.most);
}

void FieldReader::requiredSigned(const char* a_strKey, int& a_iValue) {
    signedField(a_strKey, a_iValue);
    // A default cannot show that the key was missing, because every int is a valid signed value;
    // hence the separate look for the key.
    if (!has(a_strKey)) m_bComplete = false;
}

FieldWriter::FieldWriter(Dictionary* a_ptrTarget) : m_ptrTarget(a_ptrTarget ? a_ptrTarget : Dictionary::create()) {}

FieldWriter& FieldWriter::field(const char* a_strKey, const std::string& a_strValue) {
    m_ptrTarget->setText(a_strKey, a_strValue);
    return *this;
}

FieldWriter& FieldWriter::field(const char* a_strKey, int a_iCount) {
    // -1 becomes "4294967295", which number() turns back into -1. No other negative number has
    // such a way back; those belong in signedField().
    return field(a_strKey, std::to_string(static_cast<std::uint32_t>(a_iCount)));
}

FieldWriter& FieldWriter::field(const char* a_strKey, const std::vector<std::string>& a_texts) {
    Array* elements = Array::create();
    for (const std::string& text : a_texts) elements->addText(text);
    // Array* converts to Object* in preference to bool or const void*, so this reaches the
    // container overload.
    return field(a_strKey, elements);
}

FieldWriter& FieldWriter::field(const char* a_strKey, Object* a_ptrContainer) {
    m_ptrTarget->set(a_strKey, a_ptrContainer);
    return *this;
}

std::vector<Dictionary*> dictionariesIn(const Array* a_ptrArray) {
    std::vector<Dictionary*> dictionaries;
    // Elements of another kind stay in as null, so the positions match those of the array.
    if (a_ptrArray)
        for (const auto& element : *a_ptrArray) dictionaries.push_back(cast<Dictionary>(element));
    return dictionaries;
}
