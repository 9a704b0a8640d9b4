/*
 * Keeps message factories in an array indexed by packet id, where a null slot means that the id
 * has no factory. Register fills the slots, the look-ups read them, and the destructor deletes
 * what they hold. Exceptions in Register and GetPacketMaxSize are reported and turned into a
 * failure value.
 */
#include "common/Packet/PacketFactoryManager.h"

#include "common/utils/MyAssert.h"

namespace {
constexpr const char* kSource = "Classes/common/Packet/PacketFactoryManager";
}

PacketFactoryManager* g_pPacketFactoryManager = nullptr;

PacketFactoryManager::PacketFactoryManager() : m_Size(static_cast<unsigned int>(Packets::PACKET_MAX)) {
    // The trailing parentheses set every slot to null, which the look-ups and the destructor rely
    // on.
    m_pPacketFactory = new Packets::PacketFactory*[m_Size]();
}

PacketFactoryManager::~PacketFactoryManager() {
    for (unsigned int i = 0; i < m_Size; ++i)
        delete m_pPacketFactory[i];
    delete[] m_pPacketFactory;
}

Packets::Packet* PacketFactoryManager::noFactory(PacketID id, const char* function) {
    MyAssert(kSource, __LINE__, function, "m_pPacketFactory[packetID] != NULL", "No Register PacketID %d",
             id);
    // The null result lets CreatePacket report and return in one statement.
    return nullptr;
}

void PacketFactoryManager::reportFailure(const char* function) {
    MyAssert(kSource, __LINE__, function, "FALSE", "");
}

bool PacketFactoryManager::Register(Packets::PacketFactory* factory) {
    try {
        if (!factory) {
            MyAssert(kSource, __LINE__, "Register", "pPacketFactory", "");
            return false;
        }
        const PacketID id = factory->GetPacketID();
        // Valid ids run from 0 to 99998. A factory outside that range is deleted yet the result is
        // true, so success does not prove that the id is filed, and the caller must not use the
        // pointer afterwards.
        if (id < 0 || static_cast<unsigned int>(id) >= m_Size) {
            delete factory;
            return true;
        }
        if (m_pPacketFactory[id] != nullptr) {
            MyAssert(kSource, __LINE__, "Register", "m_pPacketFactory[pPacketFactory->GetPacketID()] == NULL",
                     "Repeat Register PacketID %d", id);
            delete m_pPacketFactory[id];
        }
        m_pPacketFactory[id] = factory;
        return true;
    } catch (...) {
        MyAssert(kSource, __LINE__, "Register", "FALSE", "");
        return false;
    }
}

unsigned int PacketFactoryManager::GetPacketMaxSize(PacketID id) {
    try {
        Packets::PacketFactory* factory = factoryOf(id);
        if (!factory) {
            MyAssert(kSource, __LINE__, "GetPacketMaxSize", "m_pPacketFactory[packetID] != NULL",
                     "No Register PacketID %d", id);
            // Zero can also be a real maximum, for messages with empty bodies; CheckPacketID tells
            // the two apart.
            return 0;
        }
        return factory->GetPacketMaxSize();
    } catch (...) {
        MyAssert(kSource, __LINE__, "GetPacketMaxSize", "FALSE", "");
        return 0;
    }
}
