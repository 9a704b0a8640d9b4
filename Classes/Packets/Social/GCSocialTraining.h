#pragma once
// A player's meditation changed: state 1 sits alone, 2 sits with the
// partner the message names, any other state stands up.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialTraining : public ServerPacket<GCSocialTraining, 50520, GCSocialTrainingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialTraining";
    static constexpr uint8_t kSitAlone = 1;
    static constexpr uint8_t kSitTogether = 2;

    int32_t m_nPlayerID = 0;
    uint8_t m_nState = 0;
    // State 2 only; the point is not used.
    int32_t m_nPartnerID = 0;
    int16_t m_nX = 0;
    int16_t m_nY = 0;

    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nState);
        if (m_nState == kSitTogether)
            v(m_nPartnerID, m_nX, m_nY);
    }
};

class GCSocialTrainingFactory : public PacketFactoryT<GCSocialTraining, 13> {};

} // namespace Packets
