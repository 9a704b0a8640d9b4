#pragma once
// A ready text the server has the client show once through each display kind
// of its list.
#include <cstdint>
#include <string>

#include "Packets/Handler/ShowMsg/GCShowMsgHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCShowMsg : public ServerPacket<GCShowMsg, 22222, GCShowMsgHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ShowMsg/GCShowMsg";

    // A "4" anywhere in the kinds brings an extra text, else an "8" an extra
    // byte; both are read only to keep the body in step.
    template <class V> void Fields(V& v) {
        v(m_strKinds, m_strText);
        if (m_strKinds.find('4') != std::string::npos)
            v(m_strExtra);
        else if (m_strKinds.find('8') != std::string::npos)
            v(m_nExtra);
    }

    // Decimal display kinds separated by ",".
    std::string m_strKinds;
    std::string m_strText;
    std::string m_strExtra;
    uint8_t m_nExtra = 0;
};

class GCShowMsgFactory : public PacketFactoryT<GCShowMsg, 775> {};

} // namespace Packets
