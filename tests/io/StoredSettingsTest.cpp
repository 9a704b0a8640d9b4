/*
 * Drives the key-value settings store through its one shared instance: typed getters with
 * defaults, flush() to a file in the writable folder, and loading it again. Setters change memory
 * only; reset() drops that memory, and the next getter loads the file, which is how these cases
 * imitate a restart. Log lines are captured to check that a missing file is silent, a refused one
 * is reported once and repeated write failures are not repeated in the log.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "engine/io/StoredSettings.h"
#include "io/IoFixture.h"

using engine::StoredSettings;

class StoredSettingsTest : public IoTest {
protected:
    static StoredSettings& settings() { return StoredSettings::getInstance(); }
};

TEST_F(StoredSettingsTest, AbsentKeysGiveTheDefault) {
    engine::LogCapture cap;
    EXPECT_EQ(settings().getIntegerForKey("idset_12:12", -1), -1);
    EXPECT_TRUE(settings().getBoolForKey("idset5", true));
    // Without a second argument the default is false.
    EXPECT_FALSE(settings().getBoolForKey("idset6"));
    EXPECT_FLOAT_EQ(settings().getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_EQ(settings().getStringForKey("name", "none"), "none");
    EXPECT_TRUE(cap.lines().empty()); // a first run without a file is not an error
}

TEST_F(StoredSettingsTest, FlushedValuesSurviveAReloadFromDisk) {
    settings().setIntegerForKey("idset_12:12", 12);
    settings().setIntegerForKey("negative", -7);
    settings().setBoolForKey("idset5", true);
    settings().setBoolForKey("idset6", false);
    // 0.3 has no exact binary form, so the stored text must carry enough digits to give the same
    // float back.
    settings().setFloatForKey("volume", 0.3f);
    settings().setStringForKey("name", "<a & b>");
    EXPECT_EQ(settings().getIntegerForKey("idset_12:12", -1), 12); // visible before any flush
    ASSERT_TRUE(settings().flush());
    EXPECT_TRUE(engine::isDiskFile(tmp.file("writable/") + StoredSettings::fileName()));

    // Set after the flush, so the reset on the next line must lose it.
    settings().setIntegerForKey("unflushed", 1);
    settings().reset();
    EXPECT_EQ(settings().getIntegerForKey("idset_12:12", -1), 12);
    EXPECT_EQ(settings().getIntegerForKey("negative"), -7);
    // The defaults here and on the next line are the opposite of the stored values, so a getter
    // that fell back to its default would be caught.
    EXPECT_TRUE(settings().getBoolForKey("idset5", false));
    EXPECT_FALSE(settings().getBoolForKey("idset6", true));
    EXPECT_FLOAT_EQ(settings().getFloatForKey("volume"), 0.3f);
    EXPECT_EQ(settings().getStringForKey("name"), "<a & b>");
    EXPECT_EQ(settings().getIntegerForKey("unflushed", -1), -1);

    // Setting a key again replaces it.
    settings().setIntegerForKey("idset_12:12", 13);
    ASSERT_TRUE(settings().flush());
    engine::resetIo();
    // Set again after resetIo(), as SetUp does, so that the flushed file is looked for in the same
    // folder.
    files().setWritablePath(tmp.file("writable"));
    EXPECT_EQ(settings().getIntegerForKey("idset_12:12"), 13);
}

TEST_F(StoredSettingsTest, StoredTextOfAnotherKindGivesTheDefault) {
    settings().setStringForKey("word", "abc");
    // The whole text must be a number: leading digits do not make this 12.
    settings().setStringForKey("digits then letters", "12ab");
    // Too large for a 32-bit int; the result is the default, neither a wrapped nor a clamped
    // number.
    settings().setStringForKey("huge", "99999999999999");
    EXPECT_EQ(settings().getIntegerForKey("word", 5), 5);
    EXPECT_EQ(settings().getIntegerForKey("digits then letters", 5), 5);
    EXPECT_EQ(settings().getIntegerForKey("huge", 5), 5);
    EXPECT_FLOAT_EQ(settings().getFloatForKey("word", 2.5f), 2.5f);
    // Asked with both defaults, so a fixed answer would fail one of the two.
    EXPECT_TRUE(settings().getBoolForKey("word", true));
    EXPECT_FALSE(settings().getBoolForKey("word", false));
}

TEST_F(StoredSettingsTest, CorruptFileStartsEmptyWithAnError) {
    tmp.write(std::string("writable/") + StoredSettings::fileName(), "<plist><dict><key>a</key>");
    engine::LogCapture cap;
    // The first getter triggers the load, so the capture has to be in place before it.
    EXPECT_EQ(settings().getIntegerForKey("a", -1), -1);
    EXPECT_EQ(cap.lines().size(), 1u);
    // A failed load leaves a usable store: it can be set, flushed and read back.
    settings().setIntegerForKey("a", 1);
    ASSERT_TRUE(settings().flush());
    settings().reset();
    EXPECT_EQ(settings().getIntegerForKey("a", -1), 1);
}

TEST_F(StoredSettingsTest, ARefusedFileIsKeptAsBadBeforeTheNextSaveReplacesIt) {
    const std::string name = std::string("writable/") + StoredSettings::fileName();
    std::string noise;
    // 167 is odd, so the 256 steps give each byte value exactly once (13, 180, 91, ...), NUL
    // included, and the same bytes on every run.
    for (int i = 0; i < 256; ++i)
        noise.push_back(static_cast<char>((i * 167 + 13) & 0xFF));
    const std::pair<const char*, std::string> cases[] = {
        {"one unknown element",
         "<plist><dict><key>a</key><string>1</string><key>b</key><widget/></dict></plist>"},
        {"random bytes", noise},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        tmp.write(name, c.second);
        // Forgets the value of b from the previous round, so the file just written is what gets
        // loaded.
        settings().reset();
        engine::LogCapture cap;
        // In the first case a = 1 stands before the unknown element, yet the default comes back:
        // the file is refused as a whole.
        EXPECT_EQ(settings().getIntegerForKey("a", -1), -1);
        // The copy must match byte for byte; comparing inside EXPECT_TRUE keeps a mismatch from
        // printing raw bytes.
        EXPECT_TRUE(tmp.read(name + ".bad") == c.second);
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_NE(cap.lines()[0].text.find(tmp.file(name + ".bad")), std::string::npos)
            << cap.lines()[0].text;

        settings().setIntegerForKey("b", 2);
        ASSERT_TRUE(settings().flush());
        settings().reset();
        EXPECT_EQ(settings().getIntegerForKey("b", -1), 2);
        // The capture still spans the flush and the second load, so another error would make it
        // two lines.
        EXPECT_TRUE(cap.lines().size() == 1u) << "the saved file reads back cleanly";
    }
}

TEST_F(StoredSettingsTest, ASaveCutShortLeavesNoTemporaryFileBeyondTheNextStart) {
    const std::string name = std::string("writable/") + StoredSettings::fileName();
    // Of a process that is gone, and of this one (a write that may be under way).
    const std::string dead = name + ".tmp-99999999-0";
    // The name carries the process id, which is what tells a leftover from a write in progress.
    const std::string live = name + ".tmp-" + std::to_string(::getpid()) + "-7";
    tmp.write(dead, "<plist>half");
    tmp.write(live, "<plist>half");
    // Same dead process id but another file's name: the clean-up must keep to the settings file's
    // own leftovers.
    tmp.write("writable/other.plist.tmp-99999999-0", "not ours");
    settings().reset();
    engine::LogCapture cap;
    // This read starts the load, and the leftovers are removed along with it.
    EXPECT_EQ(settings().getIntegerForKey("a", -1), -1);
    EXPECT_FALSE(engine::isDiskFile(tmp.file(dead)));
    EXPECT_TRUE(engine::isDiskFile(tmp.file(live)));
    EXPECT_TRUE(engine::isDiskFile(tmp.file("writable/other.plist.tmp-99999999-0")));
    EXPECT_TRUE(cap.contains("removed 1 temporary files of writes that were cut short"));
}

TEST_F(StoredSettingsTest, ASaveThatKeepsFailingSaysSoOnceUntilItIsWrittenAgain) {
    // The folder does not exist yet, so every flush in the loop has nowhere to write.
    files().setWritablePath(tmp.file("gone/"));
    settings().reset();
    engine::LogCapture cap;
    for (int i = 0; i < 20; ++i) {
        settings().setIntegerForKey("a", i);
        EXPECT_FALSE(settings().flush());
    }
    EXPECT_EQ(cap.count("cannot write " + tmp.file("gone/")), 1u);
    EXPECT_EQ(cap.lines().size(), 1u) << "twenty saves that fail are one line";
    // Creates the folder, so the next flush succeeds and the failure report is armed again.
    tmp.write("gone/.keep", "");
    EXPECT_TRUE(settings().flush());
    // rmdir removes only an empty folder, so both files have to go first.
    std::remove(tmp.file("gone/.keep").c_str());
    std::remove(tmp.file(std::string("gone/") + StoredSettings::fileName()).c_str());
    ::rmdir(tmp.file("gone").c_str());
    // Nothing was set since the successful flush, yet this one must still try to write and report
    // the failure.
    EXPECT_FALSE(settings().flush());
    EXPECT_EQ(cap.count("cannot write " + tmp.file("gone/")), 2u) << "a new failure after a success is said";
}
