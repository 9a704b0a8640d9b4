/*
 * Checks the helper's records, which are read from binary rows, and two requests sent to the game
 * server. The size tests and the read test belong together, because GetSize has to equal the
 * number of bytes a row takes on the wire. Further tests copy records with updateData and merge
 * goals into a chapter, which keeps its own copies. The last test connects to a loopback server
 * and compares the frames that arrive there.
 */
#include <string>

#include "Records2Fixture.h"
#include "data/Helper/HelperData.h"
#include "data/Helper/HelperPacket.h"
#include "engine/base/RefPtr.h"

namespace {

class HelperTest : public Records2Test {};

// A new record starts with one reference and RefPtr adds another. Releasing the first makes the
// returned pointer the only owner, so the record goes away with it.
template <class Record> engine::RefPtr<Record> fresh() {
    engine::RefPtr<Record> record(new Record());
    record->release();
    return record;
}

} // namespace

TEST_F(HelperTest, RecordsSizeTheirFixedBytesPlusTheirTexts) {
    auto need = fresh<HelperNeedDB>();
    auto needTexts = fresh<HelperNeedDB>();
    // The row takes 28 bytes with empty texts, including a two-byte length for each text. Adding
    // 10 and 20 bytes gives 58.
    needTexts->m_strTitle = std::string(10, 't');
    needTexts->m_strDesc = std::string(20, 'd');
    auto goal = fresh<RiseOrder_DB>();
    auto proA = fresh<HelperProA_DB>();
    // Apart from its name this row takes 20 bytes, so three letters give 23. The maximum of 276
    // leaves 256 bytes for the name.
    proA->m_strName = "abc";
    auto proB = fresh<HelperProB_DB>();
    auto proC = fresh<HelperProC_DB>();
    proC->m_strName = "x";
    auto reach = fresh<Reach_DB>();
    struct Case {
        const char* record;
        int size;
        int expected;
        int max;
        int expectedMax;
    };
    const Case cases[] = {
        {"need, empty texts", need->GetSize(), 28, HelperNeedDB::GetMaxSize(), 537},
        {"need, texts of 10 and 20", needTexts->GetSize(), 58, HelperNeedDB::GetMaxSize(), 537},
        {"goal, five empty texts", goal->GetSize(), 45, RiseOrder_DB::GetMaxSize(), 1325},
        {"profit A, 3-byte name", proA->GetSize(), 23, HelperProA_DB::GetMaxSize(), 276},
        {"profit B", proB->GetSize(), 7, HelperProB_DB::GetMaxSize(), 263},
        {"profit C, 1-byte name", proC->GetSize(), 8, HelperProC_DB::GetMaxSize(), 263},
        {"reach", reach->GetSize(), 6, Reach_DB::GetMaxSize(), 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size, c.expected) << c.record;
        EXPECT_EQ(c.max, c.expectedMax) << c.record;
    }
    // The NPC id starts at -1, not 0, so a record that was never read differs from one that names
    // NPC 0.
    EXPECT_EQ(need->m_nNpcID, -1);
    EXPECT_EQ(proA->m_nNpcID, -1);
}

TEST_F(HelperTest, NeedRowReadsItsFieldsInWireOrder) {
    // Numbers are sent high byte first: 0x27, 0x10 is 10000 and 0xFF, 0xFE is -2 as a signed
    // 16-bit value. The two texts stand between the icon and the button value, so reading any
    // field with the wrong width shifts all that follow.
    Body body(bytes({0, 0, 0, 9, 0, 0, 0x27, 0x10}) + wireText("Go") + wireText("far") +
              bytes({4, 2, 0, 0, 0, 0x65, 0, 12, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 3, 1}));
    auto need = fresh<HelperNeedDB>();
    ASSERT_TRUE(need->Reads(body.in));
    EXPECT_EQ(need->m_nID, 9);
    EXPECT_EQ(need->m_nIconID, 10000);
    EXPECT_EQ(need->m_strTitle, "Go");
    EXPECT_EQ(need->m_strDesc, "far");
    EXPECT_EQ(need->m_nButtonValue, 4);
    EXPECT_EQ(need->m_nActionKind, 2);
    EXPECT_EQ(need->m_nActionTarget, 101);
    EXPECT_EQ(need->m_nPosX, 12);
    EXPECT_EQ(need->m_nPosY, -2);
    EXPECT_EQ(need->m_nNpcID, -1);
    EXPECT_EQ(need->m_nPage, 3);
    EXPECT_EQ(need->m_nDone, 1);
    // 8 bytes, then 2 + 2 and 2 + 3 for the texts, then 16 bytes make 33, which the computed size
    // must match.
    EXPECT_EQ(need->GetSize(), static_cast<int>(body.bytes.size()));
}

TEST_F(HelperTest, ATruncatedRowFailsToRead) {
    // Even an empty record of this kind takes 7 bytes and only 4 are here, so reading runs out of
    // data and has to report it.
    Body body(bytes({1, 0, 2, 'a'}));
    auto proB = fresh<HelperProB_DB>();
    EXPECT_FALSE(proB->Reads(body.in));
}

TEST_F(HelperTest, UpdateDataCopiesEveryFieldAndIgnoresNull) {
    auto source = fresh<RiseOrder_DB>();
    source->m_nID = 5;
    source->m_strTitle = "title";
    source->m_strReward = "1001*2";
    source->m_nValue6 = 66;
    source->m_nRequiredLevel = 40;
    auto target = fresh<RiseOrder_DB>();
    target->updateData(source.get());
    EXPECT_EQ(target->m_nID, 5);
    EXPECT_EQ(target->m_strTitle, "title");
    EXPECT_EQ(target->m_strReward, "1001*2");
    EXPECT_EQ(target->m_nValue6, 66);
    EXPECT_EQ(target->m_nRequiredLevel, 40);
    // Null leaves the target as it was, so the id is still 5.
    target->updateData(nullptr);
    EXPECT_EQ(target->m_nID, 5);

    auto reach = fresh<Reach_DB>();
    reach->m_nKind = 1;
    reach->m_nChapter = 4;
    reach->m_nCount = 3;
    reach->clear();
    // The fields held 1, 4 and 3. If clear missed one of them, the sum would not be 0.
    EXPECT_EQ(reach->m_nKind + reach->m_nChapter + reach->m_nCount, 0);
}

TEST_F(HelperTest, ChapterMergesGoalsByIdAndFindsItsFinalGoal) {
    auto chapter = fresh<RiseOrderChapter_DB>();
    EXPECT_EQ(chapter->m_nChapter, -1);
    auto goal = fresh<RiseOrder_DB>();
    goal->m_nID = 1;
    goal->m_strTitle = "first";
    // The chapter stores a copy. The same object is added again under id 2, which would overwrite
    // the first entry if the chapter kept the caller's pointer.
    chapter->addRiseOrderData(goal.get());
    goal->m_nID = 2;
    chapter->addRiseOrderData(goal.get());
    // The final goal is recognised by kind 2. Neither stored goal has it yet, so the lookup gives
    // null until goal 1 is updated below.
    EXPECT_EQ(chapter->getRiseOrderDataByChapter(), nullptr);

    // A known id changes the stored goal in place; the caller's goal stays its own.
    goal->m_nID = 1;
    goal->m_strTitle = "again";
    goal->m_nKind = 2;
    chapter->addRiseOrderData(goal.get());
    ASSERT_EQ(chapter->getRiseOrderList()->count(), 2u);
    RiseOrder_DB* stored = chapter->getRiseOrderData(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, goal.get());
    EXPECT_EQ(stored, chapter->getRiseOrderList()->objectAtIndex(0));
    EXPECT_EQ(stored->m_strTitle, "again");
    EXPECT_EQ(chapter->getRiseOrderDataByChapter(), stored);
    EXPECT_TRUE(chapter->IsRiseOrderData(2));
    EXPECT_FALSE(chapter->IsRiseOrderData(3));

    chapter->removeAllRiseOrderData();
    EXPECT_EQ(chapter->getRiseOrderList()->count(), 0u);
    EXPECT_EQ(chapter->getRiseOrderData(1), nullptr);
}

TEST_F(HelperTest, RiseOrderRequestsGoToTheServer) {
    testsupport::GameServerPeer peer;
    // Frames sent on connecting come first, so their number is the index where the two requests
    // begin.
    const std::size_t before = connectTo(peer);
    HelperPacket::requestHelperRiseOrder(3);
    HelperPacket::requestHelperRiseOrderAward(0x01020304);
    // Sending and arrival are not simultaneous. Stopping here when a frame is missing also keeps
    // the indexing below within range.
    ASSERT_TRUE(pollUntil([&] { return peer.frames().size() >= before + 2; }));
    const auto received = peer.frames();
    // The chapter travels as one byte, while the award id below takes four, high byte first.
    EXPECT_EQ(received[before], testsupport::GameServerPeer::payload(90231, bytes({3})));
    EXPECT_EQ(received[before + 1], testsupport::GameServerPeer::payload(90233, bytes({1, 2, 3, 4})));
}
