#pragma once
// The answer to a task accept.
#include "Packets/Handler/Task/TaskHandlers.h"
#include "Packets/Task/TaskAnswer.h"

namespace Packets {

class GCTaskAccept : public TaskResultAnswer<GCTaskAccept, 10262, GCTaskAcceptHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskAccept";
};

class GCTaskAcceptFactory : public PacketFactoryT<GCTaskAccept, 266> {};

} // namespace Packets
