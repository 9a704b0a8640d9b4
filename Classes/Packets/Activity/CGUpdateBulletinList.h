#pragma once
// Asks for the update bulletin; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGUpdateBulletinList;
class CGUpdateBulletinListHandler : public ClientPacketHandler<CGUpdateBulletinList> {};

class CGUpdateBulletinList : public ClientPacket<CGUpdateBulletinList, 57091, CGUpdateBulletinListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGUpdateBulletinList";
    template <class V> void Fields(V&) {}
};

class CGUpdateBulletinListFactory : public PacketFactoryT<CGUpdateBulletinList, 0> {};

} // namespace Packets
