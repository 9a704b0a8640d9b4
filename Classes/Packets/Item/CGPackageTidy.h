#pragma once
// Tidies the bag. Only ever sent, so no factory is registered for it.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPackageTidy;
class CGPackageTidyHandler : public ClientPacketHandler<CGPackageTidy> {};

class CGPackageTidy : public ClientPacket<CGPackageTidy, 11185, CGPackageTidyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGPackageTidy";
    template <class V> void Fields(V& v) { v(); }
};

class CGPackageTidyFactory : public PacketFactoryT<CGPackageTidy, 0> {};

} // namespace Packets
