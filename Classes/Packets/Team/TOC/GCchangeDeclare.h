/*
 * Reads or writes a result byte first and lets it choose the rest of the body, so one packet
 * serves both outcomes.
 */
#pragma once
// The answer to a new declaration: result 1 carries it, result 0 the
// server's reason.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCchangeDeclare : public TwoWayPacket<GCchangeDeclare, 10196, GCchangeDeclareHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCchangeDeclare";
    uint8_t m_nResult = 0;
    std::string m_strDeclare;
    int32_t m_nTextID = 0;
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        // The result has to be visited before this test, since reading fills it there. Result 0
        // gives a body of 1 + 4 + 1 = 6 bytes; a result such as 2 ends the body after its single
        // byte.
        if (m_nResult == 1)
            v(m_strDeclare);
        else if (m_nResult == 0)
            v(m_nTextID, m_nUnused);
    }
};

class GCchangeDeclareFactory : public PacketFactoryT<GCchangeDeclare, 264> {};

} // namespace Packets
