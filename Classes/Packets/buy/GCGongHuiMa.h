/*
 * Carries a single text from the server to GCGongHuiMaHandler.
 */
#pragma once
// A code for the platform hook.
#include <string>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGongHuiMa : public ServerPacket<GCGongHuiMa, 53100, GCGongHuiMaHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/buy/GCGongHuiMa";
    std::string m_strCode;
    template <class V> void Fields(V& v) { v(m_strCode); }
};

// The limit includes the two length bytes of the text, which leaves 254 for the code itself.
class GCGongHuiMaFactory : public PacketFactoryT<GCGongHuiMa, 256> {};

} // namespace Packets
