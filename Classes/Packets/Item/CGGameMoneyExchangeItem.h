#pragma once
// Asks for one of the four fixed money exchanges: the chosen one's flag is 1,
// the others 0. The server decides what it costs and yields, and answers
// through the attribute and item messages.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGameMoneyExchangeItem;
class CGGameMoneyExchangeItemHandler : public ClientPacketHandler<CGGameMoneyExchangeItem> {};

class CGGameMoneyExchangeItem
    : public ClientPacket<CGGameMoneyExchangeItem, 11165, CGGameMoneyExchangeItemHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGGameMoneyExchangeItem";
    int32_t m_n50W = 0;
    int32_t m_n100W = 0;
    int32_t m_n500W = 0;
    int32_t m_n1000W = 0;
    template <class V> void Fields(V& v) { v(m_n50W, m_n100W, m_n500W, m_n1000W); }
};

class CGGameMoneyExchangeItemFactory : public PacketFactoryT<CGGameMoneyExchangeItem, 16> {};

} // namespace Packets
