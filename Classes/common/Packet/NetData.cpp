/*
 * Holds a message's bytes and moves fields in and out of them in the chosen byte order. Creation
 * goes through allocate, which picks inline or heap storage; init then prepares a write buffer and
 * initWithData a read buffer. Writes funnel into put, which appends at m_nLength, while reads
 * advance m_pCursor and lower m_nReadRemaining. Both sides share m_bFailed: once it is set, puts
 * and gets are refused until the storage is set up again. On the write side getData comes last,
 * because it fills in the header that init reserved.
 */
#include "common/Packet/NetData.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/common/Packet/NetData";

constexpr bool hostIsBigEndian() {
    return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
}

// Goes through a local copy because a field can start at any offset, so neither address need be
// aligned for T.
template <class T> void copySwapped(void* to, const void* from, T (*swap)(T)) {
    T value;
    std::memcpy(&value, from, sizeof value);
    value = swap(value);
    std::memcpy(to, &value, sizeof value);
}

// Copies `count` bytes, reversed when the wanted order differs from the host's.
// Every field of every message comes through here, hence the swaps by width.
void copyOrdered(void* to, const void* from, int count, bool bigEndian) {
    if (bigEndian == hostIsBigEndian()) {
        std::memcpy(to, from, static_cast<std::size_t>(count));
        return;
    }
    switch (count) {
    case 2:
        copySwapped<uint16_t>(to, from, [](uint16_t v) -> uint16_t { return __builtin_bswap16(v); });
        break;
    case 4:
        copySwapped<uint32_t>(to, from, [](uint32_t v) -> uint32_t { return __builtin_bswap32(v); });
        break;
    case 8:
        copySwapped<uint64_t>(to, from, [](uint64_t v) -> uint64_t { return __builtin_bswap64(v); });
        break;
    // Other widths are reversed bytewise: 1 2 3 becomes 3 2 1, and a single byte stays as it is.
    default:
        std::memcpy(to, from, static_cast<std::size_t>(count));
        std::reverse(static_cast<char*>(to), static_cast<char*>(to) + count);
        break;
    }
}

} // namespace

NetData* NetData::create() {
    return create(DEFAULT_SIZE);
}

NetData* NetData::create(int size) {
    return engine::adoptCreated(createOwned(size), engine::noInit);
}

NetData* NetData::create(const char* bytes, int length) {
    return engine::adoptCreated(createOwned(bytes, length), engine::noInit);
}

NetData* NetData::createOwned(int size) {
    auto* data = new (std::nothrow) NetData;
    if (!data)
        return nullptr;
    if (!data->init(size)) {
        // Drops the only reference, so the half-made object is destroyed here.
        data->release();
        return nullptr;
    }
    return data;
}

NetData* NetData::createOwned(const char* bytes, int length) {
    auto* data = new (std::nothrow) NetData;
    if (!data)
        return nullptr;
    if (!data->initWithData(bytes, length)) {
        data->release();
        return nullptr;
    }
    return data;
}

NetData::~NetData() {
    freeBuffer();
    delete[] m_pRaw;
}

// Borrowed bytes belong to the caller and m_inline is part of the object, so neither may be
// deleted. Capacity, cursor and length keep their old values; whoever calls this must set them
// again.
void NetData::freeBuffer() {
    if (!m_bBorrowed && m_pBuffer != m_inline)
        delete[] m_pBuffer;
    m_pBuffer = nullptr;
    m_bBorrowed = false;
}

// Under AddressSanitizer every body is its own allocation, as with
// create(data, length), so that a read past its end is caught.
bool NetData::borrowCopied(const char* bytes, int length) {
    // initWithData leaves these two flags alone, so a reused buffer would otherwise keep the mode
    // and byte order of its previous body.
    m_bNoLen = false;
    m_bIsHtoN = true;
    return initWithData(bytes, length);
}

bool NetData::takeOwnCopy() {
    if (!m_bBorrowed)
        return true;
    // The same storage create(data, length) would have made.
    char* buffer = m_nCapacity <= INLINE_SIZE
                       ? m_inline
                       : new (std::nothrow) char[static_cast<std::size_t>(m_nCapacity)];
    if (!buffer) {
        // Lets go of the borrowed bytes as well, so nothing can reach them after their owner frees
        // them.
        m_pBuffer = nullptr;
        m_bBorrowed = false;
        m_pCursor = nullptr;
        m_nLength = 0;
        m_nReadRemaining = 0;
        m_bFailed = true;
        return false;
    }
    if (m_nLength > 0)
        std::memcpy(buffer, m_pBuffer, static_cast<std::size_t>(m_nLength));
    // The cursor's offset is measured from the old start, so this must run before m_pBuffer
    // changes. A cursor 5 bytes into the borrowed body ends up 5 bytes into the copy.
    m_pCursor = buffer + (m_pCursor - m_pBuffer);
    m_pBuffer = buffer;
    m_bBorrowed = false;
    return true;
}

// A size of 0 gives 5120 bytes and a size of 1 gives 2.
bool NetData::allocate(int size) {
    // Never less than the header, so that getData can always frame it.
    const int capacity = std::max(size > 0 ? size : DEFAULT_SIZE, HEADER_SIZE);
    char* buffer =
        capacity <= INLINE_SIZE ? m_inline : new (std::nothrow) char[static_cast<std::size_t>(capacity)];
    // Nothing has been changed yet, so a failure leaves the previous buffer as it was.
    if (!buffer)
        return false;
    if (m_pBuffer != buffer)
        freeBuffer();
    m_pBuffer = buffer;
    m_nCapacity = capacity;
    m_pCursor = m_pBuffer;
    m_bFailed = false;
    return true;
}

bool NetData::init(int size) {
    if (!allocate(size))
        return false;
    // Counting the header as written puts the first field behind it; one putInt then brings the
    // length to 6.
    m_nLength = HEADER_SIZE;
    m_nReadRemaining = 0;
    return true;
}

bool NetData::initWithData(const char* bytes, int length) {
    if (!allocate(length))
        return false;
    // A null pointer or a length of 0 or below makes an empty body, not an error.
    const int count = bytes && length > 0 ? length : 0;
    if (count > 0)
        std::memcpy(m_pBuffer, bytes, static_cast<std::size_t>(count));
    m_nLength = count;
    m_nReadRemaining = count;
    return true;
}

bool NetData::put(const void* bytes, int count, bool ordered) {
    if (m_bFailed || !m_pBuffer || !takeOwnCopy())
        return false;
    // The frame's length travels in 16 bits, so no frame may outgrow them.
    const int limit = std::min(m_nCapacity, 65535);
    // Comparing with the space left avoids overflowing a sum. With capacity 100 and length 98, a
    // 4-byte field exceeds the 2 bytes left and is refused whole.
    if (count > limit - m_nLength) {
        m_bFailed = true;
        engine::assertAt(false, "NetData..field does not fit!", kSource, "put", __LINE__);
        return false;
    }
    char* at = m_pBuffer + m_nLength;
    // Text must come in unordered, or copyOrdered could swap a 4-byte text as if it were a number.
    if (ordered)
        copyOrdered(at, bytes, count, m_bIsHtoN);
    else
        std::memcpy(at, bytes, static_cast<std::size_t>(count));
    m_nLength += count;
    return true;
}

bool NetData::canRead(int count) {
    if (!m_bFailed && m_pBuffer && count >= 0 && count <= m_nReadRemaining)
        return true;
    readPastTheEnd();
    return false;
}

void NetData::readPastTheEnd() {
    // Tested before the flag is set, so only the first failed read is reported.
    if (!m_bFailed)
        engine::assertAt(false, "NetData..read past the end!", kSource, "get", __LINE__);
    m_bFailed = true;
}

void NetData::putChar(char value) {
    put(&value, 1, false);
}
void NetData::putShort(int16_t value) {
    put(&value, 2, true);
}
void NetData::putInt(int32_t value) {
    put(&value, 4, true);
}
void NetData::putLong(int32_t value) {
    put(&value, 4, true);
}
void NetData::putDouble(double value) {
    put(&value, 8, true);
}

void NetData::putString(const char* text) {
    if (m_bFailed || !m_pBuffer)
        return;
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length > MAX_TEXT) {
        // The count would wrap and the peer would read the rest as fields.
        m_bFailed = true;
        engine::assertAt(false, "NetData..text too long!", kSource, "putString", __LINE__);
        return;
    }
    const int count = static_cast<int>(length);
    const int needed = count + (m_bNoLen ? 0 : 2);
    // Prefix and text are checked together so that a refused text leaves no lone prefix behind.
    // Five letters need 7 bytes; with 6 free, nothing is written.
    if (needed > std::min(m_nCapacity, 65535) - m_nLength) {
        m_bFailed = true;
        engine::assertAt(false, "NetData..field does not fit!", kSource, "putString", __LINE__);
        return;
    }
    if (!m_bNoLen) {
        const uint16_t prefix = static_cast<uint16_t>(count);
        put(&prefix, 2, true);
    }
    if (count > 0)
        put(text, count, false);
}

std::string NetData::getString() {
    const int16_t count = getShort();
    if (m_bFailed)
        return {};
    // The prefix is read as signed, so wire values above 32767 arrive negative and fail the
    // buffer.
    if (count < 0) {
        m_bFailed = true;
        engine::assertAt(false, "NetData..text count out of range!", kSource, "getString", __LINE__);
        return {};
    }
    return getChars(count);
}

std::string NetData::getChars(int count) {
    // A count of 0 returns an empty text without failing; callers tell it from a refused read by
    // isFailed.
    if (!canRead(count) || count == 0)
        return {};
    std::string out(m_pCursor, static_cast<std::size_t>(count));
    m_pCursor += count;
    m_nReadRemaining -= count;
    return out;
}

// After a single putInt this is 6, or 4 in raw mode, which leaves the header out.
int NetData::getDataLength() const {
    return m_bNoLen ? m_nLength - HEADER_SIZE : m_nLength;
}

char* NetData::getData() {
    // The header is written in place below, so borrowed bytes must be copied first or the caller's
    // would change. The returned pointer stays owned by this object.
    if (!m_pBuffer || !takeOwnCopy())
        return nullptr;
    if (m_bNoLen) {
        const int count = getDataLength();
        for (int i = 0; i < count; ++i) {
            m_pRaw[i] = m_pBuffer[HEADER_SIZE + i];
            engine::log("-----netData == %d", m_pRaw[i]);
        }
        return m_pRaw;
    }
    // The length includes the header itself. A 300-byte frame (0x012C) starts with 01 2C when
    // m_bIsHtoN is set, otherwise with 2C 01.
    const uint16_t length = static_cast<uint16_t>(m_nLength);
    const unsigned char high = static_cast<unsigned char>(length >> 8);
    const unsigned char low = static_cast<unsigned char>(length & 0xFF);
    m_pBuffer[0] = static_cast<char>(m_bIsHtoN ? high : low);
    m_pBuffer[1] = static_cast<char>(m_bIsHtoN ? low : high);
    return m_pBuffer;
}

void NetData::setNoLen(bool noLen) {
    takeOwnCopy();
    m_bNoLen = noLen;
    // The array is made once, kept when raw mode is switched off, and freed by the destructor.
    if (noLen && !m_pRaw) {
        // Large enough for whatever the buffer holds, so that the copy in
        // getData stays inside it.
        m_nRawSize = std::max(RAW_SIZE, m_nCapacity - HEADER_SIZE);
        m_pRaw = new char[static_cast<std::size_t>(m_nRawSize)]();
    }
}
