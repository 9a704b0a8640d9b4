#pragma once
// A fixed-capacity byte buffer: a write side that appends fields after a
// 2-byte length header, and a read side whose cursor walks a received body.
//
// Neither side ever goes past its bytes. A put that would not fit, a text too
// long for its 16-bit count, or a get past the end of the body fails and marks
// the buffer failed; a failed buffer is never sent and the message reading it
// is refused.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"

#if defined(__SANITIZE_ADDRESS__)
#define NETDATA_EXACT_BUFFERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NETDATA_EXACT_BUFFERS 1
#endif
#endif

namespace netbytes {

constexpr bool HOST_IS_BIG_ENDIAN = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

// A fixed-width value of 1, 2, 4 or 8 bytes at `at`, byte-reversed when `swap`.
template <class T> inline __attribute__((always_inline)) T load(const char* at, bool swap) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "a wire width");
    T value;
    if constexpr (sizeof(T) == 1) {
        value = static_cast<T>(*at);
    } else {
        using Bits = std::conditional_t<sizeof(T) == 2, uint16_t,
                                        std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        Bits bits;
        __builtin_memcpy(&bits, at, sizeof bits);
        if (swap) {
            if constexpr (sizeof(T) == 2)
                bits = __builtin_bswap16(bits);
            else if constexpr (sizeof(T) == 4)
                bits = __builtin_bswap32(bits);
            else
                bits = __builtin_bswap64(bits);
        }
        __builtin_memcpy(&value, &bits, sizeof value);
    }
    return value;
}

} // namespace netbytes

class NetData : public engine::Ref {
    friend class CNetIO;

public:
    static constexpr int DEFAULT_SIZE = 5120;
    static constexpr int HEADER_SIZE = 2;
    static constexpr int RAW_SIZE = DEFAULT_SIZE - HEADER_SIZE;
    static constexpr std::size_t MAX_TEXT = 65535;

    // Auto-released; null when the buffer cannot be allocated.
    static NetData* create();
    static NetData* create(int size);
    // A read buffer holding a copy of `length` bytes.
    static NetData* create(const char* data, int length);
    // As the two above, but not auto-released: the caller holds the one
    // reference. The streams use these, so that a body read during a dispatch
    // is freed with its stream rather than at the end of the frame.
    static NetData* createOwned(int size);
    static NetData* createOwned(const char* data, int length);

    ~NetData() override;

    // A fresh write buffer of `size` bytes (5,120 when size <= 0); the cursor
    // at its start and the length 2.
    bool init(int size);

    // A read buffer over `length` bytes that stay the caller's, not copied: the
    // receive dispatcher reads each body where the socket left it. The bytes
    // must outlive every read; whatever would write into the buffer (a put,
    // getData, raw mode) first makes it take its own copy, and so does
    // takeOwnCopy, for a buffer that is kept beyond the borrowed bytes' life.
    // Otherwise it behaves as a buffer made with create(data, length).
    inline bool borrow(const char* data, int length);
    // Copies borrowed bytes into the buffer's own storage (nothing when they
    // are its own already); false, and the buffer failed and empty, when that
    // storage cannot be had.
    bool takeOwnCopy();

    void setIsHtoN(bool isHtoN) { m_bIsHtoN = isHtoN; }
    bool getIsHtoN() const { return m_bIsHtoN; }

    void putChar(char value);
    void putShort(int16_t value);
    void putInt(int32_t value);
    void putLong(int32_t value);
    void putDouble(double value);
    // The count (unless raw) and the bytes of `text` up to its first zero byte.
    void putString(const char* text);

    // The fixed-width reads are inline: every field of every received
    // message comes through them.
    char getChar() { return getFixed<char>(); }
    int16_t getShort() { return getFixed<int16_t>(); }
    int32_t getInt() { return getFixed<int32_t>(); }
    int32_t getLong() { return getFixed<int32_t>(); }
    double getDouble() { return getFixed<double>(); }
    std::string getString();
    // The same text as getString, read into `out` where it stands: a text
    // field reuses its string instead of taking a new one and moving it in.
    // Inline for a text that is there whole; any other case goes through
    // getString, with its reports.
    inline void readString(std::string& out);
    std::string getChars(int count);

    int getDataLength() const;
    // The finished frame: the length written into the header and the buffer's
    // start returned. In raw mode the bytes after the header, copied out.
    char* getData();

    void setNoLen(bool noLen);
    bool getNoLen() const { return m_bNoLen; }

    // For a reader that walks many fixed-width fields at once (the message
    // field lists): the cursor and the bytes left, taken out so that they stay
    // in registers, and put back before anything else reads the buffer. False,
    // with nothing taken, when the buffer cannot be read.
    bool takeCursor(const char*& cursor, int& left, bool& swap) const {
        if (m_bFailed || !m_pBuffer)
            return false;
        cursor = m_pCursor;
        left = m_nReadRemaining;
        swap = m_bIsHtoN != netbytes::HOST_IS_BIG_ENDIAN;
        return true;
    }
    void putCursorBack(const char* cursor, int left) {
        m_pCursor = const_cast<char*>(cursor);
        m_nReadRemaining = left;
    }

    bool isFailed() const { return m_bFailed; }
    void setFailed() { m_bFailed = true; }
    int getCapacity() const { return m_nCapacity; }
    // Bytes of the body not yet read.
    int getReadRemaining() const { return m_nReadRemaining; }

private:
    // Bodies up to this size (most messages) live inside the object, which
    // saves an allocation per received message. Under AddressSanitizer every
    // buffer is its own allocation, so that a read one byte past a body is
    // caught however small the body.
#ifdef NETDATA_EXACT_BUFFERS
    static constexpr int INLINE_SIZE = 0;
#else
    static constexpr int INLINE_SIZE = 64;
#endif

    NetData() = default;
    bool initWithData(const char* data, int length);
    bool borrowCopied(const char* data, int length);
    bool allocate(int size);
    // Appends `count` bytes in the buffer's byte order; false when refused.
    bool put(const void* bytes, int count, bool ordered);
    // The next sizeof(T) bytes, in the buffer's byte order; 0, and the buffer
    // failed, when they are not there.
    template <class T> T getFixed();
    // Marks the buffer failed, with one report, after a read found too few bytes.
    void readPastTheEnd();
    // False, and the buffer failed, when `count` bytes are not there to read.
    bool canRead(int count);
    void freeBuffer();

    char* m_pBuffer = nullptr;
    int m_nCapacity = 0;
    // Write side: bytes written including the header.
    int m_nLength = 0;
    // Read side: the next byte to read and how many remain.
    char* m_pCursor = nullptr;
    int m_nReadRemaining = 0;
    char* m_pRaw = nullptr;
    int m_nRawSize = 0;
    bool m_bNoLen = false;
    bool m_bIsHtoN = true;
    bool m_bFailed = false;
    // m_pBuffer points at bytes the buffer does not own.
    bool m_bBorrowed = false;
    char m_inline[INLINE_SIZE > 0 ? INLINE_SIZE : 1];
};

inline bool NetData::borrow(const char* data, int length) {
#ifdef NETDATA_EXACT_BUFFERS
    return borrowCopied(data, length);
#else
    if (!m_bBorrowed && m_pBuffer != m_inline)
        freeBuffer();
    const int count = data && length > 0 ? length : 0;
    // An empty body still needs a buffer, or its first read would not tell
    // "no bytes left" from "no buffer"; the inline bytes stand in, counted
    // as borrowed since they are smaller than the capacity.
    m_pBuffer = count > 0 ? const_cast<char*>(data) : m_inline;
    m_bBorrowed = true;
    m_nCapacity = length > HEADER_SIZE ? length : (length > 0 ? HEADER_SIZE : DEFAULT_SIZE);
    m_pCursor = m_pBuffer;
    m_nLength = count;
    m_nReadRemaining = count;
    m_bNoLen = false;
    m_bIsHtoN = true;
    m_bFailed = false;
    return true;
#endif
}

inline void NetData::readString(std::string& out) {
    if (__builtin_expect(!m_bFailed && m_pBuffer && m_nReadRemaining >= 2, 1)) {
        const auto count = netbytes::load<int16_t>(m_pCursor, m_bIsHtoN != netbytes::HOST_IS_BIG_ENDIAN);
        if (__builtin_expect(count >= 0 && count <= m_nReadRemaining - 2, 1)) {
            out.assign(m_pCursor + 2, static_cast<std::size_t>(count));
            m_pCursor += 2 + count;
            m_nReadRemaining -= 2 + count;
            return;
        }
    }
    out = getString();
}

template <class T> inline __attribute__((always_inline)) T NetData::getFixed() {
    constexpr int count = static_cast<int>(sizeof(T));
    if (__builtin_expect(m_bFailed || !m_pBuffer || m_nReadRemaining < count, 0)) {
        readPastTheEnd();
        return T{};
    }
    const T value = netbytes::load<T>(m_pCursor, m_bIsHtoN != netbytes::HOST_IS_BIG_ENDIAN);
    m_pCursor += count;
    m_nReadRemaining -= count;
    return value;
}
