/*
 * Checks that the styled JSON writer gives the same bytes as JsonCpp's StyledWriter, which serves
 * as the reference. Each test builds or loads a tree, passes it to both styledJsonOf and
 * styledByJsonCpp, and compares the texts. The trees come from three sources: chosen edge cases,
 * random documents made from a seed, and the JSON tables in the build folder. No expected layout
 * is written down here, so a change in the reference would change what passes.
 */
#include "framework/support/StyledJson.h"

#include <json/json.h>

#include <random>

#include "framework/support/JsonFiles.h"
#include "framework/support/KZJson.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// What saves were written as before: the JSON value, through JsonCpp's styled writer.
std::string styledByJsonCpp(const Object* data) {
    // The tree becomes a JsonCpp value first. Data without a JSON form gives no value, and the
    // empty text then matches what styledJsonOf gives for it.
    const auto value = KZ::KZJson::SerializeEngineObject(data);
    return value ? Json::StyledWriter().write(*value) : "";
}

// Sets the members in the order listed, which lets a case give names out of alphabetical order and
// test how the writer orders them.
Dictionary* dictionaryOf(std::initializer_list<std::pair<const char*, Object*>> members) {
    Dictionary* dictionary = Dictionary::create();
    for (const auto& [key, value] : members) dictionary->set(key, value);
    return dictionary;
}

Array* arrayOf(std::initializer_list<Object*> items) {
    Array* array = Array::create();
    for (Object* item : items) array->add(item);
    return array;
}

// Count and length together set how wide the array would be on one line, which is how the cases
// probe the choice between one line and several.
Array* texts(int count, std::size_t length) {
    Array* array = Array::create();
    for (int index = 0; index < count; ++index) array->addText(std::string(length, 'x'));
    return array;
}

/// Nested containers of every shape the writer tells apart, with texts of every kind of byte.
class RandomDocument {
public:
    // The same seed draws the same numbers, so the seed in a failure message is enough to build
    // the document again.
    explicit RandomDocument(unsigned seed) : random_(seed) {}

    Object* make(int depth) {
        // Beyond depth 3 only texts are made, so the recursion ends. Above that, one draw in six
        // gives a text, two an array, one an integer and two a dictionary.
        switch (depth > 3 ? 0 : pick(6)) {
            case 0: return String::create(text());
            case 1:
            case 2: {
                Array* array = Array::create();
                // One array in three may have up to 29 items, the others up to 5, so both short
                // and long layouts come up often.
                for (int count = pick(3) == 0 ? pick(30) : pick(6); count > 0; --count) array->add(make(depth + 1));
                return array;
            }
            // An integer object has no JSON of its own, so it tests how the writer treats such a
            // value at the root, in an array and as a member.
            case 3: return Integer::create(pick(9));
            default: {
                Dictionary* dictionary = Dictionary::create();
                // Names are random and may repeat or be empty. Both arguments draw from random_ in
                // an order that C++ leaves open, which does not matter here, as both writers get
                // the same finished tree.
                for (int count = pick(7); count > 0; --count) dictionary->set(text(), make(depth + 1));
                return dictionary;
            }
        }
    }

private:
    // Gives 0 to below - 1, so below must be at least 1: pick(6) gives 0 to 5.
    int pick(int below) { return std::uniform_int_distribution(0, below - 1)(random_); }

    std::string text() {
        static const std::vector<std::string> pieces{"a",
                                                     "Zed",
                                                     "12",
                                                     "-3",
                                                     "1.500000",
                                                     "\"",
                                                     "\\",
                                                     "/",
                                                     "\n",
                                                     "\t",
                                                     "\b\f\r",
                                                     "\x01",
                                                     "\x7f",
                                                     "\xc3\xa9",
                                                     "\xe2\x82\xac",
                                                     "\xf0\x9f\x8f\x8f",
                                                     "\xc3",
                                                     "\xe2\x82",
                                                     "\xed\xa0\x80",
                                                     "\xc0\xaf",
                                                     "\xe0\x9f\xbf",
                                                     "\xe0\xa0\x80",
                                                     "\xf0\x8f\xbf\xbf",
                                                     "\xf8",
                                                     "\xff",
                                                     "           ",
                                                     ""};
        std::string text;
        // Pieces are joined without separators, so bytes from neighbouring pieces meet in
        // combinations that no single piece has. One text in three may have up to 39 pieces, the
        // others up to 3, and a count of 0 gives an empty text.
        for (int count = pick(3) == 0 ? pick(40) : pick(4); count > 0; --count)
            text += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
        return text;
    }

    std::mt19937 random_;
};

} // namespace

using StyledJson = EngineTest;

TEST_F(StyledJson, WritesWhatJsonCppsStyledWriterWrites) {
    const std::vector<std::pair<const char*, Object*>> cases{
        {"a text alone", String::create("alone")},
        {"an empty dictionary", Dictionary::create()},
        {"a dictionary of nothing that can be saved", dictionaryOf({{"n", Integer::create(1)}})},
        {"an empty dictionary as a member", dictionaryOf({{"inner", Dictionary::create()}})},
        {"members in insertion order", dictionaryOf({{"b", String::create("2")},
                                                     {"a", String::create("1")},
                                                     {"ab", String::create("3")},
                                                     {"B", String::create("4")},
                                                     {"\xc3\xa9", String::create("5")}})},
        {"a name cut at a zero byte", dictionaryOf({{"", String::create(std::string("a\0b", 3))}})},
        {"an empty array", arrayOf({})},
        {"an array with nothing that can be saved", arrayOf({Integer::create(1), Bool::create(true)})},
        {"a short array", texts(3, 5)},
        {"an array one short of the margin", texts(2, 33)},
        {"an array at the margin", texts(2, 34)},
        {"24 items", texts(24, 0)},
        {"25 items", texts(25, 0)},
        {"arrays in arrays", arrayOf({texts(2, 2), arrayOf({}), texts(30, 1), Dictionary::create()})},
        {"an object in a short array", arrayOf({String::create("x"), dictionaryOf({{"k", texts(1, 1)}})})},
        {"nulls and empty arrays in a line", arrayOf({Dictionary::create(), arrayOf({}), String::create("")})},
    };
    // Only agreement between the two writers is checked. The description serves to name the case
    // when they differ.
    for (const auto& [what, data] : cases) EXPECT_EQ(styledJsonOf(data), styledByJsonCpp(data)) << what;

    // The length 9 is given because a plain literal would end at the zero byte and leave just
    // "zero".
    const auto withZero = std::string("zero\0byte", 9);
    EXPECT_EQ(styledJsonOf(String::create(withZero)), styledByJsonCpp(String::create(withZero)));
    // Data with no JSON form gives an empty text, not the word null.
    EXPECT_EQ(styledJsonOf(Integer::create(1)), "");
    EXPECT_EQ(styledJsonOf(nullptr), "");
}

TEST_F(StyledJson, WritesRandomDocumentsAsJsonCppDoes) {
    for (unsigned seed = 0; seed < 400; ++seed) {
        const Object* document = RandomDocument(seed).make(0);
        // Stops at the first seed that differs, since one document is enough to work from.
        ASSERT_EQ(styledJsonOf(document), styledByJsonCpp(document)) << "seed " << seed;
    }
}

TEST_F(StyledJson, WritesEveryPackagedTableAsJsonCppDoes) {
    int tables = 0;
    for (const auto& entry : fs::recursive_directory_iterator(buildFolder() / "resources")) {
        if (entry.path().extension() != ".json") continue;
        const auto text = files().read(entry.path());
        // A table may have an object or an array at its root. The dictionary reader gives null for
        // an array, so the array reader gets the second try, and files that neither can read are
        // skipped.
        const Object* table = text ? convertJsonStringToDictionary(*text) : nullptr;
        if (!table && text) table = convertJsonStringToArray(*text);
        if (!table) continue;
        EXPECT_EQ(styledJsonOf(table), styledByJsonCpp(table)) << entry.path();
        ++tables;
    }
    // Skipped files do not fail the test, so without this lower limit it could pass after
    // comparing nothing.
    EXPECT_GT(tables, 20);
}
