// Zip archives: arbitrary bytes as an archive on disk. Every entry that reads
// whole has the size and the checksum its directory gives; an entry found
// again by its position has the same information; the walk stops at the end
// or with a reason, never past it.
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/io/ZipReader.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

namespace {

// Enough entries to cover every kind of record; a claimed count can be huge.
constexpr int kMaxEntriesWalked = 64;

bool sameInfo(const engine::ZipEntryInfo& a, const engine::ZipEntryInfo& b) {
    return a.name == b.name && a.compressedSize == b.compressedSize &&
           a.uncompressedSize == b.uncompressedSize && a.crc == b.crc;
}

bool walk(engine::ZipReader& zip) {
    uint64_t count = 0;
    const bool counted = zip.entryCount(&count);
    uint64_t walked = 0;
    for (int i = 0; i < kMaxEntriesWalked && !zip.atEnd(); ++i) {
        engine::ZipEntryInfo info;
        if (!zip.currentEntryInfo(&info))
            return zip.lastError().empty() ? fuzz::failed("an entry's information failed without a reason")
                                           : true;
        ++walked;
        engine::ZipEntryPosition position;
        if (zip.currentEntryPosition(&position)) {
            std::vector<unsigned char> bytes;
            if (zip.readWholeCurrentEntry(&bytes)) {
                if (bytes.size() != info.uncompressedSize)
                    return fuzz::failed("an entry read %zu bytes, its directory says %llu", bytes.size(),
                                        static_cast<unsigned long long>(info.uncompressedSize));
                const uLong crc = crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size()));
                if (crc != info.crc)
                    return fuzz::failed("an entry read whole does not match its checksum");
            } else if (zip.lastError().empty()) {
                return fuzz::failed("an entry read failed without a reason");
            }
            engine::ZipEntryInfo again;
            if (zip.goToEntryPosition(position) && zip.currentEntryInfo(&again) && !sameInfo(info, again))
                return fuzz::failed("an entry found by its position has other information");
        }
        if (!zip.goToNextEntry())
            break;
    }
    if (zip.atEnd() && counted && walked != count)
        return fuzz::failed("the walk met %llu entries, the archive says %llu",
                            static_cast<unsigned long long>(walked), static_cast<unsigned long long>(count));
    return true;
}

} // namespace

FUZZ_TARGET(zip) {
    const harness::ScratchFolder& scratch = harness::ScratchFolder::get();
    const std::string path = scratch.write("fuzz.zip", data, size);
    bool ok = true;
    {
        engine::ZipReader zip;
        if (zip.open(path))
            ok = walk(zip);
        else if (zip.lastError().empty())
            ok = fuzz::failed("an archive was refused without a reason");
    }
    scratch.reset();
    return ok;
}
