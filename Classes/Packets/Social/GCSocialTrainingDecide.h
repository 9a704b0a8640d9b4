#pragma once
// Another player asks the own player to sit and cultivate together.
#include <cstdint>
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialTrainingDecide
    : public ServerPacket<GCSocialTrainingDecide, 50512, GCSocialTrainingDecideHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialTrainingDecide";
    // Not used.
    uint8_t m_nUnused1 = 0;
    // The asking player.
    int32_t m_nRoleID = 0;
    std::string m_strName;
    // Not used.
    int16_t m_nUnused2 = 0;
    // Not used.
    std::string m_strUnused;
    // Not used.
    uint8_t m_nUnused3 = 0;
    template <class V> void Fields(V& v) {
        v(m_nUnused1, m_nRoleID, m_strName, m_nUnused2, m_strUnused, m_nUnused3);
    }
};

class GCSocialTrainingDecideFactory : public PacketFactoryT<GCSocialTrainingDecide, 520> {};

} // namespace Packets
