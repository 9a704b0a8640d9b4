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
    bool CheckPacketID(PacketID id);
    // A new message, owned by the caller; null after a report when the id has
    // no factory.
    Packets::Packet* CreatePacket(PacketID id);
    unsigned int GetPacketMaxSize(PacketID id);
    bool RemovePacket(Packets::Packet* packet);

    unsigned int GetSize() const { return m_Size; }

private:
    Packets::PacketFactory* factoryOf(PacketID id) const;

    Packets::PacketFactory** m_pPacketFactory = nullptr;
    unsigned int m_Size = 0;
};

// Created and filled at launch, deleted at teardown.
extern PacketFactoryManager* g_pPacketFactoryManager;
