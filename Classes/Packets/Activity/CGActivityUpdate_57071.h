/*
 * Sends one string as its whole body. Fields can use m_strMark above the line that declares it,
 * because member function bodies are compiled as if the class were complete; an unset mark goes
 * out empty.
 */
#pragma once
// Reports the stored completion mark of the activity resource update.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGActivityUpdate_57071;
class CGActivityUpdate_57071Handler : public ClientPacketHandler<CGActivityUpdate_57071> {};

class CGActivityUpdate_57071
    : public ClientPacket<CGActivityUpdate_57071, 57071, CGActivityUpdate_57071Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityUpdate_57071";
    template <class V> void Fields(V& v) { v(m_strMark); }

    std::string m_strMark;
};

class CGActivityUpdate_57071Factory : public PacketFactoryT<CGActivityUpdate_57071, 2 + 255> {};

} // namespace Packets
