/*
 * Reads zip archives through one minizip handle that has a single current entry, of which at most
 * one is open for reading. open or a goTo call chooses the entry, openCurrentEntry starts its
 * data, readCurrentEntry delivers blocks and closeCurrentEntry gives the checksum's verdict. The
 * moving calls close an entry still open first. m_atEnd marks that no entry is current, and the
 * calls that need one refuse while it is set. Failures pass through fail, but m_error may also
 * hold older text after a success, so read it only after a false result.
 */
#include "engine/io/ZipReader.h"

#include <unzip.h>

#include "engine/base/Log.h"

namespace engine {

namespace {
unzFile handle(void* p) {
    return static_cast<unzFile>(p);
}
} // namespace

ZipReader::~ZipReader() {
    close();
}

// Returns false in every case, so a caller can record, log and leave in one statement: return
// fail(...).
bool ZipReader::fail(const std::string& what, int code) {
    m_error = what + " (" + std::to_string(code) + ")";
    errorLog("zip %s: %s", m_path.c_str(), m_error.c_str());
    return false;
}

bool ZipReader::open(const std::string& path) {
    close();
    m_path = path;
    m_error.clear();
    m_zip = unzOpen64(path.c_str());
    if (!m_zip)
        return fail("cannot open archive", UNZ_BADZIPFILE);
    m_atEnd = false;
    int err = unzGoToFirstFile(handle(m_zip));
    // An archive without entries still opens: the result is true and atEnd() is already set.
    if (err == UNZ_END_OF_LIST_OF_FILE)
        m_atEnd = true;
    else if (err != UNZ_OK) {
        close();
        return fail("cannot read the first entry", err);
    }
    return true;
}

void ZipReader::close() {
    if (!m_zip)
        return;
    // The open entry goes before the archive handle that its read state belongs to. Its checksum
    // result is dropped here; call closeCurrentEntry first when it matters.
    if (m_entryOpen)
        unzCloseCurrentFile(handle(m_zip));
    m_entryOpen = false;
    unzClose(handle(m_zip));
    m_zip = nullptr;
}

bool ZipReader::entryCount(uint64_t* count) {
    if (!m_zip)
        return fail("not open", UNZ_PARAMERROR);
    unz_global_info64 info;
    int err = unzGetGlobalInfo64(handle(m_zip), &info);
    if (err != UNZ_OK)
        return fail("cannot read the global information", err);
    *count = info.number_entry;
    return true;
}

bool ZipReader::goToFirstEntry() {
    if (!m_zip)
        return fail("not open", UNZ_PARAMERROR);
    // Moving on from a half-read entry is allowed. The result of this close is ignored and does
    // not stop the move.
    if (m_entryOpen)
        closeCurrentEntry();
    int err = unzGoToFirstFile(handle(m_zip));
    // With no entries the result is false without a new error text or log line, and atEnd() tells
    // this from a failure.
    m_atEnd = err == UNZ_END_OF_LIST_OF_FILE;
    if (err != UNZ_OK)
        return m_atEnd ? false : fail("cannot go to the first entry", err);
    return true;
}

bool ZipReader::goToNextEntry() {
    if (!m_zip)
        return fail("not open", UNZ_PARAMERROR);
    if (m_entryOpen)
        closeCurrentEntry();
    int err = unzGoToNextFile(handle(m_zip));
    if (err == UNZ_END_OF_LIST_OF_FILE) {
        m_atEnd = true;
        // Set directly and not through fail, since reaching the end is the normal finish of a walk
        // and should write no error line.
        m_error = "end of the entries";
        return false;
    }
    if (err != UNZ_OK)
        return fail("cannot go to the next entry", err);
    return true;
}

bool ZipReader::currentEntryInfo(ZipEntryInfo* info, std::size_t maxNameBytes) {
    if (!m_zip || m_atEnd)
        return fail("no current entry", UNZ_PARAMERROR);
    // Without this a limit of 0 would make maxNameBytes - 1 wrap round to a huge buffer size.
    if (maxNameBytes == 0)
        maxNameBytes = 1;
    std::vector<char> name(maxNameBytes, '\0');
    unz_file_info64 fi;
    int err = unzGetCurrentFileInfo64(handle(m_zip), &fi, name.data(), static_cast<uLong>(maxNameBytes - 1),
                                      nullptr, 0, nullptr, 0);
    if (err != UNZ_OK)
        return fail("cannot read the entry information", err);
    // minizip reports the name's full length even when it cut the copy. With a limit of 256, a
    // name of 300 bytes gives 255 here and one of 20 bytes gives 20.
    std::size_t length = fi.size_filename < maxNameBytes - 1 ? fi.size_filename : maxNameBytes - 1;
    info->name.assign(name.data(), length);
    info->compressedSize = fi.compressed_size;
    info->uncompressedSize = fi.uncompressed_size;
    info->crc = fi.crc;
    return true;
}

bool ZipReader::currentEntryPosition(ZipEntryPosition* position) {
    if (!m_zip || m_atEnd)
        return fail("no current entry", UNZ_PARAMERROR);
    unz64_file_pos pos;
    int err = unzGetFilePos64(handle(m_zip), &pos);
    if (err != UNZ_OK)
        return fail("cannot take the entry position", err);
    position->directoryOffset = pos.pos_in_zip_directory;
    position->entryNumber = pos.num_of_file;
    return true;
}

bool ZipReader::goToEntryPosition(const ZipEntryPosition& position) {
    // m_atEnd is not tested, because a saved position may be revisited after the walk has run past
    // the last entry; success clears the flag below.
    if (!m_zip)
        return fail("not open", UNZ_PARAMERROR);
    if (m_entryOpen)
        closeCurrentEntry();
    unz64_file_pos pos;
    pos.pos_in_zip_directory = position.directoryOffset;
    pos.num_of_file = position.entryNumber;
    int err = unzGoToFilePos64(handle(m_zip), &pos);
    if (err != UNZ_OK)
        return fail("cannot go to the entry position", err);
    m_atEnd = false;
    return true;
}

bool ZipReader::openCurrentEntry() {
    if (!m_zip || m_atEnd)
        return fail("no current entry", UNZ_PARAMERROR);
    // Opening again starts the entry from its first byte, as the earlier read state is closed
    // here.
    if (m_entryOpen)
        closeCurrentEntry();
    int err = unzOpenCurrentFile(handle(m_zip));
    if (err != UNZ_OK)
        return fail("cannot open the entry", err);
    m_entryOpen = true;
    return true;
}

int ZipReader::readCurrentEntry(void* buffer, unsigned size) {
    if (!m_zip || !m_entryOpen) {
        fail("no open entry", UNZ_PARAMERROR);
        return UNZ_PARAMERROR;
    }
    int got = unzReadCurrentFile(handle(m_zip), buffer, size);
    // The entry stays open after a read error, so the caller still has to close it.
    if (got < 0)
        fail("cannot read the entry", got);
    return got;
}

bool ZipReader::closeCurrentEntry() {
    if (!m_zip || !m_entryOpen)
        return fail("no open entry", UNZ_PARAMERROR);
    // Cleared before the result is known, so a failed close is not tried a second time by close()
    // or the next move.
    m_entryOpen = false;
    int err = unzCloseCurrentFile(handle(m_zip));
    // minizip compares the checksum only once all the entry's bytes have been read; closing after
    // a partial read gives true without that check.
    if (err != UNZ_OK)
        return fail("entry data do not match their checksum", err);
    return true;
}

bool ZipReader::readWholeCurrentEntry(std::vector<unsigned char>* bytes) {
    ZipEntryInfo info;
    // Only the uncompressed size is wanted, so a name limit of 1 leaves the name empty.
    if (!currentEntryInfo(&info, 1) || !openCurrentEntry())
        return false;
    bytes->clear();
    // The size in the directory is only a hint: a corrupt archive may claim anything.
    const uint64_t hint = info.uncompressedSize < (64u << 20) ? info.uncompressedSize : (64u << 20);
    // An entry that claims 3 GiB reserves 64 MiB at first, and the vector grows beyond that only
    // as real bytes arrive.
    bytes->reserve(static_cast<std::size_t>(hint));
    unsigned char block[65536];
    for (;;) {
        int got = readCurrentEntry(block, sizeof block);
        if (got < 0) {
            // Closing may put its own message in m_error, so the read error, which is the cause,
            // is kept and put back.
            std::string error = m_error;
            closeCurrentEntry();
            m_error = error;
            bytes->clear();
            return false;
        }
        if (got == 0)
            break;
        bytes->insert(bytes->end(), block, block + got);
    }
    // The close comes before the bytes are accepted, because it is what compares the checksum of a
    // fully read entry.
    if (!closeCurrentEntry()) {
        bytes->clear();
        return false;
    }
    // A damaged stream can end early; minizip then checks no checksum and
    // reports the short read as a whole entry.
    if (bytes->size() != info.uncompressedSize) {
        // Taken before the clear, or the message would report 0 bytes read.
        const std::size_t got = bytes->size();
        bytes->clear();
        return fail("entry data end after " + std::to_string(got) + " of " +
                        std::to_string(info.uncompressedSize) + " bytes",
                    UNZ_BADZIPFILE);
    }
    return true;
}

} // namespace engine
