#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// The least and the most that a number of a record can be, by the rules of the game.
struct FieldRange {
    int least, most;
};

/// Reads the fields of a record from a dictionary whose leaves are all text, and copes with any damage: a null
/// dictionary reads as an empty one, a member of the wrong kind as a missing one, and no number is out of range.
///
/// Values can be asked for one by one. A record that is also saved lists its fields just once, in a function that
/// takes either a reader or a FieldWriter:
///
///     void Bat::bindFields(auto& a_self, auto& a_fields) {
///         a_fields.required("id", a_self.m_strId);
///         a_fields.field("runs", a_self.m_iRuns);
///     }
class FieldReader {
public:
    /// The most that a count can read as, so that adding a few of them never overflows.
    static constexpr int kMaxCount = 100'000'000;

    explicit FieldReader(const engine::Dictionary* a_ptrSource) : m_ptrSource(a_ptrSource) {}

    bool has(const char* a_strKey) const { return leaf(a_strKey) != nullptr; }
    std::string text(const char* a_strKey, const std::string& a_strDefault = {}) const;
    /// Any int. The unsigned spelling of -1, "4294967295", reads as -1.
    int number(const char* a_strKey, int a_iDefault = -1) const;
    /// 0 to `kMaxCount`; a negative number reads as missing.
    int count(const char* a_strKey, int a_iDefault = -1) const;
    /// Always finite.
    float real(const char* a_strKey, float a_fDefault = -1.0f) const;
    bool flag(const char* a_strKey, bool a_bDefault = false) const;
    /// Seconds since the epoch; empty text reads as missing.
    std::int64_t time(const char* a_strKey, std::int64_t a_iDefault) const;
    engine::Dictionary* dictionary(const char* a_strKey) const;
    engine::Array* array(const char* a_strKey) const;
    /// An array of texts: empty when it is missing, none when it holds anything else.
    std::optional<std::vector<std::string>> texts(const char* a_strKey) const;

    /// A missing key leaves the value as it is, so a member's initialiser is its default. An int is a count.
    void field(const char* a_strKey, std::string& a_strValue) const { a_strValue = text(a_strKey, a_strValue); }
    void field(const char* a_strKey, int& a_iValue) const { a_iValue = count(a_strKey, a_iValue); }
    void field(const char* a_strKey, bool& a_bValue) const { a_bValue = flag(a_strKey, a_bValue); }
    void field(const char* a_strKey, std::int64_t& a_iTime) const { a_iTime = time(a_strKey, a_iTime); }
    void signedField(const char* a_strKey, int& a_iValue) const { a_iValue = number(a_strKey, a_iValue); }
    /// A count of its own range: a negative number reads as missing, any other is brought into the range.
    void field(const char* a_strKey, int& a_iValue, FieldRange a_range) const;

    /// As `field`, but a missing key or an empty text makes the record incomplete.
    void required(const char* a_strKey, std::string& a_strValue);
    /// A missing key makes the record incomplete; a number that is there is clamped to 0 to `kMaxCount`.
    void required(const char* a_strKey, int& a_iValue);
    void requiredSigned(const char* a_strKey, int& a_iValue);
    /// As `required`, brought into the field's own range.
    void required(const char* a_strKey, int& a_iValue, FieldRange a_range);
    bool isComplete() const { return m_bComplete; }

    /// Binds the fields of a nested dictionary.
    void group(const char* a_strKey, auto a_bind) {
        FieldReader inner(dictionary(a_strKey));
        a_bind(inner);
        m_bComplete = m_bComplete && inner.isComplete();
    }

private:
    engine::Object* member(std::string_view a_strKey) const;
    const engine::String* leaf(const char* a_strKey) const;

    const engine::Dictionary* m_ptrSource;
    /// Where the search for the next key starts.
    mutable std::ptrdiff_t m_iNext = 0;
    bool m_bComplete = true;
};

/// Builds the dictionary of a record, with every leaf as text. The counterpart of FieldReader.
class FieldWriter {
public:
    /// Adds to the given dictionary, or else to a new one.
    explicit FieldWriter(engine::Dictionary* a_ptrTarget = nullptr);

    FieldWriter& field(const char* a_strKey, const std::string& a_strValue);
    FieldWriter& field(const char* a_strKey, const char* a_strValue) {
        return field(a_strKey, std::string(a_strValue));
    }
    /// Written unsigned, so the -1 of a missing count becomes "4294967295".
    FieldWriter& field(const char* a_strKey, int a_iCount);
    FieldWriter& field(const char* a_strKey, bool a_bFlag) { return field(a_strKey, a_bFlag ? "true" : "false"); }
    FieldWriter& field(const char* a_strKey, std::int64_t a_iTime) { return field(a_strKey, std::to_string(a_iTime)); }
    FieldWriter& field(const char* a_strKey, const std::vector<std::string>& a_texts);
    /// A nested dictionary or array; null is left out.
    FieldWriter& field(const char* a_strKey, engine::Object* a_ptrContainer);
    /// Any other pointer would silently be written as a flag.
    FieldWriter& field(const char* a_strKey, const void* a_ptrValue) = delete;
    FieldWriter& signedField(const char* a_strKey, int a_iValue) { return field(a_strKey, std::to_string(a_iValue)); }
    FieldWriter& field(const char* a_strKey, int a_iCount, FieldRange) { return field(a_strKey, a_iCount); }

    void required(const char* a_strKey, const auto& a_value) { field(a_strKey, a_value); }
    void requiredSigned(const char* a_strKey, int a_iValue) { signedField(a_strKey, a_iValue); }
    void required(const char* a_strKey, int a_iCount, FieldRange) { field(a_strKey, a_iCount); }

    void group(const char* a_strKey, auto a_bind) {
        FieldWriter inner;
        a_bind(inner);
        field(a_strKey, inner.dictionary());
    }

    engine::Dictionary* dictionary() const { return m_ptrTarget; }

private:
    engine::Dictionary* m_ptrTarget;
};

/// The elements of an array, each null unless it is a dictionary. A null array has none.
std::vector<engine::Dictionary*> dictionariesIn(const engine::Array* a_ptrArray);

/// A new array with the `toDictionary()` of each record that a list points to.
engine::Array* toDictionaries(const auto& a_records) {
    auto* dictionaries = engine::Array::create();
    for (const auto& record : a_records) dictionaries->add(record->toDictionary());
    return dictionaries;
}
