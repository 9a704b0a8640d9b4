/*
 * Sends one task id as packet 10261; the field and its transfer come from TaskIdRequest.
 */
#pragma once
// Asks to accept a task.
#include "Packets/Task/TaskIdRequest.h"

namespace Packets {

// The handler's base needs this name before the packet can be defined with that handler.
class CGTaskAccept;
class CGTaskAcceptHandler : public ClientPacketHandler<CGTaskAccept> {};

class CGTaskAccept : public TaskIdRequest<CGTaskAccept, 10261, CGTaskAcceptHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskAccept";
};

class CGTaskAcceptFactory : public PacketFactoryT<CGTaskAccept, 4> {};

} // namespace Packets
