#pragma once
// A value of the auto-battle settings; the client keeps nothing of it.
#include <cstdint>

#include "Packets/Handler/AutoPlayer/GCAutoSettingHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAutoSetting : public ServerPacket<GCAutoSetting, 50582, GCAutoSettingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/GCAutoSetting";
    uint8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class GCAutoSettingFactory : public PacketFactoryT<GCAutoSetting, 1> {};

} // namespace Packets
