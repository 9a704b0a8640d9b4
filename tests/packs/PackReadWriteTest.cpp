// Reading chunked files, and the changes a writable pack takes: adds and
// replacements, removal, flush, compaction, defrag, reserved files and user data.
#include <unistd.h>

#include "PackFixture.h"

using namespace packtest;

namespace {

// Chunk size in nearly all the pack tests. Contents of 2 * k and 3 * k bytes then fill whole
// chunks, and the offsets and stored sizes checked below are worked out from that.
constexpr uint32_t k = 4096;

struct Info {
    uint32_t content = 0, stored = 0, flags = 0, available = 0;
};

// ASSERT_ macros return void, so a function with a result has to use EXPECT_: after a failed
// lookup the caller still gets an Info and its test runs on.
Info info(zp::IPackage* pack, const std::string& name) {
    Info i;
    EXPECT_TRUE(pack->getFileInfo(name.c_str(), &i.content, &i.stored, &i.flags, &i.available)) << name;
    return i;
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// The buffer starts at the size asked for and is then cut to what read() returned, so comparing
// the result checks the length as well as the bytes. The file is left at pos plus the bytes read.
Bytes readAt(zp::IReadFile* file, uint32_t pos, uint32_t count) {
    Bytes out(count, '\0');
    file->seek(pos);
    out.resize(file->read(reinterpret_cast<uint8_t*>(&out[0]), count));
    return out;
}

} // namespace

TEST_F(PackTest, ChunkedReadsDeliverExactlyTheRangeAsked) {
    const Bytes threeChunks = text(3 * k, 7);
    const Bytes twoChunks = text(2 * k, 8);
    PackPtr pack = createPack(path("read.db"), k);
    ASSERT_TRUE(add(pack.get(), "three", threeChunks));
    ASSERT_TRUE(add(pack.get(), "two", twoChunks));

    zp::IReadFile* file = pack->openFile("three");
    ASSERT_NE(file, nullptr);
    // Across chunks 0 and 1, then again from the chunks decoded by that read.
    EXPECT_EQ(readAt(file, k - 5, 10), threeChunks.substr(k - 5, 10));
    // The read began at 4091 and took 10 bytes, so the position is 4101, which is k + 5.
    EXPECT_EQ(file->tell(), k + 5);
    // The last byte of chunk 0 and the first byte of chunk 1.
    EXPECT_EQ(readAt(file, k - 1, 2), threeChunks.substr(k - 1, 2));
    // A read past the end is cut to the content; the position stops at the end.
    EXPECT_EQ(readAt(file, 3 * k - 3, 100), threeChunks.substr(3 * k - 3));
    // Seeking past the end is not an error: the position is cut from 40960 to the content size,
    // 12288.
    file->seek(10 * k);
    EXPECT_EQ(file->tell(), 3 * k);
    pack->closeFile(file);

    file = pack->openFile("two");
    ASSERT_NE(file, nullptr);
    // A read that starts on a chunk boundary and ends exactly at the end of the content.
    EXPECT_EQ(readAt(file, k, k), twoChunks.substr(k));
    pack->closeFile(file);
}

// Compression is asked for in each case, and the flags that come back tell what was done. A single
// chunk that does not shrink loses FILE_COMPRESS and is stored as it is. Content of several chunks
// keeps the flag even when no chunk shrinks, because the position table is still in front of the
// chunks: 3 * 4096 + 12 = 12300 bytes, four bytes of table for each chunk.
TEST_F(PackTest, CompressedAddsStoreWhatDoesNotShrinkRaw) {
    struct Case {
        const char* what;
        Bytes content;
        uint32_t flagsAfter;
        uint32_t storedBytes; // 0: less than the content
    };
    const std::vector<Case> cases = {
        {"one chunk that shrinks", text(1000, 1), zp::FILE_COMPRESS, 0},
        {"one chunk that does not", noise(1000, 2), 0, 1000},
        // Three chunks of the header's size, each stored raw behind the position table.
        {"chunks that do not shrink", noise(3 * k, 3), zp::FILE_COMPRESS, 3 * k + 12},
    };
    PackPtr pack = createPack(path("add.db"), k);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t stored = 0, flags = 0;
        // The add reports the stored size and the final flags itself; the lookup further down has
        // to agree with it on the flags.
        ASSERT_TRUE(pack->addFileFromData(c.what, reinterpret_cast<const uint8_t*>(c.content.data()),
                                          static_cast<uint32_t>(c.content.size()), zp::FILE_COMPRESS, &stored,
                                          &flags, 0));
        EXPECT_EQ(flags, c.flagsAfter);
        if (c.storedBytes)
            EXPECT_EQ(stored, c.storedBytes);
        else
            EXPECT_LT(stored, c.content.size());
        EXPECT_EQ(info(pack.get(), c.what).flags, c.flagsAfter);
        EXPECT_EQ(content(pack.get(), c.what), c.content);
    }
    // The first loop read through the pack object that did the adding. Flushing, closing and
    // opening again makes the second loop depend on what reached the disk.
    ASSERT_TRUE(pack->flush());
    pack.reset();
    pack = openPack(path("add.db"), zp::OPEN_READONLY);
    for (const Case& c : cases)
        EXPECT_EQ(content(pack.get(), c.what), c.content) << c.what;
}

TEST_F(PackTest, CompressedAddIntoAGapNeverOverlapsTheNextFile) {
    const Bytes next = text(500, 4);
    {
        PackPtr pack = createPack(path("gap.db"), k);
        // Added without compression, so it takes exactly 12288 bytes and its removal leaves a gap
        // of that size in front of "next".
        ASSERT_TRUE(add(pack.get(), "first", noise(3 * k, 5), 0));
        ASSERT_TRUE(add(pack.get(), "next", next, 0));
        ASSERT_TRUE(pack->removeFile("first"));
    }
    // The gap holds the content exactly; chunks that do not shrink need 12 bytes more.
    PackPtr pack = openPack(path("gap.db"));
    // Stored with its table this needs 12300 bytes. Placed in the gap by its content size alone,
    // it would run 12 bytes into "next".
    ASSERT_TRUE(add(pack.get(), "big", noise(3 * k, 6)));
    ASSERT_TRUE(add(pack.get(), "small", text(100, 7)));
    // The neighbour is read here and again after reopening, since an overlap would show in its
    // bytes and not in the file that caused it.
    EXPECT_EQ(content(pack.get(), "next"), next);
    EXPECT_EQ(content(pack.get(), "big"), noise(3 * k, 6));
    pack.reset();
    pack = openPack(path("gap.db"), zp::OPEN_READONLY);
    EXPECT_EQ(content(pack.get(), "next"), next);
    EXPECT_EQ(content(pack.get(), "small"), text(100, 7));
}

// Names are matched without regard to case or to the kind of slash, so a second spelling must
// replace the record and not add another one.
TEST_F(PackTest, AddingAPresentNameReplacesIt) {
    PackPtr pack = createPack(path("replace.db"), k);
    ASSERT_TRUE(add(pack.get(), "ui\\a.png", "old"));
    ASSERT_TRUE(add(pack.get(), "other", "kept"));
    // The same file to the pack, written another way.
    ASSERT_TRUE(add(pack.get(), "UI/A.PNG", "new content"));
    // Two records and not three: the replaced one is no longer counted, even before a flush.
    EXPECT_EQ(pack->getFileCount(), 2u);
    EXPECT_EQ(content(pack.get(), "ui\\a.png"), "new content");
    EXPECT_EQ(content(pack.get(), "other"), "kept");
    // There is no flush in this test; closing the pack is what writes the replacement to disk.
    pack.reset();
    pack = openPack(path("replace.db"), zp::OPEN_READONLY);
    EXPECT_EQ(pack->getFileCount(), 2u);
    EXPECT_EQ(content(pack.get(), "ui\\a.png"), "new content");
}

TEST_F(PackTest, AddsThatWouldLoseAFileOrTheTablesAreRefused) {
    PackPtr pack = createPack(path("refuse.db"), k);
    ASSERT_TRUE(add(pack.get(), "ab", "first"));
    ASSERT_TRUE(pack->flush());
    // 0x60 * 131 + 0xE5 = 0x61 * 131 + 0x62: another name under the same hash.
    const std::string other = "`\xE5";
    // Checks the premise first: 96 * 131 + 229 and 97 * 131 + 98 are both 12805. With another hash
    // function the two names would no longer collide and the refusal below would prove nothing.
    ASSERT_EQ(zp::stringHash(other), zp::stringHash("ab"));
    EXPECT_FALSE(add(pack.get(), other, "second"));
    EXPECT_TRUE(log->contains("has the same hash as ab"));
    // The limit on a name lies between these two calls: 1024 bytes are refused, 1023 are taken.
    EXPECT_FALSE(add(pack.get(), std::string(1024, 'x'), "long"));
    EXPECT_TRUE(add(pack.get(), std::string(1023, 'x'), "longest"));
    // A line break inside a name is refused too, whatever its length.
    EXPECT_FALSE(add(pack.get(), "two\nlines", "x"));
    EXPECT_EQ(content(pack.get(), "ab"), "first");
    pack.reset();
    // The pack must still open after the refused adds, with the longest permitted name readable
    // from the stored tables.
    pack = openPack(path("refuse.db"), zp::OPEN_READONLY);
    ASSERT_TRUE(pack);
    EXPECT_EQ(content(pack.get(), "ab"), "first");
    EXPECT_EQ(content(pack.get(), std::string(1023, 'x')), "longest");
}

TEST_F(PackTest, RemovedFileKeepsItsRecordUntilTheClose) {
    PackPtr pack = createPack(path("remove.db"), k);
    ASSERT_TRUE(add(pack.get(), "gone", "bytes"));
    ASSERT_TRUE(add(pack.get(), "kept", "bytes"));
    ASSERT_TRUE(pack->flush());
    // Removal ignores case as adding does. The second call fails because the name can no longer be
    // found, although its record is still there.
    ASSERT_TRUE(pack->removeFile("GONE"));
    EXPECT_FALSE(pack->removeFile("gone"));
    ASSERT_TRUE(pack->flush());
    {
        // A second pack object on the same path sees what the flush wrote while the writer is
        // still open.
        PackPtr reader = openPack(path("remove.db"), zp::OPEN_READONLY);
        EXPECT_EQ(reader->getFileCount(), 2u);
        uint32_t flags = 0;
        // 0u selects the overload that takes an index, where a plain 0 could also be a null name.
        // Record 0 is "gone", the first file added.
        ASSERT_TRUE(reader->getFileInfo(0u, nullptr, 0, nullptr, nullptr, &flags));
        EXPECT_EQ(flags & zp::FILE_DELETE, zp::FILE_DELETE);
        EXPECT_FALSE(reader->hasFile("gone"));
    }
    // Closing the writer drops the deleted record, so the count falls from 2 to 1.
    pack.reset();
    pack = openPack(path("remove.db"), zp::OPEN_READONLY);
    EXPECT_EQ(pack->getFileCount(), 1u);
    EXPECT_EQ(content(pack.get(), "kept"), "bytes");
}

TEST_F(PackTest, RemovedThenAddedAgainIsFoundBeforeAndAfterTheFlush) {
    PackPtr pack = createPack(path("again.db"), k);
    ASSERT_TRUE(add(pack.get(), "again", "one"));
    ASSERT_TRUE(add(pack.get(), "other", "x"));
    ASSERT_TRUE(pack->flush());
    ASSERT_TRUE(pack->removeFile("again"));
    // The deleted record of the same name is still in the pack at this point, as the test above
    // shows. Lookups have to get past it to the new one, both before the flush and after it.
    ASSERT_TRUE(add(pack.get(), "again", "two"));
    EXPECT_EQ(content(pack.get(), "again"), "two");
    ASSERT_TRUE(pack->flush());
    EXPECT_EQ(content(pack.get(), "again"), "two");
    // What the flush left on disk opens and holds the file.
    PackPtr reader = openPack(path("again.db"), zp::OPEN_READONLY);
    ASSERT_TRUE(reader);
    EXPECT_EQ(content(reader.get(), "again"), "two");
}

TEST_F(PackTest, FlushWritesOnlyWhatChanged) {
    {
        PackPtr pack = createPack(path("flush.db"), k);
        ASSERT_TRUE(add(pack.get(), "a", "a"));
    }
    PackPtr pack = openPack(path("flush.db"));
    // The log is emptied first, so the message looked for can only come from the flush that
    // follows.
    log->clear();
    EXPECT_FALSE(pack->flush());
    EXPECT_TRUE(log->contains("This zpk file m_readonly = false,m_dirty = false"));
    // An add makes the pack dirty and a successful flush clears that again, which is why the
    // second flush returns false: false also means there was nothing to write.
    ASSERT_TRUE(add(pack.get(), "b", "b"));
    EXPECT_TRUE(pack->dirty());
    EXPECT_TRUE(pack->flush());
    EXPECT_FALSE(pack->dirty());
    EXPECT_FALSE(pack->flush());
    pack.reset();

    pack = openPack(path("flush.db"), zp::OPEN_READONLY);
    log->clear();
    EXPECT_FALSE(pack->flush());
    EXPECT_TRUE(log->contains("This zpk file m_readonly = true,m_dirty = false"));
    // Nothing changes a read-only pack.
    EXPECT_FALSE(add(pack.get(), "c", "c"));
    EXPECT_FALSE(pack->removeFile("a"));
    // Reserving a file counts as a change as well, and is refused with a null handle.
    EXPECT_EQ(pack->createFile("c", 1, 1), nullptr);
    EXPECT_FALSE(pack->defrag());
}

TEST_F(PackTest, FlushNeverOverwritesTheTablesOnDisk) {
    PackPtr pack = createPack(path("protect.db"), k);
    // A hundred records take far more room than the 300 bytes that "last" will leave free, which
    // is what makes the new tables tempting to misplace.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(add(pack.get(), "small" + std::to_string(i), noise(10, i), 0));
    ASSERT_TRUE(add(pack.get(), "last", noise(300, 100), 0));
    ASSERT_TRUE(pack->flush());
    const Bytes before = read("protect.db");
    // Read from the raw header bytes, so it is the offset a reader of the old file would use.
    const uint32_t oldTables = get32(before, kEntryTableOffset);
    // Once the last file is gone (the replacement compacts it away), the data
    // ends well below the tables on disk, too close for the new tables to fit
    // in between: they must not start on top of the old ones.
    ASSERT_TRUE(pack->removeFile("last"));
    ASSERT_TRUE(add(pack.get(), "small0", noise(10, 0), 0));
    ASSERT_TRUE(pack->flush());
    const Bytes after = read("protect.db");
    // From the old entry table to the old end of the file, not one byte may differ after the
    // second flush.
    EXPECT_EQ(after.substr(oldTables, before.size() - oldTables), before.substr(oldTables));
    // The new tables begin at or beyond the old end of the file. header() is reached through the
    // concrete Package.
    EXPECT_GE(static_cast<zp::Package*>(pack.get())->header().entryTableOffset, before.size());
    PackPtr reader = openPack(path("protect.db"), zp::OPEN_READONLY);
    ASSERT_TRUE(reader);
    // Still small0 to small99: replacing small0 did not add a record.
    EXPECT_EQ(reader->getFileCount(), 100u);
    EXPECT_EQ(content(reader.get(), "small99"), noise(10, 99));
}

TEST_F(PackTest, DefragPacksTheFilesTogetherAndReadsBackIdentically) {
    // Three files in one contiguous run of 1.8 MiB behind a removed one.
    const std::vector<Bytes> files = {noise(600000, 1), noise(600000, 2), noise(600000, 3)};
    {
        // The chunk size of 1048576 bytes is more than one file of 600000 and less than the run of
        // 1800000, so the run as a whole is longer than a chunk.
        PackPtr pack = createPack(path("defrag.db"), 1 << 20);
        ASSERT_TRUE(add(pack.get(), "front", noise(5000, 9), 0));
        for (std::size_t i = 0; i < files.size(); ++i)
            ASSERT_TRUE(add(pack.get(), "f" + std::to_string(i), files[i], 0));
        ASSERT_TRUE(pack->removeFile("front"));
    }
    PackPtr pack = openPack(path("defrag.db"));
    const std::size_t before = read("defrag.db").size();
    ASSERT_TRUE(pack->defrag());
    // No sibling file with an underscore after the name may be left once defrag succeeds.
    EXPECT_FALSE(exists(path("defrag.db_")));
    // Exactly the 5000 bytes of "front" disappear. Its record had already been dropped when the
    // first block closed the pack, so the tables do not shrink here.
    EXPECT_EQ(read("defrag.db").size(), before - 5000);
    // Read through the same pack object, whose offsets must now be those of the moved files.
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(content(pack.get(), "f" + std::to_string(i)), files[i]) << i;
    // The defragmented pack takes further changes.
    ASSERT_TRUE(add(pack.get(), "later", "later"));
    pack.reset();
    pack = openPack(path("defrag.db"), zp::OPEN_READONLY);
    ASSERT_TRUE(pack);
    EXPECT_EQ(info(pack.get(), "f0").stored, 600000u);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(content(pack.get(), "f" + std::to_string(i)), files[i]) << i;
    EXPECT_EQ(content(pack.get(), "later"), "later");
}

TEST_F(PackTest, DefragStoppedOrOnAChangedPackChangesNothing) {
    {
        PackPtr pack = createPack(path("stop.db"), k);
        ASSERT_TRUE(add(pack.get(), "gap", "to be removed", 0));
        ASSERT_TRUE(add(pack.get(), "a", "aaa"));
        ASSERT_TRUE(add(pack.get(), "b", "bbb"));
        ASSERT_TRUE(pack->removeFile("gap"));
    }
    const Bytes before = read("stop.db");
    PackPtr pack = openPack(path("stop.db"));
    int visited = 0;
    // Returning true lets defrag go on. The counter is 1 after the first file, and 1 < 2
    // continues; it is 2 after the second, and 2 < 2 stops. The count travels through param
    // because the lambda captures nothing.
    auto stopAtSecond = [](const char*, uint32_t, void* param) { return ++*static_cast<int*>(param) < 2; };
    EXPECT_FALSE(pack->defrag(stopAtSecond, &visited));
    EXPECT_EQ(visited, 2);
    EXPECT_FALSE(exists(path("stop.db_")));
    EXPECT_EQ(read("stop.db"), before);
    // After a stopped run the open pack must still read its files from their old places.
    EXPECT_EQ(content(pack.get(), "b"), "bbb");

    // An add that has not been flushed makes defrag refuse to start.
    ASSERT_TRUE(add(pack.get(), "c", "ccc"));
    EXPECT_FALSE(pack->defrag());
    EXPECT_EQ(read("stop.db"), before);
}

TEST_F(PackTest, ReservedFileIsWrittenSliceBySlice) {
    PackPtr pack = createPack(path("reserve.db"), k);
    const Bytes body = "slice by slice content";
    // The full size, 22 bytes, is fixed here before any content arrives. The last argument is
    // handed back unchanged by getFileInfo further down.
    zp::IWriteFile* file = pack->createFile("slice", static_cast<uint32_t>(body.size()),
                                            static_cast<uint32_t>(body.size()), 0, 0, 0x1234);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->write(reinterpret_cast<const uint8_t*>(body.data()), 5), 5u);
    // available follows the bytes written so far, 5 of the 22.
    EXPECT_EQ(info(pack.get(), "slice").available, 5u);
    // 100 bytes are asked for, but 22 - 5 = 17 remain in the reserved range, so write() takes 17
    // and says so.
    EXPECT_EQ(file->write(reinterpret_cast<const uint8_t*>(body.data()) + 5, 100), body.size() - 5);
    EXPECT_EQ(file->tell(), body.size());
    pack->closeFile(file);
    uint32_t check = 0;
    ASSERT_TRUE(pack->getFileInfo("slice", nullptr, nullptr, nullptr, nullptr, &check));
    EXPECT_EQ(check, 0x1234u);
    EXPECT_EQ(content(pack.get(), "slice"), body);

    // A write after the record went reports nothing.
    file = pack->openFileToWrite("slice");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(pack->removeFile("slice"));
    // The handle outlives the record it was opened for. It then writes nothing, reports size 0,
    // and still has to be closed.
    EXPECT_EQ(file->write(reinterpret_cast<const uint8_t*>("x"), 1), 0u);
    EXPECT_EQ(file->size(), 0u);
    pack->closeFile(file);
    EXPECT_EQ(pack->openFileToWrite("slice"), nullptr);
}

TEST_F(PackTest, UserDataIsKeptPerFile) {
    {
        // The third argument sets the bytes of user data each file gets, 8 here.
        PackPtr pack = createPack(path("user.db"), k, 8);
        EXPECT_EQ(pack->getFileUserDataSize(), 8u);
        ASSERT_TRUE(add(pack.get(), "a", "a"));
        const uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        // One byte too many refuses the whole write; it is not cut to 8.
        EXPECT_FALSE(pack->writeFileUserData("a", data, 9));
        EXPECT_FALSE(pack->writeFileUserData("missing", data, 8));
        EXPECT_TRUE(pack->writeFileUserData("a", data, 8));
    }
    PackPtr pack = openPack(path("user.db"), zp::OPEN_READONLY);
    ASSERT_TRUE(pack);
    uint8_t out[8] = {};
    ASSERT_TRUE(pack->readFileUserData("a", out, 8));
    // The last of the eight bytes shows that the copy ran to the full length.
    EXPECT_EQ(out[7], 8);
    EXPECT_EQ(content(pack.get(), "a"), "a");
}

TEST(PackNames, SeparatorsAndSplitting) {
    std::string name = "ui/icons\\a.png";
    // Works in place: false turns the separators into backslashes, true into forward slashes, and
    // a mixed name comes out uniform either way.
    zp::changePath(name, false);
    EXPECT_EQ(name, "ui\\icons\\a.png");
    std::string file, folder;
    // The folder keeps its trailing separator, so folder + file gives the name back.
    zp::resolveFileNameAndPath(name, file, folder);
    EXPECT_EQ(file, "a.png");
    EXPECT_EQ(folder, "ui\\icons\\");
    // The same output strings are used again, so a name without a folder has to empty what the
    // last call left.
    zp::resolveFileNameAndPath("top.txt", file, folder);
    EXPECT_EQ(file, "top.txt");
    EXPECT_EQ(folder, "");
    zp::changePath(name, true);
    EXPECT_EQ(name, "ui/icons/a.png");
}
