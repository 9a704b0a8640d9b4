#pragma once
// The answer to a breakthrough, for any player in view: the new value, whether
// it worked and, instead of a result, a text key to show.
#include <cstdint>
#include <string>

#include "Packets/Handler/realm/RealmHandlers.h"
#include "Packets/realm/GCRealmUpdate.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRealmUpdateVariation
    : public ServerPacket<GCRealmUpdateVariation, 54210, GCRealmUpdateVariationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/GCRealmUpdateVariation";
    int32_t m_nPlayerID = 0;
    int32_t m_nRealm = 0;
    uint8_t m_nOk = 0;
    int32_t m_nValue = 0;
    uint8_t m_nHasText = 0;
    std::string m_strKey;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nRealm, m_nOk, m_nValue, m_nHasText);
        if (m_nHasText)
            v(m_strKey);
    }
};

class GCRealmUpdateVariationFactory : public PacketFactoryT<GCRealmUpdateVariation, 16 + kRealmKeyMax> {};

} // namespace Packets
