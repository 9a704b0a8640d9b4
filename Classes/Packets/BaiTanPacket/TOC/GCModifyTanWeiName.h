/*
 * Brings one string from the server to GCModifyTanWeiNameHandler_13016.
 */
#pragma once
// The own stall's new name.
#include <string>

#include "Packets/Handler/BaiTanHandler/BaiTanHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCModifyTanWeiName : public ServerPacket<GCModifyTanWeiName, 13016, GCModifyTanWeiNameHandler_13016> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOC/GCModifyTanWeiName";
    std::string m_strName;
    template <class V> void Fields(V& v) { v(m_strName); }
};

// The size covers a single string; GCTanWeiGoodUpdateFactory also counts 258 bytes for each of its
// strings.
class GCModifyTanWeiNameFactory : public PacketFactoryT<GCModifyTanWeiName, 258> {};

} // namespace Packets
