#pragma once
// A text of the configuration database with its arguments, shown once
// through each display kind of the list.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Handler/ShowMsg/GCShowMsgExHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCShowMsgEx : public ServerPacket<GCShowMsgEx, 22224, GCShowMsgExHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ShowMsg/GCShowMsgEx";

    // The argument list follows its count; a "4" anywhere in the kinds brings
    // an extra text, read only to keep the body in step.
    template <class V> void Fields(V& v) {
        v(m_strKinds, m_nTextID, m_nArgCount);
        m_args.resize(m_nArgCount);
        for (std::string& arg : m_args)
            v(arg);
        if (m_strKinds.find('4') != std::string::npos)
            v(m_strExtra);
    }

    std::string m_strKinds;
    int32_t m_nTextID = 0;
    uint8_t m_nArgCount = 0;
    std::vector<std::string> m_args;
    std::string m_strExtra;
};

class GCShowMsgExFactory : public PacketFactoryT<GCShowMsgEx, 779> {};

} // namespace Packets
