/*
 * Sends a request with no body, so the packet id is the whole message.
 */
#pragma once
// Tidies the warehouse.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGStorageTidy;
class CGStorageTidyHandler : public ClientPacketHandler<CGStorageTidy> {};

class CGStorageTidy : public ClientPacket<CGStorageTidy, 11187, CGStorageTidyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGStorageTidy";
    // The empty call visits no field, which agrees with the factory's size of 0.
    template <class V> void Fields(V& v) { v(); }
};

class CGStorageTidyFactory : public PacketFactoryT<CGStorageTidy, 0> {};

} // namespace Packets
