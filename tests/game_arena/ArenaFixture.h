#pragma once
// The arena's wire bodies, a packet-event counter and the game state the
// arena's messages reach.
#include <memory>
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "game_items/ItemFixture.h"

namespace arena_test {

using namespace items_test;

// One opponent: no equipment unless given, riding when the mount is not 0.
inline std::string player(int id, const std::string& name, int rank, int mount = 0,
                          const std::vector<int>& equips = {}) {
    std::string body = int32(id) + text(name) + int32(2) + int32(0) + int32(1000 + id) + int32(rank) +
                       int8(0) + int32(static_cast<int>(equips.size()));
    for (int item : equips)
        body += int32(item) + int16(0) + int32(0) + int8(3) + int8(0) + int32(0);
    body += int8(mount != 0 ? 1 : 0);
    if (mount != 0)
        body += int32(mount) + int8(0);
    return body;
}

// An arena state with the given opponents (and count) and chests.
inline std::string arenaState(int page, const std::vector<std::string>& players, int count,
                              const std::vector<std::pair<int, int>>& chests = {}, int reward1 = 0,
                              int reward2 = 0) {
    std::string body = int32(page) + int32(1234) + int32(500) + int32(7) + int32(5) + int32(0) + int8(0) +
                       int32(20) + int32(9) + int32(count);
    for (const std::string& one : players)
        body += one;
    body += int16(3) + int32(reward1) + int32(reward2) + int8(static_cast<int>(chests.size()));
    for (const auto& chest : chests)
        body += int32(chest.first) + int32(chest.second);
    return body;
}
inline std::string arenaState(int page, const std::vector<std::string>& players) {
    return arenaState(page, players, static_cast<int>(players.size()));
}

// Opponents 1 to n named "p1" and up, ranked 10 and up.
inline std::vector<std::string> players(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(player(i, "p" + std::to_string(i), 9 + i));
    return out;
}

// Counts the packet events of one id; keeps its listener.
class PacketHeard : public engine::Ref {
public:
    explicit PacketHeard(int id) {
        Events::EventInterface::PushCallbackEvent_Packet(
            id, this, static_cast<Events::EVENT_EXE>(&PacketHeard::onPacket));
    }
    ~PacketHeard() override { Events::EventInterface::DelCallbackEventByObject_Packet(this); }
    int onPacket(Events::EventInfo&) {
        ++runs;
        return 1;
    }
    int runs = 0;
};

struct Read {
    bool read = false;
    int size = -1;
};
// Reads a body into a new message of that id as the receive path does.
inline Read readBody(int id, const std::string& body) {
    Read result;
    std::unique_ptr<Packets::Packet> message(g_pPacketFactoryManager->CreatePacket(id));
    if (!message)
        return result;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    result.read = message->Reads(in) && !in.IsFailed();
    result.size = message->GetPacketSize();
    return result;
}

class ArenaTest : public ItemTest {
protected:
    // Whether the message reached its listeners.
    static bool runs(int id, const std::string& body) {
        PacketHeard heard(id);
        receive(id, body);
        return heard.runs == 1;
    }
};

} // namespace arena_test
