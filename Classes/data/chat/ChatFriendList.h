#pragma once
// The players the whisper window offers: the answer to a name look-up is one
// of them, the friend list a byte count and that many, in arrival order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/PacketFields.h"

class ChatFriendList {
public:
    struct ChatFriendData {
        int32_t m_nRoleID = 0;
        std::string m_strName;
        int16_t m_nLevel = 0;
        uint8_t m_nSchool = 0;

        template <class V> void Fields(V& v) { v(m_nRoleID, m_strName, m_nLevel, m_nSchool); }
    };
    // A record with an empty name.
    static constexpr int kLeastDataSize = 9;

    // A count whose least records do not fit the rest of the body is refused
    // before anything is read; the list grows only by what was read.
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize();

    const std::vector<ChatFriendData>& getFriends() const { return m_vecFriends; }
    std::vector<ChatFriendData> m_vecFriends;
};
