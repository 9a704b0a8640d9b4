// The stand-in world's lucky wheel (the list, a spin, the pending prize and
// its collection), the wealth-of-heaven period and the divination draws.
#include <gtest/gtest.h>

#include "Packets/Activity/CGActivityLuckWheelInfo.h"
#include "Packets/Activity/HeavenMessages.h"
#include "Packets/Activity/LuckWheelMessages.h"
#include "Packets/Divine/DivineMessages.h"
#include "StandInWire.h"

using namespace standintest;

// Opens the wheel, spins it, and opens it again after the spin and after the collection, because
// the list message is what carries the pending prize. The pending index goes from 14 to 5 and back
// to 14.
TEST(StandInLuckWheel, SpinsKeepThePrizePendingUntilCollected) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "wheel");

    Packets::CGActivityLuckWheelInfo open;
    client.send(open);
    Packets::GCActivityLuckWheelInfo wheel;
    ASSERT_TRUE(client.receiveNextAs(wheel));
    EXPECT_EQ(wheel.m_list.m_list.size(), 14u);
    // The 14 prizes have the indexes 0 to 13, so 14 lies past the last one and stands for no prize
    // pending.
    EXPECT_EQ(wheel.m_nPendingIndex, 14);

    Packets::CGActivityLuckWheelInfoLottery spin;
    client.send(spin);
    Packets::GCActivityLuckWheelInfoLottery drawn;
    ASSERT_TRUE(client.receiveAs(drawn));
    EXPECT_EQ(drawn.m_nIndex, 5);
    client.send(open);
    ASSERT_TRUE(client.receiveAs(wheel));
    EXPECT_EQ(wheel.m_nPendingIndex, 5);

    Packets::CGActivityLuckWheelInfoGet collect;
    client.send(collect);
    // No reply to the collection is read; the list asked for after it shows that the prize is no
    // longer pending.
    client.send(open);
    ASSERT_TRUE(client.receiveAs(wheel));
    EXPECT_EQ(wheel.m_nPendingIndex, 14);
}

// Opening the heaven window is enough to be sent a count and a number of seconds; the request
// carries no values set by the test.
TEST(StandInLuckWheel, TheHeavenWindowGetsAPeriod) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "heaven");
    Packets::CGActivityHeavenUIReq ask;
    client.send(ask);
    Packets::GCActivityHeavenCountResp count;
    ASSERT_TRUE(client.receiveNextAs(count));
    EXPECT_EQ(count.m_nCount, 3);
    EXPECT_EQ(count.m_nSeconds, 10);
}

// Draws twice, checks that a result is pending, collects it and checks that the pending mark is
// cleared while the number of draws left stays reduced.
TEST(StandInLuckWheel, DivinationDrawsKeepTheResultUntilCollected) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "lots");
    Packets::CGDivineUI ask;
    client.send(ask);
    Packets::GCDivineUI state;
    ASSERT_TRUE(client.receiveNextAs(state));
    EXPECT_EQ(state.m_nDrawsLeft, 3);
    EXPECT_EQ(state.m_nResultPending, 0);

    Packets::CGRequestDivine draw;
    client.send(draw);
    Packets::GCDivineResult result;
    ASSERT_TRUE(client.receiveAs(result));
    EXPECT_EQ(result.m_body.m_nGoodLots, 2);
    // The first draw goes out with the message's default kind, this one with kind 0. After both,
    // the draws left have fallen only from 3 to 2.
    draw.m_nKind = 0;
    client.send(draw);
    ASSERT_TRUE(client.receiveAs(result));
    EXPECT_EQ(result.m_body.m_nGoodLots, 3);
    client.send(ask);
    ASSERT_TRUE(client.receiveAs(state));
    EXPECT_EQ(state.m_nResultPending, 1);

    Packets::CGDivineCollectAward collect;
    client.send(collect);
    // The state is asked for again because it carries both the pending mark and the draws left.
    client.send(ask);
    ASSERT_TRUE(client.receiveAs(state));
    EXPECT_EQ(state.m_nDrawsLeft, 2);
    EXPECT_EQ(state.m_nResultPending, 0);
}
