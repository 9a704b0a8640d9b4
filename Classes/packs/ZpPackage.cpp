/*
 * Opens, changes and writes back a pack: a header, file data with gaps, and two tables that are
 * held in memory as m_fileEntries and m_filenames. Those two vectors run in parallel, and the hash
 * index maps a name hash to a position in them, so inserting or removing a record must correct the
 * index. Adding a file drops the old one, places a record in a gap or at the end, indexes it and
 * then writes the content. Table changes stay in memory until flush, which writes the tables first
 * and the header that points at them last. Defrag builds a copy without gaps and renames it over
 * the pack.
 */
#include "packs/ZpPackage.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "packs/ZpFile.h"

namespace zp {

namespace {

// Offsets and sizes on disk have 32 bits. Sums are formed in 64 bits and compared with this before
// they are narrowed.
constexpr uint64_t kMaxOffset = std::numeric_limits<u32>::max();
// Defrag copies the files of one contiguous run together, starting a new run
// once the pending one holds more than this.
constexpr uint64_t kDefragRunBytes = 1 << 20;

const char* yesNo(bool value) {
    return value ? "true" : "false";
}

// Logs the reason and returns false, so that a check can return its result directly.
bool refuse(const char* why, const std::string& filename) {
    engine::log("zpk file refused: %s. filename = %s", why, filename.c_str());
    return false;
}

// Rounds up and gives 0 for empty content. chunkBytes must not be 0.
uint64_t chunkCount(uint64_t contentBytes, uint64_t chunkBytes) {
    return (contentBytes + chunkBytes - 1) / chunkBytes;
}

// The stored bytes a file may take at most: a compressed file whose chunks do
// not shrink takes 4 bytes per chunk more than its content.
uint64_t reserveFor(u32 contentBytes, u32 flag, u32 chunkBytes) {
    // 10000 bytes in chunks of 4096 make 3 chunks, so a compressed file reserves 10012 bytes. With
    // fewer than two chunks there is no position table and nothing is added.
    const uint64_t n = chunkCount(contentBytes, chunkBytes);
    return (flag & FILE_COMPRESS) && n >= 2 ? contentBytes + 4 * n : contentBytes;
}

// Inflates to exactly `rawSize` bytes.
bool inflateExactly(const std::vector<uint8_t>& stored, std::size_t rawSize, std::vector<uint8_t>& out) {
    // Tested before the resize, so that a few stored bytes cannot claim a huge table: 100 stored
    // bytes may stand for at most 103456.
    if (rawSize > maxInflatedSize(stored.size()))
        return false;
    out.resize(rawSize);
    uLongf length = static_cast<uLongf>(rawSize);
    return uncompress(out.data(), &length, stored.data(), static_cast<uLong>(stored.size())) == Z_OK &&
           length == rawSize;
}

// The zlib form of the bytes when it is shorter, else the bytes themselves.
std::vector<uint8_t> storedForm(const std::vector<uint8_t>& raw) {
    // The buffer is one byte shorter than the input, so compress fails unless the result is really
    // shorter. Readers take equal stored and raw sizes to mean uncompressed bytes, and this keeps
    // the two forms apart.
    std::vector<uint8_t> out(raw.size() > 1 ? raw.size() - 1 : 0);
    uLongf length = static_cast<uLongf>(out.size());
    if (!out.empty() && compress(out.data(), &length, raw.data(), static_cast<uLong>(raw.size())) == Z_OK) {
        out.resize(length);
        return out;
    }
    return raw;
}

bool seekTo(FILE* stream, uint64_t offset) {
    return fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// Seeking before the write also meets the C rule that an update stream needs a positioning call
// between reading and writing.
bool writeBytes(FILE* stream, uint64_t offset, const void* data, std::size_t size) {
    return seekTo(stream, offset) && (size == 0 || fwrite(data, 1, size, stream) == size);
}

} // namespace

// Where an add's content comes from: bytes in memory or a stream read in order.
struct Package::Source {
    const uint8_t* bytes = nullptr;
    FILE* stream = nullptr;
    std::size_t consumed = 0;

    // Takes exactly the next `size` bytes. A stream that ends early fails the read, while memory
    // is copied on the caller's word that it is long enough.
    bool read(uint8_t* out, std::size_t size) {
        if (bytes)
            std::memcpy(out, bytes + consumed, size);
        else if (std::fread(out, 1, size, stream) != size)
            return false;
        consumed += size;
        return true;
    }
};

namespace {

// Writes content as chunks at `offset`, behind a table of their positions when there are at least
// two. readNext must deliver exactly the length asked for, in order. The final stored size comes
// back in packSize, and `flag` loses FILE_COMPRESS when the result is plain content.
template <class Read>
bool writeChunks(FILE* dest, uint64_t offset, u32 fileSize, u32 chunkSize, u32& flag,
                 std::vector<uint8_t>& chunkData, std::vector<uint8_t>& compressBuffer, u32* packSize,
                 Read&& readNext) {
    const uint64_t n = chunkCount(fileSize, chunkSize);
    // The chunk positions as they lie on disk; written first with only the
    // first one known, and again once every chunk's length is.
    std::vector<uint8_t> positions(n >= 2 ? 4 * n : 0);
    // Positions count from the start of the file's data and include the table, so with 3 chunks
    // the first lies at 12, which is what CompressedFile checks for.
    uint64_t total = positions.size();
    if (n >= 2) {
        writeU32(&positions[0], static_cast<u32>(total));
        if (!writeBytes(dest, offset, positions.data(), positions.size()))
            return false;
    }
    chunkData.resize(chunkSize);
    compressBuffer.resize(chunkSize);
    for (uint64_t i = 0; i < n; ++i) {
        // The last chunk holds the remainder, 10000 - 2 * 4096 = 1808 bytes, or a full chunk when
        // the size divides evenly.
        const u32 length = i + 1 < n ? chunkSize : static_cast<u32>(fileSize - (n - 1) * chunkSize);
        if (!readNext(chunkData.data(), length))
            return false;
        // compress gets no more room than the chunk itself has. A chunk that does not become
        // strictly shorter is stored raw, and decodeChunk recognises it by its unchanged length.
        uLongf packed = length;
        const bool shrinks =
            compress(compressBuffer.data(), &packed, chunkData.data(), length) == Z_OK && packed < length;
        const uint8_t* out = shrinks ? compressBuffer.data() : chunkData.data();
        const u32 stored = shrinks ? static_cast<u32>(packed) : length;
        if (!writeBytes(dest, offset + total, out, stored))
            return false;
        total += stored;
        // The end of this chunk is the position of the next. If chunk 0 packs to 3000 bytes and
        // chunk 1 stays at 4096, the table reads 12, 3012, 7108.
        if (i + 1 < n)
            writeU32(&positions[4 * (i + 1)], static_cast<u32>(total));
    }
    // A lone chunk that did not shrink is the bare content, so dropping the flag makes openFile
    // treat it as a raw file. Empty content ends here too, with a total of 0.
    if (n < 2) {
        if (total == fileSize)
            flag &= ~FILE_COMPRESS;
    } else if (!writeBytes(dest, offset, positions.data(), positions.size())) {
        return false;
    }
    *packSize = static_cast<u32>(total);
    return true;
}

} // namespace

// Reads from the stream's current position and leaves it behind the last byte read.
bool writeCompressFile(FILE* dest, uint64_t offset, FILE* src, u32 fileSize, u32 chunkSize, u32& flag,
                       std::vector<uint8_t>& chunkData, std::vector<uint8_t>& compressBuffer, u32* packSize) {
    return writeChunks(dest, offset, fileSize, chunkSize, flag, chunkData, compressBuffer, packSize,
                       [src](uint8_t* out, u32 size) { return std::fread(out, 1, size, src) == size; });
}

bool writeCompressFile(FILE* dest, uint64_t offset, const uint8_t* src, u32 fileSize, u32 chunkSize,
                       u32& flag, std::vector<uint8_t>& chunkData, std::vector<uint8_t>& compressBuffer,
                       u32* packSize) {
    // The lambda is called once per chunk in order, so a running count is enough to find the next
    // bytes.
    std::size_t consumed = 0;
    return writeChunks(dest, offset, fileSize, chunkSize, flag, chunkData, compressBuffer, packSize,
                       [src, &consumed](uint8_t* out, u32 size) {
                           std::memcpy(out, src + consumed, size);
                           consumed += size;
                           return true;
                       });
}

// --- opening ---------------------------------------------------------------

Package::Package(const char* filename, bool readonly, bool readFilename,
                 std::shared_ptr<std::recursive_mutex> lock)
    : m_lock(lock ? std::move(lock) : std::make_shared<std::recursive_mutex>()), m_readonly(readonly) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // The tables cannot be written back without the names.
    if (!readonly && !readFilename)
        return;
    // Mode r+b changes the pack in place; it neither creates a missing file nor empties an
    // existing one.
    m_stream = std::fopen(filename, readonly ? "rb" : "r+b");
    if (!m_stream) {
        engine::log("open file name fail. filename = %s", filename);
        return;
    }
    // Set before the reads, since their refusals log it, and cleared again if one of them fails.
    m_packageFilename = filename;
    // The order matters: the tables are found through the checked header, the names are counted
    // against its entry count, and the index is built from the loaded records.
    if (!readHeader() || !readFileEntries() || (readFilename && !readFilenames()) || !buildHashTable()) {
        std::fclose(m_stream);
        m_stream = nullptr;
        m_packageFilename.clear();
        return;
    }
    // Empty names keep both vectors the same length, so getFileInfo can index them alike.
    if (!readFilename)
        m_filenames.assign(m_fileEntries.size(), std::string());
    // The first position behind the tables, where files that fit in no gap are appended.
    m_packageEnd = m_header.tablesEnd();
    // The chunk buffers of a writable pack are sized by the first write.
}

// Writes back what is pending in a writable pack, then closes it. The guard ends with the body,
// before the member that owns the mutex is destroyed.
Package::~Package() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (!m_stream)
        return;
    if (!m_readonly) {
        // Runs before the test of m_dirty because dropping records sets it.
        removeDeletedEntries();
        if (m_dirty)
            flush();
    }
    std::fclose(m_stream);
    m_stream = nullptr;
}

bool Package::readHeader() {
    if (fseeko(m_stream, 0, SEEK_END) != 0)
        return false;
    // Later checks compare record offsets with this size.
    m_fileSize = static_cast<uint64_t>(ftello(m_stream));
    uint8_t bytes[kHeaderBytes];
    if (m_fileSize < kHeaderBytes || !readAt(0, bytes, kHeaderBytes))
        return refuse("shorter than its header", m_packageFilename);
    m_header = decodeHeader(bytes);
    const PackageHeader& h = m_header;
    if (h.magic != kMagic || h.headerBytes != kHeaderBytes)
        return refuse("not a pack", m_packageFilename);
    // The parts must lie in the order header, entry table, name table, end of file. The sums use
    // 64 bits, so a large offset cannot wrap around and pass.
    const uint64_t entryTableEnd = uint64_t(h.entryTableOffset) + h.entryTableBytes;
    if (h.entryTableOffset < kHeaderBytes || entryTableEnd > m_fileSize ||
        entryTableEnd > h.nameTableOffset || h.tablesEnd() > m_fileSize)
        return refuse("tables outside the file", m_packageFilename);
    // This also keeps chunkSizeOf from returning 0, which would be a divisor.
    if (h.chunkBytes < kMinChunkBytes)
        return refuse("chunk size too small", m_packageFilename);
    if (h.formatVersion != kFormatVersion && !m_readonly)
        return refuse("other format version, readable only", m_packageFilename);
    // Zero stands for the plain 36-byte record. `h` refers to m_header, so the checks below see
    // the replaced value.
    if (m_header.entryBytes == 0)
        m_header.entryBytes = kBaseEntryBytes;
    // With this refused, subtracting kBaseEntryBytes from entryBytes elsewhere cannot wrap.
    if (m_header.entryBytes < kBaseEntryBytes)
        return refuse("entry records too small", m_packageFilename);
    // More records cannot be indexed, and the raw table size must fit its field.
    if (h.entryCount > kMaxIndexedEntries || uint64_t(h.entryCount) * h.entryBytes > kMaxOffset)
        return refuse("too many entries", m_packageFilename);
    return true;
}

bool Package::readFileEntries() {
    const PackageHeader& h = m_header;
    m_fileEntries.clear();
    if (h.entryCount == 0)
        return true;
    const std::size_t rawSize = std::size_t(h.entryCount) * h.entryBytes;
    std::vector<uint8_t> stored(h.entryTableBytes);
    if (!readAt(h.entryTableOffset, stored.data(), stored.size()))
        return refuse("entry table unreadable", m_packageFilename);
    std::vector<uint8_t> raw;
    // Equal sizes mean the table is stored as it is; any other size is taken for a zlib stream.
    if (stored.size() == rawSize)
        raw.swap(stored);
    else if (!inflateExactly(stored, rawSize, raw))
        return refuse("entry table damaged", m_packageFilename);
    m_fileEntries.reserve(h.entryCount);
    for (u32 i = 0; i < h.entryCount; ++i) {
        FileEntry entry = decodeEntry(&raw[std::size_t(i) * h.entryBytes], h.entryBytes);
        // Deleted records are kept but not checked, since lookups do not hand them out.
        if (!entry.deleted()) {
            // Writable and downloaded packs are outside input: no record may
            // point past the file or claim more chunks than its bytes can hold.
            if (entry.end() > m_fileSize)
                return refuse("a file lies past the end", m_packageFilename);
            const uint64_t n = chunkCount(entry.contentBytes, chunkSizeOf(entry));
            // The position table alone needs 4 bytes per chunk. A claimed 1 GiB in chunks of 4096
            // is 262144 chunks and so needs at least 1048576 stored bytes.
            if ((entry.entryFlags & FILE_COMPRESS) && entry.storedBytes > 0 && n >= 2 &&
                4 * n > entry.storedBytes)
                return refuse("a file has more chunks than bytes", m_packageFilename);
        }
        m_fileEntries.push_back(std::move(entry));
    }
    return true;
}

bool Package::readFilenames() {
    const PackageHeader& h = m_header;
    m_filenames.clear();
    if (h.entryCount == 0)
        return true;
    if (h.nameTableBytes == 0)
        return refuse("no name table", m_packageFilename);
    std::vector<uint8_t> stored(h.nameTableBytes);
    if (!readAt(h.nameTableOffset, stored.data(), stored.size()))
        return refuse("name table unreadable", m_packageFilename);
    std::vector<uint8_t> raw;
    // As with the entry table, equal sizes mean the names are not compressed.
    if (h.nameTableBytes == h.nameTableRawBytes)
        raw.swap(stored);
    else if (!inflateExactly(stored, h.nameTableRawBytes, raw))
        return refuse("name table damaged", m_packageFilename);
    // Exactly one line-feed-terminated name per record.
    if (raw.empty() || raw.back() != uint8_t(kNameEnd) ||
        static_cast<std::size_t>(std::count(raw.begin(), raw.end(), uint8_t(kNameEnd))) != h.entryCount)
        return refuse("name table does not match the entries", m_packageFilename);
    m_filenames.reserve(h.entryCount);
    auto begin = raw.begin();
    while (begin != raw.end()) {
        // The last byte is known to be a terminator, so the search always finds one and end + 1
        // stays within the range or at its end.
        auto end = std::find(begin, raw.end(), uint8_t(kNameEnd));
        m_filenames.emplace_back(begin, end);
        begin = end + 1;
    }
    return true;
}

u32 Package::chunkSizeOf(const FileEntry& entry) const {
    // A record's own chunk size wins over the pack's. The result is never 0, so callers may divide
    // by it.
    return entry.entryChunkBytes ? entry.entryChunkBytes : m_header.chunkBytes;
}

// --- the hash index --------------------------------------------------------

bool Package::buildHashTable() {
    const u32 slots = zp::hashTableSlots(m_fileEntries.size());
    if (slots == 0)
        return refuse("too many entries to index", m_packageFilename);
    // -1 marks an empty slot. The slot count is a power of two, so the mask does the work of a
    // modulo.
    m_hashTable.assign(slots, -1);
    m_hashMask = slots - 1;
    for (std::size_t i = 0; i < m_fileEntries.size(); ++i) {
        const u32 hash = m_fileEntries[i].nameHash;
        u32 pos = hash & m_hashMask;
        // A taken slot sends the record on to the next one. A live record with the same hash
        // refuses the table, as a lookup could not tell the two apart, while a deleted one is
        // stepped over.
        while (m_hashTable[pos] != -1) {
            const FileEntry& other = m_fileEntries[m_hashTable[pos]];
            if (!other.deleted() && other.nameHash == hash)
                return refuse("two files with one name hash", m_packageFilename);
            pos = (pos + 1) & m_hashMask;
        }
        m_hashTable[pos] = static_cast<int>(i);
    }
    return true;
}

int Package::getFileIndex(u32 nameHash) const {
    // The index is empty until the pack has loaded, and a probe would then read outside it.
    if (m_hashTable.empty())
        return -1;
    // Follows the same path as the insertion and ends at the first empty slot. The first record
    // with the hash decides: if it is deleted the answer is -1, even if a live one lies further
    // on.
    for (u32 pos = nameHash & m_hashMask; m_hashTable[pos] != -1; pos = (pos + 1) & m_hashMask) {
        const int index = m_hashTable[pos];
        if (m_fileEntries[index].nameHash == nameHash)
            return m_fileEntries[index].deleted() ? -1 : index;
    }
    return -1;
}

bool Package::insertFileHash(u32 nameHash, int index) {
    // The record is already in m_fileEntries, so a rebuild takes it in as well. 256 slots serve 64
    // records; the 65th needs 260 and moves the index to 512.
    if (m_hashTable.size() < 4 * m_fileEntries.size())
        return buildHashTable();
    for (u32 pos = nameHash & m_hashMask;; pos = (pos + 1) & m_hashMask) {
        const int slot = m_hashTable[pos];
        if (slot == -1) {
            m_hashTable[pos] = index;
            return true;
        }
        // A second live record with this hash is refused and the index stays unchanged.
        if (!m_fileEntries[slot].deleted() && m_fileEntries[slot].nameHash == nameHash)
            return false;
    }
}

// Moves the stored positions up by one after a record was inserted at `index`. Empty slots hold -1
// and are left alone. It has to run before the new record gets its own slot, or that one would be
// moved too.
void Package::fixHashTable(int index) {
    for (int& slot : m_hashTable)
        if (slot >= index)
            ++slot;
}

// --- placing and removing records ----------------------------------------

int Package::insertFileEntry(FileEntry& entry, const std::string& filename) {
    // Takes the first gap between neighbouring records that is large enough. The walk relies on
    // records being in offset order, which inserting at the gap preserves. Deleted records still
    // in the list go on occupying their space.
    const uint64_t length = entry.storedBytes;
    const uint64_t tablesStart = m_header.entryTableOffset;
    const uint64_t tablesEnd = m_header.tablesEnd();
    uint64_t p = m_header.headerBytes;
    for (std::size_t i = 0; i < m_fileEntries.size(); ++i) {
        const FileEntry& next = m_fileEntries[i];
        // The tables on disk stay in use until a new header replaces the old one, so a gap that
        // overlaps them is passed over.
        if (p + length <= next.dataOffset && (p + length <= tablesStart || p >= tablesEnd)) {
            entry.dataOffset = static_cast<u32>(p);
            m_fileEntries.insert(m_fileEntries.begin() + i, entry);
            m_filenames.insert(m_filenames.begin() + i, filename);
            fixHashTable(static_cast<int>(i));
            return static_cast<int>(i);
        }
        p = next.end();
    }
    // Behind the last record, the file goes directly after it if there are no tables yet or it
    // ends before them, and otherwise at the pack's end. With data up to 1120 and tables from 1120
    // to 1300, a file of 500 bytes lands at 1300.
    const bool atP = m_header.entryCount == 0 || p + length < tablesStart;
    const uint64_t offset = atP ? p : m_packageEnd;
    if (offset + length > kMaxOffset) {
        engine::log("zpk file full, %s does not fit. filename = %s", filename.c_str(),
                    m_packageFilename.c_str());
        return -1;
    }
    entry.dataOffset = static_cast<u32>(offset);
    // A file placed before the tables ends below the pack's end, which must not move back.
    m_packageEnd = atP ? std::max(m_packageEnd, p + length) : m_packageEnd + length;
    m_fileEntries.push_back(entry);
    m_filenames.push_back(filename);
    return static_cast<int>(m_fileEntries.size() - 1);
}

// Moves the live records together in place and keeps their order and the pairing with their names.
// Positions obtained earlier are no longer valid afterwards, so callers have to look them up
// again.
void Package::removeDeletedEntries() {
    if (m_readonly)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_fileEntries.size(); ++i) {
        if (m_fileEntries[i].deleted())
            continue;
        if (kept != i) {
            m_fileEntries[kept] = std::move(m_fileEntries[i]);
            m_filenames[kept] = std::move(m_filenames[i]);
        }
        ++kept;
    }
    if (kept != m_fileEntries.size()) {
        m_fileEntries.resize(kept);
        m_filenames.resize(kept);
        m_dirty = true;
    }
    // Positions have shifted and deleted records are gone, so the index is built anew. This also
    // happens when nothing was removed.
    buildHashTable();
}

// Takes back an add that failed after its record was placed. References and positions into
// m_fileEntries must not be used after it.
void Package::dropEntry(int index) {
    m_fileEntries[index].entryFlags |= FILE_DELETE;
    removeDeletedEntries();
}

// --- reading ---------------------------------------------------------------

bool Package::readAt(uint64_t offset, void* buffer, std::size_t size) {
    // No stream after a defrag that could not reopen the pack.
    return m_stream && seekTo(m_stream, offset) &&
           (size == 0 || std::fread(buffer, 1, size, m_stream) == size);
}

// Fails without a stream, as readAt does, so callers need no test of their own.
bool Package::writeAt(uint64_t offset, const void* buffer, std::size_t size) {
    return m_stream && writeBytes(m_stream, offset, buffer, size);
}

bool Package::hasFile(const char* filename) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    return getFileIndex(filename) >= 0;
}

IReadFile* Package::openFile(const char* filename) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const int index = getFileIndex(filename);
    if (index < 0)
        return nullptr;
    const FileEntry& entry = m_fileEntries[index];
    if (!(entry.entryFlags & FILE_COMPRESS))
        return new File(this, entry);
    // The constructor cannot return a failure, so it reports one through FILE_DELETE in the
    // object's flags. The caller then gets null, as for a name that is not there.
    auto* file = new CompressedFile(this, entry, chunkSizeOf(entry));
    if (file->flag() & FILE_DELETE) {
        delete file;
        return nullptr;
    }
    return file;
}

void Package::closeFile(IReadFile* file) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    delete file;
}

void Package::closeFile(IWriteFile* file) {
    // Closing waits for an operation that another thread has running on this package.
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    delete file;
}

u32 Package::getFileCount() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // Counts removed records that are still in the list; their flags carry FILE_DELETE.
    return static_cast<u32>(m_fileEntries.size());
}

namespace {

// Copies the record's values as they stand. availableSize is the stored count here, not the
// content size that CompressedFile::availableSize derives from it.
void fillInfo(const FileEntry& entry, u32* fileSize, u32* packSize, u32* flag, u32* availableSize,
              u32* contentHash) {
    if (fileSize)
        *fileSize = entry.contentBytes;
    if (packSize)
        *packSize = entry.storedBytes;
    if (flag)
        *flag = entry.entryFlags;
    if (availableSize)
        *availableSize = entry.availableBytes;
    if (contentHash)
        *contentHash = entry.contentCheck;
}

} // namespace

bool Package::getFileInfo(u32 index, char* filenameBuffer, u32 filenameBufferSize, u32* fileSize,
                          u32* packSize, u32* flag, u32* availableSize, u32* contentHash) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // An index is a position in the record list and can name a different file after one is added
    // or dropped.
    if (index >= m_fileEntries.size())
        return false;
    // A buffer of size 0 is left untouched, since there is no room for the terminator and the
    // subtraction below would wrap.
    if (filenameBuffer && filenameBufferSize > 0) {
        const std::string& name = m_filenames[index];
        const std::size_t length = std::min<std::size_t>(name.size(), filenameBufferSize - 1);
        std::memcpy(filenameBuffer, name.data(), length);
        filenameBuffer[length] = '\0';
    }
    fillInfo(m_fileEntries[index], fileSize, packSize, flag, availableSize, contentHash);
    return true;
}

bool Package::getFileInfo(const char* filename, u32* fileSize, u32* packSize, u32* flag, u32* availableSize,
                          u32* contentHash) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const int index = getFileIndex(filename);
    if (index < 0)
        return false;
    fillInfo(m_fileEntries[index], fileSize, packSize, flag, availableSize, contentHash);
    return true;
}

// --- adding ----------------------------------------------------------------

bool Package::prepareAdd(const char* filename) {
    // The checks come before the first change, so a refusal leaves the pack as it was.
    const std::string name(filename);
    // The name table keeps one name per line, and names carry no length.
    if (name.size() > kMaxNameBytes || name.find(kNameEnd) != std::string::npos) {
        engine::log("zpk add refused, bad file name. filename = %s", filename);
        return false;
    }
    const u32 hash = stringHash(name);
    // Names that differ in ASCII case or slash direction have the same hash form and are the same
    // file, so they pass the test below and replace it.
    const int live = getFileIndex(hash);
    // The format knows files by hash alone: another name under the same hash
    // would silently replace that file.
    if (live >= 0 && hashForm(m_filenames[live]) != hashForm(name)) {
        engine::log("zpk add refused, %s has the same hash as %s", filename, m_filenames[live].c_str());
        return false;
    }
    m_dirty = true;
    // The replaced file, and any removed record of the same hash, which would
    // otherwise hide the new one from lookups.
    bool found = false;
    // The loop runs to the end because several records, deleted ones among them, can share the
    // hash.
    for (FileEntry& entry : m_fileEntries)
        if (entry.nameHash == hash) {
            entry.entryFlags |= FILE_DELETE;
            found = true;
        }
    if (found)
        removeDeletedEntries();
    return true;
}

bool Package::addFromSource(const char* filename, Source& source, u32 fileSize, u32 flag, u32* outPackSize,
                            u32* outFlag, u32 chunkSize) {
    // Common path of the add functions, called with the lock held. The source must hold fileSize
    // bytes.
    if (m_readonly || !m_stream)
        return false;
    if (chunkSize == 0)
        chunkSize = m_header.chunkBytes;
    if (!prepareAdd(filename))
        return false;

    FileEntry entry;
    entry.nameHash = stringHash(filename);
    // The packed size is not known before the content is written, so the worst case is reserved
    // and the record is cut to the real size afterwards.
    const uint64_t reserve = reserveFor(fileSize, flag, chunkSize);
    if (reserve > kMaxOffset)
        return false;
    entry.storedBytes = static_cast<u32>(reserve);
    entry.contentBytes = fileSize;
    entry.entryFlags = flag & ~FILE_DELETE;
    entry.entryChunkBytes = chunkSize;
    entry.availableBytes = fileSize;
    // The user data gets its full length at once, filled with zeros, as readFileUserData copies
    // from it without asking for its size.
    entry.userData.assign(m_header.entryBytes - kBaseEntryBytes, 0);
    const int index = insertFileEntry(entry, filename);
    if (index < 0)
        return false;
    // Comes after insertFileEntry, which has already shifted the older positions and which a
    // rebuild of the index depends on.
    if (!insertFileHash(entry.nameHash, index)) {
        dropEntry(index);
        return false;
    }

    // The reference holds while no record is inserted or removed; the failure path below returns
    // right after dropEntry.
    FileEntry& placed = m_fileEntries[index];
    bool written = true;
    if (placed.entryFlags & FILE_COMPRESS) {
        u32 packSize = 0;
        // The compressed path hands over the raw pointer or stream and does not go through
        // Source::read.
        written = source.bytes
                      ? writeCompressFile(m_stream, placed.dataOffset, source.bytes, fileSize, chunkSize,
                                          placed.entryFlags, m_chunkData, m_compressBuffer, &packSize)
                      : writeCompressFile(m_stream, placed.dataOffset, source.stream, fileSize, chunkSize,
                                          placed.entryFlags, m_chunkData, m_compressBuffer, &packSize);
        if (written) {
            // A file at the very end gives its unused reserve back. Placed at 1300 with 10012
            // bytes reserved and 8916 used, it moves the end from 11312 to 10216. Elsewhere the
            // rest becomes a gap for a later file.
            if (m_packageEnd == placed.dataOffset + reserve)
                m_packageEnd = placed.dataOffset + uint64_t(packSize);
            placed.storedBytes = packSize;
        }
    } else {
        // The buffer must hold one slice of chunkSize bytes; it may already be larger from an
        // earlier add.
        m_chunkData.resize(std::max<std::size_t>(m_chunkData.size(), chunkSize));
        // Copies in slices, so memory use does not grow with the file. An empty file skips the
        // loop and counts as written.
        for (u32 done = 0; written && done < fileSize;) {
            const u32 slice = std::min(chunkSize, fileSize - done);
            written = source.read(m_chunkData.data(), slice) &&
                      writeAt(placed.dataOffset + done, m_chunkData.data(), slice);
            done += slice;
        }
    }
    if (!written) {
        engine::log("zpk add failed, could not write %s. filename = %s", filename, m_packageFilename.c_str());
        // The record goes again, so no lookup finds a file with incomplete content.
        dropEntry(index);
        return false;
    }
    if (outPackSize)
        *outPackSize = placed.storedBytes;
    if (outFlag)
        *outFlag = placed.entryFlags;
    return true;
}

bool Package::addFile(const char* filename, const char* externalFilename, u32 fileSize, u32 flag,
                      u32* outPackSize, u32* outFlag, u32 chunkSize) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (m_readonly)
        return false;
    FILE* stream = std::fopen(externalFilename, "rb");
    if (!stream)
        return false;
    // Empty content has nothing to compress and is kept as a raw file.
    if (fileSize == 0)
        flag &= ~FILE_COMPRESS;
    Source source;
    source.stream = stream;
    // An external file shorter than fileSize makes the add fail, as the reads must be complete.
    const bool added = addFromSource(filename, source, fileSize, flag, outPackSize, outFlag, chunkSize);
    std::fclose(stream);
    return added;
}

bool Package::addFileFromData(const char* filename, FILE* stream, u32 fileSize, u32 flag, u32* outPackSize,
                              u32* outFlag, u32 chunkSize) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (!stream)
        return false;
    // The stream stays the caller's: it is advanced but not closed.
    Source source;
    source.stream = stream;
    return addFromSource(filename, source, fileSize, flag, outPackSize, outFlag, chunkSize);
}

bool Package::addFileFromData(const char* filename, const uint8_t* data, u32 fileSize, u32 flag,
                              u32* outPackSize, u32* outFlag, u32 chunkSize) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // Unlike the stream forms, this one refuses empty content.
    if (!data || fileSize == 0)
        return false;
    Source source;
    source.bytes = data;
    return addFromSource(filename, source, fileSize, flag, outPackSize, outFlag, chunkSize);
}

IWriteFile* Package::createFile(const char* filename, u32 fileSize, u32 packSize, u32 chunkSize, u32 flag,
                                u32 contentHash) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // prepareAdd comes last because it already drops the file being replaced.
    if (m_readonly || !m_stream || !prepareAdd(filename))
        return nullptr;
    FileEntry entry;
    entry.nameHash = stringHash(filename);
    // Reserves packSize bytes without writing them. The available size starts at 0 and grows with
    // WriteFile::write, which stores its slices as they are, so content for a compressed file must
    // arrive already packed.
    entry.storedBytes = packSize;
    entry.contentBytes = fileSize;
    entry.entryFlags = flag & ~FILE_DELETE;
    // A raw file has no chunks. A compressed one given 0 uses the pack's chunk size.
    entry.entryChunkBytes = (flag & FILE_COMPRESS) ? chunkSize : 0;
    entry.contentCheck = contentHash;
    entry.userData.assign(m_header.entryBytes - kBaseEntryBytes, 0);
    const int index = insertFileEntry(entry, filename);
    if (index < 0)
        return nullptr;
    if (!insertFileHash(entry.nameHash, index)) {
        m_fileEntries[index].entryFlags |= FILE_DELETE;
        return nullptr;
    }
    return new WriteFile(this, m_fileEntries[index]);
}

IWriteFile* Package::openFileToWrite(const char* filename) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (m_readonly)
        return nullptr;
    const int index = getFileIndex(filename);
    // The write position starts at 0. To resume a partly written file the caller seeks to its
    // available size first, as a write at 0 would set that size back.
    return index < 0 ? nullptr : new WriteFile(this, m_fileEntries[index]);
}

bool Package::removeFile(const char* filename) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (m_readonly)
        return false;
    const int index = getFileIndex(filename);
    if (index < 0)
        return false;
    // The record is just marked, so positions and index stay valid and the data keeps its space.
    // It leaves the list at a later removeDeletedEntries, at the latest when the package is
    // destroyed.
    m_fileEntries[index].entryFlags |= FILE_DELETE;
    m_dirty = true;
    return true;
}

// --- user data and available sizes ---------------------------------------

u32 Package::getFileUserDataSize() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // Opening and creating both ensure at least kBaseEntryBytes, so this does not go below 0.
    return m_header.entryBytes - kBaseEntryBytes;
}

bool Package::writeFileUserData(const char* filename, const uint8_t* data, u32 dataLen) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const int index = getFileIndex(filename);
    if (m_readonly || index < 0 || dataLen > m_header.entryBytes - kBaseEntryBytes)
        return false;
    std::vector<uint8_t>& userData = m_fileEntries[index].userData;
    userData.resize(m_header.entryBytes - kBaseEntryBytes);
    // Shorter data replaces the beginning and leaves the remaining bytes as they were.
    std::copy(data, data + dataLen, userData.begin());
    m_dirty = true;
    return true;
}

bool Package::readFileUserData(const char* filename, uint8_t* data, u32 dataLen) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const int index = getFileIndex(filename);
    if (index < 0 || dataLen > m_header.entryBytes - kBaseEntryBytes)
        return false;
    const std::vector<uint8_t>& userData = m_fileEntries[index].userData;
    // dataLen was checked against the pack's user data size, which is the length each loaded or
    // added record has.
    std::copy(userData.begin(), userData.begin() + dataLen, data);
    return true;
}

u32 Package::getFileAvailableSize(u32 nameHash) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const int index = getFileIndex(nameHash);
    // A file that is unknown or removed counts as having nothing available.
    return index < 0 ? 0 : m_fileEntries[index].availableBytes;
}

bool Package::setFileAvailableSize(u32 nameHash, u32 size) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const int index = getFileIndex(nameHash);
    if (m_readonly || index < 0)
        return false;
    // Changes the record in memory; the pack on disk shows it after the next flush.
    m_fileEntries[index].availableBytes = size;
    m_dirty = true;
    return true;
}

// --- writing the tables ------------------------------------------------------

bool Package::writeHeader() {
    // Writes the full 120 bytes at the start of the current stream. From then on the file refers
    // to the new tables, so they must be written before it.
    uint8_t bytes[kHeaderBytes];
    encodeHeader(m_header, bytes);
    return writeAt(0, bytes, kHeaderBytes);
}

bool Package::writeTables(bool avoidOverwrite) {
    PackageHeader& h = m_header;
    // Without records there are no tables, and both offsets fall back to the end of the header.
    if (m_fileEntries.empty()) {
        h.entryCount = 0;
        h.entryTableBytes = h.nameTableBytes = h.nameTableRawBytes = 0;
        h.entryTableOffset = h.nameTableOffset = kHeaderBytes;
        return true;
    }
    std::vector<uint8_t> entries(m_fileEntries.size() * h.entryBytes);
    for (std::size_t i = 0; i < m_fileEntries.size(); ++i)
        encodeEntry(m_fileEntries[i], h.entryBytes, &entries[i * h.entryBytes]);
    std::vector<uint8_t> names;
    for (const std::string& name : m_filenames) {
        names.insert(names.end(), name.begin(), name.end());
        names.push_back(uint8_t(kNameEnd));
    }
    // Both tables are packed before the position is chosen, since it depends on their stored
    // sizes.
    const std::vector<uint8_t> storedEntries = storedForm(entries);
    const std::vector<uint8_t> storedNames = storedForm(names);

    uint64_t dataEnd = kHeaderBytes;
    for (const FileEntry& entry : m_fileEntries)
        dataEnd = std::max(dataEnd, entry.end());
    const uint64_t tablesBytes = storedEntries.size() + storedNames.size();
    // Until the new header is written, the one on disk still points at the
    // current tables: new ones go where they overwrite nothing of those.
    uint64_t start = dataEnd;
    // With data up to 1120 and tables from 1120 to 1300, 180 new bytes go to 1300. At the next
    // flush 1120 + 180 no longer reaches past 1300, so they return to 1120 and the pack does not
    // keep growing.
    if (avoidOverwrite && h.tablesEnd() > dataEnd && dataEnd + tablesBytes > h.entryTableOffset)
        start = h.tablesEnd();
    if (start + tablesBytes > kMaxOffset || names.size() > kMaxOffset)
        return false;
    if (!writeAt(start, storedEntries.data(), storedEntries.size()) ||
        !writeAt(start + storedEntries.size(), storedNames.data(), storedNames.size()))
        return false;
    // The header in memory changes after both writes have succeeded; putting it on disk is left to
    // the caller.
    h.entryCount = static_cast<u32>(m_fileEntries.size());
    h.entryTableOffset = static_cast<u32>(start);
    h.entryTableBytes = static_cast<u32>(storedEntries.size());
    h.nameTableOffset = static_cast<u32>(start + storedEntries.size());
    h.nameTableBytes = static_cast<u32>(storedNames.size());
    h.nameTableRawBytes = static_cast<u32>(names.size());
    return true;
}

bool Package::flush() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // Also gives false when there is nothing to write, so false does not by itself mean a failed
    // write.
    if (m_readonly || !m_dirty || !m_stream) {
        engine::log("This zpk file m_readonly = %s,m_dirty = %s", yesNo(m_readonly), yesNo(m_dirty));
        return false;
    }
    const PackageHeader before = m_header;
    // The first fflush hands the tables over before the header that points at them is written.
    if (!writeTables(true) || std::fflush(m_stream) != 0 || !writeHeader() || std::fflush(m_stream) != 0) {
        engine::log("zpk flush failed. filename = %s", m_packageFilename.c_str());
        // Restored so that the next attempt again knows where the tables in use lie and avoids
        // them.
        m_header = before;
        return false;
    }
    buildHashTable();
    // The tables may lie in front of data added since, so the end is not moved back.
    m_packageEnd = std::max(m_packageEnd, m_header.tablesEnd());
    m_dirty = false;
    return true;
}

// --- defrag ------------------------------------------------------------------

bool Package::defrag(Callback callback, void* callbackParam) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    // Pending changes must be flushed first; a dirty pack is not defragmented.
    if (m_readonly || m_dirty || !m_stream)
        return false;
    // The copy stands next to the pack, so the rename below stays within one directory.
    const std::string tempName = m_packageFilename + "_";
    FILE* temp = std::fopen(tempName.c_str(), "wb");
    if (!temp)
        return false;
    auto abandon = [&] {
        std::fclose(temp);
        std::remove(tempName.c_str());
        return false;
    };

    // The new offsets take effect only once the copy is complete.
    std::vector<u32> offsets(m_fileEntries.size());
    std::vector<uint8_t> buffer;
    uint64_t p = kHeaderBytes;
    // A run is a stretch of files without gaps between them, described by where it starts in the
    // pack, its length and where it goes in the copy.
    uint64_t runStart = 0, runLength = 0, runTarget = kHeaderBytes;
    auto copyRun = [&] {
        for (uint64_t done = 0; done < runLength;) {
            // Slices of at most 1 MiB bound the buffer even if a single file is much larger.
            const std::size_t slice = static_cast<std::size_t>(std::min(runLength - done, kDefragRunBytes));
            buffer.resize(slice);
            if (!readAt(runStart + done, buffer.data(), slice) ||
                !writeBytes(temp, runTarget + done, buffer.data(), slice))
                return false;
            done += slice;
        }
        // Sets up the next run behind this one. Called with an empty run, the lambda copies
        // nothing and succeeds.
        runTarget += runLength;
        runLength = 0;
        return true;
    };
    for (std::size_t i = 0; i < m_fileEntries.size(); ++i) {
        const FileEntry& entry = m_fileEntries[i];
        // Asked before the file joins a run. If it returns false the copy is deleted and the pack
        // stays as it was.
        if (callback && !callback(m_filenames[i].c_str(), entry.contentBytes, callbackParam))
            return abandon();
        offsets[i] = static_cast<u32>(p);
        // An empty file gets an offset but has no bytes to copy and does not break a run.
        if (entry.storedBytes == 0)
            continue;
        // Files at 120 to 1120 and 1120 to 1620 are copied as one run of 1500 bytes. A third at
        // 2000 ends that run and starts one that goes to 1620 in the copy.
        if (runLength > 0 && (entry.dataOffset != runStart + runLength || runLength > kDefragRunBytes) &&
            !copyRun())
            return abandon();
        if (runLength == 0)
            runStart = entry.dataOffset;
        runLength += entry.storedBytes;
        p += entry.storedBytes;
    }
    // The last run is still pending when the loop ends.
    if (!copyRun())
        return abandon();

    // Tables and header go into the copy, which is synced before it replaces
    // the pack: a crash leaves either the old pack or the new one.
    const PackageHeader before = m_header;
    std::vector<u32> oldOffsets(m_fileEntries.size());
    for (std::size_t i = 0; i < m_fileEntries.size(); ++i) {
        oldOffsets[i] = m_fileEntries[i].dataOffset;
        m_fileEntries[i].dataOffset = offsets[i];
    }
    FILE* packStream = m_stream;
    // writeTables and writeHeader write to m_stream, so it points at the copy for their duration.
    // There are no older tables in the copy to spare, hence the false.
    m_stream = temp;
    const bool written =
        writeTables(false) && writeHeader() && std::fflush(temp) == 0 && fsync(fileno(temp)) == 0;
    m_stream = packStream;
    const bool closed = std::fclose(temp) == 0;
    // The rename comes after the copy is synced and closed. If any step failed, the old stream,
    // header and offsets are still in place or put back, and the pack goes on being used as
    // before.
    if (!written || !closed || std::rename(tempName.c_str(), m_packageFilename.c_str()) != 0) {
        std::remove(tempName.c_str());
        m_header = before;
        for (std::size_t i = 0; i < m_fileEntries.size(); ++i)
            m_fileEntries[i].dataOffset = oldOffsets[i];
        return false;
    }
    // This stream still refers to the replaced file, so the pack is opened again by name.
    std::fclose(m_stream);
    m_stream = std::fopen(m_packageFilename.c_str(), "r+b");
    if (!m_stream) {
        engine::log("open file name fail. filename = %s", m_packageFilename.c_str());
        return false;
    }
    // The tables follow the data directly and end the file. The index needs no rebuild, since
    // offsets changed but positions did not.
    m_fileSize = m_header.tablesEnd();
    m_packageEnd = m_header.tablesEnd();
    return true;
}

// --- free functions ----------------------------------------------------------

IPackage* open(const char* filename, unsigned long flag, std::shared_ptr<std::recursive_mutex> lock) {
    auto* package =
        new Package(filename, (flag & OPEN_READONLY) != 0, (flag & OPEN_NO_FILENAME) == 0, std::move(lock));
    // A constructor has no result, so a failed open shows in valid() and the object is deleted
    // here.
    if (!package->valid()) {
        delete package;
        return nullptr;
    }
    return package;
}

IPackage* create(const char* filename, u32 chunkSize, u32 fileUserDataSize,
                 std::shared_ptr<std::recursive_mutex> lock) {
    // The second limit keeps the record size below from wrapping past 32 bits.
    if (chunkSize < kMinChunkBytes || fileUserDataSize > kMaxOffset - kBaseEntryBytes)
        return nullptr;
    PackageHeader header;
    header.chunkBytes = chunkSize;
    header.entryBytes = kBaseEntryBytes + fileUserDataSize;
    uint8_t bytes[kHeaderBytes];
    encodeHeader(header, bytes);
    // Mode wb empties an existing file of that name.
    FILE* stream = std::fopen(filename, "wb");
    if (!stream)
        return nullptr;
    const bool written = std::fwrite(bytes, 1, kHeaderBytes, stream) == kHeaderBytes;
    // fclose stands first so the stream is closed even when the write failed. It can itself report
    // an error from buffered bytes.
    if (std::fclose(stream) != 0 || !written)
        return nullptr;
    // The new pack is loaded like any other and passes the same checks.
    return open(filename, 0, std::move(lock));
}

void close(IPackage* package) {
    // The destructor does the writing, so a flush that fails there is logged but not reported to
    // the caller.
    delete package;
}

void changePath(std::string& name, bool toSlash) {
    std::replace(name.begin(), name.end(), toSlash ? '\\' : '/', toSlash ? '/' : '\\');
}

void resolveFileNameAndPath(const std::string& name, std::string& filename, std::string& path) {
    const std::size_t cut = name.rfind('\\');
    if (cut == std::string::npos) {
        filename = name;
        path.clear();
        return;
    }
    filename = name.substr(cut + 1);
    path = name.substr(0, cut + 1);
}

} // namespace zp
