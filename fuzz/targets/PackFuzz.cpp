// Pack files: arbitrary bytes opened as a read-only pack. A pack that opens
// must list its records and read every file it can open without reading past
// its bytes, and a file read in two slices split anywhere must give the bytes
// of one whole read; anything else must be refused cleanly.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"
#include "packs/ZpPackage.h"

namespace {

// Contents above this are skipped: reading them proves nothing more and only
// costs memory.
constexpr zp::u32 kMaxContent = 16u << 20;

const std::string& scratchFile() {
    static const std::string path = "/tmp/pack-fuzz-" + std::to_string(getpid()) + ".db";
    return path;
}

bool writeScratch(const uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(scratchFile().c_str(), "wb");
    if (!file)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// The whole content, or false when the file cannot be opened or read whole.
bool readWhole(zp::IPackage* pack, const char* name, std::vector<uint8_t>& out) {
    zp::IReadFile* file = pack->openFile(name);
    if (!file)
        return false;
    out.assign(file->size(), 0);
    const bool whole = file->size() <= kMaxContent && file->read(out.data(), file->size()) == file->size();
    pack->closeFile(file);
    return whole;
}

bool readSplit(zp::IPackage* pack, const char* name, zp::u32 cut, std::vector<uint8_t>& out) {
    zp::IReadFile* file = pack->openFile(name);
    if (!file)
        return false;
    out.assign(file->size(), 0);
    cut = std::min(cut, file->size());
    file->seek(cut);
    bool whole = file->read(out.data() + cut, file->size() - cut) == file->size() - cut;
    file->seek(0);
    whole = whole && file->read(out.data(), cut) == cut;
    pack->closeFile(file);
    return whole;
}

} // namespace

FUZZ_TARGET(packs) {
    static engine::LogCapture quiet;
    quiet.clear();
    if (!writeScratch(data, size))
        return fuzz::failed("cannot write %s", scratchFile().c_str());
    bool held = true;
    for (unsigned long flags : {zp::OPEN_READONLY, zp::OPEN_READONLY | zp::OPEN_NO_FILENAME}) {
        zp::IPackage* pack = zp::open(scratchFile().c_str(), flags);
        if (!pack)
            continue;
        char name[zp::kMaxNameBytes + 1];
        for (zp::u32 i = 0; held && i < pack->getFileCount(); ++i) {
            zp::u32 content = 0, stored = 0, flag = 0;
            if (!pack->getFileInfo(i, name, sizeof(name), &content, &stored, &flag))
                held = fuzz::failed("record %u listed but not described", i);
            if (!held || (flag & zp::FILE_DELETE) || content > kMaxContent)
                continue;
            std::vector<uint8_t> whole, split;
            if (!readWhole(pack, name, whole))
                continue;
            // Cut 5 bytes before the smallest chunk size and in the middle.
            for (zp::u32 cut : {zp::u32(4091), zp::u32(whole.size() / 2)})
                if (readSplit(pack, name, cut, split) && split != whole)
                    held = fuzz::failed("%s read split at %u differs from the whole read", name, cut);
        }
        zp::close(pack);
        if (!held)
            break;
    }
    std::remove(scratchFile().c_str());
    return held;
}
