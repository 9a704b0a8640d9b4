// The stand-in world's reward packs: the novice pack and the achievement
// gift announced on the first achievement claim, then the draw, the receipt
// and the opening, each agreed once.
#include <gtest/gtest.h>

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Item/GiftPackMessages.h"
#include "StandInWire.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;
using standin::StandInWorld;

namespace {

// Logs a role in, makes its first achievement claim and keeps the two announcements that follow,
// so each test starts with the novice pack unopened and the gift not yet drawn. The tests build
// their requests from the ids and keys in those announcements instead of fixed numbers. Each test
// gets its own world, so a pack used up in one is whole again in the next.
class StandInGiftPacks : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so no test runs on an empty
        // pack or gift.
        ASSERT_TRUE(client.connected());
        enterWithRole(client, "gifts");
        client.send(claim);
        Packets::GCAchieveLingQu claimed;
        ASSERT_TRUE(client.receiveNextAs(claimed));
        ASSERT_EQ(claimed.m_nResult, 1);
        ASSERT_TRUE(client.receiveAs(pack));
        ASSERT_TRUE(client.receiveNextAs(gift));
    }
    // Ask is deduced, while Answer has to be named by the caller. The check is an EXPECT because
    // ASSERT can't be used in a function that returns a value; without an answer the test is
    // marked failed and the result of a default-built Answer comes back.
    template <class Answer, class Ask> int answerTo(Ask& ask) {
        client.send(ask);
        Answer answer;
        EXPECT_TRUE(client.receiveNextAs(answer));
        return answer.m_nResult;
    }
    StandInWorld world;
    // Members are built in the order they are declared, so the world has to stand above the client
    // that reads its port.
    WireClient client{world.peer().port()};
    Packets::CGAchieveLingQu claim;
    Packets::GCPackageUpGradeList pack;
    Packets::GCAchieveGiftList gift;
};

} // namespace

TEST_F(StandInGiftPacks, TheFirstClaimAnnouncesBothPacksAndTheDrawnPrizeIsListed) {
    EXPECT_EQ(pack.m_nLevel, 1);
    EXPECT_FALSE(pack.m_goods.m_list.empty());
    EXPECT_EQ(gift.m_nState, 0);
    ASSERT_EQ(gift.m_prizes.count(), Packets::kMaxGiftItems);
    bool listed = false;
    for (const Packets::CAchieveGiftItem& prize : gift.m_prizes.m_list)
        listed = listed ||
                 (prize.m_nGoodsId == gift.m_drawn.m_nGoodsId && prize.m_nCount == gift.m_drawn.m_nCount);
    EXPECT_TRUE(listed) << "the turntable offers its start only for a listed prize";

    // A second claim is agreed without announcing them again.
    client.send(claim);
    Packets::GCAchieveLingQu claimed;
    ASSERT_TRUE(client.receiveAs(claimed));
    EXPECT_EQ(claimed.m_nResult, 1);
    EXPECT_TRUE(client.receive(300).empty());
}

TEST_F(StandInGiftPacks, TheGiftIsDrawnAndReceivedOnceAndThePackOpensOnceWithItsKeys) {
    // This one request is sent three times: it gets 0 before the draw, 1 after it and 0 once the
    // prize is received.
    Packets::CGAchieveGiftPrize early;
    early.m_nGiftId = gift.m_nGiftId;
    EXPECT_EQ(answerTo<Packets::GCAchieveGiftPrize>(early), 0) << "nothing drawn yet";
    Packets::CGAchieveGiftLotto other;
    // An id that was not announced is refused without using up the draw, since the next request
    // with the right id still gets 1.
    other.m_nGiftId = gift.m_nGiftId + 1;
    EXPECT_EQ(answerTo<Packets::GCAchieveGiftLotto>(other), 0);
    Packets::CGAchieveGiftLotto draw;
    draw.m_nGiftId = gift.m_nGiftId;
    EXPECT_EQ(answerTo<Packets::GCAchieveGiftLotto>(draw), 1);
    EXPECT_EQ(answerTo<Packets::GCAchieveGiftLotto>(draw), 0);
    EXPECT_EQ(answerTo<Packets::GCAchieveGiftPrize>(early), 1);
    EXPECT_EQ(answerTo<Packets::GCAchieveGiftPrize>(early), 0);

    Packets::CGPackageUpGradeListGet wrong;
    wrong.m_nKey1 = pack.m_nKey1;
    // The sum is an int, hence the cast back to the key's width. One wrong key is enough for a
    // refusal, and the pack can still be opened afterwards.
    wrong.m_nKey2 = static_cast<int16_t>(pack.m_nKey2 + 1);
    EXPECT_EQ(answerTo<Packets::GCPackageUpGradeListGet>(wrong), 0);
    Packets::CGPackageUpGradeListGet open;
    open.m_nKey1 = pack.m_nKey1;
    open.m_nKey2 = pack.m_nKey2;
    EXPECT_EQ(answerTo<Packets::GCPackageUpGradeListGet>(open), 1);
    EXPECT_EQ(answerTo<Packets::GCPackageUpGradeListGet>(open), 0);
}
