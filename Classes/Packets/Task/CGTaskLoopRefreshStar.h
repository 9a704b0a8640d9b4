/*
 * Defines request 20007 on top of TaskIdRequest, so the body is a single task id and no star value
 * is sent.
 */
#pragma once
// Asks for new stars on a weekly-ring task.
#include "Packets/Task/TaskIdRequest.h"

namespace Packets {

class CGTaskLoopRefreshStar;
class CGTaskLoopRefreshStarHandler : public ClientPacketHandler<CGTaskLoopRefreshStar> {};

// m_nTaskID is inherited and starts at -1, so it has to be set before sending.
class CGTaskLoopRefreshStar
    : public TaskIdRequest<CGTaskLoopRefreshStar, 20007, CGTaskLoopRefreshStarHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskLoopRefreshStar";
};

class CGTaskLoopRefreshStarFactory : public PacketFactoryT<CGTaskLoopRefreshStar, 4> {};

} // namespace Packets
