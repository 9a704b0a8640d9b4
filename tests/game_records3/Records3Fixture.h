#pragma once
// The client state and the configuration database start clean in every test;
// frames sent by request senders are read back from the network manager.
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "common/Packet/NetData.h"
#include "common/Packet/PacketFields.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/base/Array.h"
#include "game_state/GameStateFixture.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/GameServerPeer.h"

class Records3Test : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        resetNetwork();
    }
    void TearDown() override {
        resetNetwork();
        GameStateTest::TearDown();
    }
    static void resetNetwork() { testsupport::resetGameNetwork(); }

    // Opens a configuration database of the schema and these rows.
    // A database opened before is closed and replaced.
    DBManager& database(const std::string& rows) {
        DBManager::purgeSharedDBManager();
        std::remove(workingDb().c_str());
        packageDb(rows);
        DBManager* db = DBManager::getInstance();
        EXPECT_NE(db, nullptr);
        return *db;
    }

    // Runs `send` on a connection to a loopback game server and answers the
    // payloads (message id and body) that arrived there with one of `ids`, in
    // order, once `count` of them came (or after two seconds).
    static std::vector<std::string> sentPayloads(const std::set<int>& ids, std::size_t count,
                                                 const std::function<void()>& send) {
        testsupport::GameServerPeer peer;
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        send();
        std::vector<std::string> found;
        testsupport::pollSocketUntil([&] {
            found.clear();
            for (const std::string& payload : peer.frames()) {
                const int id =
                    payload.size() < 4
                        ? -1
                        : (static_cast<uint8_t>(payload[0]) << 24 | static_cast<uint8_t>(payload[1]) << 16 |
                           static_cast<uint8_t>(payload[2]) << 8 | static_cast<uint8_t>(payload[3]));
                if (ids.count(id))
                    found.push_back(payload);
            }
            return found.size() >= count;
        });
        return found;
    }

    // The reports shown so far, joined.
    static std::string reports() {
        std::string all;
        for (const auto& box : engine::messageBoxes())
            all += box.text + "\n";
        return all;
    }
};

using testsupport::bytes;

// The body a record's field list writes, as a server would send it.
template <class Record> std::string bodyOf(Record& record) {
    SocketOutputStream out(true);
    Packets::writeFields(out, record);
    NetData* data = out.getNetData();
    return std::string(data->getData() + NetData::HEADER_SIZE, data->getDataLength() - NetData::HEADER_SIZE);
}
