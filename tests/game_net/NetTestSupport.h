#pragma once
// What the network manager's tests share: every singleton it touches starts
// and ends clean, the save folder and the writable folder lie in a temporary
// folder, the web services are a loopback HTTP peer and the game server a
// loopback game-server peer.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "support/EngineReset.h"
#include "support/GameServerPeer.h"
#include "support/HttpPeer.h"
#include "support/TempDir.h"

namespace engine {
class Node;
}

class NetManager;
class SocketClient;

namespace nettest {

// One raise of a callback event: the payload's first four ints and pointer
// slot 2 read as a text.
struct Raise {
    int ints[4];
    std::string text;
};

// Records the raises of the callback events it listens to.
class EventLog : public engine::Ref {
public:
    explicit EventLog(std::vector<Events::CallbackEventID> ids);
    ~EventLog() override;
    const std::vector<Raise>& of(Events::CallbackEventID id) { return m_raises[id]; }
    int onEvent(Events::EventInfo& info);

private:
    std::vector<Events::CallbackEventID> m_ids;
    std::map<Events::CallbackEventID, std::vector<Raise>> m_raises;
};

class NetTest : public testsupport::EngineTest {
public:
    static NetManager& net();
    static SocketClient& socket();

protected:
    void SetUp() override;
    void TearDown() override;

    // Every singleton of the game core that the network manager reaches.
    static void resetGameCore();

    // Points both web services at the HTTP peer.
    void useHttpPeer();
    // Sends nothing more and handles every answer; fails the test on a time-out.
    static void waitForAnswers();
    // The peer's requests on `path`.
    std::vector<testsupport::HttpPeerRequest> requestsOn(const std::string& path) const;

    // A server in the list, selected, at the game-server peer's address.
    void selectPeerServer(testsupport::GameServerPeer& peer);
    // Polls the socket client (1 ms apart) until `done` holds; false after `timeoutMs`.
    bool pollUntil(const std::function<bool()>& done, int timeoutMs = 2000);
    // Connects to the peer and waits for `frames` frames there in all.
    bool connectAndReceive(testsupport::GameServerPeer& peer, std::size_t frames);

    // A running scene with this root layer, as after one frame.
    static void runScene(engine::Node* root);

    testsupport::TempDir temp;
    std::unique_ptr<testsupport::HttpPeer> http;
    std::unique_ptr<engine::LogCapture> log;
};

// Encodings of the wire types, for expected bytes.
inline std::string text(const std::string& value) {
    return testsupport::GameServerPeer::text(value);
}
inline std::string int32(int32_t value) {
    return testsupport::GameServerPeer::int32(value);
}
std::string byte(uint8_t value);

} // namespace nettest
