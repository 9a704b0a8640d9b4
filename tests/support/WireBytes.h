#pragma once
// Message bodies written out field by field, for expected bytes and for
// bodies the tests receive: each call appends one field in the game server's
// encodings (big-endian numbers, texts as a 16-bit count and their bytes).
//
//     WireBytes().u8(0).i32(30).text("").u8(0)
#include <cstdint>
#include <cstring>
#include <string>

namespace testsupport {

class WireBytes {
public:
    WireBytes& u8(int value) {
        m_bytes.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    WireBytes& i16(int value) { return big(static_cast<uint16_t>(value), 2); }
    WireBytes& i32(int32_t value) { return big(static_cast<uint32_t>(value), 4); }
    WireBytes& f64(double value) {
        uint64_t raw = 0;
        std::memcpy(&raw, &value, sizeof raw);
        return big(raw, 8);
    }
    WireBytes& text(const std::string& value) {
        i16(static_cast<int>(value.size()));
        m_bytes += value;
        return *this;
    }
    // Bytes as they stand, for a body already written.
    WireBytes& raw(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    const std::string& str() const { return m_bytes; }
    operator std::string() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    WireBytes& big(uint64_t value, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        return *this;
    }
    std::string m_bytes;
};

} // namespace testsupport
