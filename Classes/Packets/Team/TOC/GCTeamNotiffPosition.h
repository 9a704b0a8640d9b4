#pragma once
// The members on the own map and where they stand, for the map window.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCTeamNotiffPosition : public ServerPacket<GCTeamNotiffPosition, 10244, GCTeamNotiffPositionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamNotiffPosition";
    // The map window has a marker for each of the three other members; a
    // notice of more is refused rather than cut.
    static constexpr int kMaxPositions = 3;
    struct Item {
        int32_t m_nRoleID = 0;
        int16_t m_nX = 0;
        int16_t m_nY = 0;
        template <class V> void Fields(V& v) { v(m_nRoleID, m_nX, m_nY); }
    };
    struct Positions {
        std::vector<Item> m_list;
        bool Reads(SocketInputStream& in) {
            uint8_t count = 0;
            in >> count;
            if (in.IsFailed() || count > kMaxPositions)
                return false;
            m_list.assign(count, Item{});
            for (Item& item : m_list)
                if (!readFields(in, item))
                    return false;
            return true;
        }
        bool Writes(SocketOutputStream& out) { return counted::write<uint8_t>(out, m_list, SOURCE_PATH); }
        std::size_t GetSize() { return 1 + 8 * m_list.size(); }
    };
    Positions m_positions;
    template <class V> void Fields(V& v) { v(m_positions); }
};

class GCTeamNotiffPositionFactory : public PacketFactoryT<GCTeamNotiffPosition, 25> {};

} // namespace Packets
