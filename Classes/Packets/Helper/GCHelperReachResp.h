/*
 * Wraps a single reach row as a packet, with its factory.
 */
#pragma once
// One badge counter of the HUD.
#include "Packets/Handler/Helper/HelperHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/Helper/HelperData.h"

namespace Packets {

class GCHelperReachResp : public ServerPacket<GCHelperReachResp, 90236, GCHelperReachRespHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/GCHelperReachResp";
    helper::ReachValues m_reach;
    // The row goes in as one field, so its layout is set by ReachValues and not here.
    template <class V> void Fields(V& v) { v(m_reach); }
};

// Reach_DB must describe the same layout as ReachValues for this limit to hold.
class GCHelperReachRespFactory : public PacketFactoryT<GCHelperReachResp, Reach_DB::GetMaxSize()> {};

} // namespace Packets
