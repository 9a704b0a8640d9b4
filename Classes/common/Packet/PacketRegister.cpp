#include "common/Packet/PacketFactoryManager.h"

// The registry files one factory per message class here as the classes land.
bool PacketFactoryManager::Init() {
    return true;
}
