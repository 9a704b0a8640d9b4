#pragma once
// The enemies list, in the server's order. The message holds at most 50
// entries: a longer list is refused whole.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// At most kMax records; a larger count fails the read with its report.
template <class Item, int kMax> struct BoundedRecordList : CountedRecordList<Item, uint8_t> {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialEnemy";
    bool Reads(SocketInputStream& in) {
        if (!CountedRecordList<Item, uint8_t>::Reads(in))
            return false;
        if (this->count() <= kMax)
            return true;
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%d entries, at most %d", this->count(), kMax);
        this->m_list.clear();
        in.SetFailed();
        return false;
    }
};

class GCSocialEnemy : public ServerPacket<GCSocialEnemy, 10342, GCSocialEnemyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialEnemy";
    static constexpr int kMaxEnemies = 50;
    // The fifth field of each entry is the hatred.
    BoundedRecordList<PlayerItem, kMaxEnemies> m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

class GCSocialEnemyFactory : public PacketFactoryT<GCSocialEnemy, 40451> {};

} // namespace Packets
