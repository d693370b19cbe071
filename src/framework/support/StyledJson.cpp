/*
 * Turns a tree of dictionaries, arrays and strings into indented JSON text in one recursive pass.
 * Values of other types are left out of their containers, so each container is first reduced to
 * its kept items or members, the latter sorted. `StyledWriter` then appends to one document
 * string, and diverts the items of an array that may fit on one line into `m_items` until their
 * length is known. The indent and the document's last character together decide where a new line
 * starts, so the order in which pieces are appended matters.
 */
#include "framework/support/StyledJson.h"

#include <algorithm>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

/// An array or an object at least this long goes on lines of its own.
constexpr std::size_t kRightMargin = 74;
constexpr std::string_view kIndent = "   ";
constexpr unsigned kReplacementCharacter = 0xFFFD;

// Decides what is written at all: another type leaves no trace in its container, not even a null.
// An empty dictionary is kept, and comes out as null.
bool isKept(const Object* a_ptrObject) {
    return cast<String>(a_ptrObject) || cast<Dictionary>(a_ptrObject) || cast<Array>(a_ptrObject);
}

// The pointers are borrowed, so the array must stay unchanged until they are written.
std::vector<const Object*> keptItems(const Array& a_array) {
    std::vector<const Object*> items;
    items.reserve(static_cast<std::size_t>(a_array.size()));
    for (const auto& item : a_array)
        if (isKept(item)) items.push_back(item.get());
    return items;
}

/// In the order of their names' bytes; none for a dictionary that is written as null.
std::vector<const Dictionary::Entry*> keptMembers(const Dictionary& a_dictionary) {
    std::vector<const Dictionary::Entry*> members;
    members.reserve(static_cast<std::size_t>(a_dictionary.size()));
    for (const auto& entry : a_dictionary)
        if (isKept(entry.second)) members.push_back(&entry);
    // Sorting makes the text independent of the order in which the dictionary yields its entries.
    std::ranges::sort(members, [](const auto* a, const auto* b) { return a->first < b->first; });
    return members;
}

bool hasKeptMember(const Dictionary& a_dictionary) {
    return std::ranges::any_of(a_dictionary, [](const auto& entry) { return isKept(entry.second); });
}

/// Whether an item is written as an array or object that holds something, which puts its array on several lines.
bool isFilledContainer(const Object* a_ptrObject) {
    // An array or dictionary without kept contents does not count, since it is written as the
    // short "[]" or "null" and fits on a line.
    if (const auto* array = cast<Array>(a_ptrObject))
        return std::ranges::any_of(*array, [](const auto& item) { return isKept(item); });
    const auto* dictionary = cast<Dictionary>(a_ptrObject);
    return dictionary && hasKeptMember(*dictionary);
}

bool needsEscaping(std::string_view a_text) {
    return std::ranges::any_of(a_text, [](char c) {
        // Without the cast, a signed char would make bytes from 0x80 up negative, and they would
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        return c == '\\' || c == '"' || byte < 0x20 || byte > 0x7F;
    });
}

/// Decodes one character, moving `a_ptrAt` to its last byte. A sequence that is cut short, too long for its code
/// point or a surrogate reads as the replacement character; continuation bytes are not checked.
unsigned codePointAt(const char*& a_ptrAt, const char* a_ptrEnd) {
    // Goes through unsigned char so that high bytes are not sign-extended before the shifts.
    const auto byte = [&](int index) { return static_cast<unsigned>(static_cast<unsigned char>(a_ptrAt[index])); };
    const unsigned first = byte(0);
    if (first < 0x80) return first;
    if (first < 0xE0) {
        // The pointer stays on the first byte here, so the bytes after it are decoded on their
        // own.
        if (a_ptrEnd - a_ptrAt < 2) return kReplacementCharacter;
        // For example, C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        const unsigned decoded = ((first & 0x1F) << 6) | (byte(1) & 0x3F);
        a_ptrAt += 1;
        // C1 81 would give 0x41, which fits in one byte, so it is refused as too long.
        return decoded < 0x80 ? kReplacementCharacter : decoded;
    }
    if (first < 0xF0) {
        if (a_ptrEnd - a_ptrAt < 3) return kReplacementCharacter;
        const unsigned decoded = ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        a_ptrAt += 2;
        if (decoded >= 0xD800 && decoded <= 0xDFFF) return kReplacementCharacter;
        return decoded < 0x800 ? kReplacementCharacter : decoded;
    }
    if (first < 0xF8) {
        if (a_ptrEnd - a_ptrAt < 4) return kReplacementCharacter;
        const unsigned decoded =
            ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        a_ptrAt += 3;
        return decoded < 0x10000 ? kReplacementCharacter : decoded;
    }
    return kReplacementCharacter;
}

void appendUnicodeEscape(std::string& a_out, unsigned a_unit) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    a_out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) a_out += kDigits[(a_unit >> shift) & 0xF];
}

/// Everything outside printable ASCII is escaped, as UTF-16.
void appendQuoted(std::string& a_out, std::string_view a_text) {
    a_out += '"';
    // Text that needs no escape is copied whole, which spares it the decoding below.
    if (!needsEscaping(a_text)) {
        a_out += a_text;
        a_out += '"';
        return;
    }
    const char* end = a_text.data() + a_text.size();
    for (const char* at = a_text.data(); at != end; ++at) {
        switch (*at) {
            case '"': a_out += "\\\""; break;
            case '\\': a_out += "\\\\"; break;
            case '\b': a_out += "\\b"; break;
            case '\f': a_out += "\\f"; break;
            case '\n': a_out += "\\n"; break;
            case '\r': a_out += "\\r"; break;
            case '\t': a_out += "\\t"; break;
            default: {
                // Moves `at` to the last byte of the character, and the loop's own step then goes
                // past it.
                unsigned codePoint = codePointAt(at, end);
                if (codePoint < 0x20 || (codePoint >= 0x80 && codePoint < 0x10000)) {
                    appendUnicodeEscape(a_out, codePoint);
                } else if (codePoint < 0x80) {
                    a_out += static_cast<char>(codePoint);
                } else {
                    // Beyond 16 bits a surrogate pair is needed. For 0x1F600, the subtraction
                    // leaves 0xF600, whose upper bits 0x3D give D83D and whose lower ten bits
                    // 0x200 give DE00.
                    codePoint -= 0x10000;
                    appendUnicodeEscape(a_out, 0xD800 + ((codePoint >> 10) & 0x3FF));
                    appendUnicodeEscape(a_out, 0xDC00 + (codePoint & 0x3FF));
                }
            }
        }
    }
    a_out += '"';
}

/// One document. Short arrays are tried on one line first, their items collected apart, and written from there.
class StyledWriter {
public:
    std::string write(const Object* a_ptrRoot) {
        m_strDocument.reserve(1 << 16);
        writeValue(a_ptrRoot);
        m_strDocument += '\n';
        // Moves the text out, so a writer serves for one document only.
        return std::move(m_strDocument);
    }

private:
    void writeValue(const Object* a_ptrValue) {
        if (const auto* text = cast<String>(a_ptrValue)) {
            appendQuoted(target(), text->text());
        } else if (const auto* array = cast<Array>(a_ptrValue)) {
            writeArray(keptItems(*array));
        } else if (const auto* dictionary = cast<Dictionary>(a_ptrValue); dictionary && hasKeptMember(*dictionary)) {
            writeObject(keptMembers(*dictionary));
        } else {
            // Reached by a dictionary with no kept member.
            target() += "null";
        }
    }

    // Appends straight to the document, not to `target()`: a filled object makes its array
    // multiline before any collecting starts, so none is met while collecting.
    void writeObject(const std::vector<const Dictionary::Entry*>& a_members) {
        writeWithIndent("{");
        m_strIndent += kIndent;
        for (std::size_t index = 0; index < a_members.size(); ++index) {
            writeIndent();
            // A name is cut at a zero byte, as a C string.
            appendQuoted(m_strDocument, a_members[index]->first.c_str());
            m_strDocument += " : ";
            writeValue(a_members[index]->second);
            if (index + 1 < a_members.size()) m_strDocument += ',';
        }
        m_strIndent.resize(m_strIndent.size() - kIndent.size());
        writeWithIndent("}");
    }

    // `isMultiline` must run first, since it fills or clears the `m_items` that both layouts below
    // read.
    void writeArray(const std::vector<const Object*>& a_items) {
        if (a_items.empty()) {
            target() += "[]";
            return;
        }
        if (!isMultiline(a_items)) {
            m_strDocument += "[ ";
            for (std::size_t index = 0; index < a_items.size(); ++index) {
                if (index > 0) m_strDocument += ", ";
                m_strDocument += m_items[index];
            }
            m_strDocument += " ]";
            return;
        }
        writeWithIndent("[");
        m_strIndent += kIndent;
        // Taken once, before the loop: when the items are not yet written, `writeValue` may enter
        // nested arrays that refill `m_items`. When they are, the loop does not recurse, so they
        // stay intact.
        const bool isWritten = !m_items.empty();
        for (std::size_t index = 0; index < a_items.size(); ++index) {
            if (isWritten) {
                writeWithIndent(m_items[index]);
            } else {
                writeIndent();
                writeValue(a_items[index]);
            }
            if (index + 1 < a_items.size()) m_strDocument += ',';
        }
        m_strIndent.resize(m_strIndent.size() - kIndent.size());
        writeWithIndent("]");
    }

    /// Leaves the items written in `m_items` when it had to write them to decide.
    bool isMultiline(const std::vector<const Object*>& a_items) {
        // Counts three characters an item, so 25 items (75) are enough to go multiline without
        // writing any, while 24 (72) are still measured.
        bool multiline = a_items.size() * 3 >= kRightMargin;
        // Leftovers of an earlier array would otherwise be taken for this one's items.
        m_items.clear();
        for (std::size_t index = 0; index < a_items.size() && !multiline; ++index)
            multiline = isFilledContainer(a_items[index]);
        if (multiline) return true;

        m_items.reserve(a_items.size());
        m_bCollecting = true;
        // The brackets with their spaces take 4 and each separator 2, so the list must not be
        // empty. Two items of 3 characters make 4 + 2 + 6 = 12. The indent and a name before the
        // array are not counted.
        std::size_t length = 4 + (a_items.size() - 1) * 2;
        for (const Object* item : a_items) {
            // `target()` is the last item, so its slot must exist before the value is written.
            m_items.emplace_back();
            writeValue(item);
            length += m_items.back().size();
        }
        m_bCollecting = false;
        return length >= kRightMargin;
    }

    std::string& target() { return m_bCollecting ? m_items.back() : m_strDocument; }

    /// On a new line, unless the line holds only a name so far.
    void writeIndent() {
        if (!m_strDocument.empty()) {
            const char last = m_strDocument.back();
            // Also true right after an indent, so an object or array that is an item opens there
            // without being indented twice.
            if (last == ' ') return;
            if (last != '\n') m_strDocument += '\n';
        }
        m_strDocument += m_strIndent;
    }

    void writeWithIndent(std::string_view a_text) {
        writeIndent();
        m_strDocument += a_text;
    }

    std::string m_strDocument;
    std::string m_strIndent;
    std::vector<std::string> m_items;
    bool m_bCollecting = false;
};

} // namespace

std::string styledJsonOf(const Object* a_ptrData) {
    // The root follows the same rule as items: an empty dictionary gives "null" and a newline,
    // while an unkept type gives no text at all.
    return isKept(a_ptrData) ? StyledWriter().write(a_ptrData) : "";
}
