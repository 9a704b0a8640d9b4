#pragma once
// The dynamic information of one equipment piece, the answer to CGEquipLook.
#include "Packets/Handler/Item/GCEquipLookUpHandler_50102.h"
#include "common/Packet/PacketFields.h"
#include "data/equip/EquipDynamicInfo.h"

namespace Packets {

class GCEquipLookUp : public ServerPacket<GCEquipLookUp, 50102, GCEquipLookUpHandler_50102> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCEquipLookUp";
    EquipDynamicInfo m_info;
    template <class V> void Fields(V& v) { v(m_info); }
};

class GCEquipLookUpFactory : public PacketFactoryT<GCEquipLookUp, EquipDynamicInfo::kMaxSize> {};

} // namespace Packets
