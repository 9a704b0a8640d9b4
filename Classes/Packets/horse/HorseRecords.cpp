/*
 * Reads, writes and measures a counted list of mount rows whose layout depends on the list kind.
 * That kind is not in the bytes, so the caller must set it before any of the three calls.
 */
#include "Packets/horse/HorseRecords.h"

#include "common/Packet/CountedRecords.h"

namespace Packets {

bool CHorseList::Reads(SocketInputStream& in) {
    try {
        uint8_t count = 0;
        in >> count;
        NetData* data = in.getNetData();
        // A row is at least 18 bytes (26 in the stall list): a count the body
        // cannot hold is refused before anything is kept.
        const int smallest = m_nListKind == kHorseBoothList ? 26 : 18;
        // Three stall rows need 3 * 26 = 78 unread bytes; with 77 the read fails and the old rows
        // stay.
        if (in.IsFailed() || !data || count * smallest > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        m_list.clear();
        for (int i = 0; i < count; ++i) {
            CHorseListItem item;
            // Set before the read, because Fields tests it to decide whether the two prices
            // follow.
            item.m_nListKind = m_nListKind;
            if (!readFields(in, item))
                return false;
            m_list.push_back(std::move(item));
        }
        return true;
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

bool CHorseList::Writes(SocketOutputStream& out) {
    for (CHorseListItem& item : m_list)
        item.m_nListKind = m_nListKind;
    return counted::write<uint8_t>(out, m_list, SOURCE_PATH);
}

std::size_t CHorseList::GetSize() {
    for (CHorseListItem& item : m_list)
        item.m_nListKind = m_nListKind;
    return counted::size<uint8_t>(m_list);
}

} // namespace Packets
