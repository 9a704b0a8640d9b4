/*
 * Gives the shared team answer body the id 10202 and its own handler, in both directions.
 */
#pragma once
// The answer to appointing a captain.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

// It answers the one who appoints; the change itself is announced by GCSetNewCaptain, id 10224.
class GCchangeCaptain
    : public TeamResultAnswer<GCchangeCaptain, 10202, GCchangeCaptainHandler, Direction::Both> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCchangeCaptain";
};

class GCchangeCaptainFactory : public PacketFactoryT<GCchangeCaptain, 6> {};

} // namespace Packets
