// The stand-in world's activity entries, limited-time activities and
// seven-day reward, read back through the client's own message classes.
#include <gtest/gtest.h>

#include "Packets/Activity/ActivityRewardMessages.h"
#include "Packets/Activity/SevenDayMessages.h"
#include "Packets/Activity/TimeActivityMessages.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "StandInWire.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;

namespace {

// A new account's role in its own world.
class StandInActivities : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so GoogleTest skips the test body and no test runs on a
    // client that never connected or has no role.
    void SetUp() override {
        ASSERT_TRUE(client.connected());
        enterWithRole(client, "activities");
    }
    // Must stay declared before the client: members are built in declaration order and the
    // client's initialiser reads this world's port. Destruction runs in reverse, so the client
    // goes first.
    standin::StandInWorld world;
    WireClient client{world.peer().port()};
};

} // namespace

TEST_F(StandInActivities, TheLoadedSceneListsTheEntriesAndTheirFlags) {
    Packets::CGloadSceneSuccess loaded;
    client.send(loaded);
    Packets::GCActivityRewardList list;
    ASSERT_TRUE(client.receiveNextAs(list));
    // Fatal because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(list.m_list.m_entries.m_list.empty());
    EXPECT_EQ(list.m_list.m_entries.m_list.front().m_nState, 1) << "one reward waits";
    Packets::GCActivityListInfo info;
    ASSERT_TRUE(client.receiveAs(info));
    EXPECT_EQ(info.m_list.m_entries.m_list.size(), list.m_list.m_entries.m_list.size());
}

TEST_F(StandInActivities, AnActivitysSlotIsClaimedOnceAndStaysClaimed) {
    Packets::CGActivityTime ask;
    client.send(ask);
    Packets::GCActivityTime announced;
    ASSERT_TRUE(client.receiveNextAs(announced));
    ASSERT_GE(announced.m_entries.m_list.size(), 2u);

    Packets::CGActivityTimeType details;
    details.m_nType = announced.m_entries.m_list.front().m_nType;
    client.send(details);
    Packets::GCActivityTimeType answer;
    ASSERT_TRUE(client.receiveNextAs(answer));
    ASSERT_FALSE(answer.m_slots.m_list.empty());
    // A copy of the first slot, whose m_nActID the claim below sends. The test follows its
    // m_nRecive from 1, open to claim, to 2, claimed; 0 marks a slot not reached.
    const Packets::CActivityTimeSlot open = answer.m_slots.m_list.front();
    ASSERT_EQ(open.m_nRecive, 1);
    EXPECT_EQ(answer.m_slots.m_list.back().m_nRecive, 0) << "a slot not reached yet";

    Packets::CGActivityTimeReceive claim;
    claim.m_nActID = open.m_nActID;
    client.send(claim);
    Packets::GCActivityTimeReceive claimed;
    ASSERT_TRUE(client.receiveNextAs(claimed));
    EXPECT_EQ(claimed.m_nActID, open.m_nActID);
    EXPECT_EQ(claimed.m_nRecive, 2);

    // The repeated claim goes out ahead of the details request, so an answer to it would arrive
    // before the slot list and fail the receiveAs below.
    client.send(claim);
    client.send(details);
    Packets::GCActivityTimeType again;
    ASSERT_TRUE(client.receiveAs(again)) << "a second claim is not answered";
    EXPECT_EQ(again.m_slots.m_list.front().m_nRecive, 2);
}

TEST_F(StandInActivities, TheSevenDayRewardGivesEachReachedDayOnce) {
    Packets::CGActivitySevenDay ask;
    client.send(ask);
    Packets::GCActivitySevenDay list;
    ASSERT_TRUE(client.receiveNextAs(list));
    const auto& days = list.m_list.m_days.m_list;
    ASSERT_EQ(days.size(), 7u);
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Days count from 1 and the index from 0, so days[0] is day 1. States follow the index: 0
        // to 2 (days 1 to 3) are 1, and 3 to 6 (days 4 to 7) are 0.
        EXPECT_EQ(days[i].m_nDay, i + 1);
        EXPECT_EQ(days[i].m_rewards.m_rewards.m_list.size(), 1u) << "a reward a day";
        EXPECT_EQ(days[i].m_nState, i < 3 ? 1 : 0) << "the first three days are reached";
    }

    // A locked day and a second claim of a day are not answered; the
    // reached day's claim is, and the list says so from then on.
    for (int day : {5, 2, 2}) {
        Packets::CGActivitySevenDayGet claim;
        claim.m_nDay = static_cast<uint8_t>(day);
        client.send(claim);
    }
    // Asking for the list after the three claims marks the end of their answers: one for day 2,
    // then this list.
    client.send(ask);
    Packets::GCActivitySevenDayGet claimed;
    ASSERT_TRUE(client.receiveNextAs(claimed));
    // Day 5 was claimed first, so an answer to it would show up here as 5.
    EXPECT_EQ(claimed.m_nDay, 2);
    Packets::GCActivitySevenDay again;
    ASSERT_TRUE(client.receiveAs(again)) << "the list comes next: nothing else was answered";
    // Index 1 is day 2, now claimed. Day 1 at index 0 was reached but not claimed, so it must
    // still be 1: a claim changes its own day and not its neighbour.
    EXPECT_EQ(again.m_list.m_days.m_list[1].m_nState, 2);
    EXPECT_EQ(again.m_list.m_days.m_list[0].m_nState, 1);
}
