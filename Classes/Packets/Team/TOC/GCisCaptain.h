/*
 * Ties id 10206 to its handler; the body layout comes entirely from TeamResultAnswer, where the
 * result byte decides whether a text id follows.
 */
#pragma once
// The answer to the captaincy offer.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCisCaptain : public TeamResultAnswer<GCisCaptain, 10206, GCisCaptainHandler, Direction::Both> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCisCaptain";
};

// 6 matches the longer body, sent with result 0: 1 + 4 + 1 bytes.
class GCisCaptainFactory : public PacketFactoryT<GCisCaptain, 6> {};

} // namespace Packets
