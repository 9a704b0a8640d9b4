// The achievement, share, invite and gift-code messages: what their handlers
// keep in the client state and which events they raise.
#include <functional>
#include <vector>

#include "ActivityFixture.h"
#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Activity/CDKeyMessages.h"
#include "Packets/Activity/InviteMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "data/activity/InviteData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

constexpr int kAchieveList = 51002;
constexpr int kAchieveGained = 51008;
constexpr int kShare = 51018;
constexpr int kInviteList = 51024;
constexpr int kCDKeyGoods = 53102;
// These two are event numbers, not message ids: the first is hooked with PushCallbackEvent, the
// second is watched through Raised. The ids above them are what receive() is given.
constexpr int kListEvent = 240;
constexpr int kCDKeyRewardEvent = 430;

// Feeds hand-built message bodies to the handlers through receive(), then reads the result back
// from the DataManager singleton or from the events raised meanwhile. The helpers turn the engine
// containers into plain vectors, so one comparison covers both contents and order.
class RewardMessagesTest : public ActivityTest {
protected:
    // The two rows differ in the column the notice test depends on: 301 has an empty f_title and
    // 302 has one. Filling in the title of 301 would break that test.
    std::string moreRows() const override {
        return "INSERT INTO t_achieve (f_id, f_title, f_name, f_number, f_target_count) VALUES "
               "(301, '', 'Walker', 5, 10), (302, 'Sage', 'Thinker', 20, 3);";
    }
    static engine::Array* queue() { return DataManager::getInstance()->getAchieveData(); }
    // The cast is unchecked, so the queue may hold nothing but engine::Integer objects.
    static std::vector<int> queued() {
        std::vector<int> ids;
        for (std::size_t i = 0; i < queue()->count(); ++i)
            ids.push_back(static_cast<engine::Integer*>(queue()->objectAtIndex(i))->getValue());
        return ids;
    }
    // Pairs come out in the order of allKeys(), so comparing them with a literal list also checks
    // the order of the keys, not just their values.
    static std::vector<std::pair<int, int>> states(engine::IntDictionary* store) {
        std::vector<std::pair<int, int>> pairs;
        for (int key : store->allKeys())
            pairs.emplace_back(key, store->objectForKeyAs<engine::Integer>(key)->getValue());
        return pairs;
    }
};

} // namespace

TEST_F(RewardMessagesTest, TheAchievementListReachesTheLayerWithItsRewardsAndANegativeCountIsEmpty) {
    struct Case {
        int count;
        std::vector<std::pair<int, int>> items;
        std::vector<int> rewards;
    };
    // The second case has a negative count but still carries one reward. It passes only if the
    // handler reads no items for -3 and goes straight on to the fields behind them.
    for (const Case& c :
         {Case{2, {{301, 5}, {302, 3}}, {7101, 7102}}, Case{-3, {}, {7101}}, Case{0, {}, {}}}) {
        SCOPED_TRACE(c.count);
        WireBytes body;
        body.u8(9).i16(c.count);
        for (const auto& item : c.items)
            body.i32(item.first).i32(item.second);
        body.i32(1205).i32(77).u8(1).u8(static_cast<int>(c.rewards.size()));
        for (int goods : c.rewards)
            body.i32(goods).u8(4);
        // Guards the test's own body: the fixed fields take 1 + 2 + 4 + 4 + 1 + 1 = 13 bytes, an
        // item 8 and a reward 5. The first case is therefore 13 + 16 + 10 = 39 bytes, the second
        // 18 and the third 13.
        ASSERT_EQ(body.str().size(), 13 + 8 * c.items.size() + 5 * c.rewards.size());

        std::vector<std::pair<int, int>> seenItems;
        std::vector<int> seenRewards;
        // Starting at -1 makes a missing event visible, since none of the expected values is -1.
        int canClaim = -1, points = -1, id = -1;
        // The event system calls a member function on an engine::Ref, so this small object
        // forwards the call to a lambda that can reach the locals of the test.
        struct Listener : engine::Ref {
            std::function<void(const Events::EVENTPARAM&)> look;
            int onEvent(Events::EventInfo& info) {
                look(*info.executeParam);
                return 1;
            }
        };
        engine::RefPtr<Listener> listener(new Listener());
        // Gives up the reference from creation, leaving the RefPtr as the owner that ends the
        // listener's life with this pass of the loop.
        listener->release();
        // Copies the values while the event is being raised, so the checks after receive() do not
        // depend on the pointers in pParam staying valid.
        listener->look = [&](const Events::EVENTPARAM& p) {
            id = p.nParam1[0];
            canClaim = p.nParam1[1];
            points = p.nParam1[4];
            for (const auto& item : static_cast<Packets::CAchieveList*>(p.pParam[2])->m_items.m_list)
                seenItems.emplace_back(item.m_nAchieveID, item.m_nProgress);
            for (const auto& reward : static_cast<Packets::CAchieveRewardList*>(p.pParam[3])->m_items.m_list)
                seenRewards.push_back(reward.m_nGoodsID);
        };
        Events::EventInterface::PushCallbackEvent(kListEvent, listener.get(),
                                                  static_cast<Events::EVENT_EXE>(&Listener::onEvent));
        receive(kAchieveList, body);
        // Must happen before the pass ends: the lambda refers to locals of this pass, and the next
        // pass registers its own listener for the same event.
        Events::EventInterface::DelCallbackEventByObject(listener.get());
        EXPECT_EQ(id, kAchieveList);
        EXPECT_EQ(canClaim, 1);
        EXPECT_EQ(points, 1205);
        EXPECT_EQ(seenItems, c.items);
        EXPECT_EQ(seenRewards, c.rewards);
    }
}

TEST_F(RewardMessagesTest, OnlyAGainedAchievementWithATitleIsQueuedForTheNotice) {
    // The queue lives in the singleton, so ids left from earlier work would spoil the exact
    // comparison at the end.
    queue()->removeAllObjects();
    receive(kAchieveGained, WireBytes().i32(301));
    EXPECT_TRUE(queued().empty());
    receive(kAchieveGained, WireBytes().i32(302));
    // 999 is not among the rows added above; an id without a title to show must leave the queue as
    // it was.
    receive(kAchieveGained, WireBytes().i32(999));
    EXPECT_EQ(queued(), std::vector<int>{302});
}

TEST_F(RewardMessagesTest, TheShareStatesReplaceBothDictionariesInTheServersOrder) {
    // Two counted lists of (key, state) bytes follow each other: 2 entries, 9:1 and 4:3, then 1
    // entry, 21:2. Key 9 comes before 4 on purpose, so a store that sorted its keys would fail.
    receive(kShare, WireBytes().u8(2).u8(9).u8(1).u8(4).u8(3).u8(1).u8(21).u8(2));
    DataManager* data = DataManager::getInstance();
    EXPECT_EQ(states(data->getAchShareData()), (std::vector<std::pair<int, int>>{{9, 1}, {4, 3}}));
    EXPECT_EQ(states(data->getDayShareData()), (std::vector<std::pair<int, int>>{{21, 2}}));
    // An empty first list must clear 9 and 4, and 5 must replace 21 instead of joining it. State 0
    // is still stored as an entry.
    receive(kShare, WireBytes().u8(0).u8(1).u8(5).u8(0));
    EXPECT_TRUE(states(data->getAchShareData()).empty());
    EXPECT_EQ(states(data->getDayShareData()), (std::vector<std::pair<int, int>>{{5, 0}}));
}

TEST_F(RewardMessagesTest, TheInviteListBecomesTheRecordsInOrder) {
    // After the count each record is four bytes: 7, 3, 3 with flag 2, then 8, 1, 5 with flag 0.
    receive(kInviteList, WireBytes().u8(2).u8(7).u8(3).u8(3).u8(2).u8(8).u8(1).u8(5).u8(0));
    engine::Array* records = DataManager::getInstance()->getInviteDatas();
    ASSERT_EQ(records->count(), 2u);
    auto* first = static_cast<InviteData*>(records->objectAtIndex(0));
    auto* second = static_cast<InviteData*>(records->objectAtIndex(1));
    EXPECT_EQ((std::vector<int>{first->m_nValue1, first->m_nValue2, first->m_nValue3}),
              (std::vector<int>{7, 3, 3}));
    EXPECT_TRUE(first->m_bFlag) << "any nonzero byte is claimable";
    EXPECT_EQ(second->m_nValue1, 8);
    EXPECT_FALSE(second->m_bFlag);
}

TEST_F(RewardMessagesTest, RequestsAreWrittenInTheirFieldsAndAnEmptyCodeIsTwoBytes) {
    connect();
    Packets::CGActivityCDKey empty;
    SocketOutputStream::SendPacket(&empty);
    Packets::CGActivityCDKey code;
    // The spaces in front, inside and behind must all reach the wire, as the code is sent
    // untrimmed.
    code.m_strCode = " ab c ";
    SocketOutputStream::SendPacket(&code);
    Packets::CGAchieveList list;
    list.m_nType = 9;
    SocketOutputStream::SendPacket(&list);
    Packets::CGInviteReward claim;
    claim.m_nKind = 8;
    SocketOutputStream::SendPacket(&claim);
    EXPECT_EQ(sent(53103), (std::vector<std::string>{WireBytes().text(""), WireBytes().text(" ab c ")}));
    EXPECT_EQ(sent(51001), std::vector<std::string>{WireBytes().u8(9)});
    EXPECT_EQ(sent(51025), std::vector<std::string>{WireBytes().u8(8)});
}

TEST_F(RewardMessagesTest, TheGrantedGoodsRaiseTheRewardEvent) {
    Raised raised({kCDKeyRewardEvent});
    // Two goods arrive in one message, yet the event is expected once for the whole message and
    // not once per goods entry.
    receive(kCDKeyGoods, WireBytes().u8(2).i32(7101).i16(3).i32(7102).i16(1));
    EXPECT_EQ(raised.counts[kCDKeyRewardEvent], 1);
}
