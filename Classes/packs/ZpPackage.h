#pragma once
// One open pack file: the header, the entry records and their names in data
// order, the in-memory hash index, and the stream. Reading goes through file
// objects (ZpFile.h); changes stay in memory until flush writes the tables and
// then the header, so the tables the header on disk points to are never
// overwritten first.
#include <vector>

#include "packs/ZpInterfaces.h"

namespace zp {

class File;
class CompressedFile;
class WriteFile;

class Package : public IPackage {
public:
    Package(const char* filename, bool readonly, bool readFilename,
            std::shared_ptr<std::recursive_mutex> lock = nullptr);
    // Compacts and flushes a writable pack, then closes the stream.
    ~Package() override;
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool valid() const { return m_stream != nullptr; }

    bool readonly() const override { return m_readonly; }
    const char* packageFilename() const override { return m_packageFilename.c_str(); }
    bool hasFile(const char* filename) override;
    IReadFile* openFile(const char* filename) override;
    void closeFile(IReadFile* file) override;
    u32 getFileCount() override;
    bool getFileInfo(u32 index, char* filenameBuffer, u32 filenameBufferSize, u32* fileSize = nullptr,
                     u32* packSize = nullptr, u32* flag = nullptr, u32* availableSize = nullptr,
                     u32* contentHash = nullptr) override;
    bool getFileInfo(const char* filename, u32* fileSize = nullptr, u32* packSize = nullptr,
                     u32* flag = nullptr, u32* availableSize = nullptr, u32* contentHash = nullptr) override;
    bool addFile(const char* filename, const char* externalFilename, u32 fileSize, u32 flag,
                 u32* outPackSize = nullptr, u32* outFlag = nullptr, u32 chunkSize = 0) override;
    bool addFileFromData(const char* filename, FILE* stream, u32 fileSize, u32 flag,
                         u32* outPackSize = nullptr, u32* outFlag = nullptr, u32 chunkSize = 0) override;
    bool addFileFromData(const char* filename, const uint8_t* data, u32 fileSize, u32 flag,
                         u32* outPackSize = nullptr, u32* outFlag = nullptr, u32 chunkSize = 0) override;
    IWriteFile* createFile(const char* filename, u32 fileSize, u32 packSize, u32 chunkSize = 0, u32 flag = 0,
                           u32 contentHash = 0) override;
    IWriteFile* openFileToWrite(const char* filename) override;
    void closeFile(IWriteFile* file) override;
    bool removeFile(const char* filename) override;
    bool dirty() const override { return m_dirty; }
    bool flush() override;
    bool defrag(Callback callback = nullptr, void* callbackParam = nullptr) override;
    u32 getFileUserDataSize() override;
    bool writeFileUserData(const char* filename, const uint8_t* data, u32 dataLen) override;
    bool readFileUserData(const char* filename, uint8_t* data, u32 dataLen) override;

    u32 getFileAvailableSize(u32 nameHash);
    bool setFileAvailableSize(u32 nameHash, u32 size);

    // For inspection: the header as last read or written, the slots of the
    // hash index, and where the next file that fits no gap goes.
    const PackageHeader& header() const { return m_header; }
    u32 hashTableSlots() const { return static_cast<u32>(m_hashTable.size()); }
    uint64_t packageEnd() const { return m_packageEnd; }

    std::recursive_mutex& mutex() { return *m_lock; }

private:
    friend class File;
    friend class CompressedFile;
    friend class WriteFile;

    struct Source;

    bool readHeader();
    bool readFileEntries();
    bool readFilenames();
    bool buildHashTable();
    // The live record of the hash, or -1 (a deleted record of the hash ends the search).
    int getFileIndex(u32 nameHash) const;
    int getFileIndex(const char* filename) const { return getFileIndex(stringHash(filename)); }
    // Places the record first fit and gives its index, or -1 when the pack would outgrow its offsets.
    int insertFileEntry(FileEntry& entry, const std::string& filename);
    bool insertFileHash(u32 nameHash, int index);
    void fixHashTable(int index);
    void removeDeletedEntries();
    bool writeTables(bool avoidOverwrite);
    bool writeHeader();
    // Checks the name and makes room for it: false when the add must not go on.
    bool prepareAdd(const char* filename);
    bool addFromSource(const char* filename, Source& source, u32 fileSize, u32 flag, u32* outPackSize,
                       u32* outFlag, u32 chunkSize);
    void dropEntry(int index);
    u32 chunkSizeOf(const FileEntry& entry) const;

    bool readAt(uint64_t offset, void* buffer, std::size_t size);
    bool writeAt(uint64_t offset, const void* buffer, std::size_t size);

    std::shared_ptr<std::recursive_mutex> m_lock;
    std::string m_packageFilename;
    FILE* m_stream = nullptr;
    uint64_t m_fileSize = 0;
    PackageHeader m_header;
    std::vector<int> m_hashTable;
    u32 m_hashMask = 0;
    std::vector<FileEntry> m_fileEntries;
    std::vector<std::string> m_filenames;
    uint64_t m_packageEnd = 0;
    std::vector<uint8_t> m_chunkData;
    std::vector<uint8_t> m_compressBuffer;
    bool m_readonly = true;
    bool m_dirty = false;
};

// Writes `fileSize` bytes of content as chunks of `chunkSize` at `offset`:
// each chunk zlib-compressed when that makes it shorter, else raw, behind a
// table of chunk positions when there are two chunks or more. A one-chunk
// content that does not shrink is written raw and FILE_COMPRESS leaves `flag`.
// The stored size goes to `packSize`; false when reading or writing failed.
bool writeCompressFile(FILE* dest, uint64_t offset, FILE* src, u32 fileSize, u32 chunkSize, u32& flag,
                       std::vector<uint8_t>& chunkData, std::vector<uint8_t>& compressBuffer, u32* packSize);
bool writeCompressFile(FILE* dest, uint64_t offset, const uint8_t* src, u32 fileSize, u32 chunkSize,
                       u32& flag, std::vector<uint8_t>& chunkData, std::vector<uint8_t>& compressBuffer,
                       u32* packSize);

} // namespace zp
