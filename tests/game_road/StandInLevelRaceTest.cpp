// The stand-in world's level race, update gift claim and update bulletin,
// read back through the client's own message classes.
#include <gtest/gtest.h>

#include "Packets/Activity/CGUpdateBulletinList.h"
#include "Packets/Activity/LevelRaceMessages.h"
#include "Packets/Activity/UpdateBulletinMessages.h"
#include "Packets/Activity/UpdateGiftMessages.h"
#include "StandInWire.h"

using namespace standintest;

// Walks one logged-in role through four separate exchanges on a single connection: the race's
// tiers and times, the ranking, the update gift and the bulletin with its reward. Each request is
// sent and its answer read before the next one goes out, so a failure points at one exchange.
TEST(StandInLevelRace, AnswersTheTiersTheRankingTheClaimAndTheBulletin) {
    // The world is given the log's sink, so the log is declared first and outlives it.
    Log log;
    standin::StandInWorld world(standin::StandInWorld::Options{7, 12, 9}, log.sink());
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "racer");

    Packets::CGActivityRankContent content;
    // One request brings two messages, the tiers first and the times after them, and they are read
    // in that order.
    client.send(content);
    Packets::GCActivityContentLV tiers;
    ASSERT_TRUE(client.receiveNextAs(tiers));
    ASSERT_EQ(tiers.m_list.m_tiers.m_list.size(), 3u);
    // Indexing the third tier relies on the fatal size check just before it.
    EXPECT_EQ(tiers.m_list.m_tiers.m_list[2].m_gifts.m_gifts.m_list.size(), 2u);
    Packets::GCActivityRankTime times;
    ASSERT_TRUE(client.receiveNextAs(times));
    EXPECT_FALSE(times.m_strFirst.empty());

    Packets::CGActivityRankLVData ask;
    ask.m_nKind = 1;
    client.send(ask);
    Packets::GCActivityRankLVData ranking;
    ASSERT_TRUE(client.receiveNextAs(ranking));
    // The own rank is 0 although the list holds two players: the role itself is not placed.
    EXPECT_EQ(ranking.m_nOwnRank, 0);
    EXPECT_EQ(ranking.m_list.m_players.m_list.size(), 2u);

    Packets::CGActivityUpdate_57075 claim;
    client.send(claim);
    Packets::GCActivityUpdate_57076 claimed;
    ASSERT_TRUE(client.receiveNextAs(claimed));
    EXPECT_EQ(claimed.m_nResult, 1);

    Packets::CGUpdateBulletinList open;
    client.send(open);
    Packets::GCUpdateBulletinList bulletin;
    ASSERT_TRUE(client.receiveNextAs(bulletin));
    EXPECT_GE(bulletin.m_nItemID, 1);
    EXPECT_NE(bulletin.m_nState, 0);
    // The reward is asked for after the bulletin was opened and shown with a state other than 0.
    Packets::CGUpdateBulletinRecive receive;
    client.send(receive);
    Packets::GCUpdateBulletinRecive received;
    ASSERT_TRUE(client.receiveNextAs(received));
    EXPECT_EQ(received.m_nResult, 1);
}
