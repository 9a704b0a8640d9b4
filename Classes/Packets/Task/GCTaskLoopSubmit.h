#pragma once
// The answer to a weekly-ring hand-in, with the ring's completion count.
#include "Packets/Handler/Task/TaskHandlers.h"
#include "Packets/Task/TaskAnswer.h"

namespace Packets {

class GCTaskLoopSubmit : public TaskLoopResultAnswer<GCTaskLoopSubmit, 20002, GCTaskLoopSubmitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskLoopSubmit";
};

class GCTaskLoopSubmitFactory : public PacketFactoryT<GCTaskLoopSubmit, 268> {};

} // namespace Packets
