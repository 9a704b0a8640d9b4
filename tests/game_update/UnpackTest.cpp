/*
 * Runs whole updates from a local HTTP peer and checks where each archive entry ends up: in the
 * pack, as a plain file in the save folder, or nowhere when the archive is refused. The fixture
 * seeds the pack with an old picture, unpack publishes a signed archive and steps frames until the
 * delegate hears success or an error, and the tests then read the pack, the folder and the stored
 * file list. Several tests unpack twice, so the pack and the folder keep their state between the
 * runs of one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UpdateTestSupport.h"
#include "engine/io/FileUtils.h"
#include "packs/ZpExplorer.h"

using updatetest::RecordingDelegate;
using updatetest::UpdateTest;

namespace {

class UnpackTest : public UpdateTest {
protected:
    // The base must go first, as it creates the pack this picture is added to. The old content
    // later tells a replaced entry from an untouched one.
    void SetUp() override {
        UpdateTest::SetUp();
        pack("ui/a.png", "old picture");
    }
    // Publishes the archive as "assets3.1.1.zip" and runs its download to the end.
    void unpack(const std::string& archive) {
        // finished() looks through the whole list, so a result left from an earlier run would end
        // the wait at once.
        delegate.events.clear();
        publish("assets3.1.1.zip", archive, {"assets3.1.1.zip", "3.1.1"});
        downloader = std::make_unique<DownloadAssets>(http->url(filePath("assets3.1.1.zip")), saveFolder());
        downloader->setDelegate(&delegate);
        downloader->setExpectedManifest("assets3.1.1.zip", "3.1.1", "3.1.0");
        downloader->update(false);
        ASSERT_TRUE(stepUntil([&] { return delegate.finished(); }));
    }
    bool saved(const std::string& name) const {
        return engine::FileUtils::getInstance().isFileExist(saveFolder() + name);
    }
    std::string savedText(const std::string& name) const {
        // TempDir is given paths relative to its root, so the root is cut off the front of the
        // save folder. This holds only while the save folder lies inside the temporary folder.
        return temp.read(saveFolder().substr(temp.path().size()) + name);
    }
    std::string archivePath() const { return saveFolder() + DownloadAssets::kTempPackageName; }

    // Declared before the downloader, which holds a pointer to it: members are destroyed in
    // reverse order, so the delegate outlives the downloader.
    RecordingDelegate delegate;
    std::unique_ptr<DownloadAssets> downloader;
};

} // namespace

// Pictures lose the "high/" prefix and become pack keys, so high/ui/a.png is stored as ui/a.png.
// Sounds keep their full path, both on disk and in the list.
TEST_F(UnpackTest, ResourcesReplacePackKeysAndPlainFilesAreWrittenAndListed) {
    // An unsorted list with a trailing comma, to show that the names are merged and sorted and
    // that the empty last part is dropped.
    temp.write(saveFolder().substr(temp.path().size()) + "plist.txt", "b,a,");
    unpack(zip({{"high/", ""},
                {"high/sound/", ""},
                {"high/ui/a.png", "new picture"},
                {"high/ui/b.png", "second picture"},
                {"high/sound/a.mp3", "music"},
                {"libgame.so", "library"}}));
    ASSERT_EQ(delegate.events.back(), "success");
    EXPECT_NE(std::find(delegate.events.begin(), delegate.events.end(), "init"), delegate.events.end());
    EXPECT_EQ(packed("ui/a.png"), "new picture");
    EXPECT_EQ(packed("ui/b.png"), "second picture");
    EXPECT_EQ(packed("sound/a.mp3"), "<none>") << "sounds are plain files";
    EXPECT_EQ(savedText("high/sound/a.mp3"), "music");
    EXPECT_EQ(savedText("libgame.so"), "library");
    EXPECT_EQ(savedText("plist.txt"), "a,b,high/sound/a.mp3") << "the library is written, not listed";
    EXPECT_FALSE(saved(DownloadAssets::kTempPackageName)) << "the archive is deleted once in";
    const ProgressMessage& last = delegate.progress.back();
    EXPECT_EQ(last.percent, 100);
    EXPECT_EQ(last.total, -1.0) << "unpacking counts entries, not bytes";

    // What was added reached the pack file.
    ZpExplorer::sharedZpExplorer()->reset();
    ASSERT_TRUE(ZpExplorer::sharedZpExplorer()->openZpk(packPath(), true));
    EXPECT_EQ(packed("ui/a.png"), "new picture");
}

TEST_F(UnpackTest, AnArchiveWithAnUnsafeNameIsRefusedWhole) {
    const char* names[] = {"../x.png", "/x.png", "high/../../x.png", "a\\..\\b.png", "C:x.png",
                           "\\x.png",  "a/:b"};
    std::string longName(1024, 'n');
    // Every item must be a const char* for the braced list to have one type, hence c_str() on the
    // long name. The loop variable then makes a string of each.
    for (const std::string name :
         {names[0], names[1], names[2], names[3], names[4], names[5], names[6], longName.c_str()}) {
        SCOPED_TRACE(name.substr(0, 40));
        // The good picture comes first, so a check made entry by entry would already have replaced
        // it when the bad name turned up.
        unpack(zip({{"high/ui/a.png", "new picture"}, {name, "evil"}}));
        EXPECT_EQ(delegate.events.back(), "error 3");
        EXPECT_EQ(packed("ui/a.png"), "old picture") << "refused before the removal pass";
        EXPECT_FALSE(saved(DownloadAssets::kTempPackageName));
        EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(temp.file("sdcard/Android/x.png")));
    }
    // The limit is 1,023 bytes, as for listing.
    unpack(zip({{"high/ui/" + std::string(1015, 'n'), "long"}}));
    // "high/ui/" is 8 bytes, and 8 + 1015 = 1023, the longest name taken. The 1,024 bytes above
    // were one too many.
    EXPECT_EQ(delegate.events.back(), "success");
    EXPECT_EQ(packed("ui/" + std::string(1015, 'n')), "long");
}

TEST_F(UnpackTest, AnArchiveThatIsNotAZipOrAPackThatIsNotOpenIsErrorThree) {
    unpack("not a zip at all");
    EXPECT_EQ(delegate.events.back(), "error 3");
    EXPECT_FALSE(saved(DownloadAssets::kTempPackageName));

    // Closes the pack, so this time the archive is good and the missing pack alone causes the
    // error.
    ZpExplorer::sharedZpExplorer()->reset();
    unpack(zip({{"high/ui/a.png", "new picture"}}));
    EXPECT_EQ(delegate.events.back(), "error 3") << "the worker never ends the application";
    EXPECT_FALSE(saved(DownloadAssets::kTempPackageName));
}

TEST_F(UnpackTest, AFailedUnpackLeavesThePackFlushedAndTheSameArchiveAgainCompletesIt) {
    // The sound's folder is not in the archive, so its file cannot be written.
    const std::string archive = zip({{"high/ui/a.png", "new picture"}, {"high/music/x.mp3", "tune"}});
    unpack(archive);
    ASSERT_EQ(delegate.events.back(), "error 3");
    // Dropping the open pack and opening it again makes packed() read what reached the disk, not
    // what was held in memory.
    ZpExplorer::sharedZpExplorer()->reset();
    ASSERT_TRUE(ZpExplorer::sharedZpExplorer()->openZpk(packPath(), false));
    EXPECT_EQ(packed("ui/a.png"), "new picture") << "what was added before the failure is in the file";

    // With the folder made by hand, the cause of the failure is gone. The second run adds the
    // picture again under the same key and goes on to the file that failed.
    ASSERT_TRUE(DownloadAssets::createDirectory(saveFolder() + "high/music"));
    unpack(archive);
    EXPECT_EQ(delegate.events.back(), "success");
    EXPECT_EQ(packed("ui/a.png"), "new picture");
    EXPECT_EQ(savedText("high/music/x.mp3"), "tune");
}

TEST_F(UnpackTest, TheFileListKeepsOnlyNamesThatStayInTheSaveFolder) {
    temp.write(saveFolder().substr(temp.path().size()) + "plist.txt", "b,../etc/x,a\n,/abs,c:d,");
    // Names from the stored list and from the argument pass the same filter: climbing, absolute
    // and colon names go, the line break after a is trimmed, and b, present in both, is kept once.
    DownloadAssets::readFileList({"c", "high/../../y", "b"});
    EXPECT_EQ(savedText("plist.txt"), "a,b,c");
    EXPECT_TRUE(log->contains("dropped the name ../etc/x"));
}
