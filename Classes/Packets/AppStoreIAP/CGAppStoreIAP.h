#pragma once
// An app-store receipt for the server. Nothing sends it and no factory makes
// it; only the receipt text is written, the product text stays with the client.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGAppStoreIAP;
class CGAppStoreIAPHandler : public ClientPacketHandler<CGAppStoreIAP> {};

class CGAppStoreIAP : public ClientPacket<CGAppStoreIAP, 90247, CGAppStoreIAPHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AppStoreIAP/CGAppStoreIAP";
    std::string m_strProduct;
    std::string m_strReceipt;
    template <class V> void Fields(V& v) { v(m_strReceipt); }
    // The message was never given a size of its own.
    int GetPacketSize() override { return 0; }
};

} // namespace Packets
