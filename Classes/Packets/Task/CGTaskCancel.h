#pragma once
// Asks to give up an accepted task.
#include "Packets/Task/TaskIdRequest.h"

namespace Packets {

class CGTaskCancel;
class CGTaskCancelHandler : public ClientPacketHandler<CGTaskCancel> {};

class CGTaskCancel : public TaskIdRequest<CGTaskCancel, 10265, CGTaskCancelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskCancel";
};

class CGTaskCancelFactory : public PacketFactoryT<CGTaskCancel, 4> {};

} // namespace Packets
