/*
 * Covers property lists in both directions: XML text parsed into Dictionary and Array trees, and
 * such trees written to disk and read back. Scalars are compared through text(), since the reader
 * hands numbers and booleans back as strings in their written form. Malformed input must still
 * yield an empty container rather than null, with a single error line per document. The last case
 * puts one file name in a pack and on disk to tell the two read paths apart. Files live in the
 * fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FolderPackProvider.h"
#include "engine/io/PropertyList.h"
#include "io/IoFixture.h"

using namespace engine;

namespace {

// A null object and one of another kind both fail the dynamic_cast and give the marker, so a
// missing key shows up as a readable mismatch instead of a crash.
std::string text(Ref* object) {
    auto* s = dynamic_cast<String*>(object);
    return s ? s->getString() : "<not a text>";
}

// 007 and 1.50 would lose characters if they passed through a number, and b.png stands before
// a.png so that sorted keys would differ from file order.
const char kSample[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>version</key><string>v3.1.0</string>
    <key>count</key><integer>007</integer>
    <key>scale</key><real>1.50</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>empty</key><string/>
    <key>escaped</key><string> a &lt;b&gt; &amp; c </string>
    <key>frames</key>
    <dict>
        <key>b.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
        <key>a.png</key><dict/>
    </dict>
    <key>list</key><array><string>x</string><integer>2</integer><array/></array>
</dict>
</plist>)";

} // namespace

class PropertyListTest : public IoTest {};

TEST_F(PropertyListTest, ReadsEveryKindAsWrittenTextInFileOrder) {
    // The - 1 drops the array's terminating NUL, so the length covers the XML text alone.
    Dictionary* d = PropertyList::dictionaryFromData(kSample, sizeof kSample - 1, "sample");
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"version", "count", "scale", "on", "off", "empty",
                                                      "escaped", "frames", "list"}));
    EXPECT_EQ(text(d->objectForKey("version")), "v3.1.0");
    EXPECT_EQ(text(d->objectForKey("count")), "007");
    EXPECT_EQ(text(d->objectForKey("scale")), "1.50");
    EXPECT_EQ(text(d->objectForKey("on")), "true");
    EXPECT_EQ(text(d->objectForKey("off")), "false");
    EXPECT_EQ(text(d->objectForKey("empty")), "");
    // Entities are decoded and the outer blanks are kept: they belong to the value.
    EXPECT_EQ(text(d->objectForKey("escaped")), " a <b> & c ");

    auto* frames = d->objectForKeyAs<Dictionary>("frames");
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->allKeys(), (std::vector<std::string>{"b.png", "a.png"}));
    EXPECT_EQ(text(frames->objectForKeyAs<Dictionary>("b.png")->objectForKey("frame")), "{{0,0},{8,8}}");
    // A self-closed dict is present and empty, not null.
    EXPECT_EQ(frames->objectForKeyAs<Dictionary>("a.png")->count(), 0u);

    auto* list = d->objectForKeyAs<Array>("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(text(list->objectAtIndex(0)), "x");
    EXPECT_EQ(text(list->objectAtIndex(1)), "2");
    EXPECT_NE(dynamic_cast<Array*>(list->objectAtIndex(2)), nullptr);

    const char arrayDoc[] = "<plist><array><string>a</string><dict/></array></plist>";
    Array* a = PropertyList::arrayFromData(arrayDoc, sizeof arrayDoc - 1, "array");
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(text(a->objectAtIndex(0)), "a");
}

TEST_F(PropertyListTest, WrittenDictionaryRoundTrips) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("v3.1.0"), "version");
    // Outer blanks, markup characters, quotes and a line break each have to survive both escaping
    // and parsing.
    d->setObject(String::create("  spaced <&> \"quoted\"\n second line  "), "tricky");
    // Multi-byte UTF-8 in the key as well as in the value.
    d->setObject(String::create("\xe4\xb8\xad\xe6\x96\x87"), "utf-8 key \xe2\x9c\x93");
    d->setObject(Integer::create(-42), "number");
    d->setObject(String::create(""), "empty");
    Dictionary* inner = Dictionary::create();
    // Inserted z before a, so a writer or reader that sorted keys would fail the order check
    // below.
    inner->setObject(String::create("z"), "z");
    inner->setObject(String::create("a"), "a");
    d->setObject(inner, "inner");
    Array* list = Array::create();
    list->addObject(String::create("one"));
    list->addObject(Dictionary::create());
    d->setObject(list, "list");

    const std::string path = tmp.file("writable/res_config.plist");
    ASSERT_TRUE(PropertyList::writeToFile(d, path));
    Dictionary* back = PropertyList::dictionaryFromDiskFile(path);
    // Compares the order too, not just the set of keys.
    EXPECT_EQ(back->allKeys(), d->allKeys());
    for (const char* key : {"version", "tricky", "utf-8 key \xe2\x9c\x93", "empty"})
        EXPECT_EQ(text(back->objectForKey(key)), text(d->objectForKey(key))) << key;
    // The Integer comes back as a String, so it is checked against its decimal text and left out
    // of the loop above.
    EXPECT_EQ(text(back->objectForKey("number")), "-42");
    EXPECT_EQ(back->objectForKeyAs<Dictionary>("inner")->allKeys(), (std::vector<std::string>{"z", "a"}));
    auto* listBack = back->objectForKeyAs<Array>("list");
    ASSERT_NE(listBack, nullptr);
    ASSERT_EQ(listBack->count(), 2u);
    EXPECT_EQ(text(listBack->objectAtIndex(0)), "one");

    // Writing again replaces the file whole.
    d->removeAllObjects();
    d->setObject(String::create("only"), "only");
    ASSERT_TRUE(PropertyList::writeToFile(d, path));
    // Comparing the full key list shows that none of the five earlier entries or the nested ones
    // remain.
    EXPECT_EQ(PropertyList::dictionaryFromDiskFile(path)->allKeys(), std::vector<std::string>{"only"});
}

TEST_F(PropertyListTest, ValueOfAnUnwritableKindFailsTheWriteAndKeepsTheFile) {
    const std::string path =
        tmp.write("writable/keep.plist", "<plist><dict><key>k</key><string>v</string></dict></plist>");
    Dictionary* d = Dictionary::create();
    // The colour object has no form in the written list, so it makes the whole write fail; the log
    // must name its key.
    d->setObject(Colour3Object::create(Colour3B{1, 2, 3}), "colour");
    LogCapture cap;
    EXPECT_FALSE(PropertyList::writeToFile(d, path));
    EXPECT_TRUE(cap.contains("colour"));
    // The old content still parses, so a failed write must not have truncated or replaced the
    // target.
    EXPECT_EQ(text(PropertyList::dictionaryFromDiskFile(path)->objectForKey("k")), "v");
    // A folder that does not exist is a failure, not a crash.
    EXPECT_FALSE(PropertyList::writeToFile(Dictionary::create(), tmp.file("no/such/folder/x.plist")));
}

TEST_F(PropertyListTest, MalformedFilesGiveEmptyResultAndAnError) {
    // The inputs range from no text at all to a fault deep inside nested containers. The last one
    // has already built two dictionaries, an array and an integer when it meets the unknown
    // element.
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>1</string>",    // cut short
        "<plist><dict><key>a</key></dict></plist>",       // key without value
        "<plist><dict><string>1</string></dict></plist>", // value without key
        "<plist><dict><key>a</key><bogus/></dict></plist>",
        "<plist><dict><key>a</key><string><b/></string></dict></plist>",
        "<plist></plist>",
        "<plist><dict/><dict/></plist>",
        "<plist><string>top</string></plist>",
        "<html><body/></html>",
        "<plist><array/></plist>", // an array where a dictionary is wanted
        "<plist><dict><key>deep</key><dict><key>x</key><array><integer>1</integer><wrong/></array></dict></"
        "dict>"
        "</plist>",
    };
    // Emptied first, so that objects still waiting for release from earlier work do not distort
    // the baseline.
    AutoreleasePool::instance().drain();
    const std::size_t liveBefore = Ref::liveCount();
    for (const char* doc : cases) {
        SCOPED_TRACE(doc);
        // A fresh capture for each document keeps the line count below from adding up over the
        // loop.
        LogCapture cap;
        Dictionary* d = PropertyList::dictionaryFromData(doc, std::strlen(doc), "bad.plist");
        ASSERT_NE(d, nullptr);
        // Valid entries ahead of the fault are dropped too: the first cut-short document holds a
        // complete a = 1, yet the count is 0.
        EXPECT_EQ(d->count(), 0u);
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_TRUE(cap.lines()[0].errorLog);
        EXPECT_NE(cap.lines()[0].text.find("bad.plist"), std::string::npos);
    }
    LogCapture cap;
    EXPECT_EQ(PropertyList::dictionaryFromFile("missing.plist")->count(), 0u);
    EXPECT_EQ(PropertyList::arrayFromFile("missing.plist")->count(), 0u);
    // One mention for the dictionary read and one for the array read.
    EXPECT_EQ(cap.count("missing.plist"), 2u);
    // What was built before the fault was met is not left behind.
    AutoreleasePool::instance().drain();
    // The returned empty containers wait in the pool as well, so the counts can match only after
    // the drain.
    EXPECT_EQ(Ref::liveCount(), liveBefore);
}

TEST_F(PropertyListTest, FileReadsTakePacksFirstAndDiskReadsSkipThem) {
    // Lets the bare name s.plist be found on disk by the disk read below.
    files().setSearchPaths({tmp.file("writable")});
    tmp.write("writable/s.plist", "<plist><dict><key>from</key><string>disk</string></dict></plist>");
    tmp.write("pack/s.plist", "<plist><dict><key>from</key><string>pack</string></dict></plist>");
    FolderPackProvider provider;
    files().setPackProvider(&provider);
    ASSERT_TRUE(files().openZpkFile(tmp.file("pack"), true));
    EXPECT_EQ(text(PropertyList::dictionaryFromFile("s.plist")->objectForKey("from")), "pack");
    EXPECT_EQ(text(PropertyList::dictionaryFromDiskFile("s.plist")->objectForKey("from")), "disk");
    // A full path works for disk reads as well as a name resolved through the search paths.
    EXPECT_EQ(text(PropertyList::dictionaryFromDiskFile(tmp.file("writable/s.plist"))->objectForKey("from")),
              "disk");
}
