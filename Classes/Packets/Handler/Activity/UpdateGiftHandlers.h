#pragma once
// The handlers of the update gift's server messages: the mark's reset, the
// gift's cells and the claim result.
#include <string>

#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCActivityUpdate_57070);
PACKET_HANDLER(GCActivityUpdate_57072);
PACKET_HANDLER(GCActivityUpdate_57076);

// The level rank a band names: the number after its first "-", or the
// whole text's number when there is none (leading blanks and a sign taken,
// 0 when no digit comes first).
int levelRankOfBand(const std::string& band);
} // namespace Packets
