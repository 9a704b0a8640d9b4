#pragma once
// A typed stream over one NetData: one << and one >> per field type, in the
// game-server protocol's encodings. Multi-byte fields use fixed widths, so a
// 64-bit build frames exactly what the phone does; there is deliberately no
// operator for long.
#include <cstdint>
#include <string>

#include "common/Packet/InterUTF.h"
#include "common/Packet/NetData.h"
#include "engine/base/RefPtr.h"

class CNetIO {
public:
    // Stream commands.
    enum NETIO_MSG { NETIO_MSG_SEND = 0 };

    // A new 5,120-byte write buffer.
    explicit CNetIO(bool isHtoN);
    // A read buffer holding a copy of `length` bytes.
    CNetIO(const char* data, int length, bool isHtoN);
    // A stream over a buffer the caller keeps alive for the stream's whole
    // life; the stream takes no reference to it.
    explicit CNetIO(NetData* data) : m_pNetData(data) {}
    virtual ~CNetIO() = default;
    CNetIO(const CNetIO&) = delete;
    CNetIO& operator=(const CNetIO&) = delete;

    CNetIO& operator<<(bool value);
    CNetIO& operator<<(char value);
    CNetIO& operator<<(signed char value);
    CNetIO& operator<<(unsigned char value);
    CNetIO& operator<<(int16_t value);
    CNetIO& operator<<(uint16_t value);
    CNetIO& operator<<(int32_t value);
    CNetIO& operator<<(uint32_t value);
    CNetIO& operator<<(double value);
    CNetIO& operator<<(float value);
    CNetIO& operator<<(const std::string& value);
    CNetIO& operator<<(const char* value);
    CNetIO& operator<<(const InterUTF& value);
    // 0 frames the buffer and hands it to the network manager; a failed
    // stream is never handed over.
    CNetIO& operator<<(NETIO_MSG command);

    // The fixed-width reads are inline, as NetData's are.
    CNetIO& operator>>(bool& value) {
        if (m_pNetData)
            value = m_pNetData->getChar() == 1;
        return *this;
    }
    CNetIO& operator>>(char& value) { return readAs<char>(value); }
    CNetIO& operator>>(signed char& value) { return readAs<char>(value); }
    CNetIO& operator>>(unsigned char& value) { return readAs<char>(value); }
    CNetIO& operator>>(int16_t& value) { return readAs<int16_t>(value); }
    CNetIO& operator>>(uint16_t& value) { return readAs<int16_t>(value); }
    CNetIO& operator>>(int32_t& value) { return readAs<int32_t>(value); }
    CNetIO& operator>>(uint32_t& value) { return readAs<int32_t>(value); }
    CNetIO& operator>>(double& value) { return readAs<double>(value); }
    CNetIO& operator>>(float& value);
    CNetIO& operator>>(std::string& value) {
        if (m_pNetData)
            m_pNetData->readString(value);
        return *this;
    }
    CNetIO& operator>>(InterUTF& value);

    // Null when the buffer could not be allocated.
    NetData* getNetData() const { return m_pNetData; }
    // True once a field was refused or a read ran past the end, and for a
    // stream without buffer.
    bool IsFailed() const { return !m_pNetData || m_pNetData->isFailed(); }
    void SetFailed();

private:
    // `Wire` is the type NetData reads (char, int16_t, int32_t, double).
    template <class Wire, class T> CNetIO& readAs(T& value) {
        if (m_pNetData)
            value = static_cast<T>(m_pNetData->getFixed<Wire>());
        return *this;
    }

    NetData* m_pNetData = nullptr;
    // The same buffer when the stream made it; a borrowed one is not held.
    engine::RefPtr<NetData> m_pOwnNetData;
};
