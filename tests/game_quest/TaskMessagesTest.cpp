// The server's task messages: their sizes and limits, and what each handler
// does to the store, the task events and the screen.
#include <memory>
#include <string>

#include "Packets/Task/GCTaskList.h"
#include "Packets/Task/GCTaskLoopInfo.h"
#include "Packets/Task/TaskAnswer.h"
#include "TaskRoadFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "engine/base/Create.h"
#include "manager/ui/UIBaseLayer.h"

namespace {

using TaskMessagesTest = TaskRoadTest;

constexpr int kList = 10260;
constexpr int kAccept = 10262;
constexpr int kSubmit = 10264;
constexpr int kCancel = 10266;
constexpr int kTrack = 10268;
constexpr int kLoopAccept = 20000;
constexpr int kLoopSubmit = 20002;
constexpr int kLoopCancel = 20004;
constexpr int kDelete = 20020;
constexpr int kLoopInfo = 20022;
constexpr int kTeleport = 20028;

// Two accepted tasks with empty progress, three completed ones, no info.
Body listOfSeventyThree() {
    // The layout is a one-byte count with the accepted records, a two-byte count with pairs of id
    // and number, and a four-byte count of infos. That makes 1 + 2 * 24 + 2 + 3 * 6 + 4 = 73
    // bytes, with 24 for an accepted record whose progress is empty.
    Body body;
    body.u8(2).accepted(102).accepted(101);
    body.i16(3).i32(103).i16(1).i32(104).i16(2).i32(110).i16(3);
    return body.i32(0);
}

// Keeps the server text of the messages of one id, from their packet event.
class PacketText : public engine::Ref {
public:
    // The text is kept as a reference, so the caller's variable has to outlive this object.
    // Registration happens here and is undone in the destructor, which keeps the event system from
    // calling an object that is gone.
    PacketText(int id, InterUTF& text) : m_text(text) {
        Events::EventInterface::PushCallbackEvent_Packet(id, this,
                                                         static_cast<Events::EVENT_EXE>(&PacketText::onRun));
    }
    ~PacketText() override { Events::EventInterface::DelCallbackEventByObject_Packet(this); }
    int onRun(Events::EventInfo& info) {
        // The cast fits the hand-in message, so the id given to the constructor must be kSubmit.
        // The text is copied out, which lets the test read it after the dispatch has returned.
        m_text = static_cast<Packets::GCTaskSubmit*>(info.executeParam->pParam[0])->m_text;
        return 1;
    }

private:
    InterUTF& m_text;
};

// The weekly ring's window, for the registry.
class RingLayer : public UIBaseLayer {};

} // namespace

// The length has to match exactly: one byte less or more refuses the whole message. The store is
// still empty after both tries, so nothing is applied before the size has been judged.
TEST_F(TaskMessagesTest, TheTaskListFillsTheStoreAndAShortOneIsRefused) {
    const Body body = listOfSeventyThree();
    ASSERT_EQ(body.size(), 73u);
    EXPECT_FALSE(dispatch(kList, body.str().substr(0, 72))) << "one byte short";
    EXPECT_FALSE(dispatch(kList, body.str() + std::string(1, '\0'))) << "one byte over";
    EXPECT_EQ(store().getAcceptNum(), 0);

    EXPECT_TRUE(dispatch(kList, body));
    ASSERT_EQ(store().getAcceptNum(), 2);
    // Sorted by accept level: 102 (0) before 101 (30).
    EXPECT_EQ(store().getAcceptByIndex(0)->m_nTaskID, 102);
    EXPECT_EQ(store().getAcceptByIndex(1)->m_nTaskID, 101);
    EXPECT_EQ(store().getCompleteNum(), 3);
    EXPECT_EQ(store().getCompleteCount(104), 2);
    EXPECT_EQ(store().getInfoNum(), 0);
}

// Each body carries one more entry than its limit, 31 for 30 or 2049 for 2048. Task 103 is put in
// the store beforehand to show that a refused list does not clear what was there either.
TEST_F(TaskMessagesTest, AListAboveItsLimitIsReportedAndNothingOfItIsApplied) {
    store().addAccept(103, 0);
    struct Case {
        const char* report;
        int id;
        Body body;
    };
    Body accepts;
    // The lists that follow are written as empty ones, so the body is complete and its count is
    // the only thing to object to.
    accepts.u8(31);
    for (int i = 0; i < 31; ++i)
        accepts.accepted(101);
    accepts.i16(0).i32(0);
    Body completes;
    completes.u8(0).i16(2049);
    for (int i = 0; i < 2049; ++i)
        completes.i32(104).i16(1);
    completes.i32(0);
    Body infos;
    infos.u8(0).i16(0).i32(31);
    for (int i = 0; i < 31; ++i)
        infos.infoAndReward(109, "", 1).i32(0);
    Body deletes;
    deletes.i32(31);
    for (int i = 0; i < 31; ++i)
        deletes.i32(103);
    Body negative;
    // A count below zero is refused by the same check and with the same wording, which is why the
    // expected report reads -1>2048. The body stops right after the count, as no entries could
    // follow it.
    negative.u8(0).i16(-1);
    const Case cases[] = {
        {"Accept Task Num 31>30", kList, accepts},      {"Complete Task Num 2049>2048", kList, completes},
        {"Task Info Num 31>30", kList, infos},          {"Delete Task Num 31>30", kDelete, deletes},
        {"Complete Task Num -1>2048", kList, negative},
    };
    TaskEvents events({151});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_FALSE(dispatch(c.id, c.body));
        EXPECT_TRUE(reported("FALSE", c.report));
        ASSERT_EQ(store().getAcceptNum(), 1);
        EXPECT_EQ(store().getAcceptByIndex(0)->m_nTaskID, 103);
        EXPECT_EQ(store().getCompleteNum(), 0);
    }
    // The listener was set up before the loop, so this one check covers every refusal: none of
    // them announces a task change.
    EXPECT_TRUE(events.raises.empty());
}

TEST_F(TaskMessagesTest, NewMessagesStartEmpty) {
    // The factory hands over a plain pointer that the caller has to free, hence the unique_ptr
    // around it.
    std::unique_ptr<Packets::Packet> made(g_pPacketFactoryManager->CreatePacket(kList));
    auto* list = dynamic_cast<Packets::GCTaskList*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_acceptList.m_nCount, 0);
    EXPECT_EQ(list->m_completeList.m_nCount, 0);
    EXPECT_EQ(list->m_infoList.m_nCount, 0);
    // All record slots are walked, not just the counted ones. An unused slot has id and value -1
    // but count 0, so an unset id cannot be taken for a task 0.
    for (const auto& record : list->m_acceptList.m_accept) {
        EXPECT_EQ(record.m_nTaskID, -1);
        EXPECT_EQ(record.m_nValue, -1);
        EXPECT_EQ(record.m_nCount, 0);
        EXPECT_TRUE(record.m_strTarget[6].empty());
    }
    // An empty list still sends its three counts, of one, two and four bytes, so it takes 7 bytes
    // and not 0.
    EXPECT_EQ(list->GetPacketSize(), 1 + 2 + 4);
    EXPECT_EQ(g_pPacketFactoryManager->GetPacketMaxSize(kList), 105595u);

    std::unique_ptr<Packets::Packet> info(g_pPacketFactoryManager->CreatePacket(kLoopInfo));
    auto* loop = dynamic_cast<Packets::GCTaskLoopInfo*>(info.get());
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->m_nResult, 0);
    EXPECT_EQ(loop->m_nTaskID, -1);
    EXPECT_EQ(loop->m_info.m_nTaskID, -1);
    EXPECT_EQ(loop->m_nExtra, -1);
    EXPECT_TRUE(loop->m_strText.empty());
}

// The first byte of most answers is the result, and it decides what follows: ids and numbers after
// a 1, the server's text after a 0. Both forms of an accept are in the table for that reason, with
// 5 bytes against 13.
TEST_F(TaskMessagesTest, AnswersHaveTheSizeOfTheirResult) {
    struct Case {
        const char* name;
        int id;
        Body body;
        std::size_t size;
    };
    Body text;
    text.u8(0).refusal(77, "Smith");
    // The sizes are written as sums where a text is involved. Progress takes 4 for the id, 1 for
    // the kind and 2 for the text length, which makes 7, plus 6 for "1001#2". Two deleted tasks
    // take 4 for the count and 4 for each id, so 12.
    const Case cases[] = {
        {"accepted", kAccept, Body().u8(1).i32(101), 5},
        {"refused", kAccept, text, 1 + 4 + 1 + 2 + 5},
        {"handed in", kSubmit, Body().u8(1).i32(101), 5},
        {"cancelled", kCancel, Body().u8(1).i32(101), 5},
        {"progress", kTrack, Body().i32(101).u8(1).text("1001#2"), 7 + 6},
        {"ring handed in", kLoopSubmit, Body().u8(1).i32(109).i16(4), 7},
        {"ring cancelled", kLoopCancel, Body().u8(1).i32(109).i16(4), 7},
        {"ring accepted", kLoopAccept,
         Body().u8(1).i32(109).i16(2).i16(0).infoAndReward(109, "ab", 3).i32(5).u8(1), 48 + 2 + 8},
        {"ring info", kLoopInfo,
         Body().u8(1).i32(109).u8(4).i16(1).i16(2).text("x").infoAndReward(109, "", 1).i32(0), 50 + 1 + 8},
        {"deleted", kDelete, Body().i32(2).i32(101).i32(102), 12},
        {"teleport", kTeleport, Body().i32(77), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hand-counted size is checked against the body first. A failure further down then
        // lies with the packet and not with a wrong table row.
        ASSERT_EQ(c.body.size(), c.size);
        std::unique_ptr<Packets::Packet> message(g_pPacketFactoryManager->CreatePacket(c.id));
        ASSERT_NE(message, nullptr);
        SocketInputStream in(c.body.str().data(), static_cast<int>(c.size));
        // The packet is read directly here, without its handler, so only the reading is judged.
        // Both conditions count, as a stream can have failed on its own.
        EXPECT_TRUE(message->Reads(in) && !in.IsFailed());
        EXPECT_EQ(message->GetPacketSize(), static_cast<int>(c.size));
        EXPECT_FALSE(dispatch(c.id, c.body.str().substr(0, c.size - 1))) << "truncated";
    }
}

// A successful accept stores the task, raises 151 and then 224 with id and type, and plays its
// effect and sound. The later parts send the same answer for a task already accepted and for one
// without a row.
TEST_F(TaskMessagesTest, AnAcceptAddsTheTaskAndAnnouncesIt) {
    TaskEvents events({151, 224});
    ASSERT_TRUE(dispatch(kAccept, Body().u8(1).i32(101)));
    EXPECT_TRUE(store().isAccept(101));
    EXPECT_EQ(events.ids(), (std::vector<int>{151, 224}));
    EXPECT_EQ(events.last(224).n[0], 101);
    EXPECT_EQ(events.last(224).n[1], 1) << "the task type";
    EXPECT_TRUE(playing(170017));
    EXPECT_EQ(sounds(), std::vector<std::string>{"radio/sound/renwulingqu.mp3"});

    // Again for the accepted task: the store stays, the news still come.
    events.raises.clear();
    // Only the store objects to the repeat, keeping one entry. Events and sound are not tied to
    // its answer, so the sound list grows to two.
    ASSERT_TRUE(dispatch(kAccept, Body().u8(1).i32(101)));
    EXPECT_EQ(store().getAcceptNum(), 1);
    EXPECT_TRUE(reported("!pAccept", "Repeat accept task:101"));
    EXPECT_EQ(events.ids(), (std::vector<int>{151, 224}));
    EXPECT_EQ(sounds().size(), 2u);

    // A task without a row is reported and nothing else happens.
    events.raises.clear();
    // The lookup of the row comes before anything else, so an unknown id raises no event at all.
    ASSERT_TRUE(dispatch(kAccept, Body().u8(1).i32(999)));
    EXPECT_TRUE(reported("pLogictaskLogic", ""));
    EXPECT_TRUE(events.raises.empty());
}

TEST_F(TaskMessagesTest, HandInsEndThePendingHandInAndReportTheirResult) {
    store().addAccept(103, 0);
    // This listener stands for whoever waits on the pending hand-in. The answer removes it from
    // the event system from outside, so code that wants 161 again afterwards has to register anew.
    TaskEvents pending({161});
    TaskEvents events({151, 162});
    ASSERT_TRUE(dispatch(kSubmit, Body().u8(1).i32(103)));
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(161), 0) << "every 161 listener removed";
    EXPECT_FALSE(store().isAccept(103));
    EXPECT_TRUE(store().isComplete(103));
    // Unlike an accept, the hand-in reports its result first and the list change second. Listeners
    // of 162 are therefore told before those of 151.
    EXPECT_EQ(events.ids(), (std::vector<int>{162, 151}));
    EXPECT_EQ(events.last(162).n[0], 1);
    EXPECT_EQ(events.last(162).n[1], 103);
    EXPECT_TRUE(playing(170018));
    EXPECT_EQ(sounds(), std::vector<std::string>{"radio/sound/renwuwancheng.mp3"});

    // A refusal: the waiters learn it failed, nothing else changes.
    events.raises.clear();
    Body refused;
    refused.u8(0).refusal(77, "Smith");
    // The message as its handler saw it: the server's text to show.
    InterUTF text;
    // The object begins with the one reference held by this test, and the release after the
    // dispatch gives it up. It writes into text, which therefore has to be declared before it.
    auto* textOf = new PacketText(kSubmit, text);
    ASSERT_TRUE(dispatch(kSubmit, refused));
    textOf->release();
    EXPECT_EQ(text.textID, 77);
    EXPECT_EQ(text.args, std::vector<std::string>{"Smith"});
    EXPECT_EQ(events.ids(), std::vector<int>{162});
    // A refusal still raises 162, so that a waiter is not left hanging. It carries 0 for failure
    // and -1 in place of a task id.
    EXPECT_EQ(events.last(162).n[0], 0);
    EXPECT_EQ(events.last(162).n[1], -1);
    // The ring's hand-in has its own message id but reports a refusal in the same way. The raises
    // add up, which gives two 162 in the list and no 151.
    ASSERT_TRUE(dispatch(kLoopSubmit, refused));
    EXPECT_EQ(events.ids(), (std::vector<int>{162, 162}));
    EXPECT_EQ(store().getCompleteNum(), 1);
}

TEST_F(TaskMessagesTest, CancelsAndProgressChangeTheStoreAndAlwaysAnnounceIt) {
    store().addAccept(101, 0);
    store().addAccept(105, 0);
    TaskEvents events({151});
    ASSERT_TRUE(dispatch(kCancel, Body().u8(1).i32(105)));
    EXPECT_FALSE(store().isAccept(105));
    EXPECT_EQ(events.count(151), 1);

    // The body is task id, target kind and the new progress text. The text is stored as it stands
    // and replaces the former one.
    ASSERT_TRUE(dispatch(kTrack, Body().i32(101).u8(1).text("1001#3")));
    EXPECT_EQ(*store().getTarget(101, 1), "1001#3");
    EXPECT_EQ(events.count(151), 2);
    // Progress of a task not accepted changes nothing, and is still news.
    ASSERT_TRUE(dispatch(kTrack, Body().i32(102).u8(1).text("1001#3")));
    EXPECT_FALSE(store().isAccept(102));
    EXPECT_EQ(events.count(151), 3);

    Body refused;
    refused.u8(0).refusal(77, "Smith");
    // A refused cancel is the case without an announcement: the task stays and the count of 151
    // remains at 3.
    ASSERT_TRUE(dispatch(kCancel, refused));
    EXPECT_TRUE(store().isAccept(101));
    EXPECT_EQ(events.count(151), 3);
}

TEST_F(TaskMessagesTest, TheWeeklyRingIsAcceptedHandedInAndCancelledWithItsRecords) {
    // The ring starts out completed twice. Accepting it has to take that record away, or it would
    // stand in both lists at once.
    store().addComplete(109, 2);
    TaskEvents events({151, 162, 224});
    Body accepted;
    // The 3 is the count the accepted task is stored with. The info and reward that follow are
    // what the ring's logic needs for its targets, so they must reach the store along with the
    // task.
    accepted.u8(1).i32(109).i16(3).i16(0).infoAndReward(109, "2004#1#20101_1_1_1", 4).i32(6).u8(1);
    ASSERT_TRUE(dispatch(kLoopAccept, accepted));
    EXPECT_TRUE(DataManager::getInstance()->getTaskRun());
    EXPECT_TRUE(store().isAccept(109));
    EXPECT_EQ(store().getAcceptCount(109), 3);
    EXPECT_FALSE(store().isComplete(109));
    ASSERT_NE(store().getTaskInfo(109), nullptr);
    EXPECT_EQ(store().getTaskInfo(109)->m_strTargetItem, "2004#1#20101_1_1_1");
    EXPECT_EQ(store().getTaskReward(109)->m_nStar, 4);
    EXPECT_EQ(events.ids(), (std::vector<int>{151, 224}));
    EXPECT_EQ(events.last(224).n[1], 5);

    events.raises.clear();
    // The count comes from the message and is stored as the completed count. Info and reward go
    // with the accepted task, as they describe a ring that is over.
    ASSERT_TRUE(dispatch(kLoopSubmit, Body().u8(1).i32(109).i16(3)));
    EXPECT_FALSE(store().isAccept(109));
    EXPECT_EQ(store().getCompleteCount(109), 3);
    EXPECT_EQ(store().getTaskInfo(109), nullptr);
    EXPECT_EQ(events.ids(), (std::vector<int>{162, 151}));
    EXPECT_EQ(events.last(162).n[1], 109);

    // The hand-in above removed the ring and its records, so it is accepted anew to have something
    // to cancel.
    ASSERT_TRUE(dispatch(kLoopAccept, accepted));
    events.raises.clear();
    ASSERT_TRUE(dispatch(kLoopCancel, Body().u8(1).i32(109).i16(7)));
    EXPECT_FALSE(store().isAccept(109));
    // A cancelled ring also gets a completed record, with the 7 from the message. What tells it
    // from a hand-in is the missing 162.
    EXPECT_EQ(store().getCompleteCount(109), 7);
    EXPECT_EQ(store().getTaskInfo(109), nullptr);
    EXPECT_EQ(events.ids(), std::vector<int>{151});
}

TEST_F(TaskMessagesTest, DeletedTasksLeaveBothListsAndAreAnnouncedOnce) {
    store().addAccept(101, 0);
    store().addComplete(103, 1);
    CTaskInfo info;
    info.m_nTaskID = 101;
    store().addTaskInfoAndReward(info, CTaskReward(), 0);
    TaskEvents events({151});
    // The ids cover the three possible places: 101 is accepted and has an info, 103 is completed,
    // and 105 is in neither list. The whole message is announced once, not once for each id.
    ASSERT_TRUE(dispatch(kDelete, Body().i32(3).i32(101).i32(103).i32(105)));
    EXPECT_FALSE(store().isAccept(101));
    EXPECT_FALSE(store().isComplete(103));
    EXPECT_EQ(store().getTaskInfo(101), nullptr);
    EXPECT_EQ(events.count(151), 1);

    ASSERT_TRUE(dispatch(kDelete, Body().i32(1).i32(105)));
    // A count of 0 is a valid message and is handled, it just leaves nothing to announce.
    ASSERT_TRUE(dispatch(kDelete, Body().i32(0)));
    EXPECT_EQ(events.count(151), 1) << "nothing removed, nothing announced";
}

TEST_F(TaskMessagesTest, RingInformationOpensTheRingWindowAndHandsItsRecordsOver) {
    TaskEvents events({155, 157});
    // Copies what it keeps, as the ring window does: the pointers live only during the raise.
    std::string text;
    int infoTask = 0;
    int star = 0;
    // Slots 3 to 5 of the event carry untyped pointers to the text, the info and the reward, so
    // sender and listener have to agree on each slot's type for these casts to hold.
    const auto window = listen(157, [&](Events::EVENTPARAM* p) {
        text = *static_cast<std::string*>(p->pParam[3]);
        infoTask = static_cast<CTaskInfo*>(p->pParam[4])->m_nTaskID;
        star = static_cast<CTaskReward*>(p->pParam[5])->m_nStar;
    });
    Body shown;
    shown.u8(1).i32(109).u8(5).i16(2).i16(3).text("Ring three").infoAndReward(109, "", 4).i32(8);
    ASSERT_TRUE(dispatch(kLoopInfo, shown));
    // Event 155 asks for the window and 157 fills it. The order is needed because a window that
    // opens on 155 can then receive the contents that follow.
    EXPECT_EQ(events.ids(), (std::vector<int>{155, 157}));
    // The numbers of the message end up in fixed slots: task 109 in 0, the 2 and the 3 in 1 and 2,
    // and the closing 8 in 6.
    const TaskEvents::Raise update = events.last(157);
    EXPECT_EQ(update.n[0], 109);
    EXPECT_EQ(update.n[1], 2);
    EXPECT_EQ(update.n[2], 3);
    EXPECT_EQ(update.n[6], 8);
    EXPECT_EQ(text, "Ring three");
    EXPECT_EQ(infoTask, 109);
    EXPECT_EQ(star, 4);

    // With the ring window open and shown, only its contents change.
    engine::RefPtr<engine::Node> ringWindow(engine::createNode<RingLayer>());
    // The window is registered under 35, the id by which the handler finds it open. That is enough
    // to drop 155, since opening it again is not needed.
    ASSERT_TRUE(UIWindowManager::getInstance()->addUI(35, dynamic_cast<UIWindow*>(ringWindow.get())));
    events.raises.clear();
    ASSERT_TRUE(dispatch(kLoopInfo, shown));
    EXPECT_EQ(events.ids(), std::vector<int>{157});
    // Dropping the registry makes the ring window count as closed again, so the last part does not
    // depend on the one opened here.
    UIWindowManager::destroyInstance();

    events.raises.clear();
    Body other;
    // The type byte is 4 here instead of 5. The message is well formed and counts as handled, but
    // the handler only reports the type and raises nothing.
    other.u8(1).i32(109).u8(4).i16(2).i16(3).text("").infoAndReward(109, "", 4).i32(8);
    ASSERT_TRUE(dispatch(kLoopInfo, other));
    EXPECT_TRUE(events.raises.empty()) << "type 4 opens nothing";
    EXPECT_TRUE(reported("FALSE", ""));
}

// The handler just notes the task id for later. No 154 is raised at this point, so a listener must
// not take the answer itself as the arrival in the new scene.
TEST_F(TaskMessagesTest, ATeleportAnswerLeavesTheTaskPendingForTheNextSceneEntry) {
    TaskEvents events({154});
    ASSERT_TRUE(dispatch(kTeleport, Body().i32(77)));
    EXPECT_EQ(TaskTeleportAI::getInstance()->getTaskID(), 77);
    EXPECT_TRUE(events.raises.empty());
}
