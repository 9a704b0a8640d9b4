#pragma once
// The answer to giving up a task.
#include "Packets/Handler/Task/TaskHandlers.h"
#include "Packets/Task/TaskAnswer.h"

namespace Packets {

class GCTaskCancel : public TaskResultAnswer<GCTaskCancel, 10266, GCTaskCancelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskCancel";
};

class GCTaskCancelFactory : public PacketFactoryT<GCTaskCancel, 266> {};

} // namespace Packets
