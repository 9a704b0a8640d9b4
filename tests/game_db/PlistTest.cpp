/*
 * Covers the settings and text layer: PlistHandler, LanguageConfig, formatText and DictUtility.
 * The file tests write a plist below "package/" or "writable/" and read it through the shared
 * object. That object keeps what it loaded, so after a file changes it must be dropped with
 * deletePlistContent or purgeSharedConfig before the next read. The last two tests need mainly
 * values built in memory: format strings with typed arguments, and a dictionary read as different
 * types.
 */
#include <string>
#include <utility>
#include <vector>

#include "GameDbFixture.h"
#include "common/utils/DictUtility.h"
#include "common/utils/TextFormat.h"
#include "engine/base/Value.h"

namespace {

using PlistTest = GameDbTest;

// Builds a flat plist in which every value is a string. Keys and values go in unescaped, so they
// must not contain characters such as < or &.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& entry : entries)
        xml += "  <key>" + entry.first + "</key>\n  <string>" + entry.second + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

} // namespace

TEST_F(PlistTest, WritableCopyWinsOverThePackagedOne) {
    // "account" stands only in this file, so that reading it later shows whether the two files are
    // merged.
    temp.write("package/res_config.plist", plist({{"version", "packaged"}, {"account", "ann"}}));
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("version"), "packaged");

    temp.write("writable/res_config.plist", plist({{"version", "writable"}}));
    PlistHandler::deletePlistContent();
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("version"), "writable");
    // The writable file is taken whole; the packaged one adds nothing to it.
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("account"), "");

    // A writable file without data does not count.
    temp.write("writable/res_config.plist", "");
    PlistHandler::deletePlistContent();
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("version"), "packaged");
}

TEST_F(PlistTest, WithoutAnyFileItStartsEmptyAndTheSaveCreatesTheFile) {
    PlistHandler* config = PlistHandler::sharedConfig();
    ASSERT_NE(config->getDictionary(), nullptr);
    EXPECT_EQ(config->getDictionary()->count(), 0u);
    // The path already names the writable file, although nothing has been saved yet.
    EXPECT_EQ(config->getConfigPath(), temp.file("writable/res_config.plist"));

    capture.clear();
    // A missing key answers an empty text and is logged, so callers can use the result without a
    // null check.
    EXPECT_STREQ(config->getPath("version"), "");
    EXPECT_EQ(capture.count("resource get empty : version"), 1u);

    config->setContent("version", "v3.1.0");
    EXPECT_TRUE(temp.read("writable/res_config.plist").empty()) << "setContent writes nothing";
    EXPECT_TRUE(config->saveDataToFile());

    // A new object can know the version only from the saved file.
    PlistHandler::deletePlistContent();
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("version"), "v3.1.0");
}

TEST_F(PlistTest, ARefusedSettingsFileIsKeptAsBadAndTheSaveWritesAValidOne) {
    // The packaged file is there in every round, yet a refused writable file gives empty settings
    // and not the packaged ones; only an empty file falls back to it.
    temp.write("package/res_config.plist", plist({{"version", "packaged"}}));
    // The random bytes need an explicit length because a zero byte among them would end the string
    // early. The third text stops after 80 characters, inside the first key, at "versi".
    const std::pair<const char*, std::string> cases[] = {
        {"one unknown element", "<plist><dict><key>version</key><widget/></dict></plist>"},
        {"random bytes", std::string("\x89\0\xff<k\x01ey>\xfe", 10)},
        {"cut short", plist({{"version", "v3.1.0"}, {"account", "ann"}}).substr(0, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        temp.write("writable/res_config.plist", c.second);
        PlistHandler::deletePlistContent();
        capture.clear();
        // Empty settings, as for a file that is not there at all.
        EXPECT_EQ(PlistHandler::sharedConfig()->getDictionary()->count(), 0u);
        // Each round replaces the .bad file of the one before. Comparing inside EXPECT_TRUE keeps
        // raw bytes out of a failure message.
        EXPECT_TRUE(temp.read("writable/res_config.plist.bad") == c.second);
        EXPECT_EQ(capture.count(temp.file("writable/res_config.plist.bad")), 1u);

        PlistHandler::sharedConfig()->setContent("account", "bob");
        ASSERT_TRUE(PlistHandler::sharedConfig()->saveDataToFile());
        PlistHandler::deletePlistContent();
        EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("account"), "bob");
        // The save wrote a new settings file and left the one set aside alone.
        EXPECT_TRUE(temp.read("writable/res_config.plist.bad") == c.second);
    }

    // An empty file is kept aside too; the packaged copy is read instead.
    temp.write("writable/res_config.plist", "");
    PlistHandler::deletePlistContent();
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("version"), "packaged");
    // The last round left text in the .bad file, so an empty one shows that it was replaced.
    EXPECT_TRUE(temp.read("writable/res_config.plist.bad").empty());
}

TEST_F(PlistTest, LanguageTextsComeFromTheSearchPathsAndAMissingFileAnswersEmpty) {
    capture.clear();
    EXPECT_STREQ(LanguageConfig::sharedConfig()->getPath("FILE_DAMAGE"), "");
    EXPECT_EQ(capture.count("resource get empty : FILE_DAMAGE"), 1u);

    temp.write("package/language.plist", plist({{"FILE_DAMAGE", "damaged"}, {"isNeedCopyResource", "0"}}));
    // The shared object also remembers that it found no file, so without this the new one would
    // not be read.
    LanguageConfig::purgeSharedConfig();
    EXPECT_STREQ(LanguageConfig::sharedConfig()->getPath("FILE_DAMAGE"), "damaged");
    EXPECT_STREQ(LanguageConfig::sharedConfig()->getPath("isNeedCopyResource"), "0");
}

TEST_F(PlistTest, FormattedValuesUseOnlyArgumentsOfTheirType) {
    // The number fills %d and the text fills the first %s; no argument is left for the second,
    // which stays as written.
    temp.write("package/language.plist", plist({{"LANGUAGE_UPDATE_SPEED_LACK", "%d KB at %s, %s"}}));
    EXPECT_STREQ(LanguageConfig::sharedConfig()->getPathWithFormat("LANGUAGE_UPDATE_SPEED_LACK", 12, "night"),
                 "12 KB at night, %s");

    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // A conversion is filled only by an argument of its own kind, otherwise its text stays. Length
    // modifiers such as l and hh do not matter. In the third row 2.25 with one decimal gives
    // "2.2", since the exact tie rounds to the even digit, and zeros pad it to width 5: "002.2".
    // An oversized width, %n and %p are left alone.
    const Case cases[] = {
        {"%d items", {3}, "3 items"},
        {"%s has %d", {"ann", 2}, "ann has 2"},
        {"%05.1f|%-4d|%x", {2.25, 7, 255}, "002.2|7   |ff"},
        {"%ld and %hhd", {5, 6}, "5 and 6"},
        {"%s", {5}, "%s"},
        {"%d", {"five"}, "%d"},
        {"%d %d", {1}, "1 %d"},
        {"%n%p", {1, 2}, "%n%p"},
        {"100%% sure", {}, "100% sure"},
        {"%99999999999d", {1}, "%99999999999d"},
        {"trailing %", {1}, "trailing %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatText(c.format, c.args, 16383), c.expected) << c.format;
    EXPECT_EQ(formatText("%s", {std::string(100, 'x')}, 10), "%s")
        << "a conversion longer than the room stays as written";
    // Plain text is cut at the limit, unlike a conversion: 20 letters with room for 10 give the
    // first 10.
    EXPECT_EQ(formatText(std::string(20, 'y'), {}, 10), std::string(10, 'y'));
}

TEST_F(PlistTest, DictionaryReadsByType) {
    engine::Dictionary* dict = engine::Dictionary::create();
    dict->setObject(engine::String::create("12ab"), "digits");
    dict->setObject(engine::String::create("ab"), "letters");
    dict->setObject(engine::Integer::create(42), "number");
    dict->setObject(engine::Dictionary::create(), "nested");
    dict->setObject(engine::String::create("1"), "one");
    dict->setObject(engine::String::create("true"), "yes");
    dict->setObject(engine::String::create("{3,4}"), "pair");
    dict->setObject(engine::String::create("2.5"), "real");

    // Text is read up to its first non-digit, so "12ab" gives 12.
    EXPECT_EQ(DictUtility::intForKey("digits", dict, 0), 12);
    // Text without a leading number gives 0, not the default 9. The default is for a missing key,
    // a missing dictionary or a value of another kind, such as the nested dictionary.
    EXPECT_EQ(DictUtility::intForKey("letters", dict, 9), 0);
    EXPECT_EQ(DictUtility::intForKey("number", dict, 0), 42);
    EXPECT_EQ(DictUtility::intForKey("nested", dict, 7), 7);
    EXPECT_EQ(DictUtility::intForKey("absent", dict, 7), 7);
    EXPECT_EQ(DictUtility::intForKey("digits", nullptr, 7), 7);

    // Only the word counts here: "1" reads as false. The defaults are the opposite of the expected
    // answers, so a default returned by mistake would show.
    EXPECT_FALSE(DictUtility::boolForKey("one", dict, true));
    EXPECT_TRUE(DictUtility::boolForKey("yes", dict, false));
    EXPECT_TRUE(DictUtility::boolForKey("absent", dict, true));

    EXPECT_EQ(DictUtility::stringForKey("digits", dict, "d"), "12ab");
    EXPECT_EQ(DictUtility::stringForKey("absent", dict, "d"), "d");
    EXPECT_EQ(DictUtility::stringForKey("digits", nullptr, "d"), "d");
    EXPECT_EQ(DictUtility::sizeForKey("pair", dict), engine::Size(3, 4));
    EXPECT_EQ(DictUtility::pointForKey("pair", dict), engine::Point(3, 4));
    // There is no default to pass for sizes and points; an absent key gives zeros.
    EXPECT_EQ(DictUtility::pointForKey("absent", dict), engine::Point(0, 0));
    EXPECT_FLOAT_EQ(DictUtility::floatForKey("real", dict, 0), 2.5f);
    EXPECT_FLOAT_EQ(DictUtility::floatForKey("absent", dict, 1.5f), 1.5f);
}
