#pragma once
// One of the player's switches that the server keeps: its type and whether
// it is on (1) or off (0).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSetting;
class CGSettingHandler : public ClientPacketHandler<CGSetting> {};

class CGSetting : public ClientPacket<CGSetting, 27001, CGSettingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Setting/CGSetting";
    uint8_t m_nType = 0;
    uint8_t m_nFlag = 0;
    template <class V> void Fields(V& v) { v(m_nType, m_nFlag); }
};

class CGSettingFactory : public PacketFactoryT<CGSetting, 2> {};

} // namespace Packets
