#pragma once
// The network manager against a loopback game server: the server entry that
// points at the peer, polling the socket client, and the reset of the three
// network singletons. Header only: the game suites link the game code,
// test_support does not.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>

#include "engine/base/Array.h"
#include "net/NetManager.h"
#include "net/ServerItem.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"
#include "support/GameServerPeer.h"

namespace testsupport {

inline void resetGameNetwork() {
    NetManager::purgeSharedNetManager();
    SocketClient::purgeSharedSocketClient();
    CCNetDataCenter::purgeSharedNetDataCenter();
}

// Adds the peer to the server list as server 7 and selects it; connecting is
// the caller's step.
inline void selectGameServer(GameServerPeer& peer) {
    ServerItem* item = ServerItem::create();
    item->serverId = 7;
    item->serverIp = peer.address();
    NetManager::getInstance()->getServerList()->addObject(item);
    NetManager::getInstance()->setSelectServerID(7);
}

// Polls the socket client until `done` holds; false once the time is up.
inline bool pollSocketUntil(const std::function<bool()>& done, int timeoutMs = 2000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        SocketClient::getInstance()->dispatchRecvCallback(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Bytes written as numbers, for readable expectations.
inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

} // namespace testsupport
