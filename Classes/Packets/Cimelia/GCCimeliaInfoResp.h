/*
 * Defines server packet 60706, a treasure id followed by seven int32 values in a body of fixed
 * length, and its factory.
 */
#pragma once
// The seven combat values of one treasure.
#include <array>
#include <cstdint>

#include "Packets/Cimelia/CimeliaRecords.h"
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCimeliaInfoResp : public ServerPacket<GCCimeliaInfoResp, 60706, GCCimeliaInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/GCCimeliaInfoResp";
    int32_t m_nCimeliaID = 0;
    int32_t m_nAttack = 0;
    int32_t m_nDefence = 0;
    int32_t m_nHp = 0;
    int32_t m_nMp = 0;
    int32_t m_nSp = 0;
    int32_t m_nBaoji = 0;
    int32_t m_nDodge = 0;
    // The argument order is the order in the body, so a field can't be moved on one side alone.
    // Eight int32 values make 8 * 4 = 32 bytes, the number given to the factory.
    template <class V> void Fields(V& v) {
        v(m_nCimeliaID, m_nAttack, m_nDefence, m_nHp, m_nMp, m_nSp, m_nBaoji, m_nDodge);
    }
};

class GCCimeliaInfoFactory : public PacketFactoryT<GCCimeliaInfoResp, 32> {};

} // namespace Packets
