/*
 * Gives server packet 53954 its wire order through one field visitor.
 */
#pragma once
// A browsed stage's data: its wing id and six values.
#include <array>
#include <cstdint>

#include "Packets/Handler/wing/WingHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCWingUINetPage : public ServerPacket<GCWingUINetPage, 53954, GCWingUINetPageHandler_53954> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/wing/GCWingUINetPage";
    int32_t m_nWingID = 0;
    std::array<int32_t, 6> m_nValues{};
    template <class V> void Fields(V& v) {
        // The values follow even for id 0, as this answer has no short form.
        v(m_nWingID);
        for (int32_t& value : m_nValues)
            v(value);
    }
};

// 4 bytes of id and 6 * 4 of values.
class GCWingUINetPageFactory : public PacketFactoryT<GCWingUINetPage, 28> {};

} // namespace Packets
