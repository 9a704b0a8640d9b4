// Field reads over arbitrary bodies. The input is a count byte, that many
// field kinds, then the body they are read from. Each read is checked against
// a plain model of the encodings: it succeeds exactly when its bytes are
// there, gives the value those bytes hold, never moves past the end, and once
// one read failed every later one fails too. What was read is written back
// through an output stream and must give the same bytes.
//
// A new field type of the streams gets a kind here.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"

namespace {

enum Kind { BOOL, CHAR, SCHAR, UCHAR, I16, U16, I32, U32, DOUBLE, FLOAT, TEXT, INTERUTF, KIND_COUNT };

class StreamModel {
public:
    StreamModel(const uint8_t* body, std::size_t size)
        : m_body(body), m_size(size), m_in(reinterpret_cast<const char*>(body), static_cast<int>(size)) {}

    bool read(Kind kind) {
        switch (kind) {
        case BOOL:
            return fixed<bool>();
        case CHAR:
            return fixed<char>();
        case SCHAR:
            return fixed<signed char>();
        case UCHAR:
            return fixed<unsigned char>();
        case I16:
            return fixed<int16_t>();
        case U16:
            return fixed<uint16_t>();
        case I32:
            return fixed<int32_t>();
        case U32:
            return fixed<uint32_t>();
        case DOUBLE:
            return fixed<double>();
        case FLOAT:
            return floatField();
        case TEXT: {
            std::string value = "x";
            m_in >> value;
            return text(value) && remainingAgrees();
        }
        case INTERUTF:
            return interUTF();
        default:
            return true;
        }
    }

    // The values read, written back, give the bytes they came from.
    bool echoAgrees() {
        if (!m_bEcho)
            return true;
        for (auto& field : m_written)
            field(m_out);
        if (m_echo.size() + NetData::HEADER_SIZE > static_cast<std::size_t>(NetData::DEFAULT_SIZE))
            return m_out.IsFailed() || fuzz::failed("an echo of %zu bytes did not fail", m_echo.size());
        if (m_out.IsFailed())
            return fuzz::failed("writing back %zu bytes failed", m_echo.size());
        NetData* data = m_out.getNetData();
        const std::string written(data->getData() + NetData::HEADER_SIZE,
                                  static_cast<std::size_t>(data->getDataLength() - NetData::HEADER_SIZE));
        return written == m_echo || fuzz::failed("the echo differs from the bytes read");
    }

private:
    bool fits(std::size_t count) const { return !m_bFailed && m_pos + count <= m_size; }

    template <class T> T bigEndian(std::size_t at) const {
        unsigned char bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = m_body[at + sizeof(T) - 1 - i];
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    bool remainingAgrees() {
        if (m_bFailed != m_in.IsFailed())
            return fuzz::failed("the stream says failed=%d, the model %d", m_in.IsFailed(), m_bFailed);
        if (!m_bFailed && m_in.getNetData()->getReadRemaining() != static_cast<int>(m_size - m_pos))
            return fuzz::failed("%d bytes left, the model has %zu", m_in.getNetData()->getReadRemaining(),
                                m_size - m_pos);
        return true;
    }

    void echoBytes(std::size_t from, std::size_t count) {
        m_echo.append(reinterpret_cast<const char*>(m_body + from), count);
    }

    template <class T> bool fixed() {
        T value{};
        m_in >> value;
        if (!fits(sizeof(T))) {
            m_bFailed = true;
            return remainingAgrees();
        }
        if constexpr (std::is_same_v<T, bool>) {
            if (value != (m_body[m_pos] == 1))
                return fuzz::failed("bool from byte %d read as %d", m_body[m_pos], value);
            m_echo.push_back(value ? 1 : 0);
        } else {
            const T expected = bigEndian<T>(m_pos);
            if (std::memcmp(&value, &expected, sizeof value) != 0)
                return fuzz::failed("a %zu-byte field at %zu read wrong", sizeof(T), m_pos);
            echoBytes(m_pos, sizeof(T));
        }
        m_pos += sizeof(T);
        m_written.push_back([value](CNetIO& out) { out << value; });
        return remainingAgrees();
    }

    bool floatField() {
        float value = 1.5f;
        m_in >> value;
        if (value != 1.5f)
            return fuzz::failed("a float read changed the variable");
        m_written.push_back([](CNetIO& out) { out << 2.5f; });
        return remainingAgrees();
    }

    // `value` is what the stream read; checks it against the model and moves on.
    bool text(const std::string& value) {
        if (!fits(2)) {
            m_bFailed = true;
            return true;
        }
        const int16_t count = bigEndian<int16_t>(m_pos);
        if (count < 0 || !fits(2 + static_cast<std::size_t>(count))) {
            m_bFailed = true;
            return true;
        }
        const std::string expected(reinterpret_cast<const char*>(m_body + m_pos + 2),
                                   static_cast<std::size_t>(count));
        if (value != expected)
            return fuzz::failed("a text of %d bytes at %zu read wrong", count, m_pos);
        // A zero byte ends a text on the way out, so from here on the echo differs.
        if (expected.find('\0') != std::string::npos)
            m_bEcho = false;
        echoBytes(m_pos, 2 + static_cast<std::size_t>(count));
        m_pos += 2 + static_cast<std::size_t>(count);
        m_written.push_back([value](CNetIO& out) { out << value; });
        return true;
    }

    bool interUTF() {
        InterUTF value;
        m_in >> value;
        // The model walks the same fields: the id, the count, then the texts.
        const std::size_t start = m_pos;
        const std::size_t echoStart = m_echo.size();
        const std::size_t writtenStart = m_written.size();
        if (!fits(5)) {
            m_bFailed = true;
            return remainingAgrees();
        }
        if (value.textID != bigEndian<int32_t>(m_pos) || value.argCount != m_body[m_pos + 4])
            return fuzz::failed("the id or count of a server text read wrong");
        if (value.args.size() != value.argCount)
            return fuzz::failed("%zu texts for a count of %d", value.args.size(), value.argCount);
        m_pos += 5;
        for (const std::string& arg : value.args) {
            if (!text(arg))
                return false;
            if (m_bFailed)
                return remainingAgrees();
        }
        // The whole record goes back as one field.
        m_echo.resize(echoStart);
        m_written.resize(writtenStart);
        echoBytes(start, m_pos - start);
        m_written.push_back([value](CNetIO& out) { out << value; });
        return remainingAgrees();
    }

    const uint8_t* m_body;
    std::size_t m_size;
    SocketInputStream m_in;
    SocketOutputStream m_out;
    std::size_t m_pos = 0;
    bool m_bFailed = false;
    bool m_bEcho = true;
    std::string m_echo;
    std::vector<std::function<void(CNetIO&)>> m_written;
};

} // namespace

FUZZ_TARGET(streams) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    if (size == 0)
        return true;
    const std::size_t kinds = std::min<std::size_t>(data[0] % 33, size - 1);
    StreamModel model(data + 1 + kinds, size - 1 - kinds);
    bool ok = true;
    for (std::size_t i = 0; ok && i < kinds; ++i)
        ok = model.read(static_cast<Kind>(data[1 + i] % KIND_COUNT));
    ok = ok && model.echoAgrees();
    environment.reset();
    return ok;
}
