#pragma once
// Packs for the tests: assembled byte by byte from the layout's tables, read
// and written as files in a per-test folder, with the engine log captured and
// the pack registry emptied around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "packs/ZpPackage.h"
#include "support/TempDir.h"

namespace packtest {

using Bytes = std::string;

// One file as it lies in a pack: its name, stored bytes and record fields.
struct StoredFile {
    std::string name;
    Bytes stored;
    uint32_t contentBytes = 0;
    uint32_t flags = 0;
    uint32_t chunkBytes = 0;
    uint32_t availableBytes = 0;
};

struct Layout {
    uint32_t chunkBytes = 4096;
    bool compressTables = false;
};

// Header, the files' bytes back to back from offset 120, the entry table and
// the name table, the tables raw or, when that is shorter, zlib-compressed.
Bytes assemble(const std::vector<StoredFile>& files, Layout layout = {});
// A file stored raw, as a whole-file add writes it.
StoredFile rawFile(const std::string& name, const Bytes& content, uint32_t chunkBytes = 4096);

uint32_t get32(const Bytes& bytes, std::size_t offset);
void set32(Bytes& bytes, std::size_t offset, uint32_t value);
// Offsets of the header fields and of record i's fields.
constexpr std::size_t kEntryCount = 12, kEntryTableOffset = 16, kNameTableOffset = 20, kEntryTableBytes = 24,
                      kNameTableBytes = 28, kNameTableRawBytes = 32, kChunkBytes = 36, kEntryBytes = 44;
std::size_t entryField(const Bytes& pack, std::size_t record, std::size_t fieldOffset);

Bytes zlib(const Bytes& raw);
// Deterministic bytes that do not compress, and text that does.
Bytes noise(std::size_t size, uint32_t seed);
Bytes text(std::size_t size, uint32_t seed);

class PackTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return tmp.file(name); }
    std::string put(const std::string& name, const Bytes& bytes) const { return tmp.write(name, bytes); }
    Bytes read(const std::string& name) const { return tmp.read(name); }
    // The whole content of a file through a fresh file object; "<none>" when it cannot be opened.
    static Bytes content(zp::IPackage* pack, const std::string& name);
    // zp::open as a smart pointer (closed at the end of the scope).
    using PackPtr = std::unique_ptr<zp::IPackage, void (*)(zp::IPackage*)>;
    static PackPtr openPack(const std::string& file, unsigned long flags = 0);
    static PackPtr createPack(const std::string& file, uint32_t chunkBytes = 4096, uint32_t userData = 0);
    static bool add(zp::IPackage* pack, const std::string& name, const Bytes& content,
                    uint32_t flags = zp::FILE_COMPRESS);

    testsupport::TempDir tmp;
    std::unique_ptr<engine::LogCapture> log;
};

} // namespace packtest
