#pragma once
// The answer to a task hand-in.
#include "Packets/Handler/Task/TaskHandlers.h"
#include "Packets/Task/TaskAnswer.h"

namespace Packets {

class GCTaskSubmit : public TaskResultAnswer<GCTaskSubmit, 10264, GCTaskSubmitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskSubmit";
};

class GCTaskSubmitFactory : public PacketFactoryT<GCTaskSubmit, 266> {};

} // namespace Packets
