/*
 * Names one treasure by its id in a 4-byte body, the same layout CGCimeliaInfoReq and
 * CGCimeliaUpgradeInfoReq use, so the packet number tells them apart.
 */
#pragma once
// Asks for the artifact window's data of a treasure.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaArtifactInfoReq;
class CGCimeliaArtifactInfoReqHandler : public ClientPacketHandler<CGCimeliaArtifactInfoReq> {};

class CGCimeliaArtifactInfoReq
    : public ClientPacket<CGCimeliaArtifactInfoReq, 60709, CGCimeliaArtifactInfoReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaArtifactInfoReq";
    int32_t m_nCimeliaID = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID); }
};

// The factory's name leaves out the packet's Req ending.
class CGCimeliaArtifactInfoFactory : public PacketFactoryT<CGCimeliaArtifactInfoReq, 4> {};

} // namespace Packets
