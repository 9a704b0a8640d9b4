/*
 * Builds whole packs in memory from zp's constants and zlib, makes repeatable test content, and
 * drives real packs through zp. A test usually assembles bytes, damages them with set32 at an
 * offset from entryField, writes them to its folder and opens that file with openPack. The file
 * and pack registries are shared objects that outlive a test, so SetUp and TearDown bring them
 * back to empty.
 */
#include "PackFixture.h"

#include <zlib.h>

#include "engine/io/FileUtils.h"
#include "packs/ZpExplorer.h"

namespace packtest {

namespace {

Bytes le(uint32_t v) {
    Bytes out(4, '\0');
    zp::writeU32(reinterpret_cast<uint8_t*>(&out[0]), v);
    return out;
}

// Compression is kept only when it is strictly shorter; on a tie the raw table stays, so a stored
// size equal to the raw size means raw.
Bytes tableForm(const Bytes& raw, bool compress) {
    if (!compress)
        return raw;
    Bytes packed = zlib(raw);
    return packed.size() < raw.size() ? packed : raw;
}

} // namespace

Bytes zlib(const Bytes& raw) {
    // compressBound gives the largest possible size; compress then overwrites length with the size
    // it really used, which is why out is cut afterwards.
    uLongf length = compressBound(raw.size());
    Bytes out(length, '\0');
    compress(reinterpret_cast<Bytef*>(&out[0]), &length, reinterpret_cast<const Bytef*>(raw.data()),
             raw.size());
    out.resize(length);
    return out;
}

Bytes assemble(const std::vector<StoredFile>& files, Layout layout) {
    Bytes data, entries, names;
    for (const StoredFile& f : files) {
        // Offsets count from the start of the pack: the first file lies at 120, and one after 16
        // stored bytes at 136.
        const uint32_t offset = zp::kHeaderBytes + static_cast<uint32_t>(data.size());
        // Nine 32-bit fields make the 36-byte record: offset at 0, hash at 4, stored size at 8,
        // content size at 12, flags at 16.
        entries += le(offset) + le(zp::stringHash(f.name)) + le(static_cast<uint32_t>(f.stored.size())) +
                   le(f.contentBytes) + le(f.flags) + le(f.chunkBytes) + le(0) + le(f.availableBytes) + le(0);
        names += f.name + "\n";
        data += f.stored;
    }
    const Bytes entryTable = files.empty() ? Bytes() : tableForm(entries, layout.compressTables);
    const Bytes nameTable = files.empty() ? Bytes() : tableForm(names, layout.compressTables);
    const uint32_t entryOffset = zp::kHeaderBytes + static_cast<uint32_t>(data.size());
    // The header comes first in the pack but is built last, because it needs the sizes of the data
    // and of both finished tables.
    Bytes header = le(zp::kMagic) + le(zp::kFormatVersion) + le(zp::kHeaderBytes) +
                   le(static_cast<uint32_t>(files.size())) + le(files.empty() ? 120 : entryOffset) +
                   le(files.empty() ? 120 : entryOffset + static_cast<uint32_t>(entryTable.size())) +
                   le(static_cast<uint32_t>(entryTable.size())) +
                   le(static_cast<uint32_t>(nameTable.size())) +
                   le(files.empty() ? 0 : static_cast<uint32_t>(names.size())) + le(layout.chunkBytes) +
                   le(0) + le(zp::kBaseEntryBytes);
    // The twelve fields fill 48 bytes; the rest of the header up to 120 is zero.
    header.resize(zp::kHeaderBytes, '\0');
    return header + data + entryTable + nameTable;
}

StoredFile rawFile(const std::string& name, const Bytes& content, uint32_t chunkBytes) {
    const auto size = static_cast<uint32_t>(content.size());
    return StoredFile{name, content, size, 0, chunkBytes, size};
}

uint32_t get32(const Bytes& bytes, std::size_t offset) {
    return zp::readU32(reinterpret_cast<const uint8_t*>(bytes.data() + offset));
}

// Neither this nor get32 checks the range: four bytes must exist from offset on.
void set32(Bytes& bytes, std::size_t offset, uint32_t value) {
    zp::writeU32(reinterpret_cast<uint8_t*>(&bytes[offset]), value);
}

// Finds the table through the pack's own header, so the result is a real field only while that
// offset is undamaged and the table is raw. Record 1, field 8 lies 36 + 8 = 44 bytes into the
// table.
std::size_t entryField(const Bytes& pack, std::size_t record, std::size_t fieldOffset) {
    return get32(pack, kEntryTableOffset) + record * zp::kBaseEntryBytes + fieldOffset;
}

Bytes noise(std::size_t size, uint32_t seed) {
    Bytes out(size, '\0');
    // The shifts below would keep a zero state at zero for good; adding 1 gives seed 0 a usable
    // start.
    uint32_t x = seed * 2654435761u + 1;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

// Lines are numbered by the length so far: with seed 1 a line takes 26 bytes, so the numbers run
// 0, 1, 3. The last line is cut to fit size.
Bytes text(std::size_t size, uint32_t seed) {
    Bytes out;
    while (out.size() < size)
        out += "line " + std::to_string(seed) + ":" + std::to_string(out.size() / 16) + " of the pack test\n";
    out.resize(size);
    return out;
}

void PackTest::SetUp() {
    log = std::make_unique<engine::LogCapture>();
    ZpExplorer::sharedZpExplorer()->reset();
}

void PackTest::TearDown() {
    // A provider set by a test would otherwise stay in the FileUtils singleton for the next one.
    engine::FileUtils::getInstance().setPackProvider(nullptr);
    ZpExplorer::sharedZpExplorer()->reset();
    log.reset();
}

Bytes PackTest::content(zp::IPackage* pack, const std::string& name) {
    zp::IReadFile* file = pack->openFile(name.c_str());
    if (!file)
        return "<none>";
    Bytes out(file->size(), '\0');
    const uint32_t got = file->read(reinterpret_cast<uint8_t*>(&out[0]), file->size());
    pack->closeFile(file);
    // A failed or short read shows up as shorter content, not as padding zeros.
    out.resize(got);
    return out;
}

PackTest::PackPtr PackTest::openPack(const std::string& file, unsigned long flags) {
    // A refused open gives an empty pointer, for which unique_ptr does not call zp::close.
    return PackPtr(zp::open(file.c_str(), flags), &zp::close);
}

PackTest::PackPtr PackTest::createPack(const std::string& file, uint32_t chunkBytes, uint32_t userData) {
    return PackPtr(zp::create(file.c_str(), chunkBytes, userData), &zp::close);
}

bool PackTest::add(zp::IPackage* pack, const std::string& name, const Bytes& content, uint32_t flags) {
    return pack->addFileFromData(name.c_str(), reinterpret_cast<const uint8_t*>(content.data()),
                                 static_cast<uint32_t>(content.size()), flags);
}

} // namespace packtest
