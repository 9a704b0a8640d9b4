// The stand-in world's open-server activity and notice, read back through the
// client's own message classes.
#include <gtest/gtest.h>

#include "Packets/Activity/CGActivityOpenServerAwardReq.h"
#include "Packets/Activity/CGActivityOpenServerReq.h"
#include "Packets/Activity/CGUIOSN.h"
#include "Packets/Activity/CGUIOSNBoss.h"
#include "Packets/Activity/OpenServerMessages.h"
#include "StandInWire.h"

using namespace standintest;

// Goes through the activity window the way a client does: the list, a page of three different
// activities, a claimed award, and then the notice with its boss flags. The kind of activity
// decides which message class answers a page request, so each id is read back with a class of its
// own.
TEST(StandInOpenServer, AnswersTheListEachKindOfContentTheClaimAndTheNotice) {
    Log log;
    // The log is declared before the world that writes to its sink, so it is destroyed after it.
    standin::StandInWorld world(standin::StandInWorld::Options{7, 12, 9}, log.sink());
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "opener");

    Packets::CGActivityOpenServerUIReq open;
    client.send(open);
    Packets::GCActivityOpenServerResp list;
    ASSERT_TRUE(client.receiveNextAs(list));
    ASSERT_EQ(list.m_items.m_list.size(), 3u);

    Packets::CGActivityOpenServerReq page;
    page.m_nActivityID = 1;
    // The same request object serves all three activities; only the id changes, so page 2 is asked
    // for each time.
    page.m_nPage = 2;
    client.send(page);
    Packets::GCActivityOpenServerType1Resp ranking;
    ASSERT_TRUE(client.receiveNextAs(ranking));
    EXPECT_EQ(ranking.m_nPage, 2);
    page.m_nActivityID = 2;
    client.send(page);
    Packets::GCActivityOpenServerType2Resp levels;
    ASSERT_TRUE(client.receiveNextAs(levels));
    EXPECT_EQ(levels.m_nType, 2);
    // Activity 7 is answered with the Type3 class while its type field says 7, so the number in
    // the class name can't be used as the type.
    page.m_nActivityID = 7;
    client.send(page);
    Packets::GCActivityOpenServerType3Resp guilds;
    ASSERT_TRUE(client.receiveNextAs(guilds));
    EXPECT_EQ(guilds.m_nType, 7);

    Packets::CGActivityOpenServerAwardReq claim;
    claim.m_nActivityID = 2;
    claim.m_nAwardIndex = 1;
    client.send(claim);
    Packets::GCActivityOpenServerAwardResp claimed;
    ASSERT_TRUE(client.receiveNextAs(claimed));
    EXPECT_EQ(claimed.m_nResult, 1);
    // The answer names the award that was claimed, index 1, beside the result.
    EXPECT_EQ(claimed.m_nIndex, 1);

    Packets::CGUIOSN ask;
    client.send(ask);
    Packets::GCUIOSN notice;
    ASSERT_TRUE(client.receiveNextAs(notice));
    ASSERT_EQ(notice.m_entries.m_list.size(), 3u);
    // The third entry is safe to index because the check above stops the test on any other size.
    EXPECT_EQ(notice.m_entries.m_list[2].m_pairs.m_list.size(), 3u);
    Packets::CGUIOSNBoss bosses;
    client.send(bosses);
    Packets::GCUIOSNBoss flags;
    ASSERT_TRUE(client.receiveNextAs(flags));
    // One flag comes back for each of three bosses.
    EXPECT_EQ(flags.m_states.m_list.size(), 3u);
}
