#pragma once
// The answer to giving up a weekly ring, with its completion count.
#include "Packets/Handler/Task/TaskHandlers.h"
#include "Packets/Task/TaskAnswer.h"

namespace Packets {

class GCTaskLoopCancel : public TaskLoopResultAnswer<GCTaskLoopCancel, 20004, GCTaskLoopCancelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskLoopCancel";
};

class GCTaskLoopCancelFactory : public PacketFactoryT<GCTaskLoopCancel, 268> {};

} // namespace Packets
