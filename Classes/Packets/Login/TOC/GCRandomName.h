#pragma once
// A random role name for the create-role page.
#include <string>

#include "Packets/Handler/Login/GCRandomNameHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRandomName : public ServerPacket<GCRandomName, 10010, GCRandomNameHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOC/GCRandomName";

    template <class V> void Fields(V& v) { v(m_strName); }

    std::string m_strName;
};

class GCRandomNameFactory : public PacketFactoryT<GCRandomName, 2 + 255> {};

} // namespace Packets
