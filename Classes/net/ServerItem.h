#pragma once
// One game server of the server list, as the server-list answer gives it.
#include <string>

#include "engine/base/Ref.h"

class ServerItem : public engine::Ref {
public:
    // Auto-released; null when it cannot be made.
    static ServerItem* create();
    virtual bool init() { return true; }

    int roleCount = 0;
    int serverId = -1;
    // A host name or dotted address, optionally followed by ":" and a port.
    std::string serverIp;
    std::string serverName;
    int serverStatus = 0;
    int serverType = 0;
    int areaId = -1;
    int headImg = 0;
    std::string name;
};
