#pragma once
// Reads zip archives from disk over minizip: walk the entries in archive order,
// read an entry's information, and read its bytes in blocks or whole. A
// truncated or corrupt archive is refused at open, or its entry reads fail;
// each failure is a false result with the reason in lastError().
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ZipEntryInfo {
    std::string name;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    unsigned long crc = 0;
    bool isFolder() const { return !name.empty() && name.back() == '/'; }
};

// Where an entry stands in the archive, to come back to it.
struct ZipEntryPosition {
    uint64_t directoryOffset = 0;
    uint64_t entryNumber = 0;
};

class ZipReader {
public:
    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens an archive by disk path (closing one already open) and stands on
    // its first entry.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return m_zip != nullptr; }

    // Entry count from the archive's global information; false when unreadable.
    bool entryCount(uint64_t* count);
    bool goToFirstEntry();
    // False after the last entry, or on an error (lastError tells which).
    bool goToNextEntry();
    bool atEnd() const { return m_atEnd; }
    // The current entry's information; names longer than maxNameBytes - 1
    // bytes are cut there.
    bool currentEntryInfo(ZipEntryInfo* info, std::size_t maxNameBytes = 256);
    bool currentEntryPosition(ZipEntryPosition* position);
    bool goToEntryPosition(const ZipEntryPosition& position);

    bool openCurrentEntry();
    // Up to `size` bytes of the open entry: the count read, 0 at its end, or
    // a negative minizip error.
    int readCurrentEntry(void* buffer, unsigned size);
    // False when the entry's data did not match its checksum.
    bool closeCurrentEntry();
    // Opens, reads whole and closes the current entry.
    bool readWholeCurrentEntry(std::vector<unsigned char>* bytes);

    const std::string& lastError() const { return m_error; }

private:
    bool fail(const std::string& what, int code);

    void* m_zip = nullptr;
    std::string m_path;
    std::string m_error;
    bool m_entryOpen = false;
    bool m_atEnd = false;
};

} // namespace engine
