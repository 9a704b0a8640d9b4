/*
 * Serves the content of one packed file as a seekable stream, raw or zlib-compressed, and takes
 * the slices of a reserved one. An object copies what it needs from the FileEntry when it is
 * built, then goes back to the Package for the bytes and, by name hash, for the current available
 * size. Read positions stay within the content size, so the subtractions that give the remaining
 * bytes cannot wrap. A read or write that fails returns 0 and leaves the position where it was.
 */
#include "packs/ZpFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "packs/ZpPackage.h"

namespace zp {

// --- raw files ---------------------------------------------------------------

File::File(Package* package, const FileEntry& entry)
    : m_package(package), m_offset(entry.dataOffset), m_nameHash(entry.nameHash), m_size(entry.storedBytes),
      m_flag(entry.entryFlags) {}

u32 File::availableSize() {
    return m_package->getFileAvailableSize(m_nameHash);
}

void File::seek(u32 pos) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    m_readPos = std::min(pos, m_size);
}

u32 File::read(uint8_t* buffer, u32 size) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    size = std::min(size, m_size - m_readPos);
    if (size == 0 || !m_package->readAt(m_offset + m_readPos, buffer, size))
        return 0;
    m_readPos += size;
    return size;
}

// --- compressed files --------------------------------------------------------

CompressedFile::CompressedFile(Package* package, const FileEntry& entry, u32 chunkSize)
    : m_package(package), m_offset(entry.dataOffset), m_nameHash(entry.nameHash), m_chunkSize(chunkSize),
      m_flag(entry.entryFlags), m_packSize(entry.storedBytes),
      m_originSize(entry.storedBytes == 0 ? 0 : entry.contentBytes) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    // Rounded up in 64 bits, as the sum can pass 32: 10000 bytes in chunks of 4096 give 14095 /
    // 4096 = 3 chunks.
    const uint64_t count = (uint64_t(m_originSize) + m_chunkSize - 1) / m_chunkSize;
    m_chunkCount = static_cast<u32>(count);
    // A content larger than zlib could inflate from the stored bytes cannot be
    // read; refusing it here spares an allocation of the claimed size.
    if (m_originSize > maxInflatedSize(m_packSize)) {
        // The mark goes on this object's copy of the flags, not on the pack's record;
        // Package::openFile looks for it and gives null.
        m_flag |= FILE_DELETE;
        return;
    }
    // Content of at most one chunk is stored without a position table and goes through
    // decodeWhole.
    if (count < 2)
        return;
    std::vector<uint8_t> table(4 * count);
    if (entry.availableBytes < 4 * count || 4 * count > m_packSize ||
        !m_package->readAt(m_offset, table.data(), table.size())) {
        m_flag |= FILE_DELETE;
        return;
    }
    m_chunkPos.resize(count);
    for (u32 i = 0; i < count; ++i) {
        m_chunkPos[i] = readU32(&table[4 * i]);
        // The first chunk starts right behind the table, at 12 for 3 chunks, and later ones start
        // strictly further on. decodeChunk counts on this order for a stored length above zero.
        const bool ordered = i == 0 ? m_chunkPos[0] == 4 * count : m_chunkPos[i] > m_chunkPos[i - 1];
        if (!ordered || m_chunkPos[i] >= m_packSize) {
            m_flag |= FILE_DELETE;
            return;
        }
    }
    m_chunkCache.resize(count);
}

u32 CompressedFile::availableSize() {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    const u32 available = m_package->getFileAvailableSize(m_nameHash);
    if (available == m_packSize)
        return m_originSize;
    u32 ready = 0;
    // Position i is also the end of chunk i - 1, so it tells whether that chunk has arrived. With
    // positions 12, 3012 and 7108 and 5000 bytes there, one chunk is ready.
    for (std::size_t i = 1; i < m_chunkPos.size(); ++i)
        if (m_chunkPos[i] < available)
            ++ready;
    return ready * m_chunkSize;
}

void CompressedFile::seek(u32 pos) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    m_readPos = std::min(pos, m_originSize);
}

u32 CompressedFile::chunkContentSize(u32 chunk) const {
    // The last chunk holds the remainder: 10000 - 2 * 4096 = 1808 bytes.
    return chunk + 1 < m_chunkCount ? m_chunkSize : m_originSize - (m_chunkCount - 1) * m_chunkSize;
}

bool CompressedFile::decodeChunk(u32 chunk, uint8_t* out) {
    const u32 begin = m_chunkPos[chunk];
    // The last chunk has no position after it and runs to the end of the stored bytes. With
    // positions 12, 3012 and 7108, chunk 1 spans 4096 bytes, a full chunk, so it is raw.
    const u32 end = chunk + 1 < m_chunkCount ? m_chunkPos[chunk + 1] : m_packSize;
    const u32 length = chunkContentSize(chunk);
    // A chunk whose stored length equals its content length is stored raw.
    if (end - begin == length)
        return m_package->readAt(m_offset + begin, out, length);
    std::vector<uint8_t> stored(end - begin);
    if (!m_package->readAt(m_offset + begin, stored.data(), stored.size()))
        return false;
    // uncompress takes the room in the buffer here and gives back the bytes written; a shorter
    // result counts as a failure.
    uLongf inflated = length;
    return uncompress(out, &inflated, stored.data(), static_cast<uLong>(stored.size())) == Z_OK &&
           inflated == length;
}

bool CompressedFile::decodeWhole(uint8_t* out) {
    std::vector<uint8_t> stored(m_packSize);
    if (!m_package->readAt(m_offset, stored.data(), stored.size()))
        return false;
    uLongf inflated = m_originSize;
    return uncompress(out, &inflated, stored.data(), static_cast<uLong>(stored.size())) == Z_OK &&
           inflated == m_originSize;
}

u32 CompressedFile::read(uint8_t* buffer, u32 size) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    size = std::min(size, m_originSize - m_readPos);
    if (size == 0)
        return 0;
    if (m_chunkCount < 2) {
        if (m_wholeCache.empty()) {
            // A read of the entire content goes straight to the caller and is not cached; a
            // partial one fills m_wholeCache for later reads.
            if (m_readPos == 0 && size == m_originSize) {
                if (!decodeWhole(buffer))
                    return 0;
                m_readPos = size;
                return size;
            }
            m_wholeCache.resize(m_originSize);
            if (!decodeWhole(m_wholeCache.data())) {
                // Emptied again, since a cache with bytes in it is taken for decoded content.
                m_wholeCache.clear();
                return 0;
            }
        }
        std::memcpy(buffer, m_wholeCache.data() + m_readPos, size);
        m_readPos += size;
        return size;
    }
    const uint64_t first = m_readPos / m_chunkSize;
    const uint64_t last = (uint64_t(m_readPos) + size - 1) / m_chunkSize;
    for (uint64_t chunk = first; chunk <= last; ++chunk) {
        const uint64_t chunkStart = chunk * m_chunkSize;
        const u32 length = chunkContentSize(static_cast<u32>(chunk));
        // The part of this chunk that is wanted, relative to its start. Reading 5000 bytes at 4000
        // takes 4000 to 4096 of chunk 0, the whole of chunk 1 to buffer + 96, and 0 to 808 of
        // chunk 2 to buffer + 4192.
        const uint64_t from = std::max<uint64_t>(m_readPos, chunkStart) - chunkStart;
        const uint64_t to = std::min<uint64_t>(uint64_t(m_readPos) + size, chunkStart + length) - chunkStart;
        uint8_t* out = buffer + (chunkStart + from - m_readPos);
        std::vector<uint8_t>& cache = m_chunkCache[chunk];
        if (cache.empty()) {
            if (from == 0 && to == length) {
                if (!decodeChunk(static_cast<u32>(chunk), out))
                    return 0;
                continue;
            }
            cache.resize(length);
            if (!decodeChunk(static_cast<u32>(chunk), cache.data())) {
                cache.clear();
                return 0;
            }
        }
        std::memcpy(out, cache.data() + from, to - from);
    }
    m_readPos += size;
    return size;
}

// --- reserved files written slice by slice ------------------------------------------

WriteFile::WriteFile(Package* package, const FileEntry& entry)
    : m_package(package), m_nameHash(entry.nameHash), m_size(entry.storedBytes), m_flag(entry.entryFlags) {}

void WriteFile::seek(u32 pos) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    m_writePos = std::min(pos, m_size);
}

u32 WriteFile::write(const uint8_t* buffer, u32 size) {
    std::lock_guard<std::recursive_mutex> guard(m_package->mutex());
    // Looked up again on each write, because records move when others are added or removed.
    const int index = m_package->getFileIndex(m_nameHash);
    if (index < 0) {
        m_size = 0;
        return 0;
    }
    // The record's own offset: a defrag may have moved it since the reservation.
    const FileEntry& entry = m_package->m_fileEntries[index];
    m_size = std::min(m_size, entry.storedBytes);
    // The size may just have shrunk below the write position, so the position is capped before the
    // subtraction.
    size = std::min(size, m_size - std::min(m_writePos, m_size));
    if (size == 0 || !m_package->writeAt(uint64_t(entry.dataOffset) + m_writePos, buffer, size))
        return 0;
    m_writePos += size;
    // The available size becomes the end of this slice, so it is right when slices arrive in
    // ascending order.
    m_package->setFileAvailableSize(m_nameHash, m_writePos);
    return size;
}

} // namespace zp
