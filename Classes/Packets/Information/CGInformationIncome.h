#pragma once
// The client twin of GCInformationIncome: no body, and never sent.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInformationIncome;
class CGInformationIncomeHandler : public ClientPacketHandler<CGInformationIncome> {};

class CGInformationIncome : public ClientPacket<CGInformationIncome, 99995, CGInformationIncomeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/CGInformationIncome";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
