// The byte layout: packs assembled from the layout's tables open and read back,
// the writer produces exactly those bytes, and damaged headers and tables are
// refused.
#include <functional>
#include <unordered_set>

#include "PackFixture.h"

using namespace packtest;

namespace {

constexpr uint32_t k = 4096;

// A two-chunk file: the first chunk compresses, the second does not and is stored raw.
struct TwoChunkFile {
    // 4096 + 100 bytes, so the chunk boundary falls exactly where text turns into noise.
    Bytes content = text(k, 1) + noise(100, 2);
    StoredFile stored() const {
        const Bytes first = zlib(content.substr(0, k));
        const Bytes second = content.substr(k);
        // One 32-bit position per chunk, counted from the start of the stored bytes: the first
        // chunk follows the table at 8, the second follows the first one's compressed bytes. The
        // last chunk has no end position; it runs to the stored size in the record.
        Bytes positions(8, '\0');
        set32(positions, 0, 8);
        set32(positions, 4, 8 + static_cast<uint32_t>(first.size()));
        return StoredFile{"dir\\two.bin",
                          positions + first + second,
                          static_cast<uint32_t>(content.size()),
                          zp::FILE_COMPRESS,
                          k,
                          static_cast<uint32_t>(content.size())};
    }
};

const Bytes kRawContent = "raw file content";

// The tables stay raw here, so tests can patch single record fields in place.
Bytes goodPack() {
    return assemble({rawFile("a.txt", kRawContent), TwoChunkFile().stored()});
}

} // namespace

TEST(PackHash, IgnoresCaseAndSeparators) {
    // Records store these hashes, so the values are pinned: a changed hash function would no
    // longer find files in packs already written.
    EXPECT_EQ(zp::stringHash("abc"), 0x001998F2u);
    EXPECT_EQ(zp::stringHash("ABC"), 0x001998F2u);
    EXPECT_EQ(zp::stringHash("a\\b"), 0x00197ED8u);
    EXPECT_EQ(zp::stringHash("a/b"), 0x00197ED8u);
    // Bytes from 0x80 up count as they are.
    EXPECT_NE(zp::stringHash("\xC4"), zp::stringHash("\xE4"));
}

TEST_F(PackTest, AssembledPackOpensAndReadsBack) {
    const TwoChunkFile two;
    // In the second round the 18 bytes of names still stay raw, since zlib would make them longer.
    for (bool compressTables : {false, true}) {
        SCOPED_TRACE(compressTables);
        const std::string file =
            put("built.db", assemble({rawFile("a.txt", kRawContent), two.stored()}, {k, compressTables}));
        PackPtr pack = openPack(file, zp::OPEN_READONLY);
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->getFileCount(), 2u);
        EXPECT_EQ(content(pack.get(), "a.txt"), kRawContent);
        EXPECT_EQ(content(pack.get(), "DIR/TWO.BIN"), two.content);
        char name[64];
        uint32_t size = 0, flags = 0;
        ASSERT_TRUE(pack->getFileInfo(1, name, sizeof(name), &size, nullptr, &flags));
        // The name comes back as stored, although the lookup above used other case and separators.
        EXPECT_STREQ(name, "dir\\two.bin");
        EXPECT_EQ(size, two.content.size());
        EXPECT_EQ(flags, zp::FILE_COMPRESS);
        EXPECT_FALSE(pack->hasFile("missing"));
    }
}

TEST_F(PackTest, WriterProducesTheLayoutsBytes) {
    const TwoChunkFile two;
    {
        PackPtr pack = createPack(path("written.db"), k);
        ASSERT_TRUE(pack);
        ASSERT_TRUE(add(pack.get(), "a.txt", kRawContent, 0));
        uint32_t stored = 0, flags = 0;
        ASSERT_TRUE(pack->addFileFromData(
            "dir\\two.bin", reinterpret_cast<const uint8_t*>(two.content.data()),
            static_cast<uint32_t>(two.content.size()), zp::FILE_COMPRESS, &stored, &flags, 0));
        // The stored size includes the 8-byte position table as well as both chunks.
        EXPECT_EQ(stored, two.stored().stored.size());
        EXPECT_EQ(flags, zp::FILE_COMPRESS);
    }
    // The pack is closed by the end of the block above before its file is read. Equality also
    // needs the writer to compress just as zlib's compress does, at the default level, and to keep
    // a table raw when compression does not shorten it.
    EXPECT_EQ(read("written.db"), assemble({rawFile("a.txt", kRawContent), two.stored()}, {k, true}));
}

TEST_F(PackTest, EmptyPackIsItsHeader) {
    createPack(path("empty.db"), 8192, 4).reset();
    Bytes expected = assemble({}, {8192, false});
    // The 4 bytes of user data per entry widen the record from 36 to 40 bytes; assemble always
    // writes 36.
    set32(expected, kEntryBytes, 40);
    EXPECT_EQ(read("empty.db"), expected);
    EXPECT_EQ(read("empty.db").size(), 120u);
}

TEST_F(PackTest, OpeningChecksRefuseDamagedPacks) {
    using Damage = std::function<void(Bytes&)>;
    struct Case {
        const char* what;
        Damage damage;
        bool readOnlyOpens;
        bool writableOpens;
    };
    // The values are captured by copy because the returned function runs long after these
    // parameters are gone.
    const auto field = [](std::size_t offset, uint32_t value) {
        return [=](Bytes& b) { set32(b, offset, value); };
    };
    // The record is located only when the damage is applied, from the header of the very pack
    // being damaged.
    const auto record = [](std::size_t i, std::size_t offset, uint32_t value) {
        return [=](Bytes& b) { set32(b, entryField(b, i, offset), value); };
    };
    // Two raw records take 72 bytes. A count of 3 asks for 108, so the table no longer passes as
    // raw and is taken for a compressed one. A count of 0x08000000 times 36 is 0x120000000, which
    // 32 bits would cut to 0x20000000. Only a foreign version separates the two modes: it can be
    // read but not opened for writing.
    const std::vector<Case> cases = {
        {"intact", [](Bytes&) {}, true, true},
        {"short file", [](Bytes& b) { b.resize(119); }, false, false},
        {"bad magic", field(0, 0x4B41505B), false, false},
        {"header size", field(8, 121), false, false},
        {"entry table inside the header", field(kEntryTableOffset, 119), false, false},
        {"entry table past the end", [](Bytes& b) { set32(b, kEntryTableBytes, uint32_t(b.size())); }, false,
         false},
        {"entry table over the name table",
         [](Bytes& b) { set32(b, kNameTableOffset, get32(b, kNameTableOffset) - 1); }, false, false},
        {"name table past the end",
         [](Bytes& b) { set32(b, kNameTableBytes, get32(b, kNameTableBytes) + 1); }, false, false},
        {"chunk size 4095", field(kChunkBytes, 4095), false, false},
        {"chunk size 4096", field(kChunkBytes, 4096), true, true},
        {"entry size 35", field(kEntryBytes, 35), false, false},
        {"entry size 0 means 36", field(kEntryBytes, 0), true, true},
        {"other version", field(4, 0x30303230), true, false},
        {"entry table does not inflate", field(kEntryCount, 3), false, false},
        {"entry count times size overflows", field(kEntryCount, 0x08000000), false, false},
        {"no name table", field(kNameTableBytes, 0), false, false},
        {"name table one name short", [](Bytes& b) { b.back() = 'x'; }, false, false},
        {"file past the end", record(1, 8, 0x10000), false, false},
        {"more chunks than stored bytes", record(1, 12, 0xFFFFFFF0), false, false},
        {"two live files with one hash",
         [](Bytes& b) { set32(b, entryField(b, 1, 4), get32(b, entryField(b, 0, 4))); }, false, false},
        {"a deleted file ahead of a live one with its hash",
         [](Bytes& b) {
             // Here the record that comes first is the deleted one, and the live record after it
             // may repeat its hash. The next case swaps the roles and is refused, so the order of
             // the records matters.
             set32(b, entryField(b, 0, 16), zp::FILE_DELETE);
             set32(b, entryField(b, 1, 4), get32(b, entryField(b, 0, 4)));
         },
         true, true},
        {"a live file ahead of a deleted one with its hash",
         [](Bytes& b) {
             // The compress flag is kept so that deletion is the only change to the flags.
             set32(b, entryField(b, 1, 16), zp::FILE_DELETE | zp::FILE_COMPRESS);
             set32(b, entryField(b, 1, 4), get32(b, entryField(b, 0, 4)));
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = goodPack();
        c.damage(bytes);
        const std::string file = put("damaged.db", bytes);
        // The read-only open goes first, since a writable open may change the file. Each temporary
        // pointer closes its pack at the end of its statement, before the bytes are compared.
        EXPECT_EQ(bool(openPack(file, zp::OPEN_READONLY)), c.readOnlyOpens);
        EXPECT_EQ(read("damaged.db"), bytes);
        EXPECT_EQ(bool(openPack(file)), c.writableOpens);
        // A refused pack is left as it was.
        if (!c.writableOpens) {
            EXPECT_EQ(read("damaged.db"), bytes);
        }
    }
}

TEST_F(PackTest, DeletedFileAheadInTheProbeOrderHidesTheLiveOne) {
    // Both spellings hash to 0x001998F2. The search stops at the deleted record, which comes
    // first, and never reaches the live one.
    Bytes bytes = assemble({rawFile("abc", "deleted"), rawFile("ABC", "live"), rawFile("other", "x")});
    set32(bytes, entryField(bytes, 0, 16), zp::FILE_DELETE);
    PackPtr pack = openPack(put("hidden.db", bytes), zp::OPEN_READONLY);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->hasFile("ABC"));
    EXPECT_EQ(content(pack.get(), "other"), "x");
}

TEST_F(PackTest, HashIndexGrowsWithTheEntries) {
    // Names with distinct hashes, shared by all the packs.
    std::vector<StoredFile> files;
    std::unordered_set<uint32_t> hashes;
    for (uint32_t i = 0; files.size() < 262145; ++i) {
        const std::string name = "f" + std::to_string(i);
        // Two live files with one hash would make the pack refused, so a name whose hash is
        // already taken is skipped.
        if (hashes.insert(zp::stringHash(name)).second)
            files.push_back(rawFile(name, ""));
    }
    struct Case {
        std::size_t entries;
        uint32_t slots; // 0: refused
    };
    // The slots are four times the entries, rounded up to a power of two and at least 256: 64
    // entries need 256, while 65 need 260 and get 512. 262144 entries reach the limit of 1048576
    // slots, and one more is refused.
    for (const Case& c :
         {Case{1, 256}, Case{64, 256}, Case{65, 512}, Case{262144, 1048576}, Case{262145, 0}}) {
        SCOPED_TRACE(c.entries);
        const std::vector<StoredFile> some(files.begin(), files.begin() + c.entries);
        PackPtr pack = openPack(put("many.db", assemble(some)), zp::OPEN_READONLY);
        ASSERT_EQ(bool(pack), c.slots != 0);
        if (!pack)
            continue;
        EXPECT_EQ(static_cast<zp::Package*>(pack.get())->hashTableSlots(), c.slots);
        EXPECT_TRUE(pack->hasFile(some.back().name.c_str()));
    }
}

TEST_F(PackTest, TruncatedPacksAreRefused) {
    const Bytes bytes = goodPack();
    // The name table ends the pack, so even the longest cut loses one byte of it.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(openPack(put("cut.db", bytes.substr(0, length)), zp::OPEN_READONLY));
    }
}

TEST_F(PackTest, DamagedFileDataFailsOnlyThatFile) {
    struct Case {
        const char* what;
        std::size_t offset; // into the two-chunk file's stored bytes
        uint32_t value;
    };
    // The raw file takes 16 bytes after the header, so the two-chunk file starts at 136. Within
    // it, offsets 0 and 4 are the chunk positions and 12 is four bytes into the first chunk's zlib
    // stream. A second position of 8 equals the first and leaves that chunk no bytes.
    const std::size_t twoAt = 120 + kRawContent.size();
    for (const Case& c :
         {Case{"first position not the table's size", 0, 12}, Case{"positions out of order", 4, 8},
          Case{"position past the stored bytes", 4, 0x7FFF},
          Case{"first chunk's stream broken", 12, 0xDEADBEEF}}) {
        SCOPED_TRACE(c.what);
        Bytes bytes = goodPack();
        set32(bytes, twoAt + c.offset, c.value);
        PackPtr pack = openPack(put("broken.db", bytes), zp::OPEN_READONLY);
        // Chunk positions are not checked on opening, unlike the record fields, so the damage
        // shows only when this file is used.
        ASSERT_TRUE(pack);
        EXPECT_EQ(content(pack.get(), "a.txt"), kRawContent);
        const Bytes two = content(pack.get(), "dir\\two.bin");
        EXPECT_TRUE(two == "<none>" || two.empty()) << two.size();
    }
}

TEST_F(PackTest, WritableOpenWithoutNamesIsRefused) {
    const std::string file = put("pack.db", goodPack());
    // Without OPEN_READONLY this is a writable open.
    EXPECT_FALSE(openPack(file, zp::OPEN_NO_FILENAME));
    PackPtr pack = openPack(file, zp::OPEN_READONLY | zp::OPEN_NO_FILENAME);
    ASSERT_TRUE(pack);
    // Reading by name still works, because the lookup needs only the hashes in the records.
    EXPECT_EQ(content(pack.get(), "a.txt"), kRawContent);
}
