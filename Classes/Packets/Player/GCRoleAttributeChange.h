#pragma once
// The own player's full set of numbers, in the order of the own attribute
// record's fields, then one value the client does not keep.
#include <cstdint>

#include "Packets/Handler/Player/GCRoleAttributeChangeHandler.h"
#include "common/Packet/PacketFields.h"
#include "data/player/PlayerBaseAttribute.h"

namespace Packets {

class GCRoleAttributeChange
    : public ServerPacket<GCRoleAttributeChange, 10108, GCRoleAttributeChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCRoleAttributeChange";

    template <class V> void Fields(V& v) {
        m_values.Fields(v);
        v(m_nUnkept);
    }

    // Only its message fields are used.
    PlayerBaseAttribute m_values;
    int32_t m_nUnkept = 0;
};

class GCRoleAttributeChangeFactory : public PacketFactoryT<GCRoleAttributeChange, 416> {};

} // namespace Packets
