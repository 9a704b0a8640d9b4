/*
 * Sends the id of the ring task as packet 10269, with the body taken from TaskIdRequest.
 */
#pragma once
// Hands in a weekly-ring task.
#include "Packets/Task/TaskIdRequest.h"

namespace Packets {

class CGTaskLoopSubmit;
class CGTaskLoopSubmitHandler : public ClientPacketHandler<CGTaskLoopSubmit> {};

// Its answer, GCTaskLoopSubmit, has id 20002, so the two ids are not neighbours as 10261 and 10262
// are for an accept.
class CGTaskLoopSubmit : public TaskIdRequest<CGTaskLoopSubmit, 10269, CGTaskLoopSubmitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskLoopSubmit";
};

class CGTaskLoopSubmitFactory : public PacketFactoryT<CGTaskLoopSubmit, 4> {};

} // namespace Packets
