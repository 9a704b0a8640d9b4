#pragma once
// Asks for the team panel; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGteamPanelInfo;
class CGteamPanelInfoHandler : public ClientPacketHandler<CGteamPanelInfo> {};

class CGteamPanelInfo : public TwoWayPacket<CGteamPanelInfo, 10211, CGteamPanelInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/CGteamPanelInfo";
    template <class V> void Fields(V&) {}
};

class CGteamPanelInfoFactory : public PacketFactoryT<CGteamPanelInfo, 0> {};

} // namespace Packets
