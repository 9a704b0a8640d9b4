#pragma once
// The shape of the login answers that are one byte on success and otherwise
// carry the error text id and a byte the client does not use.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

template <class Self, PacketID Id, class Handler>
class ResultAnswer : public ServerPacket<Self, Id, Handler> {
public:
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 1)
            v(m_nErrorID, m_nUnused);
    }

    // 1 success.
    uint8_t m_nResult = 0;
    int32_t m_nErrorID = 0;
    uint8_t m_nUnused = 0;
};

} // namespace Packets
