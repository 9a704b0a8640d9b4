/*
 * Builds small archives with minizip and reads them back through ZipReader, first intact and then
 * damaged. The damage is done on raw bytes: an archive is written, slurped into a string, cut or
 * patched there, and spat out again before the reader opens it. Intact archives must give back
 * each entry without a log line, while damaged ones must fail with an error text and no data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <zip.h>

#include "engine/base/Log.h"
#include "engine/io/ZipReader.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

struct Entry {
    std::string name;
    std::string content;
};

// Writes an archive with minizip; the content is deflated unless `stored`.
void writeZip(const std::string& path, const std::vector<Entry>& entries, bool stored = false) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        if (!e.content.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, e.content.data(), static_cast<unsigned>(e.content.size())),
                      ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes on return, so the bytes are on disk before a reader
// opens the path.
void spit(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Repeatable noise from a wrapping 32-bit generator, taking the top byte of each step. It barely
// compresses, so the deflated entry stays far larger than the region overwritten in the corruption
// test.
std::string binaryContent() {
    std::string s;
    uint32_t x = 12345;
    for (int i = 0; i < 200000; ++i) {
        x = x * 1103515245u + 12345u;
        s += static_cast<char>(x >> 24);
    }
    return s;
}

// Order matters: the tests compare by index and later jump to positions 0 and 2. The middle entry
// is a folder, marked by its trailing slash.
const std::vector<Entry> kEntries = {
    {"a.txt", "alpha"},
    {"high/", ""},
    {"high/sound/b.bin", binaryContent()},
};

} // namespace

TEST(ZipReader, ListsAndReadsBackEveryEntry) {
    testsupport::TempDir tmp;
    const std::string path = tmp.file("update.zip");
    writeZip(path, kEntries);

    LogCapture cap;
    ZipReader zip;
    ASSERT_TRUE(zip.open(path));
    uint64_t count = 0;
    ASSERT_TRUE(zip.entryCount(&count));
    EXPECT_EQ(count, 3u);

    std::vector<ZipEntryPosition> positions;
    std::size_t i = 0;
    // The index advances after the last successful entry too, so it ends as the number of entries
    // visited.
    for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry(), ++i) {
        ASSERT_LT(i, kEntries.size());
        ZipEntryInfo info;
        ASSERT_TRUE(zip.currentEntryInfo(&info, 20480));
        EXPECT_EQ(info.name, kEntries[i].name);
        EXPECT_EQ(info.uncompressedSize, kEntries[i].content.size());
        EXPECT_EQ(info.isFolder(), kEntries[i].name.back() == '/');
        ZipEntryPosition pos;
        ASSERT_TRUE(zip.currentEntryPosition(&pos));
        positions.push_back(pos);

        // In blocks, as an unpacker copies plain files.
        ASSERT_TRUE(zip.openCurrentEntry());
        std::string got;
        char block[81920];
        int n;
        // The 200000-byte entry takes several rounds of at most 81920 bytes. The loop also stops
        // on a negative result, which the check for 0 below tells apart from a normal end.
        while ((n = zip.readCurrentEntry(block, sizeof block)) > 0)
            got.append(block, n);
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(zip.closeCurrentEntry());
        EXPECT_EQ(got, kEntries[i].content);
    }
    EXPECT_EQ(i, 3u);
    EXPECT_TRUE(zip.atEnd());

    // Back to a remembered entry, read whole.
    ASSERT_TRUE(zip.goToEntryPosition(positions[2]));
    std::vector<unsigned char> whole;
    ASSERT_TRUE(zip.readWholeCurrentEntry(&whole));
    EXPECT_EQ(std::string(whole.begin(), whole.end()), kEntries[2].content);
    ASSERT_TRUE(zip.goToEntryPosition(positions[0]));
    ZipEntryInfo cut;
    ASSERT_TRUE(zip.currentEntryInfo(&cut, 3)); // a 3-byte buffer holds two characters
    EXPECT_EQ(cut.name, "a.");
    zip.close();
    EXPECT_FALSE(zip.isOpen());
    EXPECT_TRUE(cap.lines().empty());
}

TEST(ZipReader, TruncatedMissingOrForeignArchiveIsRefused) {
    testsupport::TempDir tmp;
    const std::string good = tmp.file("good.zip");
    writeZip(good, kEntries);
    const std::string bytes = slurp(good);
    spit(tmp.file("half.zip"), bytes.substr(0, bytes.size() / 2));
    // The record that closes a zip file is 22 bytes long without a comment, so losing 10 bytes
    // breaks it while all entry data remain.
    spit(tmp.file("tail-cut.zip"), bytes.substr(0, bytes.size() - 10));
    spit(tmp.file("empty.zip"), "");
    spit(tmp.file("text.zip"), "this is not an archive");

    for (const char* name : {"half.zip", "tail-cut.zip", "empty.zip", "text.zip", "missing.zip"}) {
        SCOPED_TRACE(name);
        LogCapture cap;
        ZipReader zip;
        EXPECT_FALSE(zip.open(tmp.file(name)));
        EXPECT_FALSE(zip.isOpen());
        EXPECT_FALSE(zip.lastError().empty());
        EXPECT_TRUE(cap.contains(name));
        // Every call on a refused archive fails cleanly.
        uint64_t count = 0;
        ZipEntryInfo info;
        std::vector<unsigned char> data;
        EXPECT_FALSE(zip.entryCount(&count));
        EXPECT_FALSE(zip.goToNextEntry());
        EXPECT_FALSE(zip.currentEntryInfo(&info));
        EXPECT_FALSE(zip.readWholeCurrentEntry(&data));
    }
}

TEST(ZipReader, CorruptEntryDataFailsTheReadNotTheProcess) {
    testsupport::TempDir tmp;
    const std::string path = tmp.file("corrupt.zip");
    const std::string marker = "MARKER-0123456789-MARKER-0123456789";
    writeZip(path, {{"stored.txt", marker}}, true);
    std::string bytes = slurp(path);
    std::size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    // Storing keeps the marker readable in the file, so it can be found and changed in place
    // without altering any length.
    bytes[at + 3] ^= 0x55; // the checksum no longer matches
    spit(path, bytes);

    LogCapture cap;
    ZipReader zip;
    ASSERT_TRUE(zip.open(path));
    std::vector<unsigned char> data;
    // No entry was selected, so opening has to leave the first one current.
    EXPECT_FALSE(zip.readWholeCurrentEntry(&data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(zip.lastError().empty());

    // Sizes that promise more than the data hold: the read ends early and
    // must not pass for the whole entry.
    writeZip(path, {{"stored.txt", marker}}, true);
    bytes = slurp(path);
    // The marker has 35 bytes, so the promised size is 45, which fits in the lowest byte of the
    // field. Both copies get the same value so that the two headers still agree.
    const auto promise = [&](std::size_t at) { bytes[at] = static_cast<char>(marker.size() + 10); };
    promise(22);                            // the entry's own header
    promise(bytes.find("PK\x01\x02") + 24); // the central directory
    spit(path, bytes);
    ASSERT_TRUE(zip.open(path));
    EXPECT_FALSE(zip.readWholeCurrentEntry(&data));
    EXPECT_TRUE(data.empty());
    EXPECT_NE(zip.lastError().find("of 45 bytes"), std::string::npos) << zip.lastError();

    // Deflated data overwritten with noise.
    const std::string deflated = tmp.file("deflated.zip");
    writeZip(deflated, {{"big.bin", binaryContent()}});
    bytes = slurp(deflated);
    ASSERT_GT(bytes.size(), 4000u);
    // The range starts behind the entry's header and name and ends well before the central
    // directory, so opening still succeeds and only inflating meets the noise.
    for (std::size_t i = 200; i < 4000; ++i)
        bytes[i] = static_cast<char>(i * 31);
    spit(deflated, bytes);
    ASSERT_TRUE(zip.open(deflated));
    EXPECT_FALSE(zip.readWholeCurrentEntry(&data));
    EXPECT_TRUE(data.empty());
}
