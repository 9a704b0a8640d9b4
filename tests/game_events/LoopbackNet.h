#pragma once
// The network manager's far ends for these tests: a loopback game server that
// receives what the streams send, and a loopback web service that counts the
// client-log events. Both are started on first use.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameCoreFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"
#include "support/GameNetFixture.h"
#include "support/GameServerPeer.h"
#include "support/HttpPeer.h"

// A connection to a loopback game server, with the login the network manager
// sends on connecting already received.
class LoopbackGameServer {
public:
    LoopbackGameServer() {
        NetManager::getInstance()->setTeamServerDuelIP(m_peer.address());
        NetManager::getInstance()->startConnServerThread();
        EXPECT_TRUE(pollUntil([&] { return !m_peer.frames().empty(); }))
            << "no connection to the game server";
        m_nLogin = m_peer.frames().size();
    }
    ~LoopbackGameServer() { testsupport::resetGameNetwork(); }

    // Sends the stream: the whole frame as the server got it, or "<not sent>"
    // when the stream handed nothing over.
    std::string send(SocketOutputStream& out) {
        SocketClient* client = SocketClient::getInstance();
        const std::size_t queued = client->getSendQueueSize();
        const std::size_t received = m_peer.frames().size();
        out << CNetIO::NETIO_MSG_SEND;
        if (client->getSendQueueSize() == queued)
            return "<not sent>";
        if (!pollUntil([&] { return m_peer.frames().size() > received; }))
            return "<lost on the way>";
        return testsupport::GameServerPeer::frame(m_peer.frames().back());
    }

    // Every frame the server got after the login, with its length header,
    // once the client has sent all it queued.
    std::vector<std::string> frames() {
        pollUntil([] { return SocketClient::getInstance()->getSendQueueSize() == 0; });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<std::string> out;
        const std::vector<std::string> all = m_peer.frames();
        for (std::size_t i = m_nLogin; i < all.size(); ++i)
            out.push_back(testsupport::GameServerPeer::frame(all[i]));
        return out;
    }

private:
    static bool pollUntil(const std::function<bool()>& done) { return testsupport::pollSocketUntil(done); }

    testsupport::GameServerPeer m_peer;
    std::size_t m_nLogin = 0;
};

class LoopbackTest : public GameCoreTest {
protected:
    void TearDown() override {
        m_gameServer.reset();
        m_webService.reset();
        GameCoreTest::TearDown();
    }

    LoopbackGameServer& gameServer() {
        if (!m_gameServer)
            m_gameServer = std::make_unique<LoopbackGameServer>();
        return *m_gameServer;
    }

    // Points the network manager's web services at a loopback peer.
    void useWebService() {
        if (!m_webService)
            m_webService = std::make_unique<testsupport::HttpPeer>();
        NetManager::getInstance()->setWebServiceHost("127.0.0.1:" + std::to_string(m_webService->port()));
    }

    // The types of the client-log events counted so far, oldest first.
    std::vector<std::string> clientLogTypes() {
        std::vector<std::string> types;
        if (!m_webService)
            return types;
        EXPECT_TRUE(testsupport::waitForHttpAnswers());
        for (const auto& request : m_webService->requests())
            if (request.path == "/portalgate/saveClientLog.do")
                types.push_back(request.params.count("type") ? request.params.at("type") : "<none>");
        return types;
    }

private:
    std::unique_ptr<LoopbackGameServer> m_gameServer;
    std::unique_ptr<testsupport::HttpPeer> m_webService;
};
