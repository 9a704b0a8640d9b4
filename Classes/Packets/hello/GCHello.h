/*
 * Carries one int32 and a text from the server to GCHelloHandler, in that order.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Packets/Handler/hello/GCHelloHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {
class GCHello : public ServerPacket<GCHello, 65000, GCHelloHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/hello/GCHello";
    int32_t m_nValue = 0;
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_nValue, m_strText); }
};
// The sum is 262: 4 for the value, 258 left for the text.
class GCHelloFactory : public PacketFactoryT<GCHello, 4 + 2 + 256> {};
} // namespace Packets
