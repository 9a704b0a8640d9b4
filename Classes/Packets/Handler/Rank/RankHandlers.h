#pragma once
// The handlers of the ranking replies: each raises its board's callback
// event (380 for the details) with the reply's record in pointer 1.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER(GCRankShenTong);
PACKET_HANDLER(GCRankPersonLevel);
PACKET_HANDLER(GCRankMoney);
PACKET_HANDLER(GCRankJingJie);
PACKET_HANDLER(GCRankLianZhan);
PACKET_HANDLER(GCRankHorse);
PACKET_HANDLER(GCRankWuGong);
PACKET_HANDLER(GCRankFaBao);
PACKET_HANDLER(GCRankBangHui);
PACKET_HANDLER_NAMED(GCRankWing, GCRankWingHandler_80034);
PACKET_HANDLER(GCRankInfo);

} // namespace Packets
