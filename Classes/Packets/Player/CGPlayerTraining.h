#pragma once
// Starts or ends the own player's cultivation (a double sit among them); the
// body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPlayerTraining;
class CGPlayerTrainingHandler : public ClientPacketHandler<CGPlayerTraining> {};

class CGPlayerTraining : public ClientPacket<CGPlayerTraining, 50503, CGPlayerTrainingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/CGPlayerTraining";
    template <class V> void Fields(V&) {}
};

class CGPlayerTrainingFactory : public PacketFactoryT<CGPlayerTraining, 0> {};

} // namespace Packets
