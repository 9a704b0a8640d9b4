#pragma once
// The answer to the captain's decision on an application.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCIntentJoinTeam2
    : public TeamResultAnswer<GCIntentJoinTeam2, 10192, GCIntentJoinTeam2Handler, Direction::Both> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCIntentJoinTeam2";
};

// No factory: the client never reads it from the wire.

} // namespace Packets
