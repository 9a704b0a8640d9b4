#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "common/Packet/PacketFactoryManager.h"
#include "engine/base/ReportThrottle.h"
#include "game_net/NetTestSupport.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"

using nettest::byte;
using nettest::int32;
using testsupport::GameServerPeer;

namespace {

class HostileFloodTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The messages' factories: bad bodies are read by the real messages.
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
    }
    void TearDown() override {
        NetTest::TearDown();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
    }
    // One poll per frame of 1/60 s, as the scheduler drives it, until `done`
    // holds; false after `frames` frames.
    bool pollFrames(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            socket().dispatchRecvCallback(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return done();
    }
};

std::string frameOf(int id, const std::string& body) {
    return GameServerPeer::frame(GameServerPeer::payload(id, body));
}

} // namespace

TEST_F(HostileFloodTest, AWalkQueuedAfterTenThousandAnswersReachesThePeerWithinASecond) {
    GameServerPeer peer;
    ASSERT_TRUE(connectAndReceive(peer, 1));
    ASSERT_TRUE(pollUntil([] { return socket().isConnected(); }));
    // Ten thousand chat-server confirmations in one write: each one's handler answers with a scene request.
    const std::string confirm = frameOf(30102, byte(1));
    std::string flood;
    for (int i = 0; i < 10000; ++i)
        flood += confirm;
    ASSERT_TRUE(peer.send(flood));
    // The 70,000 bytes take two reads; by then every answer is queued.
    const std::string request = frameOf(10019, "").substr(2);
    for (int i = 0; i < 4; ++i) {
        socket().dispatchRecvCallback(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    const std::string walk = frameOf(10301, int32(7) + int32(9));
    socket().addDataSendQueue(walk.data(), static_cast<int>(walk.size()));
    EXPECT_TRUE(pollFrames(
        [&] {
            const std::vector<std::string> got = peer.frames();
            return !got.empty() && got.back() == walk.substr(2);
        },
        60))
        << "after a second of frames the peer had " << peer.frames().size();
    const std::vector<std::string> got = peer.frames();
    ASSERT_EQ(got.size(), 10002u) << "the login, the answers and the walk";
    EXPECT_EQ(std::count(got.begin(), got.end(), request), 10000);
    EXPECT_TRUE(socket().isConnected());
}

TEST_F(HostileFloodTest, APeerThatStopsReadingIsLeftWhenTheQueuePassesItsBound) {
    GameServerPeer peer(GameServerPeer::Mode::Answer, 4096);
    ASSERT_TRUE(connectAndReceive(peer, 1));
    ASSERT_TRUE(pollUntil([] { return socket().isConnected(); }));
    peer.pauseReading(true);
    socket().setSendQueueLimit(256 * 1024);
    const std::string frame = frameOf(10201, std::string(2000, 'x'));
    // The socket's buffers fill first; the queue then grows to its bound.
    for (int i = 0; i < 2000 && socket().isConnected(); ++i) {
        socket().addDataSendQueue(frame.data(), static_cast<int>(frame.size()));
        socket().dispatchRecvCallback(0);
    }
    EXPECT_FALSE(socket().isConnected());
    EXPECT_EQ(socket().getSendQueueSize(), 0u);
    EXPECT_TRUE(log->contains("the server stopped reading: the send queue passed 262144 bytes"));
}

TEST_F(HostileFloodTest, TenThousandBadFramesMakeAFewReportsAndClientLogs) {
    useHttpPeer();
    GameServerPeer peer;
    // The login reached the peer: it has taken the connection, so the flood has somewhere to go.
    ASSERT_TRUE(connectAndReceive(peer, 1));
    ASSERT_TRUE(pollUntil([] { return socket().isConnected(); }));
    log->clear();
    // A login answer whose body cannot be read, and a payload too short for an id.
    std::string flood;
    for (int i = 0; i < 5000; ++i)
        flood += frameOf(10012, byte(1)) + GameServerPeer::frame("ab");
    // Then a chat-server confirmation, whose handler answers with a scene request: once that reaches the
    // peer, every bad frame before it was read.
    flood += frameOf(30102, byte(1));
    const std::string request = frameOf(10019, "").substr(2);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(peer.send(flood));
    const std::size_t bytes = flood.size();
    ASSERT_TRUE(pollUntil([&] { return peer.frames().back() == request; }, 5000));
    waitForAnswers();
    // Two frames of the launcher's: the first sees the burst still fresh, the second writes what it held.
    engine::ReportThrottle::writeEndedBursts();
    engine::ReportThrottle::writeEndedBursts();
    std::vector<engine::LogLine> shown;
    for (const engine::LogLine& line : log->lines())
        if (line.level >= engine::LogLevel::Warning)
            shown.push_back(line);
    // The reports are bounded per five-second window: a busy machine that takes longer over the flood sees
    // the bound once more for each window begun.
    const auto windows = static_cast<std::size_t>(
        1 + std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 5);
    EXPECT_GE(log->count("Reads failed"), 1u);
    EXPECT_LE(shown.size(), 48u * windows) << "lines a release run shows, for " << bytes << " bytes";
    EXPECT_LE(log->count("MyError:FILE"), 10u * windows);
    EXPECT_LE(log->count("DATA ERRRO!"), 11u * windows);
    EXPECT_LE(log->count("Assert failed: NetData..read past the end!"), 10u * windows);
    // Each kind ends with the count it held back.
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().text.find("held back"), std::string::npos) << shown.back().text;
    for (const char* held : {"DATA ERRRO! (", "MyError: ", "function:get line:"}) {
        const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const engine::LogLine& line) {
            return line.text.find(held) != std::string::npos &&
                   line.text.find("held back") != std::string::npos;
        });
        EXPECT_NE(found, shown.rend()) << "no held-back count of " << held;
    }
    EXPECT_LE(requestsOn("/portalgate/saveClientLog.do").size(), 3u);
    EXPECT_TRUE(socket().isConnected()) << "bad bodies are skipped, the stream stays in step";
}
