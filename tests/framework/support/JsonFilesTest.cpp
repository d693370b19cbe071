/*
 * Checks how JSON text turns into dictionary and array trees and back, which of several places a
 * named file is read from, and what stays readable when a save fails or is damaged. The tests
 * plant files with writeSave or overrideResource, read them through the functions under test, and
 * compare the text of the leaves. The failure test steers the disk through a step hook, where a
 * false answer makes that file step fail. The last two tests cover tables read ahead of their
 * parse and trees kept alive beyond their frame, where the order of prefetch, write, parse and
 * frames decides the result.
 */
#include "framework/support/JsonFiles.h"

#include "framework/FrameworkTest.h"
#include "framework/support/SaveTransaction.h"

using namespace engine;
using JsonFiles = FrameworkTest;

TEST_F(JsonFiles, EveryLeafBecomesTextAndNullIsLeftOut) {
    // The value 4000000000 does not fit a signed 32-bit integer, so it shows that large numbers
    // are not wrapped on their way to text.
    const Dictionary* parsed = convertJsonStringToDictionary(
        R"({"int": -3, "big": 4000000000, "yes": true, "no": false, "real": 2.5, "null": null, "list": [null, 1]})");
    for (auto [key, text] :
         {std::pair{"int", "-3"}, {"big", "4000000000"}, {"yes", "1"}, {"no", "0"}, {"real", "2.500000"}})
        EXPECT_EQ(textOf(parsed->find(key)), text);
    EXPECT_FALSE(parsed->contains("null"));
    // The null in the list is dropped too, not kept as an empty place, so the 1 moves up to index
    // 0.
    EXPECT_EQ(parsed->array("list")->size(), 1);
}

TEST_F(JsonFiles, AnEmptyDictionaryIsLostInARoundTripButAnEmptyArrayIsNot) {
    const Dictionary* before = convertJsonStringToDictionary(R"({"map": {}, "list": [], "n": 12})");
    const Dictionary* after = convertJsonStringToDictionary(getStyledJsonStringForData(before));
    EXPECT_FALSE(after->contains("map"));
    // An array that is there but empty must stay distinct from one that is absent, which would
    // read as null here.
    EXPECT_TRUE(after->array("list"));
    EXPECT_EQ(after->text("n"), "12");
}

TEST_F(JsonFiles, DamagedTextOrTheWrongKindReadsAsNull) {
    // The cases are no text, an object cut short, three valid documents whose root is not an
    // object, and 5000 open brackets, which test that deep nesting ends in null and not in an
    // exhausted stack.
    for (const std::string& text : std::vector<std::string>{"", "{\"a\": ", "[1]", "7", "null", std::string(5000, '[')})
        EXPECT_FALSE(convertJsonStringToDictionary(text)) << text;
    EXPECT_FALSE(convertJsonStringToArray("{}"));
}

TEST_F(JsonFiles, ReadsTheSaveThenItsUploadCopyThenTheResource) {
    overrideResource("a.b.json", R"({"from": "resource"})");
    // The second name is the one looked up among the saves. With it the search goes save, upload
    // copy, resource, and the steps below add and remove files to show each link of that chain.
    const auto source = [] { return parseJSONFileAsDict("a.b.json", "a.b.json")->text("from"); };
    EXPECT_EQ(source(), "resource");

    // The suffix goes before the last dot only, so a.b.json has the copy a.b_upload.json.
    writeSave("a.b_upload.json", R"({"from": "upload"})");
    EXPECT_EQ(source(), "upload");
    EXPECT_TRUE(doesFileExist("a.b.json", true, true));
    // The last flag says whether an upload copy counts as the file. With false, a save that exists
    // only as its copy is reported as absent, and getDataFromJson below gives an empty text.
    EXPECT_FALSE(doesFileExist("a.b.json", true, false));
    EXPECT_EQ(getDataFromJson("a.b.json", "a.b.json", false), "");

    writeSave("a.b.json", R"({"from": "save"})");
    EXPECT_EQ(source(), "save");
    // Without a save name the read goes to the resource, although a save of that name exists.
    EXPECT_EQ(parseJSONFileAsDict("a.b.json")->text("from"), "resource");

    // The true flag takes the upload copy away as well. If it stayed behind, the next read would
    // say "upload" and not "resource".
    deleteFileAtWritablePath("a.b.json", true);
    EXPECT_EQ(source(), "resource");
}

TEST_F(JsonFiles, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    writeSave("save.json", "old");
    // Empty data is refused at the call, before anything could replace the old file.
    EXPECT_FALSE(writeDataToJSONFile("", "save.json"));
    for (FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        files().setStepHook([=](FileStep step, const auto&) { return step != failing; });
        // A save alone is only handed to the writer; a commit waits for the disk's answer.
        EXPECT_TRUE(writeDataToJSONFile("new", "save.json"));
        // This transaction has no changes of its own. Its commit still reports the failure of the
        // write queued before it, and waiting for that answer makes the next line's look at the
        // disk reliable.
        EXPECT_FALSE(SaveTransaction().commit());
        EXPECT_EQ(readSave("save.json"), "old");
        EXPECT_EQ(getDataFromJson("", "save.json", false), "new") << "it waits for the next save";
    }
    files().setStepHook(nullptr);
    EXPECT_TRUE(writeDataToJSONFile("new", "save.json"));
    EXPECT_EQ(readSave("save.json"), "new");
}

TEST_F(JsonFiles, DamagedSavesAreSetAsideWithoutLosingEarlierOnes) {
    writeSave("save.json", "first");
    writeSave("save_upload.json", "copy");
    EXPECT_TRUE(setDamagedSaveAside("save.json"));
    writeSave("save.json", "second");
    // The name save.json.damaged is taken by the first one, so this one gets a number:
    // save.json.2.damaged. The upload copy was set aside along with the first save.
    EXPECT_TRUE(setDamagedSaveAside("save.json"));

    EXPECT_FALSE(doesFileExist("save.json", true, true));
    EXPECT_EQ(readSave("save.json.damaged"), "first");
    EXPECT_EQ(readSave("save_upload.json.damaged"), "copy");
    EXPECT_EQ(readSave("save.json.2.damaged"), "second");
}

TEST_F(JsonFiles, AParseOfAPrefetchedTableStillReadsTheFileAsItIsThen) {
    struct Case {
        const char* before;
        /// Written between the read ahead and the parse; null for none.
        const char* after;
        const char* expected;
    };
    // The four cases are a good file left alone, a good file changed after the read ahead, a
    // broken file left alone, and a broken file mended before the parse. The parse must match the
    // later content each time, so a stale read ahead may not be used.
    for (const Case& test : {Case{R"({"n": "1"})", nullptr, "1"}, Case{R"({"n": "1"})", R"({"n": "2"})", "2"},
                             Case{R"({"n": )", nullptr, ""}, Case{R"({"n": )", R"({"n": "3"})", "3"}}) {
        writeSave("ahead.json", test.before);
        prefetchTable("ahead.json", "ahead.json");
        if (test.after) writeSave("ahead.json", test.after);
        const Dictionary* parsed = parseJSONFileAsDict("ahead.json", "ahead.json");
        // A null parse is compared as an empty text, which is what the broken case expects.
        EXPECT_EQ(parsed ? parsed->text("n") : "", test.expected) << test.before << " then " << test.after;
        // Drops what was read ahead, so that one case cannot supply the table of the next.
        assets().forget(AssetKind::Table);
    }
    writeSave("ahead.json", R"({"n": "4"})");
    prefetchTable("ahead.json", "ahead.json");
    prefetchTable("ahead.json", "ahead.json");
    EXPECT_EQ(parseJSONFileAsDict("ahead.json", "ahead.json")->text("n"), "4");
    EXPECT_EQ(parseJSONFileAsDict("ahead.json", "ahead.json")->text("n"), "4") << "each prefetch serves one parse";
}

TEST_F(JsonFiles, TreesKeptOutliveTheirFrameAndOnceLetGoAreFreedOverTheFramesThatFollow) {
    writeSave("ahead.json", R"({"n": "1"})");
    prefetchTable("ahead.json", "ahead.json");
    setParsedTreesKept(true);
    // Each Ref here is one hold on its tree, so isShared is true only while something else, the
    // store of kept trees, holds it as well.
    const std::vector<Ref<Dictionary>> trees{parseJSONFileAsDict("ahead.json", "ahead.json"),
                                             convertJsonStringToDictionary(R"({"n": "2"})"),
                                             convertJsonStringToDictionary(R"({"n": "3"})")};
    const auto kept = [&] {
        return std::ranges::count_if(trees, [](const Ref<Dictionary>& tree) { return tree->isShared(); });
    };
    runFrames(3);
    EXPECT_EQ(kept(), 3) << "the one prefetched too";

    setParsedTreesKept(false);
    // Letting go only queues the trees for freeing. The count stays at 3 until a frame has run,
    // and isFreeingWaiting tells the two states apart.
    EXPECT_EQ(kept(), 3) << "none freed in the frame that lets them go";
    EXPECT_TRUE(engine::isFreeingWaiting());
    runFrames(1);
    EXPECT_EQ(kept(), 0);
    EXPECT_FALSE(engine::isFreeingWaiting());
    EXPECT_FALSE(convertJsonStringToDictionary("{}")->isShared()) << "kept no longer";
}
