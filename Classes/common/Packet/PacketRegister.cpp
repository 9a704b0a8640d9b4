#include "common/Packet/PacketCatalogue.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/utils/MyAssert.h"

// One factory per catalogue row whose message class is built. A failure part
// way leaves the factories registered so far in place; the ids after it have
// no factory and take the dispatcher's road for unknown ids.
bool PacketFactoryManager::Init() {
    try {
        for (const Packets::PacketRow& row : Packets::packetCatalogue())
            if (row.makeFactory)
                Register(row.makeFactory());
        return true;
    } catch (...) {
        MyAssert("Classes/common/Packet/PacketRegister", __LINE__, "Init", "FALSE", "");
        return false;
    }
}
