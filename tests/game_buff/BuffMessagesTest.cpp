// The buff messages as bytes in: the buff sets they change and the events they raise.
#include <gtest/gtest.h>

#include "BuffFixture.h"
#include "data/other/OtherPlayerData.h"
#include "engine/base/Array.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "support/ImageFixtures.h"

namespace buff_test {
namespace {

// Event ids as plain numbers, because the tests compare them with the order in which Raised
// recorded the events.
constexpr int kBuffSetChanged = 363;
constexpr int kSupply = 435;

class BuffMessagesTest : public BuffTest {
protected:
    // Another player's figure the fight manager knows by its role id.
    OtherPlayer* figure(int id) {
        // The local reference holds the data until initPlayer has been given it. The figure must
        // be added to the fight manager before a message arrives, since the buff handlers find it
        // there by role id.
        engine::RefPtr<OtherPlayerData> data(OtherPlayerData::create());
        data->m_nRoleID = id;
        OtherPlayer* player = OtherPlayer::createPlayer();
        player->initPlayer(data.get());
        FightManager::getInstance()->addOtherPlayer(player);
        return player;
    }
    // Registers a picture under its bare name, so that a later spriteFrameByName finds it without
    // a sprite sheet. The file has to exist before addImage loads it as a texture.
    void addFrame(const std::string& name) {
        temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(8, 8)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/" + name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
    }
};

// The milliseconds are divided by 1000 and the rest is dropped, not rounded: 999 gives 0, 1000
// gives 1 and 61999 gives 61. A buff with less than a second left is therefore still stored, with
// 0 seconds.
TEST_F(BuffMessagesTest, RemainingSecondsAreTheDurationInWholeSeconds) {
    const struct {
        int buff;
        int durationMs;
        int seconds;
    } cases[] = {{501, 999, 0}, {502, 1000, 1}, {503, 61999, 61}};
    for (const auto& c : cases) {
        receive(kBuffMessage, buffBody(kOwn, c.buff, c.durationMs, 12));
        NetBuffData* buff = ownBuff(c.buff);
        ASSERT_NE(buff, nullptr) << c.buff;
        EXPECT_EQ(buff->m_nRemainTime, c.seconds) << c.durationMs;
        EXPECT_EQ(buff->m_nBlood, 12);
        EXPECT_EQ(buff->m_nTargetID, kOwn);
        EXPECT_EQ(buff->m_nBuffValue1, 4);
        EXPECT_EQ(buff->m_nBuffValue2, 7);
        EXPECT_EQ(buff->m_nBuffFlag1, 8);
        EXPECT_EQ(buff->m_nBuffFlag2, 9);
    }
}

// Each message raises 363 and then 249, so listeners to the addition find the set already
// announced as changed. The first parameter of 249 is 1 for a buff that was not in the set and 0
// for a refresh. The refresh replaces the stored time, 5 seconds becoming 9, and leaves one entry.
TEST_F(BuffMessagesTest, AnOwnBuffRaisesTheSetChangeThenItsAdditionNewOnlyTheFirstTime) {
    Raised raised{kBuffSetChanged, Events::CE_UI_BUFFADD, Events::CE_UI_BUFFDEL, kSupply};
    receive(kBuffMessage, buffBody(kOwn, 501, 5000));
    receive(kBuffMessage, buffBody(kOwn, 501, 9000));
    ASSERT_EQ(raised.order, (std::vector<int>{363, 249, 363, 249}));
    EXPECT_EQ(raised.payloads[1].nParam1[0], 1);
    EXPECT_EQ(raised.payloads[1].nParam1[1], 501);
    EXPECT_EQ(raised.payloads[3].nParam1[0], 0);
    EXPECT_EQ(ownBuffs().count(), 1u);
    EXPECT_EQ(ownBuff(501)->m_nRemainTime, 9);
}

TEST_F(BuffMessagesTest, EndingAnOwnBuffRaisesTheSetChangeAndTheDeletionEvenWhenNeverStored) {
    receive(kBuffMessage, buffBody(kOwn, 501, 5000));
    // Listening starts after the buff was added, so the 363 of that addition is not part of the
    // expected order.
    Raised raised{kBuffSetChanged, Events::CE_UI_BUFFDEL, kSupply};
    receive(kBuffEndMessage, buffEndBody(kOwn, 501));
    // No start was received for 777, yet its end raises the same pair of events, so listeners must
    // cope with the deletion of a buff they do not know.
    receive(kBuffEndMessage, buffEndBody(kOwn, 777));
    EXPECT_EQ(raised.order, (std::vector<int>{363, 250, 363, 250}));
    EXPECT_EQ(ownBuffs().count(), 0u);
}

// The start raises 435 alone, while the end raises 363 before 435 and no deletion event. The
// payload carries the buff id, the amount and the whole seconds, so 30500 ms arrives as 30; at the
// end, amount and seconds are both 0.
TEST_F(BuffMessagesTest, OwnSupplyBuffsRaiseOnlyTheSupplyEventAndAreNotStored) {
    Raised raised{kBuffSetChanged, Events::CE_UI_BUFFADD, Events::CE_UI_BUFFDEL, kSupply};
    receive(kBuffMessage, buffBody(kOwn, 90004, 30500, 4200));
    receive(kBuffEndMessage, buffEndBody(kOwn, 90004));
    EXPECT_EQ(ownBuffs().count(), 0u);
    ASSERT_EQ(raised.order, (std::vector<int>{435, 363, 435}));
    EXPECT_EQ(raised.payloads[0].nParam1[0], 90004);
    EXPECT_EQ(raised.payloads[0].nParam1[1], 4200);
    EXPECT_EQ(raised.payloads[0].nParam1[2], 30);
    EXPECT_EQ(raised.payloads[2].nParam1[0], 90004);
    EXPECT_EQ(raised.payloads[2].nParam1[1], 0);
    EXPECT_EQ(raised.payloads[2].nParam1[2], 0);
}

// For another player a supply buff such as 90001 is stored like any other, unlike for the own
// player. The record must already be in the cache: the buff for kOther + 1 has none, so it is
// dropped without an event and does not land in the own set.
TEST_F(BuffMessagesTest, OtherPlayersBuffsGoToTheirCachedRecordSilently) {
    OtherPlayerData* other = OtherPlayerData::create();
    other->m_nRoleID = kOther;
    state().getOtherDataCache()->addObject(other);
    Raised raised{kBuffSetChanged, Events::CE_UI_BUFFADD, Events::CE_UI_BUFFDEL, kSupply};
    receive(kBuffMessage, buffBody(kOther, 90001, 3000, 50));
    receive(kBuffMessage, buffBody(kOther, 502, 3000));
    receive(kBuffMessage, buffBody(kOther + 1, 503, 3000));
    EXPECT_TRUE(raised.order.empty());
    EXPECT_EQ(other->m_dicBuff->allKeys(), (std::vector<int>{90001, 502}));
    EXPECT_EQ(ownBuffs().count(), 0u);
    receive(kBuffEndMessage, buffEndBody(kOther, 90001));
    EXPECT_EQ(other->m_dicBuff->allKeys(), (std::vector<int>{502}));
    EXPECT_TRUE(raised.order.empty());
}

// Protection is a flag on the figure, switched on by the start of buff 80001 and off by its end
// message; no time has to pass in between.
TEST_F(BuffMessagesTest, PeaceProtectionFollowsItsBuffOnTheFigure) {
    OtherPlayer* other = figure(kOther);
    receive(kBuffMessage, buffBody(kOther, 80001, 60000));
    EXPECT_TRUE(other->getPeaceProtection());
    receive(kBuffEndMessage, buffEndBody(kOther, 80001));
    EXPECT_FALSE(other->getPeaceProtection());
}

// The cases sit on both sides of the limits: 1301 and 1312 set a badge, while their neighbours
// 1300 and 1313 leave it alone. The picture's number is the id less 1300 in two digits, so 1301
// shows vip01.png and 1312 shows vip12.png.
TEST_F(BuffMessagesTest, OnlyVipBuffsSetTheVipBadge) {
    addFrame("vip01.png");
    addFrame("vip12.png");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const struct {
        int buff;
        const char* badge;
    } cases[] = {{1300, nullptr}, {1313, nullptr}, {1301, "vip01.png"}, {1312, "vip12.png"}};
    for (const auto& c : cases) {
        // Each case gets a new figure, removed again at the end of the round, so a badge set by
        // one case cannot pass for the result of the next.
        OtherPlayer* other = figure(kOther);
        engine::SpriteFrame* before = other->getVIPBadge()->displayFrame();
        receive(kBuffMessage, buffBody(kOther, c.buff, 60000));
        if (c.badge)
            EXPECT_EQ(other->getVIPBadge()->displayFrame(), frames->spriteFrameByName(c.badge)) << c.buff;
        else
            EXPECT_EQ(other->getVIPBadge()->displayFrame(), before) << c.buff;
        FightManager::getInstance()->removeOtherPlayer(kOther);
    }
}

} // namespace
} // namespace buff_test
