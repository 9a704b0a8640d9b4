#pragma once
// The primitive encodings of layout files, read and written.
//
// Integers are Elias-gamma codes of (value + 1), bits taken least significant
// first inside each byte, padded with zero bits to the end of their last byte,
// so every integer starts and ends on a byte boundary. Signed integers code
// 2v + 1 for v >= 0 and -2v for v < 0. A float is a type byte (0 -> 0, 1 -> 1,
// 2 -> -1, 3 -> 0.5, 4 -> a signed integer follows, anything higher -> four
// little-endian IEEE bytes follow). Texts are a two-byte big-endian length
// and the bytes.
//
// The reader checks every read against the bytes left and refuses integers of
// more than 32 leading zero bits or values past 32 bits; after the first
// failure every read fails and error() says what went wrong and where.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutByteReader {
public:
    LayoutByteReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool readByte(uint8_t* out);
    bool readBool(bool* out);
    bool readUInt(uint32_t* out);
    bool readSInt(int32_t* out);
    bool readFloat(float* out);
    bool readUtf8(std::string* out);

    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_size - m_pos; }
    bool failed() const { return m_failed; }
    const std::string& error() const { return m_error; }
    // Records the first failure (with the byte offset); always returns false.
    bool fail(const std::string& what);
    // The same for a value that began at `offset` (a value read whole before it is judged).
    bool failAt(std::size_t offset, const std::string& what);

private:
    // The gamma code's number N (1 .. 2^32).
    bool readGamma(uint64_t* out);

    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_failed = false;
    std::string m_error;
};

class LayoutByteWriter {
public:
    void writeByte(uint8_t v) { m_bytes.push_back(v); }
    void writeBool(bool v) { m_bytes.push_back(v ? 1 : 0); }
    void writeUInt(uint32_t v) { writeGamma(static_cast<uint64_t>(v) + 1); }
    void writeSInt(int32_t v);
    // The shortest form: the four constants, an integer when the value is one
    // (and fits), else the raw bytes. Negative zero and NaN keep their bits.
    void writeFloat(float v);
    // Texts longer than 65535 bytes are cut there.
    void writeUtf8(const std::string& s);
    void writeRaw(const uint8_t* data, std::size_t size) { m_bytes.insert(m_bytes.end(), data, data + size); }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    void writeGamma(uint64_t n);
    std::vector<uint8_t> m_bytes;
};

// The payload of each property type and of each animatable keyframe type, in
// stored order, as one table shared by the parser and the writer. `io` gets
// one call per stored field: real(float), uint(uint32), sint(int32),
// check(bool), byte(uint8) and text(string, the cache index is the io's
// business). Returns false for a type that has no such payload (an unknown
// property type, or a keyframe type that cannot be animated).
template <class Value, class IO> bool visitPropertyPayload(LayoutPropertyType type, Value& v, IO& io) {
    using T = LayoutPropertyType;
    switch (type) {
    case T::Position:
    case T::Size:
    case T::ScaleLock:
        return io.real(v.floats[0]) && io.real(v.floats[1]) && io.uint(v.uints[0]);
    case T::Point:
    case T::PointLock:
    case T::FloatVar:
    case T::FloatXY:
        return io.real(v.floats[0]) && io.real(v.floats[1]);
    case T::Degrees:
    case T::Float:
        return io.real(v.floats[0]);
    case T::FloatScale:
        return io.real(v.floats[0]) && io.uint(v.uints[0]);
    case T::Integer:
    case T::IntegerLabeled:
        return io.sint(v.integer);
    case T::Check:
        return io.check(v.checks[0]);
    case T::Flip:
        return io.check(v.checks[0]) && io.check(v.checks[1]);
    case T::Byte:
        return io.byte(v.bytes[0]);
    case T::Colour3:
        return io.byte(v.bytes[0]) && io.byte(v.bytes[1]) && io.byte(v.bytes[2]);
    case T::Colour4FVar:
        for (auto& f : v.floats)
            if (!io.real(f))
                return false;
        return true;
    case T::BlendFunc:
        return io.uint(v.uints[0]) && io.uint(v.uints[1]);
    case T::SpriteFrame:
    case T::Animation:
        return io.text(v.strings[0]) && io.text(v.strings[1]);
    case T::Texture:
    case T::FntFile:
    case T::Text:
    case T::FontTTF:
    case T::NestedFile:
    case T::String:
        return io.text(v.strings[0]);
    case T::Block:
        return io.text(v.strings[0]) && io.uint(v.uints[0]);
    case T::BlockControl:
        return io.text(v.strings[0]) && io.uint(v.uints[0]) && io.uint(v.uints[1]);
    }
    return false;
}

// Keyframes carry no position, size or scale type: those come from the node's base value.
template <class Value, class IO> bool visitKeyframeValue(LayoutPropertyType type, Value& v, IO& io) {
    using T = LayoutPropertyType;
    switch (type) {
    case T::Check:
        return io.check(v.checks[0]);
    case T::Byte:
        return io.byte(v.bytes[0]);
    case T::Colour3:
        return io.byte(v.bytes[0]) && io.byte(v.bytes[1]) && io.byte(v.bytes[2]);
    case T::Degrees:
        return io.real(v.floats[0]);
    case T::Position:
    case T::ScaleLock:
    case T::FloatXY:
        return io.real(v.floats[0]) && io.real(v.floats[1]);
    case T::SpriteFrame:
        return io.text(v.strings[0]) && io.text(v.strings[1]);
    default:
        return false;
    }
}

} // namespace engine
