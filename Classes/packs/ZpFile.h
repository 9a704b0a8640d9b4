#pragma once
// The file objects of a package: a raw file, a chunked compressed file (each
// chunk decoded once, on the first read that needs it) and a reserved file
// written slice by slice. Each holds its package's lock while it works.
#include <vector>

#include "packs/ZpInterfaces.h"

namespace zp {

class Package;

class File : public IReadFile {
public:
    File(Package* package, const FileEntry& entry);
    u32 size() override { return m_size; }
    u32 availableSize() override;
    u32 flag() override { return m_flag; }
    void seek(u32 pos) override;
    u32 tell() override { return m_readPos; }
    u32 read(uint8_t* buffer, u32 size) override;

private:
    Package* m_package;
    uint64_t m_offset;
    u32 m_nameHash;
    u32 m_size;
    u32 m_flag;
    u32 m_readPos = 0;
};

class CompressedFile : public IReadFile {
public:
    // Reads and checks the chunk positions; a failure sets FILE_DELETE in flag().
    CompressedFile(Package* package, const FileEntry& entry, u32 chunkSize);
    u32 size() override { return m_originSize; }
    u32 availableSize() override;
    u32 flag() override { return m_flag; }
    void seek(u32 pos) override;
    u32 tell() override { return m_readPos; }
    u32 read(uint8_t* buffer, u32 size) override;

private:
    u32 chunkContentSize(u32 chunk) const;
    // The chunk's content, decoded into `out` (chunkContentSize bytes).
    bool decodeChunk(u32 chunk, uint8_t* out);
    bool decodeWhole(uint8_t* out);

    Package* m_package;
    uint64_t m_offset;
    u32 m_nameHash;
    u32 m_chunkSize;
    u32 m_flag;
    u32 m_packSize;
    u32 m_originSize;
    u32 m_readPos = 0;
    u32 m_chunkCount;
    std::vector<u32> m_chunkPos;
    std::vector<std::vector<uint8_t>> m_chunkCache;
    std::vector<uint8_t> m_wholeCache;
};

class WriteFile : public IWriteFile {
public:
    WriteFile(Package* package, const FileEntry& entry);
    u32 size() override { return m_size; }
    u32 flag() override { return m_flag; }
    void seek(u32 pos) override;
    u32 tell() override { return m_writePos; }
    u32 write(const uint8_t* buffer, u32 size) override;

private:
    Package* m_package;
    u32 m_nameHash;
    u32 m_size;
    u32 m_flag;
    u32 m_writePos = 0;
};

} // namespace zp
