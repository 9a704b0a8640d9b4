/*
 * Sends the text as the only field, so the body's length varies with it and an empty string is
 * still passed to the visitor.
 */
#pragma once
// The captain's new team declaration.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Lets the handler name the packet before the packet names the handler.
class CGchangeDeclare;
class CGchangeDeclareHandler : public ClientPacketHandler<CGchangeDeclare> {};

class CGchangeDeclare : public TwoWayPacket<CGchangeDeclare, 10195, CGchangeDeclareHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGchangeDeclare";
    std::string m_strDeclare;
    template <class V> void Fields(V& v) { v(m_strDeclare); }
};

class CGchangeDeclareFactory : public PacketFactoryT<CGchangeDeclare, 255> {};

} // namespace Packets
