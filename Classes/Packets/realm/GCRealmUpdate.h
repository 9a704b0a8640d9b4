#pragma once
// The answer to a realm raise, for any player in view: the new value, whether
// it worked, the text key to show when it did not, and whether the realm may
// be raised further (locked 0).
#include <cstdint>
#include <string>

#include "Packets/Handler/realm/RealmHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The longest text key read; the message builder itself takes keys of 63
// bytes at most and refuses longer ones when they are shown.
constexpr int kRealmKeyMax = 1024;

// What both realm answers start with: whose realm, its new value, whether
// it worked, a value the client does not read and, when flagged, a text key.
struct RealmAnswer {
    int32_t m_nPlayerID = 0;
    int32_t m_nRealm = 0;
    uint8_t m_nOk = 0;
    int32_t m_nValue = 0;
    uint8_t m_nHasText = 0;
    std::string m_strKey;
    template <class V> void answerFields(V& v) {
        v(m_nPlayerID, m_nRealm, m_nOk, m_nValue, m_nHasText);
        if (m_nHasText)
            v(m_strKey);
    }
};

class GCRealmUpdate : public ServerPacket<GCRealmUpdate, 54206, GCRealmUpdateHandler>, public RealmAnswer {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/GCRealmUpdate";
    int8_t m_nLocked = 0;
    template <class V> void Fields(V& v) {
        answerFields(v);
        v(m_nLocked);
    }
};

class GCRealmUpdateFactory : public PacketFactoryT<GCRealmUpdate, 17 + kRealmKeyMax> {};

} // namespace Packets
