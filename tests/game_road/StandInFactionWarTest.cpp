// The stand-in world's city war on its own: the city master, the daily award,
// the draw after applying and the war's end after entering the war map.
#include <gtest/gtest.h>

#include <string>

#include "Packets/Faction/CGFactionCityMaster.h"
#include "Packets/Faction/CGFactionWarApply.h"
#include "Packets/Faction/CGFactionWarEnter.h"
#include "Packets/Faction/CGFactionWarLookDailyAward.h"
#include "Packets/Faction/GCFactionCityMaster.h"
#include "Packets/Faction/GCFactionWarEnd.h"
#include "Packets/Faction/GCFactionWarGroup.h"
#include "Packets/Faction/GCFactionWarLookDailyAward.h"
#include "StandInWire.h"

using namespace standintest;

// Sends the city war's requests over one connection, first without a role and then with one, and
// reads each answer before the next request. Silence is tested as well as answers: an early
// request and an entry to another scene must both bring nothing back. The role id returned by the
// login is kept to check who heads the city master's list.
TEST(StandInFactionWar, AnswersTheCityMasterTheAwardTheDrawAndTheWarsEnd) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGFactionCityMaster ask;
    client.send(ask);
    EXPECT_TRUE(client.receive(200).empty()) << "nothing before a role login";
    const int role = enterWithRole(client, "warlord");

    // The same message that brought nothing before the login is sent again, so the login alone
    // accounts for the answer.
    client.send(ask);
    Packets::GCFactionCityMaster master;
    ASSERT_TRUE(client.receiveNextAs(master));
    EXPECT_EQ(master.m_strFactionName, standin::StandInWorld::kGuildName);
    // A wrong count ends the test before the indexed reads below, which expect posts 1, 2 and 3 in
    // list order.
    ASSERT_EQ(master.m_list.m_vecList.size(), 3u);
    EXPECT_EQ(master.m_list.m_vecList[0].m_nPlayerID, role);
    EXPECT_EQ(master.m_list.m_vecList[0].m_nPost, 1);
    EXPECT_EQ(master.m_list.m_vecList[0].m_strPlayerName, "Bo");
    EXPECT_EQ(master.m_list.m_vecList[1].m_nPost, 2);
    EXPECT_EQ(master.m_list.m_vecList[2].m_nPost, 3);

    Packets::CGFactionWarLookDailyAward look;
    client.send(look);
    Packets::GCFactionWarLookDailyAward award;
    ASSERT_TRUE(client.receiveNextAs(award));
    EXPECT_EQ(award.m_nFlag1, 1);
    EXPECT_EQ(award.m_award.m_vecItemID, (std::vector<int32_t>{2001, 1001}));

    Packets::CGFactionWarApply apply;
    client.send(apply);
    Packets::GCFactionWarGroup draw;
    ASSERT_TRUE(client.receiveNextAs(draw));
    EXPECT_EQ(draw.m_nGroupType, 16);
    ASSERT_EQ(draw.m_list.m_vecList.size(), 3u);
    EXPECT_EQ(draw.m_list.m_vecList[0].m_vecFactionName[0], standin::StandInWorld::kGuildName);
    EXPECT_EQ(draw.m_list.m_vecList[2].m_vecState, (std::vector<uint8_t>{1}));

    // Scene 20001 must stay unanswered and 20244 must bring the war's end. The silent case runs
    // first, while no war end is due that could be mistaken for its answer. Both entries follow
    // the apply above, so an entry without one is not covered here.
    Packets::CGFactionWarEnter elsewhere;
    elsewhere.m_nSceneID = 20001;
    client.send(elsewhere);
    EXPECT_TRUE(client.receive(200).empty()) << "only the war map ends a war";
    Packets::CGFactionWarEnter enter;
    enter.m_nSceneID = 20244;
    client.send(enter);
    Packets::GCFactionWarEnd end;
    ASSERT_TRUE(client.receiveNextAs(end));
    EXPECT_EQ(end.m_strText, standin::StandInWorld::kGuildName);
    EXPECT_EQ(end.m_nCountdown, 10);
}
