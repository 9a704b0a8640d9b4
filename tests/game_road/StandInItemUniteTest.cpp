// The stand-in world's item unite answer.
#include <gtest/gtest.h>

#include "Packets/equipstrengthen/CGItemUnite.h"
#include "Packets/equipstrengthen/GCItemUnite.h"
#include "StandInWire.h"

using namespace standintest;

// Sends the same unite request before and after the login: the first stays unanswered, the second
// succeeds and reports the number of stones that were put in.
TEST(StandInItemUnite, AnswersARoleInPlayWithTheStonesAdded) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGItemUnite ask;
    ask.m_nIndex = 8;
    ask.m_nGoodsID = 7001;
    ask.m_nStones = 2;
    client.send(ask);
    EXPECT_TRUE(client.receive(200).empty()) << "nothing before a login";
    enterWithRole(client, "unite");

    client.send(ask);
    Packets::GCItemUnite answer;
    ASSERT_TRUE(client.receiveNextAs(answer));
    EXPECT_EQ(answer.m_nResult, 1);
    // The value matches the 2 stones of the request.
    EXPECT_EQ(answer.m_nValue, 2);
}
