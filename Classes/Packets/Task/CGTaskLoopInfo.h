#pragma once
// Asks for the information of a weekly-ring task.
#include "Packets/Task/TaskIdRequest.h"

namespace Packets {

class CGTaskLoopInfo;
class CGTaskLoopInfoHandler : public ClientPacketHandler<CGTaskLoopInfo> {};

class CGTaskLoopInfo : public TaskIdRequest<CGTaskLoopInfo, 20025, CGTaskLoopInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskLoopInfo";
};

class CGTaskLoopInfoFactory : public PacketFactoryT<CGTaskLoopInfo, 4> {};

} // namespace Packets
