/*
 * Exercises the static file helpers of Utils on real folders below the fixture's temporary root:
 * making folders, emptying a tree, listing files, naming zip entries and copying a resource. A
 * test builds its tree, calls the helper, then checks the disk through std::filesystem and, where
 * it matters, the log through capture. Some tests change state of the whole process, the working
 * folder or the storage settings in Utils, and set it back before they end.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameDbFixture.h"

namespace {

using FilesTest = GameDbTest;
namespace fs = std::filesystem;

bool isFolder(const std::string& path) {
    return fs::is_directory(path);
}

// A failed ASSERT returns from this helper only, so the calling test goes on; the macro also
// requires the void return type. Entries keep the order of names, which the listing test compares
// without sorting.
void writeZip(const std::string& path, const std::vector<std::string>& names) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const std::string& name : names) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zf, name.data(), static_cast<unsigned>(name.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    // Closing writes the central directory, the index a reader needs to list the names.
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// Folder iteration has no fixed order, so lists are sorted before they are compared. The copy by
// value leaves the caller's list as it was.
std::vector<std::string> sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TEST_F(FilesTest, SaveFolderComesFromTheStorageRootAndThePackage) {
    EXPECT_EQ(Utils::getSaveFilePath(), temp.file("sdcard/Android/data/com.example.game/assets/"));
    Utils::m_strSDcardPath.clear();
    Utils::m_strPackageName.clear();
    // With both parts empty only the fixed pieces remain, and the two slashes around the missing
    // package name meet.
    EXPECT_EQ(Utils::getSaveFilePath(), "Android/data//assets/");

    // Static members outlive this test, and the folder created below has to land in the temporary
    // root.
    Utils::m_strSDcardPath = temp.file("sdcard/");
    Utils::m_strPackageName = "com.example.game";
    capture.clear();
    Utils::createDownloadedDir();
    EXPECT_TRUE(isFolder(Utils::getSaveFilePath()));
    EXPECT_EQ(capture.count("createDownloadedDir:" + Utils::getSaveFilePath()), 2u);
}

TEST_F(FilesTest, CreateFolderMakesTheMissingFoldersOfAFilePath) {
    // The file's folder and its parent are both missing.
    const std::string file = temp.file("a/b/c/data.bin");
    EXPECT_EQ(Utils::createFolder(file.c_str()), 0);
    EXPECT_TRUE(isFolder(temp.file("a/b/c")));
    EXPECT_FALSE(fs::exists(file)) << "no folder named like the file";

    // Some levels already there.
    EXPECT_EQ(Utils::createFolder(temp.file("a/b/d/e/f.txt").c_str()), 0);
    EXPECT_TRUE(isFolder(temp.file("a/b/d/e")));

    // Without any separator the whole text names the folder (relative to the
    // working folder, here the temporary one).
    const std::string previous = fs::current_path().string();
    // Relative names resolve against the working folder. EXPECT failures do not leave the test, so
    // the restore below is still reached after one.
    fs::current_path(temp.path());
    EXPECT_EQ(Utils::createFolder("plain"), 0);
    // A backslash counts as a separator too: the text is cut after it, and on a POSIX system the
    // backslash stays as an ordinary character of the folder name.
    EXPECT_EQ(Utils::createFolder("back\\slash.txt"), 0);
    fs::current_path(previous);
    EXPECT_TRUE(isFolder(temp.file("plain")));
    EXPECT_TRUE(isFolder(temp.file("back\\")));
}

TEST_F(FilesTest, FolderCreationFailuresAreLogged) {
    // A regular file in the path makes every folder below it fail, even for a user whom permission
    // bits would not stop.
    temp.write("blocker", "a file where a folder should go");
    capture.clear();
    EXPECT_EQ(Utils::createFolder(temp.file("blocker/x/y/file").c_str()), -1);
    EXPECT_EQ(capture.count("create folder error!"), 1u) << "stops at the first failure";

    capture.clear();
    Utils::repeatCreateDirWithPath(temp.file("blocker/x/y").c_str());
    // Two levels lie below the blocking file, x and y. createFolder gave up at x with one message;
    // this call tries y as well and logs two.
    EXPECT_EQ(capture.count("create folder error!"), 2u) << "tries the deeper levels too";

    // Here the last part of the path becomes a folder too, while createFolder leaves it out as the
    // file name.
    Utils::repeatCreateDirWithPath(temp.file("fresh/one/two").c_str());
    EXPECT_TRUE(isFolder(temp.file("fresh/one/two")));
}

TEST_F(FilesTest, RemoveFileEmptiesATreeAndKeepsItsFolders) {
    temp.write("tree/top.txt", "1");
    temp.write("tree/mid/mid.txt", "2");
    temp.write("tree/mid/low/low.txt", "3");
    temp.write("outside/keep.txt", "4");
    // A walk that followed this link would delete outside/keep.txt.
    fs::create_directory_symlink(temp.file("outside"), temp.file("tree/mid/link"));
    const std::string previous = fs::current_path().string();

    Utils::removefile(temp.file("tree").c_str(), 0);

    EXPECT_TRUE(isFolder(temp.file("tree/mid/low")));
    EXPECT_FALSE(fs::exists(temp.file("tree/top.txt")));
    EXPECT_FALSE(fs::exists(temp.file("tree/mid/mid.txt")));
    EXPECT_FALSE(fs::exists(temp.file("tree/mid/low/low.txt")));
    // symlink_status looks at the link itself; a plain exists would follow it and also answer
    // false for a link left dangling.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp.file("tree/mid/link")))) << "the link goes";
    EXPECT_EQ(temp.read("outside/keep.txt"), "4") << "what it pointed to stays";
    EXPECT_EQ(fs::current_path().string(), previous);
    EXPECT_TRUE(capture.contains("entry->d_name:low.txt"));
}

TEST_F(FilesTest, RemoveFileRefusesAnEmptyOrRelativeRoot) {
    temp.write("rel/file.txt", "x");
    const std::string previous = fs::current_path().string();
    // From here "rel" names a folder that exists, so the file survives because the root is refused
    // and not because it was not found.
    fs::current_path(temp.path());
    Utils::removefile("rel", 0);
    Utils::removefile("", 0);
    Utils::removefile(nullptr, 0);
    fs::current_path(previous);
    EXPECT_EQ(temp.read("rel/file.txt"), "x");
    Utils::removefile(temp.file("missing").c_str(), 0); // only reported
}

TEST_F(FilesTest, DirFileNameListsEveryFileWithOrWithoutAFinalSlash) {
    temp.write("list/a.txt", "");
    temp.write("list/sub/b.txt", "");
    temp.write("list/sub/deeper/c.txt", "");
    // The link leads back to the top of the list, so a walk that followed it would go round in
    // circles. It is expected once, as an entry of its own.
    fs::create_directory_symlink(temp.file("list"), temp.file("list/sub/loop"));
    const std::string root = temp.file("list");

    std::vector<std::string> plain;
    std::vector<std::string> slashed = {"kept"};
    Utils::getDirFileName(root.c_str(), plain);
    Utils::getDirFileName((root + "/").c_str(), slashed);

    const std::vector<std::string> expected = {root + "/a.txt", root + "/sub/b.txt",
                                               root + "/sub/deeper/c.txt", root + "/sub/loop"};
    EXPECT_EQ(sorted(plain), expected);
    // Fatal, because the next lines index the list: one entry from before plus the four found.
    ASSERT_EQ(slashed.size(), 5u);
    EXPECT_EQ(slashed[0], "kept") << "appends";
    EXPECT_EQ(sorted({slashed.begin() + 1, slashed.end()}), expected);
}

TEST_F(FilesTest, ZipContentNamesByPrefix) {
    const std::string zip = temp.file("update.zip");
    // "uix.txt" starts with "ui" but not with "ui/", so it shows that the whole prefix is
    // compared, slash included.
    writeZip(zip, {"ui/a.png", "ui/sub/b.png", "maps/m.bin", "uix.txt"});

    std::vector<std::string> all;
    EXPECT_TRUE(Utils::getZipContentName(zip.c_str(), all, ""));
    EXPECT_EQ(all, (std::vector<std::string>{"ui/a.png", "ui/sub/b.png", "maps/m.bin", "uix.txt"}));

    std::vector<std::string> ui;
    EXPECT_TRUE(Utils::getZipContentName(zip.c_str(), ui, "ui/"));
    EXPECT_EQ(ui, (std::vector<std::string>{"ui/a.png", "ui/sub/b.png"}));

    // Long names are listed whole up to the 1,023 bytes the unpacker accepts.
    const std::string longName = "ui/" + std::string(1020, 'n');
    writeZip(temp.file("long.zip"), {longName});
    std::vector<std::string> longNames;
    EXPECT_TRUE(Utils::getZipContentName(temp.file("long.zip").c_str(), longNames, ""));
    EXPECT_EQ(longNames, std::vector<std::string>{longName});

    temp.write("broken.zip", "PK not really");
    std::vector<std::string> none;
    capture.clear();
    EXPECT_FALSE(Utils::getZipContentName(temp.file("broken.zip").c_str(), none, ""));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(capture.contains("can not open downloaded zip file " + temp.file("broken.zip")));
}

TEST_F(FilesTest, CopyFileCopiesAReadableResourceAndOtherwiseTouchesNothing) {
    temp.write("package/res/tile.png", "tile bytes");
    EXPECT_TRUE(Utils::isFileExist("res/tile.png"));
    EXPECT_EQ(Utils::getFullPath("res/tile.png"), "assets/res/tile.png");

    // Neither out nor out/deep exists yet, so the copy has to make them first.
    const std::string destination = temp.file("out/deep/tile.png");
    EXPECT_TRUE(Utils::copyFile("res/tile.png", destination.c_str()));
    EXPECT_EQ(temp.read("out/deep/tile.png"), "tile bytes");

    EXPECT_FALSE(Utils::isFileExist("res/none.png"));
    // The missing source must be noticed before the destination is opened for writing, or the
    // earlier copy would be emptied.
    EXPECT_FALSE(Utils::copyFile("res/none.png", destination.c_str()));
    EXPECT_EQ(temp.read("out/deep/tile.png"), "tile bytes") << "an existing destination stays";
    EXPECT_FALSE(Utils::copyFile("res/none.png", temp.file("out/other.png").c_str()));
    EXPECT_FALSE(fs::exists(temp.file("out/other.png"))) << "no empty file";
}
