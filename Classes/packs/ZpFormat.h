#pragma once
// The byte layout of a pack file, kept in one place: the constants, the field
// order of the header and of an entry record, the name hash and the little-endian
// coding. Every integer on disk is an unsigned 32-bit little-endian value.
//
//   header (120 bytes at 0) | file data, with gaps | entry table | name table
//
// The tables are each stored zlib-compressed when that is smaller; a reader tells
// the two forms apart by their stored size alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zp {

constexpr uint32_t kMagic = 0x4B41505A;         // "ZPAK"
constexpr uint32_t kFormatVersion = 0x30303330; // "0300"
constexpr uint32_t kHeaderBytes = 120;
constexpr uint32_t kMinChunkBytes = 4096;
// An entry record without user data.
constexpr uint32_t kBaseEntryBytes = 36;
// Names carry no length field; longer names are refused when adding.
constexpr std::size_t kMaxNameBytes = 1023;
constexpr char kNameEnd = '\n';
constexpr uint32_t kHashMultiplier = 131;

// Entry flags.
constexpr uint32_t FILE_DELETE = 1;
constexpr uint32_t FILE_COMPRESS = 2;

// Open flags of zp::open.
constexpr unsigned long OPEN_READONLY = 1;
constexpr unsigned long OPEN_NO_FILENAME = 2;

// The in-memory hash index: the smallest power of two of at least four slots
// per entry, within these bounds.
constexpr uint32_t kMinHashBits = 8;
constexpr uint32_t kMaxHashBits = 20;
constexpr uint32_t kMaxIndexedEntries = (1u << kMaxHashBits) / 4;

struct PackageHeader {
    uint32_t magic = kMagic;
    uint32_t formatVersion = kFormatVersion;
    uint32_t headerBytes = kHeaderBytes;
    uint32_t entryCount = 0;
    uint32_t entryTableOffset = kHeaderBytes;
    uint32_t nameTableOffset = kHeaderBytes;
    uint32_t entryTableBytes = 0;
    uint32_t nameTableBytes = 0;
    uint32_t nameTableRawBytes = 0;
    uint32_t chunkBytes = 0;
    uint32_t packFlags = 0;
    uint32_t entryBytes = kBaseEntryBytes;
    // 72 reserved zero bytes follow on disk.

    uint64_t tablesEnd() const { return uint64_t(nameTableOffset) + nameTableBytes; }
};

struct FileEntry {
    uint32_t dataOffset = 0;
    uint32_t nameHash = 0;
    uint32_t storedBytes = 0;
    uint32_t contentBytes = 0;
    uint32_t entryFlags = 0;
    uint32_t entryChunkBytes = 0; // 0: the header's chunkBytes
    uint32_t contentCheck = 0;    // opaque, given by whoever reserved the file
    uint32_t availableBytes = 0;
    uint32_t reserved = 0;
    std::vector<uint8_t> userData; // entryBytes - 36 bytes

    uint64_t end() const { return uint64_t(dataOffset) + storedBytes; }
    bool deleted() const { return (entryFlags & FILE_DELETE) != 0; }
};

inline uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void writeU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// The header as its 120 bytes, and back.
void encodeHeader(const PackageHeader& header, uint8_t* out);
PackageHeader decodeHeader(const uint8_t* in);
// One record of `entryBytes` bytes (at least 36; the user data fills the rest).
void encodeEntry(const FileEntry& entry, uint32_t entryBytes, uint8_t* out);
FileEntry decodeEntry(const uint8_t* in, uint32_t entryBytes);

// The name hash: backslashes count as slashes and ASCII capitals as lower case.
uint32_t stringHash(const char* str, uint32_t multiplier = kHashMultiplier);
inline uint32_t stringHash(const std::string& str, uint32_t multiplier = kHashMultiplier) {
    return stringHash(str.c_str(), multiplier);
}
// A name as the hash sees it: lower case, slashes.
std::string hashForm(const std::string& name);

// The hash slots for a table of `entries` records; 0 when it cannot be indexed.
uint32_t hashTableSlots(std::size_t entries);

// The most bytes a zlib stream of `storedBytes` can inflate to; a claimed
// content beyond it cannot be genuine and is refused before any allocation.
inline uint64_t maxInflatedSize(uint64_t storedBytes) {
    return storedBytes * 1032 + 256;
}

} // namespace zp
