#include <gtest/gtest.h>

#include "Packets/hello/GCHello.h"
#include "ServerMessageFixture.h"

using nettest::int32;
using nettest::text;
using testsupport::GameServerPeer;

namespace {
using HelloMessageTest = nettest::ServerMessageTest;
}

TEST_F(HelloMessageTest, TheServersHelloReachesItsHandler) {
    nettest::RunCounter runs(65000);
    GameServerPeer peer;
    ASSERT_TRUE(connectAndReceive(peer, 1));
    ASSERT_TRUE(peer.send(GameServerPeer::frame(GameServerPeer::payload(65000, int32(7) + text("hi")))));
    ASSERT_TRUE(pollUntil([&] { return runs.runs == 1; }));
    EXPECT_EQ(Packets::GCHelloHandler::lastValue, 7);
}
