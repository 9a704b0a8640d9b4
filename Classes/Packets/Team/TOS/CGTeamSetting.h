#pragma once
// Turns one of the two automatic switches (1 or 2) on (1) or off (0).
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTeamSetting;
class CGTeamSettingHandler : public ClientPacketHandler<CGTeamSetting> {};

class CGTeamSetting : public TwoWayPacket<CGTeamSetting, 10193, CGTeamSettingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGTeamSetting";
    uint8_t m_nSetting = 0;
    uint8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nSetting, m_nValue); }
};

class CGTeamSettingFactory : public PacketFactoryT<CGTeamSetting, 255> {};

} // namespace Packets
