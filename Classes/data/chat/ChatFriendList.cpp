/*
 * Moves the friend list between the wire and memory as one count byte followed by the records.
 * Reading, writing and sizing all go through the same field visitor of the record, so they agree
 * on order.
 */
#include "data/chat/ChatFriendList.h"

#include <limits>

#include "common/Packet/NetData.h"

bool ChatFriendList::Reads(SocketInputStream& in) {
    m_vecFriends.clear();
    uint8_t count = 0;
    in >> count;
    if (in.IsFailed())
        return false;
    NetData* data = in.getNetData();
    // A count of 10 needs at least 90 bytes, so with 80 left the stream is marked failed and the
    // list stays empty.
    if (!data || static_cast<long long>(count) * kLeastDataSize > data->getReadRemaining()) {
        in.SetFailed();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        ChatFriendData entry;
        // Entries read before a failure stay in the list.
        if (!Packets::readFields(in, entry))
            return false;
        m_vecFriends.push_back(std::move(entry));
    }
    return true;
}

bool ChatFriendList::Writes(SocketOutputStream& out) {
    // One byte carries the count: 256 friends would go out as 0, so nothing is written.
    if (m_vecFriends.size() > std::numeric_limits<uint8_t>::max())
        return false;
    out << static_cast<uint8_t>(m_vecFriends.size());
    for (ChatFriendData& entry : m_vecFriends)
        if (!Packets::writeFields(out, entry))
            return false;
    return !out.IsFailed();
}

int ChatFriendList::GetSize() {
    int size = 1;
    for (ChatFriendData& entry : m_vecFriends)
        size += Packets::fieldsSize(entry);
    return size;
}
