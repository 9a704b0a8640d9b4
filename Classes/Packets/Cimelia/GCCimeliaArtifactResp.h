#pragma once
// The artifact window's data of one treasure: its count, experience, two
// value records and three skills.
#include <array>
#include <cstdint>

#include "Packets/Cimelia/CimeliaRecords.h"
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCimeliaArtifactResp : public ServerPacket<GCCimeliaArtifactResp, 60708, GCCimeliaArtifactHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/GCCimeliaArtifactResp";
    int32_t m_nCimeliaID = 0;
    // Not used by the client.
    uint8_t m_nUnused1 = 0;
    int32_t m_nUnused2 = 0;
    int16_t m_nCount = 0;
    double m_dExp = 0;
    double m_dMaxExp = 0;
    std::array<CimeliaValues<6>, 2> m_values{};
    std::array<CimeliaWindowSkill, 3> m_skills{};
    template <class V> void Fields(V& v) {
        v(m_nCimeliaID, m_nUnused1, m_nUnused2, m_nCount, m_dExp, m_dMaxExp);
        for (auto& values : m_values)
            v(values);
        for (auto& skill : m_skills)
            v(skill);
    }
};

class GCCimeliaArtifactFactory : public PacketFactoryT<GCCimeliaArtifactResp, 147> {};

} // namespace Packets
