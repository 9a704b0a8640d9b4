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

#include "engine/base/Ref.h"

#if defined(__SANITIZE_ADDRESS__)
#define NETDATA_EXACT_BUFFERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NETDATA_EXACT_BUFFERS 1
#endif
#endif

class NetData : public engine::Ref {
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

    void setIsHtoN(bool isHtoN) { m_bIsHtoN = isHtoN; }
    bool getIsHtoN() const { return m_bIsHtoN; }

    void putChar(char value);
    void putShort(int16_t value);
    void putInt(int32_t value);
    void putLong(int32_t value);
    void putDouble(double value);
    // The count (unless raw) and the bytes of `text` up to its first zero byte.
    void putString(const char* text);

    char getChar();
    int16_t getShort();
    int32_t getInt();
    int32_t getLong();
    double getDouble();
    std::string getString();
    std::string getChars(int count);

    int getDataLength() const;
    // The finished frame: the length written into the header and the buffer's
    // start returned. In raw mode the bytes after the header, copied out.
    char* getData();

    void setNoLen(bool noLen);
    bool getNoLen() const { return m_bNoLen; }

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
    bool allocate(int size);
    // Appends `count` bytes in the buffer's byte order; false when refused.
    bool put(const void* bytes, int count, bool ordered);
    bool get(void* bytes, int count, bool ordered);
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
    char m_inline[INLINE_SIZE > 0 ? INLINE_SIZE : 1];
};
