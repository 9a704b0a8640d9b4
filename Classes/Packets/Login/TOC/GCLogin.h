#pragma once
// The answer to the account login. Every result but 0 carries the success
// layout; 0 carries the error text, whose id is the error code.
#include <cstdint>
#include <string>

#include "Packets/Handler/Login/GCLoginHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCLogin : public ServerPacket<GCLogin, 10012, GCLoginHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOC/GCLogin";

    // The result is read first, so the layout after it follows the value read.
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 0)
            v(m_nUserID, m_nUnused1, m_strUnused2, m_strToken, m_nUnused3, m_strUnused4, m_dUnused5,
              m_strLoginName);
        else
            v(m_error);
    }

    // 1 success, 0 failure.
    uint8_t m_nResult = 0;
    int32_t m_nUserID = 0;
    uint8_t m_nUnused1 = 0;
    std::string m_strUnused2;
    std::string m_strToken;
    int32_t m_nUnused3 = 0;
    std::string m_strUnused4;
    double m_dUnused5 = 0;
    // Handed to the host.
    std::string m_strLoginName;
    // Id -1 and no arguments until a failure is read.
    InterUTF m_error;
};

// The larger layout: four texts of at most 255 bytes and the fixed fields;
// an error text has at most 255 arguments of that size.
class GCLoginFactory : public PacketFactoryT<GCLogin, 1 + 5 + 255 * (2 + 255)> {};

} // namespace Packets
