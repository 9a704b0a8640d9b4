/*
 * Runs the shared SocketClient against a GameServerPeer over real sockets and checks what the
 * client sends, receives and reports. Apart from the first test, which lets the director's frames
 * do it, the tests poll by hand: queued frames go out, bytes come in and time-outs are noticed
 * inside dispatchRecvCallback, so nothing moves between polls. Received messages show up in
 * trace(), lost and completed connections in the counters of m_events, and report lines in m_log.
 * The connect time-out follows the fixture's settable clock, while the time-out of an unfinished
 * frame follows real time. Because the client is shared, cases that need a fresh one purge it
 * first.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "SocketTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "net/socket/SocketClient.h"
#include "support/FrameStepper.h"

using sockettest::ID_CLOSE;
using sockettest::ID_EMPTY;
using sockettest::ID_NUMBER;
using sockettest::ID_RESTART;
using sockettest::ID_TEXT;
using sockettest::int32;
using sockettest::text;
using sockettest::trace;
using testsupport::GameServerPeer;
using Trace = std::vector<std::string>;

namespace {

class SocketClientTest : public sockettest::SocketTest {};

// The result is 8 bytes longer than the text: 2 of length header, 4 of id and 2 that text() adds,
// so "hi" gives 10 bytes. The length in the header counts the header itself.
std::string textFrame(const std::string& value) {
    return GameServerPeer::frame(GameServerPeer::payload(ID_TEXT, text(value)));
}

} // namespace

TEST_F(SocketClientTest, PollsEverySixtiethOfASecondFromCreation) {
    SocketClient* c = client();
    EXPECT_EQ(c->getState(), SocketClient::STATE_IDLE);
    // The timer is found by selector and target together, so this also shows that the client
    // scheduled itself, without any call from the test.
    auto timer = engine::Director::getInstance()->getScheduler()->timerInfo(
        engine::scheduleSelector(&SocketClient::dispatchRecvCallback), c);
    // An assertion and not an expectation, because the next lines dereference the optional.
    ASSERT_TRUE(timer.has_value());
    EXPECT_FLOAT_EQ(timer->interval, 1.0f / 60);
    EXPECT_FALSE(timer->paused);

    // The frames of the director drive the connect to its end.
    GameServerPeer peer;
    selectServer(peer.address());
    ASSERT_TRUE(c->startConnServerThread());
    testsupport::FrameStepper frames;
    // Each step advances the scheduler by one timer interval, and the sleep gives the peer real
    // time to accept. The bound of 2000 turns makes a connect that never completes fail the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && m_events->connected() == 0; ++i) {
        frames.step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(m_events->connected(), 1);
    EXPECT_EQ(c->getState(), SocketClient::STATE_CONNECTED);
    EXPECT_TRUE(m_log->contains("onCreate"));
    EXPECT_TRUE(m_log->contains("onConnected"));
    EXPECT_TRUE(m_log->contains("Connect(szHost, nPort) : 127.0.0.1," + std::to_string(peer.port())));
}

TEST_F(SocketClientTest, SendsQueuedFramesInOrderAndKeepsNagleOff) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(getsockopt(client()->getSocket().getSOCKET(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    // Compared with zero and not with 1, since a system may report an enabled flag as another
    // non-zero value.
    EXPECT_NE(noDelay, 0);

    const std::string first = GameServerPeer::frame(GameServerPeer::payload(10011, text("a")));
    const std::string second = GameServerPeer::frame(GameServerPeer::payload(10105, int32(7)));
    client()->addDataSendQueue(first.data(), static_cast<int>(first.size()));
    client()->addDataSendQueue(second.data(), static_cast<int>(second.size()));
    client()->addDataSendQueue(second.data(), 0); // nothing to send: dropped
    EXPECT_EQ(client()->getSendQueueSize(), 2u);

    // One poll writes every whole frame the socket takes.
    client()->dispatchRecvCallback(0);
    // The number of frames and the number of bytes are checked separately: bytes left in the total
    // after a send would count against the queue's bound later on.
    EXPECT_EQ(client()->getSendQueueSize(), 0u);
    EXPECT_EQ(client()->getSendQueueBytes(), 0u);
    // The poll only hands the bytes to the kernel; the peer reads them in its own time, so the
    // test has to wait before it compares.
    ASSERT_TRUE(peer.waitForFrames(2));
    // The peer records frames without their length header, hence substr(2).
    EXPECT_EQ(peer.frames(), Trace({first.substr(2), second.substr(2)}));
}

TEST_F(SocketClientTest, AQueuePastItsBoundClosesTheConnectionWithItsLine) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    client()->setSendQueueLimit(100);
    // 40 characters and 8 bytes of framing make 48, so two frames take 96 of the 100 bytes and a
    // third would bring the queue to 144.
    const std::string frame = textFrame(std::string(40, 'x'));
    ASSERT_EQ(frame.size(), 48u);
    // Two frames fit; the third would pass 100 bytes.
    client()->addDataSendQueue(frame.data(), static_cast<int>(frame.size()));
    client()->addDataSendQueue(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(m_events->dropped(), 0);
    EXPECT_EQ(client()->getSendQueueBytes(), 96u);
    // No poll follows this call: the close, the emptied queue and the drop event all happen inside
    // addDataSendQueue. A caller must therefore expect the connection to be gone when it returns.
    client()->addDataSendQueue(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(m_events->dropped(), 1);
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CLOSED);
    EXPECT_EQ(client()->getSendQueueSize(), 0u);
    EXPECT_TRUE(m_log->contains("the server stopped reading: the send queue passed 100 bytes"));
}

TEST_F(SocketClientTest, AFrameBegunAndNotFinishedTimesOutWhileAnIdleConnectionStays) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    // This time-out is measured in real time, not with m_now, which stays still throughout this
    // test. That is why the test really sleeps.
    client()->setReceiveTimeout(0.2);
    // Idle, with no frame begun: the connection stays past the time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // If the time were counted from the last byte or from the connect, the first of these polls
    // would already drop the connection, since 300 ms have passed.
    for (int i = 0; i < 5; ++i)
        client()->dispatchRecvCallback(0);
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CONNECTED);

    // Half a header, then silence; and a header with half a body.
    const std::string frame = textFrame("hello");
    // The frame has 13 bytes. The first part is one byte of the length header, so the length is
    // still unknown; the second is the whole header and 3 of the 11 bytes after it.
    for (const std::string& part : {frame.substr(0, 1), frame.substr(0, 5)}) {
        const int before = m_events->dropped();
        // The first part uses the connection opened above. Its time-out closes that one, so the
        // second part needs a new connection; the client object is the same and keeps the 0.2 s
        // set on it.
        if (part.size() > 1) {
            ASSERT_TRUE(connectTo(peer));
        }
        ASSERT_TRUE(peer.send(part));
        ASSERT_TRUE(pollWhenReadable());
        EXPECT_EQ(client()->getState(), SocketClient::STATE_CONNECTED);
        ASSERT_TRUE(pollUntil([&] { return m_events->dropped() == before + 1; }, 3000)) << part.size();
        EXPECT_TRUE(m_log->contains("no answer in 0.2 s: a frame begun was not finished"));
    }
}

TEST_F(SocketClientTest, SplitsFramesAcrossReads) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));

    // A length header split over two reads of one byte each, then the rest.
    const std::string frame = textFrame("hi");
    ASSERT_EQ(frame.size(), 10u);
    // Polling after each send keeps the parts in separate reads. Sent in a row they could be
    // merged by TCP, and the split header would not be tested.
    for (const std::string& part : {frame.substr(0, 1), frame.substr(1, 1), frame.substr(2)}) {
        ASSERT_TRUE(peer.send(part));
        ASSERT_TRUE(pollWhenReadable());
    }
    // The packet's handler runs before the event with the packet's id is raised, and both see the
    // same decoded text.
    EXPECT_EQ(trace(), Trace({"handler:hi", "event:10012:hi"}));

    // Two whole frames in one read are both handled before the poll returns.
    trace().clear();
    // Both frames go out in one send so that one read can return them together. The decoder then
    // has to go on after the first frame instead of waiting for the next poll.
    ASSERT_TRUE(
        peer.send(textFrame("one") + GameServerPeer::frame(GameServerPeer::payload(ID_NUMBER, int32(-5)))));
    ASSERT_TRUE(pollWhenReadable());
    EXPECT_EQ(trace(), Trace({"handler:one", "event:10012:one", "handler:-5", "event:10013:-5"}));

    // A frame of length 6 carries only the id: the message reads an empty body.
    trace().clear();
    const std::string idOnly = GameServerPeer::frame(GameServerPeer::payload(ID_EMPTY, ""));
    ASSERT_EQ(idOnly.size(), 6u);
    // Three bytes are the full header and one byte of the id. The length is known by now, but
    // nothing may be dispatched until the other three arrive.
    ASSERT_TRUE(peer.send(idOnly.substr(0, 3)));
    ASSERT_TRUE(pollWhenReadable());
    EXPECT_TRUE(trace().empty());
    ASSERT_TRUE(peer.send(idOnly.substr(3)));
    ASSERT_TRUE(pollWhenReadable());
    EXPECT_EQ(trace(), Trace({"handler:empty", "event:10015:empty"}));
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CONNECTED);
    EXPECT_EQ(m_events->dropped(), 0);
}

TEST_F(SocketClientTest, PartialSendFinishesOnLaterPollsBeforeTheNextFrame) {
    GameServerPeer peer(GameServerPeer::Mode::Answer, 4096);
    ASSERT_TRUE(connectTo(peer));
    // A small send buffer, with a peer that does not read, makes the kernel accept only part of
    // the big frame. Linux doubles the value asked for, which is still far below 65535.
    int small = 4096;
    setsockopt(client()->getSocket().getSOCKET(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    peer.pauseReading(true);

    // The header FF FF says 65535, the largest length two bytes can hold. The limit of 51200 that
    // ends a connection on received frames does not stop this one from being sent.
    std::string big(65535, '\0');
    big[0] = '\xFF';
    big[1] = '\xFF';
    // Starts at 2 to leave the header alone. The running letters make a piece sent twice, skipped
    // or out of order visible in the comparison at the end.
    for (std::size_t i = 2; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);
    const std::string after = textFrame("after");
    client()->addDataSendQueue(big.data(), static_cast<int>(big.size()));
    client()->addDataSendQueue(after.data(), static_cast<int>(after.size()));

    // The peer reads nothing, so the sends take only part of the first frame.
    for (int i = 0; i < 5; ++i)
        client()->dispatchRecvCallback(0);
    // A frame stays in the count until its last byte is accepted, so the partly sent one is still
    // there. The second must wait behind it, or its bytes would land in the middle of the first.
    EXPECT_EQ(client()->getSendQueueSize(), 2u);

    peer.pauseReading(false);
    ASSERT_TRUE(pollUntil([&] { return client()->getSendQueueSize() == 0; }, 5000));
    ASSERT_TRUE(peer.waitForBytes(big.size() + after.size()));
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of more than 65,000
    // bytes.
    EXPECT_TRUE(peer.received() == big + after);
    EXPECT_EQ(m_events->dropped(), 0);
}

TEST_F(SocketClientTest, AFramePartlySentWhenTheConnectionDropsIsNotSentOnTheNextOne) {
    GameServerPeer peer(GameServerPeer::Mode::Answer, 4096);
    ASSERT_TRUE(connectTo(peer));
    int small = 4096;
    setsockopt(client()->getSocket().getSOCKET(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    // The peer stops after 6144 bytes, which leaves the first frame cut at a known place when the
    // connection is dropped.
    peer.limitReading(6144);

    std::string big(60000, '\0');
    // The length is written high byte first: 60000 is 234 * 256 + 96, so the header is EA 60.
    big[0] = static_cast<char>(60000 >> 8);
    big[1] = static_cast<char>(60000 & 0xFF);
    for (std::size_t i = 2; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);
    const std::string after = textFrame("after");
    client()->addDataSendQueue(big.data(), static_cast<int>(big.size()));
    client()->addDataSendQueue(after.data(), static_cast<int>(after.size()));

    // The server took 6,144 bytes of the first frame, then went away: what was queued for it goes too.
    ASSERT_TRUE(pollUntil([&] { return peer.received().size() == 6144; }));
    EXPECT_EQ(client()->getSendQueueSize(), 2u);
    // From here the rest of the big frame is useless. On a new connection the server would take
    // its first two letters for a length and lose its place in the stream.
    peer.drop();
    ASSERT_TRUE(pollUntil([&] { return m_events->dropped() == 1; }));
    EXPECT_EQ(client()->getSendQueueSize(), 0u);
    EXPECT_EQ(client()->getSendQueueBytes(), 0u);
    peer.limitReading(SIZE_MAX);

    // The new connection to the same server carries only its own frames, from a length header on.
    ASSERT_TRUE(connectTo(peer));
    // The peer counts connections over its whole life, so the first one is included here.
    ASSERT_TRUE(peer.waitForConnections(2));
    client()->addDataSendQueue(after.data(), static_cast<int>(after.size()));
    ASSERT_TRUE(pollUntil([&] { return client()->getSendQueueSize() == 0; }));
    ASSERT_TRUE(peer.waitForFrames(1));
    // These extra polls give leftovers of the old frame the chance to go out before the exact
    // comparison below.
    for (int i = 0; i < 10; ++i)
        client()->dispatchRecvCallback(0);
    // Connections are numbered from 1, so this looks only at the bytes of the second one, without
    // the 6144 from before.
    EXPECT_TRUE(peer.receivedOn(2) == after);
}

TEST_F(SocketClientTest, EveryFailedOrLostConnectionRaises227Once) {
    struct Case {
        const char* name;
        GameServerPeer::Mode mode;
        bool drop;
    };
    for (const Case& c : {Case{"refused", GameServerPeer::Mode::Refuse, false},
                          Case{"no answer", GameServerPeer::Mode::Silent, false},
                          Case{"dropped", GameServerPeer::Mode::Answer, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh client per case keeps state from leaking into the next one. The counters of
        // m_events run on, which is why the checks below compare with the values taken before the
        // connect.
        SocketClient::purgeSharedSocketClient();
        GameServerPeer peer(c.mode);
        const int droppedBefore = m_events->dropped();
        const int connectedBefore = m_events->connected();
        selectServer(peer.address());
        // The result is not checked, because a refused connect may already have failed when the
        // call returns.
        client()->startConnServerThread();
        if (c.drop) {
            // The drop has to come after the connect is complete, otherwise the case would test a
            // failed connect instead of a lost connection.
            ASSERT_TRUE(pollUntil([&] { return m_events->connected() > connectedBefore; }));
            ASSERT_TRUE(peer.waitForConnections(1));
            peer.drop();
        }
        // A refusal may show at once or only when the connect is polled; a
        // connect with no answer ends at the time-out.
        pollUntil([&] { return m_events->dropped() > droppedBefore; },
                  c.mode == GameServerPeer::Mode::Silent ? 100 : 2000);
        // Reached when the wait brought no event, as in the silent case after its 100 ms. Moving
        // the settable clock by 10 s then brings on the connect time-out without a real wait.
        if (m_events->dropped() == droppedBefore) {
            EXPECT_NE(c.mode, GameServerPeer::Mode::Answer);
            EXPECT_EQ(client()->getState(), SocketClient::STATE_CONNECTING);
            advanceClock(10);
            client()->dispatchRecvCallback(0);
        }
        // More polls on the closed client must not raise the event a second time.
        for (int i = 0; i < 5; ++i)
            client()->dispatchRecvCallback(0);
        EXPECT_EQ(m_events->dropped(), droppedBefore + 1);
        EXPECT_EQ(m_events->connected(), connectedBefore + (c.drop ? 1 : 0));
        EXPECT_EQ(client()->getState(), SocketClient::STATE_CLOSED);
        EXPECT_FALSE(client()->getSocket().isValid());
    }
    EXPECT_TRUE(m_log->contains("onConnectTimeout"));
}

// Only the seconds fields are subtracted, so the real wait needed depends on where in a second the
// connect began. Begun at 1000.999999, a wait of 9.000001 s reaches 1010.000000: the difference is
// 10 and it fires. Begun at 1000.500000, 9.4 s reaches 1009.900000: the difference is 9 and it
// does not, while 9.5 s reaches 1010 and does.
TEST_F(SocketClientTest, ConnectTimeOutComparesWholeSecondsOfTheClock) {
    struct Case {
        int64_t startMicros;
        double waited;
        bool timedOut;
    };
    // Fires on the first poll at which the whole seconds differ by more than 9.
    for (const Case& c : {Case{0, 9.999999, false}, Case{0, 10.0, true}, Case{999999, 9.000001, true},
                          Case{500000, 9.4, false}, Case{500000, 9.5, true}}) {
        SCOPED_TRACE(c.waited);
        SocketClient::purgeSharedSocketClient();
        m_now = {1000, c.startMicros};
        const int before = m_events->dropped();
        // No peer takes part here. The client is put straight into STATE_CONNECTING, so that
        // nothing but the clock can end the wait.
        client()->InitConnectServer();
        // A poll before the clock moves must leave the connect running.
        client()->dispatchRecvCallback(0);
        advanceClock(c.waited);
        client()->dispatchRecvCallback(0);
        // The second poll at the same time shows that the time-out is raised once and not on each
        // poll.
        client()->dispatchRecvCallback(0);
        EXPECT_EQ(m_events->dropped() - before, c.timedOut ? 1 : 0);
        EXPECT_EQ(client()->getState(),
                  c.timedOut ? SocketClient::STATE_CLOSED : SocketClient::STATE_CONNECTING);
    }
}

TEST_F(SocketClientTest, AFrameLengthOutsideTwoTo51200BreaksTheConnection) {
    struct Case {
        const char* header;
        const char* report;
    };
    // Lengths are read high byte first, so C8 01 is 200 * 256 + 1 = 51201, one more than the
    // limit. Lengths 0 and 1 are impossible because the length includes its own two bytes; 2 is
    // the smallest that passes this check.
    for (const Case& c : {Case{"\xC8\x01", "m_nPackageSize:51201 > BUF_MAX_SIZE:51200"},
                          Case{"\x00\x00", "m_nPackageSize:0 < header size:2"},
                          Case{"\x00\x01", "m_nPackageSize:1 < header size:2"}}) {
        SCOPED_TRACE(c.report);
        SocketClient::purgeSharedSocketClient();
        trace().clear();
        // The log is emptied so that the reports looked for below can only come from this case.
        m_log->clear();
        GameServerPeer peer;
        ASSERT_TRUE(connectTo(peer));
        const int before = m_events->dropped();
        // A good frame, then the bad length and bytes that must not be taken as frames.
        ASSERT_TRUE(peer.send(textFrame("ok") + std::string(c.header, 2) + textFrame("lost")));
        ASSERT_TRUE(pollWhenReadable());
        // The frame before the bad length is still delivered. Nothing after it is, since without a
        // valid length the start of the next frame is unknown.
        EXPECT_EQ(trace(), Trace({"handler:ok", "event:10012:ok"}));
        EXPECT_TRUE(m_log->contains(c.report));
        EXPECT_TRUE(m_log->contains("FUNC:[decodePackage]"));
        EXPECT_EQ(m_events->dropped(), before + 1);
        EXPECT_EQ(client()->getState(), SocketClient::STATE_CLOSED);
        client()->dispatchRecvCallback(0);
        EXPECT_EQ(m_events->dropped(), before + 1);
    }
}

TEST_F(SocketClientTest, ConnectAddressTakesTheSelectedServerWithPort443ByDefault) {
    struct Case {
        const char* server;
        const char* host;
        int port;
    };
    // A port that is not wholly a number voids the entire address, giving an empty host and port
    // 0. A host that cannot be looked up empties only the host and keeps the port, as with [::1]
    // and 8001. The two failures get different report lines further down.
    for (const Case& c : {Case{"127.0.0.1:8001", "127.0.0.1", 8001}, Case{"127.0.0.1", "127.0.0.1", 443},
                          Case{"localhost:8001", "127.0.0.1", 8001}, Case{"127.0.0.1:80x1", "", 0},
                          Case{"127.0.0.1:ab", "", 0}, Case{"[::1]:8001", "", 8001}}) {
        SCOPED_TRACE(c.server);
        selectServer(c.server);
        char host[32] = {};
        // Starting at -1 shows that a bad address sets the port to 0 and does not just leave it
        // untouched.
        int port = -1;
        getConnectAddress(host, sizeof host, port);
        EXPECT_STREQ(host, c.host);
        EXPECT_EQ(port, c.port);
    }
    EXPECT_TRUE(m_log->contains("hostent---------0: IP:localhost Port:8001"));

    // No address, or a host that cannot be looked up: no connect starts, and the next poll says so with
    // the address, without the connect's time-out.
    struct Fault {
        const char* server;
        const char* line;
    };
    int dropped = 0;
    for (const Fault& f :
         {Fault{"127.0.0.1:ab", "game server 127.0.0.1:ab: the address is not a host and a port"},
          Fault{"[::1]:4000", "game server [::1]:4000: the host name could not be looked up"}}) {
        SCOPED_TRACE(f.server);
        selectServer(f.server);
        EXPECT_FALSE(client()->startConnServerThread());
        EXPECT_FALSE(client()->getSocket().isValid());
        // The failed start raises nothing by itself. The event comes from the next poll, so a
        // listener is not called from inside startConnServerThread.
        EXPECT_EQ(m_events->dropped(), dropped);
        client()->dispatchRecvCallback(0);
        EXPECT_EQ(m_events->dropped(), ++dropped);
        EXPECT_TRUE(m_log->contains(f.line));
        client()->dispatchRecvCallback(0);
        EXPECT_EQ(m_events->dropped(), dropped) << "said once";
    }
}

TEST_F(SocketClientTest, ASendQueueBelongsToOneConnection) {
    // Nothing is queued while there is no socket.
    const std::string early = textFrame("early");
    client()->addDataSendQueue(early.data(), static_cast<int>(early.size()));
    EXPECT_EQ(client()->getSendQueueSize(), 0u);

    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    peer.pauseReading(true);
    const std::string stale = textFrame("stale");
    client()->addDataSendQueue(stale.data(), static_cast<int>(stale.size()));
    // No poll runs between queueing and Release, so the stale frame is still whole in the queue
    // and none of it has reached the socket.
    client()->Release();
    EXPECT_EQ(client()->getSendQueueSize(), 0u) << "the closed connection's frames go with it";
    // Closing from the client's own side is not a lost connection and raises no drop event.
    EXPECT_EQ(m_events->dropped(), 0);
    peer.pauseReading(false);

    // The same server again: only what the new connection queues goes out.
    ASSERT_TRUE(connectTo(peer));
    ASSERT_TRUE(peer.waitForConnections(2));
    const std::string fresh = textFrame("fresh");
    client()->addDataSendQueue(fresh.data(), static_cast<int>(fresh.size()));
    ASSERT_TRUE(pollUntil([&] { return client()->getSendQueueSize() == 0; }));
    ASSERT_TRUE(peer.waitForFrames(1));
    // Further polls would let a stale frame out if one had survived, before the peer's list is
    // compared.
    for (int i = 0; i < 10; ++i)
        client()->dispatchRecvCallback(0);
    EXPECT_EQ(peer.frames(), Trace({fresh.substr(2)}));
}

TEST_F(SocketClientTest, HandlerClosingTheConnectionLetsTheReadFinishWithoutAnEvent) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    const std::string close = GameServerPeer::frame(GameServerPeer::payload(ID_CLOSE, ""));
    // Both frames travel in one send, so the handler closes the connection while a frame of the
    // same read is still undecoded.
    ASSERT_TRUE(peer.send(close + textFrame("after")));
    ASSERT_TRUE(pollWhenReadable());
    // The second frame is still dispatched from the bytes already read. The close message shows no
    // event entry because EventRecorder does not listen for its id.
    EXPECT_EQ(trace(), Trace({"handler:close", "handler:after", "event:10012:after"}));
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CLOSED);
    EXPECT_EQ(m_events->dropped(), 0);
}

TEST_F(SocketClientTest, AHalfFrameOfAReplacedConnectionDoesNotSwallowTheNewStream) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    // The handler reconnects; the rest of the read ends inside a frame.
    const std::string restart = GameServerPeer::frame(GameServerPeer::payload(ID_RESTART, ""));
    // Three of the 13 bytes of the stale frame follow the restart. If they survived the reconnect,
    // the decoder would wait for 10 more and take them from the start of the "fresh" frame.
    ASSERT_TRUE(peer.send(restart + textFrame("stale").substr(0, 3)));
    ASSERT_TRUE(pollWhenReadable());
    EXPECT_EQ(trace(), Trace({"handler:restart"}));
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CONNECTING);

    // One connect comes from connectTo, the other from the handler of the restart message.
    ASSERT_TRUE(pollUntil([&] { return m_events->connected() == 2; }));
    ASSERT_TRUE(peer.waitForConnections(2));
    ASSERT_TRUE(pollUntil([&] { return peer.connected(); }));
    trace().clear();
    ASSERT_TRUE(peer.send(textFrame("fresh")));
    ASSERT_TRUE(pollWhenReadable());
    EXPECT_EQ(trace(), Trace({"handler:fresh", "event:10012:fresh"}));
    EXPECT_EQ(m_events->dropped(), 0);
}

TEST_F(SocketClientTest, AListenerMayReconnectFromInsideTheDropEvent) {
    GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    m_events->reconnectOnDrop(true);
    peer.drop();
    ASSERT_TRUE(pollUntil([&] { return m_events->dropped() == 1; }));
    m_events->reconnectOnDrop(false);
    // The listener has opened a new socket while the client was still dealing with the loss of the
    // old one. Work done after the event must not close or reset that new socket.
    EXPECT_TRUE(client()->getSocket().isValid());
    ASSERT_TRUE(pollUntil([&] { return m_events->connected() == 2; }));
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CONNECTED);
    EXPECT_TRUE(peer.waitForConnections(2));
}

TEST_F(SocketClientTest, AnswersComeBackThroughTheDispatcher) {
    GameServerPeer peer;
    // The reply to the first frame arrives in three writes.
    const std::string reply = textFrame("welcome");
    // The 15 bytes of the reply are cut into 1, 4 and 10, so the first write ends inside the
    // length header and the second inside the id and text.
    peer.addReply({reply.substr(0, 1), reply.substr(1, 4), reply.substr(5)}, 20);
    ASSERT_TRUE(connectTo(peer));
    const std::string login = GameServerPeer::frame(GameServerPeer::payload(10011, text("user")));
    client()->addDataSendQueue(login.data(), static_cast<int>(login.size()));
    // Two entries are expected for one message, the handler's and the event's, so the wait ends
    // when both are there.
    ASSERT_TRUE(pollUntil([] { return trace().size() == 2; }));
    EXPECT_EQ(trace(), Trace({"handler:welcome", "event:10012:welcome"}));
}
