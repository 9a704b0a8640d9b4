/*
 * Ties id 10218 to its handler and adds no fields of its own, since TeamResultAnswer already lays
 * out the result byte and what follows it.
 */
#pragma once
// The answer to removing a member.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCkickedPlayer
    : public TeamResultAnswer<GCkickedPlayer, 10218, GCkickedPlayerHandler, Direction::Both> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCkickedPlayer";
};

// 6 matches the failure body: result 1, text id 4, unused byte 1.
class GCkickedPlayerFactory : public PacketFactoryT<GCkickedPlayer, 6> {};

} // namespace Packets
