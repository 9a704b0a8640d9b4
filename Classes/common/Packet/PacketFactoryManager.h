#pragma once
// The id-indexed table of message factories; it owns every factory in it.
#include "common/Packet/Packet.h"

class PacketFactoryManager {
public:
    PacketFactoryManager();
    ~PacketFactoryManager();
    PacketFactoryManager(const PacketFactoryManager&) = delete;
    PacketFactoryManager& operator=(const PacketFactoryManager&) = delete;

    // Registers every factory of the message registry.
    bool Init();
    // Takes ownership. A factory whose id is outside the table is not filed
    // (and is deleted); one for an id already filed replaces the earlier one,
    // which is deleted, after a report.
    bool Register(Packets::PacketFactory* factory);
    // The three calls of every received message are inline.
    bool CheckPacketID(PacketID id) const { return factoryOf(id) != nullptr; }
    // The id's factory, null when it has none: the receive dispatcher checks
    // and creates with one look-up (PacketFactory::Receive).
    Packets::PacketFactory* GetPacketFactory(PacketID id) const { return factoryOf(id); }
    // A new message, owned by the caller; null after a report when the id has
    // no factory or its creation threw.
    Packets::Packet* CreatePacket(PacketID id) {
        Packets::PacketFactory* factory = factoryOf(id);
        if (!factory)
            return noFactory(id, "CreatePacket");
        try {
            return factory->CreatePacket();
        } catch (...) {
            reportFailure("CreatePacket");
            return nullptr;
        }
    }
    unsigned int GetPacketMaxSize(PacketID id);
    bool RemovePacket(Packets::Packet* packet) {
        try {
            delete packet;
            return true;
        } catch (...) {
            reportFailure("RemovePacket");
            return false;
        }
    }

    unsigned int GetSize() const { return m_Size; }

private:
    Packets::PacketFactory* factoryOf(PacketID id) const {
        return id >= 0 && static_cast<unsigned int>(id) < m_Size ? m_pPacketFactory[id] : nullptr;
    }
    // The reports: "No Register PacketID %d" and the catch-all's.
    Packets::Packet* noFactory(PacketID id, const char* function);
    void reportFailure(const char* function);

    Packets::PacketFactory** m_pPacketFactory = nullptr;
    unsigned int m_Size = 0;
};

// Created and filled at launch, deleted at teardown.
extern PacketFactoryManager* g_pPacketFactoryManager;
