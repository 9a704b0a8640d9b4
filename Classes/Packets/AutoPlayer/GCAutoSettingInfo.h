#pragma once
// The auto-battle settings the server holds; the client keeps nothing of them.
#include "Packets/AutoPlayer/AutoSettingData.h"
#include "Packets/Handler/AutoPlayer/GCAutoSettingInfoHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAutoSettingInfo : public ServerPacket<GCAutoSettingInfo, 50592, GCAutoSettingInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/GCAutoSettingInfo";
    AutoSettingData m_data;
    template <class V> void Fields(V& v) { v(m_data); }
};

class GCAutoSettingInfoFactory : public PacketFactoryT<GCAutoSettingInfo, AutoSettingData::kSize> {};

} // namespace Packets
