/*
 * Turns headers and entry records into their disk bytes and back, and computes the name hash and
 * the size of the hash index. Two lists of member pointers drive both directions, so encoding and
 * decoding cannot disagree about the field order. The decoders check nothing; Package tests the
 * values after reading them.
 */
#include "packs/ZpFormat.h"

#include <algorithm>
#include <cstring>

namespace zp {

namespace {

// The on-disk order of the header's fields and of a record's fields.
constexpr uint32_t PackageHeader::*kHeaderFields[] = {
    &PackageHeader::magic,           &PackageHeader::formatVersion,    &PackageHeader::headerBytes,
    &PackageHeader::entryCount,      &PackageHeader::entryTableOffset, &PackageHeader::nameTableOffset,
    &PackageHeader::entryTableBytes, &PackageHeader::nameTableBytes,   &PackageHeader::nameTableRawBytes,
    &PackageHeader::chunkBytes,      &PackageHeader::packFlags,        &PackageHeader::entryBytes,
};

constexpr uint32_t FileEntry::*kEntryFields[] = {
    &FileEntry::dataOffset,   &FileEntry::nameHash,       &FileEntry::storedBytes,
    &FileEntry::contentBytes, &FileEntry::entryFlags,     &FileEntry::entryChunkBytes,
    &FileEntry::contentCheck, &FileEntry::availableBytes, &FileEntry::reserved,
};

// Nine fields of 4 bytes make the 36 bytes of a record without user data, so a field added to the
// list alone does not compile.
static_assert(sizeof(kEntryFields) / sizeof(kEntryFields[0]) * 4 == kBaseEntryBytes, "record fields");

// Bytes above 127 pass unchanged, so letters outside ASCII keep their case.
unsigned char hashByte(unsigned char b) {
    if (b == '\\')
        return '/';
    if (b >= 'A' && b <= 'Z')
        return static_cast<unsigned char>(b - 'A' + 'a');
    return b;
}

} // namespace

// The 12 fields fill 48 bytes; clearing first leaves the 72 reserved bytes zero.
void encodeHeader(const PackageHeader& header, uint8_t* out) {
    std::memset(out, 0, kHeaderBytes);
    uint8_t* p = out;
    for (auto field : kHeaderFields) {
        writeU32(p, header.*field);
        p += 4;
    }
}

PackageHeader decodeHeader(const uint8_t* in) {
    PackageHeader header;
    const uint8_t* p = in;
    for (auto field : kHeaderFields) {
        header.*field = readU32(p);
        p += 4;
    }
    return header;
}

void encodeEntry(const FileEntry& entry, uint32_t entryBytes, uint8_t* out) {
    uint8_t* p = out;
    for (auto field : kEntryFields) {
        writeU32(p, entry.*field);
        p += 4;
    }
    const std::size_t userBytes = entryBytes - kBaseEntryBytes;
    // Missing user data is padded with zeros and excess is cut, so a record always fills
    // entryBytes.
    const std::size_t kept = std::min(userBytes, entry.userData.size());
    if (kept)
        std::memcpy(p, entry.userData.data(), kept);
    std::memset(p + kept, 0, userBytes - kept);
}

FileEntry decodeEntry(const uint8_t* in, uint32_t entryBytes) {
    FileEntry entry;
    const uint8_t* p = in;
    for (auto field : kEntryFields) {
        entry.*field = readU32(p);
        p += 4;
    }
    // entryBytes must be at least 36 or this length wraps.
    entry.userData.assign(p, p + (entryBytes - kBaseEntryBytes));
    return entry;
}

uint32_t stringHash(const char* str, uint32_t multiplier) {
    uint32_t hash = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(str); *p; ++p)
        hash = hash * multiplier + hashByte(*p);
    return hash;
}

std::string hashForm(const std::string& name) {
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(hashByte(static_cast<unsigned char>(c)));
    return out;
}

uint32_t hashTableSlots(std::size_t entries) {
    if (entries > kMaxIndexedEntries)
        return 0;
    // 100 entries need 400 slots and get 512. At most a quarter is ever filled, so a probe meets
    // an empty slot.
    uint32_t bits = kMinHashBits;
    while ((std::size_t(1) << bits) < entries * 4)
        ++bits;
    return 1u << bits;
}

} // namespace zp
