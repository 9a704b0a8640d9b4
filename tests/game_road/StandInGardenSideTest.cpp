// The stand-in world's garden side windows on the wire: the friends list and
// a visit, the furnace's state and a refining, and the pharmacist's state,
// which only the role's own id is answered for.
#include <gtest/gtest.h>

#include "Packets/Farm/TOC/FarmMessages.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "StandInWire.h"

using namespace standintest;

TEST(StandInGardenSide, AnswersTheFriendsTheFurnaceAndThePharmacist) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    const int role = enterWithRole(client, "alchemist");

    Packets::CGFriends list;
    client.send(list);
    Packets::GCFriends friends;
    ASSERT_TRUE(client.receiveNextAs(friends));
    ASSERT_EQ(friends.m_list.m_vecFriends.size(), 6u);
    Packets::CGcheckOtherFarm visit;
    visit.m_nFriendID = friends.m_list.m_vecFriends[1].m_nPlayerID;
    client.send(visit);
    Packets::GCcheckOtherFarm garden;
    ASSERT_TRUE(client.receiveNextAs(garden));
    EXPECT_EQ(garden.m_nOwnerID, visit.m_nFriendID);
    EXPECT_EQ(garden.m_cells.m_nCount, 3);

    Packets::CGOpenAlchemyfurnace open;
    client.send(open);
    Packets::GCOpenAlchemyfurnace furnace;
    ASSERT_TRUE(client.receiveNextAs(furnace));
    EXPECT_EQ(furnace.m_strRecipes, "1,2");
    Packets::CGAmmoInfo details;
    details.m_nRecipeID = 2;
    client.send(details);
    Packets::GCAmmoInfo odds;
    ASSERT_TRUE(client.receiveNextAs(odds));
    EXPECT_EQ(odds.m_nProficiency, 20);
    Packets::CGAlchemyfurnace start;
    start.m_nPillID = 2001;
    start.m_nCount = 1;
    start.m_nRecipeID = 1;
    client.send(start);
    Packets::GCAlchemyfurnace result;
    ASSERT_TRUE(client.receiveNextAs(result));
    EXPECT_EQ(result.m_nResult, 0);

    // Another role's pharmacist is not answered (the recipe details asked after
    // it come first); the own one is.
    Packets::CGOpenRefiningpharmacists ask;
    ask.m_nPlayerID = role + 1;
    client.send(ask);
    client.send(details);
    for (int frame = 0; frame < 64; ++frame) {
        const std::string payload = client.receive();
        ASSERT_GE(payload.size(), 4u);
        const int id = (static_cast<unsigned char>(payload[0]) << 24) |
                       (static_cast<unsigned char>(payload[1]) << 16) |
                       (static_cast<unsigned char>(payload[2]) << 8) | static_cast<unsigned char>(payload[3]);
        ASSERT_NE(id, Packets::GCOpenRefiningpharmacists::PACKET_ID);
        if (id == Packets::GCAmmoInfo::PACKET_ID)
            break;
    }
    ask.m_nPlayerID = role;
    client.send(ask);
    Packets::GCOpenRefiningpharmacists pharmacist;
    ASSERT_TRUE(client.receiveNextAs(pharmacist));
    EXPECT_EQ(pharmacist.m_nLevel, 1);
    EXPECT_EQ(pharmacist.m_strRecipes, "1,2");
}
