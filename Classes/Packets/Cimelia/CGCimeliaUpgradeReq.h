/*
 * Declares packet 60713, whose body is a single int32 treasure id, together with its handler type
 * and its factory.
 */
#pragma once
// One grade-up step of a treasure.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the handler's base takes the packet as a template argument before the
// packet class is defined.
class CGCimeliaUpgradeReq;
class CGCimeliaUpgradeReqHandler : public ClientPacketHandler<CGCimeliaUpgradeReq> {};

class CGCimeliaUpgradeReq : public ClientPacket<CGCimeliaUpgradeReq, 60713, CGCimeliaUpgradeReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaUpgradeReq";
    int32_t m_nCimeliaID = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID); }
};

class CGCimeliaUpgradeFactory : public PacketFactoryT<CGCimeliaUpgradeReq, 4> {};

} // namespace Packets
