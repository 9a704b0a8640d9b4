// The stand-in world's membership gifts, read back through the client's own
// message classes: the daily gifts of the eight levels, the character-level
// gifts with the first received, and nothing for a connection not logged in.
#include <gtest/gtest.h>

#include "Packets/Activity/CGGiftContent.h"
#include "Packets/Corvane/CorvaneMessages.h"
#include "StandInWire.h"

using namespace standintest;

TEST(StandInCorvane, AnswersTheGiftRequestsOfALoggedInRoleOnly) {
    Log log;
    standin::StandInWorld world(standin::StandInWorld::Options{7, 12, 9}, log.sink());
    {
        WireClient stranger(world.peer().port());
        ASSERT_TRUE(stranger.connected());
        Packets::CGCorvaneUpdatePackage ask;
        stranger.send(ask);
        EXPECT_TRUE(stranger.receive(300).empty());
    }
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "member");

    Packets::CGGiftContent daily;
    daily.m_nKind = 9;
    client.send(daily);
    Packets::GCCorvaneDayPackage day;
    ASSERT_TRUE(client.receiveNextAs(day));
    EXPECT_EQ(day.m_packageA.m_items.m_list.size(), 24u);
    EXPECT_EQ(day.m_packageB.m_items.m_list.size(), 1u);

    Packets::CGCorvaneUpdatePackage ask;
    client.send(ask);
    Packets::GCCorvaneUpdatePackage grades;
    ASSERT_TRUE(client.receiveNextAs(grades));
    EXPECT_EQ(grades.m_packages.m_list.size(), 4u);
    EXPECT_EQ(grades.m_strReceived, "1");
}
