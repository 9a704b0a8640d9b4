/*
 * Decodes and encodes the primitive values of layout files over a byte buffer. The reader moves
 * one shared position forward through its data, and each typed read builds on the byte or gamma
 * read, so a recorded failure stops later reads as well. The writer appends to a growing byte
 * vector and mirrors the reader's formats, so values must be read back in the order and with the
 * types they were written.
 */
#include "engine/layout/LayoutStream.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

// A version 5 file never needs longer codes; the limit also keeps the value inside 64 bits.
constexpr int kMaxLeadingZeros = 32;

} // namespace

bool LayoutByteReader::fail(const std::string& what) {
    return failAt(m_pos, what);
}

bool LayoutByteReader::failAt(std::size_t offset, const std::string& what) {
    // Later failures are usually consequences of the first, so its text and offset are kept.
    if (!m_failed) {
        m_failed = true;
        m_error = what + " at byte " + std::to_string(offset);
    }
    return false;
}

bool LayoutByteReader::readByte(uint8_t* out) {
    if (m_failed)
        return false;
    if (m_pos >= m_size)
        return fail("unexpected end of data");
    *out = m_data[m_pos++];
    return true;
}

bool LayoutByteReader::readBool(bool* out) {
    uint8_t b = 0;
    if (!readByte(&b))
        return false;
    *out = b != 0;
    return true;
}

// Counts zero bits up to the first one bit, then reads that many more bits below it. Byte 0x14 has
// bits 0,0,1,0,1 from the low end: two zeros, the leading one, then 0 and 1, giving 5. The
// position moves only on success, so an error here names the code's first byte.
bool LayoutByteReader::readGamma(uint64_t* out) {
    if (m_failed)
        return false;
    std::size_t bit = 0;
    const std::size_t bitsLeft = (m_size - m_pos) * 8;
    auto bitAt = [&](std::size_t i) { return (m_data[m_pos + i / 8] >> (i % 8)) & 1u; };

    int zeros = 0;
    for (;;) {
        if (bit >= bitsLeft)
            return fail("unexpected end of data inside an integer");
        if (bitAt(bit++))
            break;
        if (++zeros > kMaxLeadingZeros)
            return fail("integer code too long");
    }
    uint64_t n = 1;
    for (int i = 0; i < zeros; ++i) {
        if (bit >= bitsLeft)
            return fail("unexpected end of data inside an integer");
        n = (n << 1) | bitAt(bit++);
    }
    // Rounds up to whole bytes: 5 bits use one byte, 9 bits use two.
    m_pos += (bit + 7) / 8;
    *out = n;
    return true;
}

bool LayoutByteReader::readUInt(uint32_t* out) {
    uint64_t n = 0;
    if (!readGamma(&n))
        return false;
    // The code is at least 1, so the subtraction cannot wrap. 32 leading zeros still allow values
    // up to 2^33 - 1, hence the check.
    if (n - 1 > UINT32_MAX)
        return fail("unsigned integer out of range");
    *out = static_cast<uint32_t>(n - 1);
    return true;
}

bool LayoutByteReader::readSInt(int32_t* out) {
    uint64_t n = 0;
    if (!readGamma(&n))
        return false;
    // Odd codes are zero or positive, even ones negative: 7 gives 3, 6 gives -3.
    if (n & 1) {
        const uint64_t v = (n - 1) / 2;
        if (v > static_cast<uint64_t>(INT32_MAX))
            return fail("signed integer out of range");
        *out = static_cast<int32_t>(v);
    } else {
        const uint64_t v = n / 2;
        if (v > static_cast<uint64_t>(INT32_MAX) + 1)
            return fail("signed integer out of range");
        *out = static_cast<int32_t>(-static_cast<int64_t>(v));
    }
    return true;
}

bool LayoutByteReader::readFloat(float* out) {
    uint8_t type = 0;
    if (!readByte(&type))
        return false;
    switch (type) {
    case 0:
        *out = 0.0f;
        return true;
    case 1:
        *out = 1.0f;
        return true;
    case 2:
        *out = -1.0f;
        return true;
    case 3:
        *out = 0.5f;
        return true;
    case 4: {
        int32_t i = 0;
        if (!readSInt(&i))
            return false;
        *out = static_cast<float>(i);
        return true;
    }
    default: {
        if (remaining() < 4)
            return fail("unexpected end of data inside a float");
        // Assembled by shifts, so the result does not depend on the host's byte order.
        const uint32_t bits =
            static_cast<uint32_t>(m_data[m_pos]) | static_cast<uint32_t>(m_data[m_pos + 1]) << 8 |
            static_cast<uint32_t>(m_data[m_pos + 2]) << 16 | static_cast<uint32_t>(m_data[m_pos + 3]) << 24;
        m_pos += 4;
        std::memcpy(out, &bits, sizeof(float));
        return true;
    }
    }
}

bool LayoutByteReader::readUtf8(std::string* out) {
    uint8_t hi = 0, lo = 0;
    if (!readByte(&hi) || !readByte(&lo))
        return false;
    const std::size_t length = static_cast<std::size_t>(hi) << 8 | lo;
    if (length > remaining())
        return fail("text length past the end of data");
    out->assign(reinterpret_cast<const char*>(m_data + m_pos), length);
    m_pos += length;
    return true;
}

// n must be at least 1, since zero has no one bit to end the zero run. For 5, top is 2 and bits 2
// and 4 are set, giving the single byte 0x14.
void LayoutByteWriter::writeGamma(uint64_t n) {
    int top = 63;
    while (top > 0 && !((n >> top) & 1))
        --top;
    // top zero bits, then the bits of n from its top bit down: 1 + 2*top bits in all.
    const int total = 1 + 2 * top;
    std::vector<uint8_t> out(static_cast<std::size_t>((total + 7) / 8), 0);
    int bit = top;
    for (int i = top; i >= 0; --i, ++bit)
        if ((n >> i) & 1)
            out[static_cast<std::size_t>(bit / 8)] |= static_cast<uint8_t>(1u << (bit % 8));
    m_bytes.insert(m_bytes.end(), out.begin(), out.end());
}

void LayoutByteWriter::writeSInt(int32_t v) {
    const int64_t w = v;
    writeGamma(w >= 0 ? static_cast<uint64_t>(2 * w + 1) : static_cast<uint64_t>(-2 * w));
}

void LayoutByteWriter::writeFloat(float v) {
    // Negative zero equals 0.0f, so the sign test sends it on to the raw form.
    if (v == 0.0f && !std::signbit(v)) {
        writeByte(0);
    } else if (v == 1.0f) {
        writeByte(1);
    } else if (v == -1.0f) {
        writeByte(2);
    } else if (v == 0.5f) {
        writeByte(3);
    } else if (std::isfinite(v) && v != 0.0f && v == std::trunc(v) && v >= -2147483648.0f &&
               v < 2147483648.0f) {
        writeByte(4);
        writeSInt(static_cast<int32_t>(v));
    } else {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof(float));
        writeByte(5);
        for (int i = 0; i < 4; ++i)
            writeByte(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

void LayoutByteWriter::writeUtf8(const std::string& s) {
    const std::size_t length = s.size() > 0xFFFF ? 0xFFFF : s.size();
    writeByte(static_cast<uint8_t>(length >> 8));
    writeByte(static_cast<uint8_t>(length & 0xFF));
    writeRaw(reinterpret_cast<const uint8_t*>(s.data()), length);
}

} // namespace engine
