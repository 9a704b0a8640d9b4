#pragma once
// A refused item move: a text the client does not use, then the server's
// reason.
#include <cstdint>
#include <string>

#include "Packets/Handler/Item/GCItemMoveHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemMove : public ServerPacket<GCItemMove, 10076, GCItemMoveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCItemMove";
    std::string m_strText;
    InterUTF m_text;
    template <class V> void Fields(V& v) { v(m_strText, m_text); }
};

// A text of 256 bytes and four arguments of as many.
class GCItemMoveFactory : public PacketFactoryT<GCItemMove, 1295> {};

} // namespace Packets
