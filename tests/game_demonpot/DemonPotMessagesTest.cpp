// The demon pot's answers as bytes in, the demon-pot store and the events out.
#include "DemonPotFixture.h"
#include "Packets/RefiningMonsterPot/TOC/RefiningMonsterPotReplies.h"
#include "engine/base/Array.h"
#include "manager/ui/UIMainLogic.h"

using namespace demonpot_test;

namespace {

class DemonPotMessagesTest : public DemonPotTest {};

// Keeps what the one-key result carried while its event ran: the message
// lives only as long as its handler.
class ResultListener : public engine::Ref {
public:
    // Registers itself for the event, and the destructor takes it off again: the registration
    // holds a bare pointer to this object, so it must not outlive it.
    ResultListener() {
        Events::EventInterface::PushCallbackEvent(kOneKeyResult, this,
                                                  static_cast<Events::EVENT_EXE>(&ResultListener::onEvent));
    }
    ~ResultListener() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        auto* message = static_cast<Packets::GCDemonPotResult*>(info.executeParam->pParam[0]);
        sizes.push_back(message->GetPacketSize());
        // The entries are copied out here, so the test can look at them after the event has ended.
        entries.push_back(message->m_results.m_entries);
        return 1;
    }
    std::vector<int> sizes;
    std::vector<std::vector<Packets::DemonPotResultList::Entry>> entries;
};

// The announced count and the number of entries written are separate, so a body can claim more
// than it holds. Entry i takes six bytes: goods id 1000 + i, then a count that cycles from 1 to 7.
std::string oneKeyResult(int count, int written) {
    WireBytes out;
    out.i16(count);
    for (int i = 0; i < written; ++i)
        out.i32(1000 + i).i16(i % 7 + 1);
    return out;
}

} // namespace

TEST_F(DemonPotMessagesTest, ACollectReplyStoresEachDemonWholeAndAlwaysRaisesTheRefresh) {
    Raised heard({kPotRefresh});
    // Even a reply that names no demon raises the event, while the store stays empty.
    receive(kCollectReply, WireBytes().u8(0));
    EXPECT_EQ(heard.counts[kPotRefresh], 1);
    EXPECT_EQ(DataManager::getInstance()->getLianYaoDict()->count(), 0u);

    WireBytes first;
    first.u8(2);
    entry(first, 5, 1, {{100, 2}, {101, 3}, {100, 4}});
    entry(first, 9, 3, {});
    receive(kCollectReply, first);
    EXPECT_EQ(heard.counts[kPotRefresh], 2);
    ASSERT_NE(record(5), nullptr);
    EXPECT_EQ(record(5)->m_nPotState, 1);
    // Counts the pairs as sent, so the repeated goods id makes it 3 although just two different
    // ids are stored.
    EXPECT_EQ(record(5)->m_nMonsterCount, 3);
    EXPECT_EQ(handedIn(5, 100), 4); // a repeated goods id keeps its last count
    EXPECT_EQ(handedIn(5, 101), 3);
    ASSERT_NE(record(9), nullptr);
    EXPECT_EQ(record(9)->m_nPotState, 3);

    // Naming the demon again replaces its record: the materials not listed are gone.
    NetDemonPotData* old = record(5);
    WireBytes again;
    again.u8(1);
    entry(again, 5, 0, {{101, 1}});
    receive(kCollectReply, again);
    // The old pointer is compared but not read, as the store may have let that record go.
    EXPECT_NE(record(5), old);
    EXPECT_EQ(handedIn(5, 100), -1);
    EXPECT_EQ(handedIn(5, 101), 1);
    EXPECT_EQ(record(5)->m_nMonsterCount, 1);
    // A demon the reply does not name keeps its record, so a reply updates the store and does not
    // rebuild it.
    ASSERT_NE(record(9), nullptr);

    // A body one byte short is not handled.
    const std::string whole = again;
    // Cuts the last byte of the final count. The total below stays at the 3 raised by the earlier
    // replies.
    receive(kCollectReply, whole.substr(0, whole.size() - 1));
    EXPECT_EQ(heard.counts[kPotRefresh], 3);
}

TEST_F(DemonPotMessagesTest, SubmitAndRefineAnswersStoreOnSuccessAndChangeNothingOnRefusal) {
    Raised heard({kCodexRefresh});
    WireBytes submitted;
    submitted.u8(1);
    entry(submitted, 13, 1, {{200, 5}, {201, 2}});
    receive(kSubmitReply, submitted);
    EXPECT_EQ(heard.counts[kCodexRefresh], 1);
    EXPECT_EQ(handedIn(13, 200), 5);

    // A leading 0 marks a refusal: no event follows and the counts stored before stay as they
    // were.
    receive(kSubmitReply, WireBytes().u8(0).i32(0).u8(1).text("no"));
    receive(kRefineReply, WireBytes().u8(0).i32(0).u8(0));
    EXPECT_EQ(heard.counts[kCodexRefresh], 1);
    EXPECT_EQ(handedIn(13, 200), 5);

    // A successful refine answer carries just the demon id; the new state 2 and the emptied
    // material list are set on this side.
    receive(kRefineReply, WireBytes().u8(1).i32(13));
    EXPECT_EQ(heard.counts[kCodexRefresh], 2);
    ASSERT_NE(record(13), nullptr);
    EXPECT_EQ(record(13)->m_nPotState, 2);
    EXPECT_EQ(record(13)->m_nMonsterCount, 0);
    EXPECT_EQ(record(13)->m_dicMonster->count(), 0u);
}

TEST_F(DemonPotMessagesTest, SummonRepliesLowerThePointsOnlyUntilTheServerReportsThem) {
    Raised heard({kPotRefresh, kSummonResult});
    player().m_nDemonPotFragments = 20;
    DataManager::getInstance()->zhaoHunFree = false; // as the summon button leaves it
    // With the flag off, these two replies together take the points from 20 to 10 and raise a
    // refresh each, even though the second carries no goods.
    receive(kSummonReply, WireBytes().u8(3).i32(7001).i32(7002).i32(7003));
    receive(kSummonReply, WireBytes().u8(0));
    EXPECT_EQ(player().m_nDemonPotFragments, 10);
    EXPECT_EQ(heard.counts[kPotRefresh], 2);
    ASSERT_EQ(heard.counts[kSummonResult], 2);
    ASSERT_EQ(heard.order.front(), kSummonResult); // the result comes before the refresh

    // This status refresh sets the flag back to true. From then on a summon reply raises its
    // result but leaves the points alone and raises no pot refresh.
    hudLayer->getUIMainLogic()->refreshUIForStatus(146);
    EXPECT_TRUE(DataManager::getInstance()->zhaoHunFree);
    receive(kSummonReply, WireBytes().u8(1).i32(7004));
    EXPECT_EQ(player().m_nDemonPotFragments, 10);
    EXPECT_EQ(heard.counts[kSummonResult], 3);
    EXPECT_EQ(heard.counts[kPotRefresh], 3); // only the HUD's own refresh
}

TEST_F(DemonPotMessagesTest, ASummonReplyCarriesTheGoodsIdsInWireOrder) {
    class Keep : public engine::Ref {
    public:
        int onEvent(Events::EventInfo& info) {
            auto* goods = static_cast<engine::Array*>(info.executeParam->pParam[0]);
            // The numbers are copied while the event runs, so the check afterwards does not touch
            // the array.
            for (std::size_t i = 0; i < goods->count(); ++i)
                ids.push_back(dynamic_cast<engine::Integer*>(goods->objectAtIndex(i))->getValue());
            return 1;
        }
        std::vector<int> ids;
    } keep;
    Events::EventInterface::PushCallbackEvent(kSummonResult, &keep,
                                              static_cast<Events::EVENT_EXE>(&Keep::onEvent));
    // The ids are sent out of order on purpose: a handler that sorted them would fail the
    // comparison.
    receive(kSummonReply, WireBytes().u8(3).i32(7003).i32(7001).i32(7002));
    // The listener is a local object, so it has to be taken off the event before it leaves scope.
    Events::EventInterface::DelCallbackEventByObject(&keep);
    EXPECT_EQ(keep.ids, (std::vector<int>{7003, 7001, 7002}));
}

TEST_F(DemonPotMessagesTest, OutsideTheGameSceneASummonReplyDoesNothing) {
    Raised heard({kPotRefresh, kSummonResult});
    player().m_nDemonPotFragments = 20;
    DataManager::getInstance()->zhaoHunFree = false;
    // The switch comes after the points and the flag are set as in the summon test, where a reply
    // did lower the points; the scene is what makes the difference here.
    runLoginScene();
    receive(kSummonReply, WireBytes().u8(1).i32(7001));
    EXPECT_EQ(player().m_nDemonPotFragments, 20);
    EXPECT_TRUE(heard.order.empty());
}

TEST_F(DemonPotMessagesTest, TheOneKeyResultKeepsAtMostTwoHundredEntriesAndReadsThemAll) {
    ResultListener heard;
    struct Case {
        int count;
        int written;
        int size;
        std::size_t kept;
    };
    // The size is 2 bytes for the count plus 6 for each entry read: 200 entries give 1202. With
    // 201 it is 1208, which shows that the last entry is read from the body although it is not
    // kept. A count of -1 reads no entries and gives the bare 2.
    for (const Case& c :
         {Case{-1, 0, 2, 0}, Case{0, 0, 2, 0}, Case{200, 200, 1202, 200}, Case{201, 201, 1208, 200}}) {
        SCOPED_TRACE(c.count);
        // Cleared for each row, so that the index 0 used below is this row's result.
        heard.sizes.clear();
        heard.entries.clear();
        receive(kOneKeyReply, oneKeyResult(c.count, c.written));
        ASSERT_EQ(heard.sizes.size(), 1u);
        EXPECT_EQ(heard.sizes[0], c.size);
        ASSERT_EQ(heard.entries[0].size(), c.kept);
        // front() and back() are undefined on an empty list, so the rows that keep nothing stop at
        // the size check.
        if (c.kept) {
            EXPECT_EQ(heard.entries[0].front().m_nGoodsID, 1000);
            EXPECT_EQ(heard.entries[0].back().m_nGoodsID, 1000 + static_cast<int>(c.kept) - 1);
            // For 200 kept entries the last index is 199, so its id is 1199 and its count 199 % 7
            // + 1 = 4. An entry 201 kept by mistake would show here.
            EXPECT_EQ(heard.entries[0].back().m_nCount, (static_cast<int>(c.kept) - 1) % 7 + 1);
        }
    }
    // A count past the body is refused.
    heard.sizes.clear();
    // Three entries are announced and two follow, so the body ends too early and no event is
    // raised.
    receive(kOneKeyReply, oneKeyResult(3, 2));
    EXPECT_TRUE(heard.sizes.empty());
}
