#pragma once
// The auto-battle settings sent to the server. Registered with the family;
// nothing in the client sends one yet.
#include "Packets/AutoPlayer/AutoSettingData.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGAutoSetting;
class CGAutoSettingHandler : public ClientPacketHandler<CGAutoSetting> {};

class CGAutoSetting : public ClientPacket<CGAutoSetting, 50581, CGAutoSettingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/CGAutoSetting";
    AutoSettingData m_data;
    template <class V> void Fields(V& v) { v(m_data); }
};

class CGAutoSettingFactory : public PacketFactoryT<CGAutoSetting, AutoSettingData::kSize> {};

} // namespace Packets
