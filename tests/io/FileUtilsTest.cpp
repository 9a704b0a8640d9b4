/*
 * Lookups run against a temporary tree where the same name exists in several places with different
 * text, so the content read shows which place won. Search paths are tried in order, and an open
 * pack comes before them for plain names once a provider is installed. Files are added to the tree
 * in mid-test and must be seen by the next call. FolderPackProvider lets ordinary folders act as
 * packs; without a provider the pack operations fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FolderPackProvider.h"
#include "io/IoFixture.h"

using engine::FolderPackProvider;

class FileUtilsTest : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        // Keeps its trailing slash, since the tests build paths by plain concatenation, as in save
        // + "high".
        save = tmp.file("save/");
        tmp.write("package/high/both.txt", "package");
        tmp.write("package/high/packageOnly.txt", "package only");
        tmp.write("package/root.txt", "root");
        tmp.write("save/high/both.txt", "disk");
        // The save folder comes first, so its both.txt hides the package's copy, while
        // packageOnly.txt falls through to the second entry. That entry is relative and is looked
        // up inside the package.
        files().setSearchPaths({save + "high", "high"});
    }
    std::string save;
};

TEST_F(FileUtilsTest, SearchPathsResolveInOrderWithoutCaching) {
    // Both entries were set without a trailing slash and come back with one.
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{save + "high/", "high/"}));
    EXPECT_EQ(files().fullPathForFilename("both.txt"), save + "high/both.txt");
    EXPECT_EQ(read("both.txt"), "disk");
    // A package hit is reported under the "assets/" prefix and not by its place in the temporary
    // tree.
    EXPECT_EQ(files().fullPathForFilename("packageOnly.txt"), "assets/high/packageOnly.txt");
    EXPECT_EQ(read("packageOnly.txt"), "package only");
    // Names that already say where they are stay as they are.
    EXPECT_EQ(files().fullPathForFilename("assets/high/both.txt"), "assets/high/both.txt");
    EXPECT_EQ(read("assets/high/both.txt"), "package");
    EXPECT_EQ(read(save + "high/both.txt"), "disk");
    // The package root is not searched unless a search path names it.
    EXPECT_EQ(files().fullPathForFilename("root.txt"), "root.txt");
    EXPECT_EQ(read("root.txt"), "<missing>");

    // A change of order, or a file appearing, shows at once.
    files().setSearchPaths({"high", save + "high"});
    EXPECT_EQ(read("both.txt"), "package");
    files().setSearchPaths({save + "high", "high"});
    // This name was resolved to the package above, so a remembered answer would fail the next two
    // checks.
    tmp.write("save/high/packageOnly.txt", "now on disk");
    EXPECT_EQ(files().fullPathForFilename("packageOnly.txt"), save + "high/packageOnly.txt");
    EXPECT_EQ(read("packageOnly.txt"), "now on disk");
}

TEST_F(FileUtilsTest, MissingFileGivesEmptyResultAndEmptyFileIsNotMissing) {
    // A plain name, a folder, an empty name, a missing file under the package prefix and an
    // absolute path must fail alike.
    for (const std::string name : {"nothing.txt", "high/", "", "assets/none.txt", "/no/such/file"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files().isFileExist(name));
        EXPECT_EQ(read(name), "<missing>"); // and the size is left untouched
        // An empty result cannot tell a missing file from one without bytes; isFileExist or a null
        // from getFileData can.
        EXPECT_EQ(files().getStringFromFile(name), "");
        EXPECT_TRUE(files().getDataFromFile(name).empty());
    }
    EXPECT_EQ(files().fullPathForFilename("nothing.txt"), "nothing.txt");
    // A folder is not a file.
    EXPECT_FALSE(files().isFileExist(save + "high"));

    tmp.write("package/high/empty.txt", "");
    // Starts at a value other than 0, so the check below proves that the call wrote the size.
    unsigned long size = 99;
    unsigned char* data = files().getFileData("empty.txt", "rb", &size);
    // A file without bytes still yields a buffer, which the caller has to free with delete[].
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    delete[] data;
    EXPECT_TRUE(files().isFileExist("empty.txt"));
}

TEST_F(FileUtilsTest, BinaryBytesReadExactly) {
    // The length is given explicitly because the first byte is zero, and a string built from the
    // pointer alone would be empty. The zero, the line-end pair and 0x1a are bytes that text-style
    // reading could cut short or change.
    std::string bytes("\0\x01\xff\r\n\x1a tail", 10);
    tmp.write("save/high/bin.dat", bytes);
    EXPECT_EQ(read("bin.dat"), bytes);
    EXPECT_EQ(files().getStringFromFile("bin.dat"), bytes);
    EXPECT_EQ(files().getDataFromFile("bin.dat"), std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

TEST_F(FileUtilsTest, PackProviderShadowsDiskInOpenOrder) {
    tmp.write("packA/both.txt", "pack A");
    tmp.write("packA/Ui/Icons/A.png", "icon A");
    tmp.write("packB/both.txt", "pack B");
    tmp.write("packB/packB.txt", "only B");
    FolderPackProvider provider;
    files().setPackProvider(&provider);
    // Opened before packB, so packA answers for both.txt, which the two share.
    ASSERT_TRUE(files().openZpkFile(tmp.file("packA"), true));
    ASSERT_TRUE(files().openZpkFile(tmp.file("packB"), false));

    EXPECT_EQ(read("both.txt"), "pack A");
    EXPECT_EQ(read("packB.txt"), "only B");
    // Pack names ignore case and take either separator.
    EXPECT_EQ(read("ui\\icons\\a.PNG"), "icon A");
    EXPECT_TRUE(files().isFileExist("UI/ICONS/a.png"));
    // A folder inside a pack is no more a file than one on disk.
    EXPECT_FALSE(files().isFileExist("ui/icons"));
    // Names that say where they are, and the disk-only read, skip the packs.
    EXPECT_EQ(read("assets/high/both.txt"), "package");
    EXPECT_EQ(read("both.txt", false), "disk");
    // The full path stays a disk one; unknown names come back unchanged.
    EXPECT_EQ(files().fullPathForFilename("both.txt"), save + "high/both.txt");
    EXPECT_EQ(files().fullPathForFilename("packB.txt"), "packB.txt");

    // Without a file name the call closes the whole pack, even one opened read-only. packB is next
    // in line and now answers for both.txt.
    ASSERT_TRUE(files().delFileFromZpk(tmp.file("packA")));
    EXPECT_FALSE(files().isOpenZpkFile(tmp.file("packA")));
    EXPECT_EQ(read("both.txt"), "pack B");
    // Removing the provider takes its packs out of the lookup together: both.txt comes from disk
    // again, and packB.txt, which only a pack had, is gone.
    files().setPackProvider(nullptr);
    EXPECT_EQ(read("both.txt"), "disk");
    EXPECT_FALSE(files().isFileExist("packB.txt"));
}

TEST_F(FileUtilsTest, PackHooksFailWithoutProvider) {
    engine::LogCapture cap;
    const std::string pack = tmp.file("pack");
    const unsigned char bytes[] = {1, 2, 3};
    // A marker value: the failed read further down must leave the caller's size alone.
    unsigned long size = 7;
    EXPECT_FALSE(files().isOpenZpkFile(pack));
    EXPECT_FALSE(files().openZpkFile(pack, true));
    EXPECT_FALSE(files().createZpkFile(pack));
    EXPECT_EQ(files().getFileDataFromZpK("a.txt", &size), nullptr);
    EXPECT_EQ(size, 7u);
    EXPECT_FALSE(files().delFileFromZpk(pack));
    EXPECT_FALSE(files().delFileFromZpk(pack, "a.txt"));
    // stdin serves only as a stream that is not null; the call is refused for lack of a provider.
    EXPECT_FALSE(files().addFileDataToZpk(pack, "a.txt", stdin, 1));
    EXPECT_FALSE(files().addFileDataToZpk(pack, "a.txt", bytes, sizeof bytes));
    EXPECT_FALSE(files().ZpkFileDefrag(pack));
    EXPECT_FALSE(files().ZpkFileFlush(pack));
    // Ten calls are made above and eight messages expected, so not every hook reports the missing
    // provider.
    EXPECT_EQ(cap.count("no pack provider installed"), 8u);
}

TEST_F(FileUtilsTest, PackHooksForwardToTheProvider) {
    engine::LogCapture cap;
    FolderPackProvider provider;
    files().setPackProvider(&provider);
    const std::string pack = tmp.file("addres");
    const std::string other = tmp.file("other");

    // Creating and opening.
    EXPECT_FALSE(files().openZpkFile(pack, false));
    EXPECT_TRUE(cap.contains("open zpk file fail. path = " + pack));
    ASSERT_TRUE(files().createZpkFile(pack));
    EXPECT_TRUE(files().isOpenZpkFile(pack));
    EXPECT_FALSE(files().createZpkFile(pack));
    EXPECT_TRUE(cap.contains("This zpk file is own ! Path = " + pack));
    EXPECT_FALSE(files().openZpkFile(pack, true));
    EXPECT_TRUE(cap.contains("This Zpk file is already open ! Path = " + pack));
    // Pack paths are keys: another case is another pack.
    EXPECT_FALSE(files().isOpenZpkFile(tmp.file("ADDRES")));

    // Adding from bytes and from a stream, then reading back.
    const unsigned char bytes[] = {'n', 'e', 'w'};
    ASSERT_TRUE(files().addFileDataToZpk(pack, "ui/icons/a.png", bytes, sizeof bytes));
    EXPECT_EQ(read("UI\\ICONS\\A.png"), "new");
    std::unique_ptr<FILE, int (*)(FILE*)> stream(std::tmpfile(), &std::fclose);
    std::fputs("skip|streamed", stream.get());
    // Moves past the five characters of "skip|", so the add must read from the stream's current
    // position: the 8 bytes from there are "streamed".
    std::fseek(stream.get(), 5, SEEK_SET);
    ASSERT_TRUE(files().addFileDataToZpk(pack, "s.txt", stream.get(), 8));
    EXPECT_EQ(read("s.txt"), "streamed");
    // A second add under another case replaces the same file.
    const unsigned char again[] = {'2'};
    ASSERT_TRUE(files().addFileDataToZpk(pack, "UI/Icons/A.PNG", again, 1));
    EXPECT_EQ(read("ui/icons/a.png"), "2");
    // Zero bytes and a null stream are both refused, so this hook cannot add an empty file.
    EXPECT_FALSE(files().addFileDataToZpk(pack, "empty", bytes, 0));
    EXPECT_FALSE(files().addFileDataToZpk(pack, "none", static_cast<FILE*>(nullptr), 1));
    // Names from archives cannot leave the pack's folder.
    for (const char* bad : {"../escape.txt", "ui/../../escape.txt", "..\\escape.txt", "", "/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(files().addFileDataToZpk(pack, bad, bytes, sizeof bytes));
        EXPECT_FALSE(files().delFileFromZpk(pack, bad));
    }
    // One step up from the pack's folder is the temporary root, which is where an escaped file
    // would have landed.
    EXPECT_FALSE(engine::isDiskFile(tmp.file("escape.txt")));

    EXPECT_TRUE(files().ZpkFileDefrag(pack));
    EXPECT_TRUE(files().ZpkFileFlush(pack));

    // Removing a file, then a folder with what it holds.
    EXPECT_TRUE(files().delFileFromZpk(pack, "s.txt"));
    EXPECT_FALSE(files().delFileFromZpk(pack, "s.txt"));
    EXPECT_EQ(read("s.txt"), "<missing>");
    EXPECT_TRUE(files().delFileFromZpk(pack, "ui"));
    EXPECT_FALSE(files().isFileExist("ui/icons/a.png"));

    // A read-only pack refuses changes; unknown packs are reported.
    tmp.write("other/x.txt", "x");
    // The second argument opens the pack read-only, so adding, deleting and flushing must fail
    // while reading still works.
    ASSERT_TRUE(files().openZpkFile(other, true));
    EXPECT_FALSE(files().addFileDataToZpk(other, "y.txt", bytes, sizeof bytes));
    EXPECT_FALSE(files().delFileFromZpk(other, "x.txt"));
    EXPECT_FALSE(files().ZpkFileFlush(other));
    EXPECT_EQ(read("x.txt"), "x");
    // Drops earlier messages, so the count at the end covers just the four calls on the unknown
    // pack.
    cap.clear();
    const std::string unknown = tmp.file("unknown");
    EXPECT_FALSE(files().ZpkFileFlush(unknown));
    EXPECT_FALSE(files().ZpkFileDefrag(unknown));
    EXPECT_FALSE(files().delFileFromZpk(unknown, "x.txt"));
    EXPECT_FALSE(files().delFileFromZpk(unknown));
    EXPECT_EQ(cap.count("This zpk file is not open ! Path = " + unknown), 4u);
}

TEST_F(FileUtilsTest, ResetForgetsRootsSearchPathsAndProvider) {
    FolderPackProvider provider;
    files().setPackProvider(&provider);
    engine::resetIo();
    EXPECT_EQ(files().getPackageFolder(), "");
    EXPECT_EQ(files().getWritablePath(), "");
    // The state after a reset is one empty search path, not an empty list.
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{""});
    EXPECT_EQ(files().getPackProvider(), nullptr);
}
