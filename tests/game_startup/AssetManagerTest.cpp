/*
 * Checks how the asset manager loads, records, queues and drops sprite sheets and pictures. Tests
 * write small sheets into a temporary package, request a figure, and then let the load finish
 * either through arrive(), which completes the pending background loads, or by calling the queue's
 * tick by hand. A Requester stores each callback as text, so both the number of calls and their
 * contents can be compared. Group records, the mount and avatar sets and the shared texture and
 * frame caches show what is still held afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/custom/assets/CCAsyncSprite.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "data/StaticVariable.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/sprite/player/Player.h"

using engine::RefPtr;

namespace {

// Records the figure callbacks it receives: "kind id1 id2 id3", or "int <n>".
class Requester : public engine::Ref {
public:
    // A null object and an object of an unexpected type both end up as "null", since dynamic_cast
    // yields null for either.
    void done(engine::Ref* object) {
        if (auto* figure = dynamic_cast<CallBackObject*>(object))
            calls.push_back(std::to_string(figure->kind) + " " + std::to_string(figure->id1) + " " +
                            std::to_string(figure->id2) + " " + std::to_string(figure->id3));
        else if (auto* number = dynamic_cast<engine::Integer*>(object))
            calls.push_back("int " + std::to_string(number->getValue()));
        else
            calls.push_back("null");
    }
    std::vector<std::string> calls;
};

// The cast turns a Requester member into the manager's general callback type, so it may only be
// invoked on an object that really is a Requester.
constexpr auto kDone = static_cast<CustomAssetManager::AssetCallback>(&Requester::done);

// A new object starts with one reference and the RefPtr adds another, so the release leaves a
// count of exactly 1. The tests depend on this: 2 means the queue holds the requester, 1 means it
// has let go.
RefPtr<Requester> requester() {
    RefPtr<Requester> made(new Requester);
    made->release();
    return made;
}

} // namespace

class AssetManagerTest : public SpriteTest {
protected:
    CustomAssetManager* assets() { return CustomAssetManager::sharedAssetManager(); }
    void sheet(const std::string& name, const std::vector<std::string>& frameNames) {
        ASSERT_TRUE(testsupport::writeSheet(temp.file("package/" + name), frameNames));
    }
    static void arrive() { engine::TextureCache::getInstance()->completeAsyncLoads(); }
    // Sets how many sheets a mount has: mountSheets(7, 2) makes mount 7 wait for 7_a_1.plist and
    // 7_a_2.plist. A mount without an entry has none to wait for.
    static void mountSheets(int mount, int a) {
        DataManager::getInstance()->createPlist_horse_num_a->setObject(engine::Integer::create(a), mount);
    }
    // Lists the kinds from the head of the queue to its tail.
    std::vector<int> queuedKinds() {
        std::vector<int> kinds;
        for (const auto* load : assets()->loadQueue())
            kinds.push_back(load->kind);
        return kinds;
    }
};

TEST_F(AssetManagerTest, AGroupRecordsSheetsAndPicturesAndDisposingItDropsThem) {
    sheet("ui/common.plist", {"c1.png", "c2.png"});
    picture("ui/pic.png", 4, 4);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frameCache = engine::SpriteFrameCache::getInstance();

    assets()->loadAsset("ui/common.plist", kAssetCommon);
    assets()->loadAsset("ui/pic.png", kAssetCommon);
    // One record for the sheet and one for the picture; the frames inside a sheet are not counted
    // separately.
    ASSERT_EQ(assets()->groupRecord(kAssetCommon)->size(), 2u);
    EXPECT_NE(frameCache->spriteFrameByName("c2.png"), nullptr);
    EXPECT_NE(textures->textureForKey("ui/pic.png"), nullptr);

    assets()->disposeAssets(kAssetCommon);
    EXPECT_TRUE(assets()->groupRecord(kAssetCommon)->empty());
    EXPECT_EQ(frameCache->spriteFrameByName("c1.png"), nullptr);
    EXPECT_EQ(textures->textureForKey("ui/pic.png"), nullptr);
    EXPECT_TRUE(capture.contains("dispose res name : ui/pic.png"));

    // No group 15, and no empty names: the check line, nothing loaded.
    assets()->loadAsset("ui/pic.png", kAssetGroupCount);
    assets()->loadAsset("", kAssetCommon);
    EXPECT_EQ(textures->textureForKey("ui/pic.png"), nullptr);
    EXPECT_TRUE(assets()->groupRecord(kAssetCommon)->empty());
    // One line for the group out of range and one for the empty name.
    EXPECT_EQ(capture.count("Classes/common/custom/assets/CustomAssetManager function:loadAssetTo"), 2u);
}

TEST_F(AssetManagerTest, AMountCallsBackOnceAfterBothSheetsInEitherOrder) {
    mountSheets(7, 2);
    sheet("images/mount/7_a_1.plist", {"m1.png"});
    sheet("images/mount/7_a_2.plist", {"m2.png"});
    // The second round runs with both sheets already recorded by the first, so it also shows that
    // repeated loading does not duplicate entries in the mount set or the group record.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "second sheet first" : "in request order");
        RefPtr<Requester> mount = requester();
        assets()->loadBeastObjectAsset(1, 7, 55, 0, mount.get(), kDone, false);
        EXPECT_EQ(mount->retainCount(), 2u) << "kept while queued";
        if (reversed) {
            // The arrivals are delivered by hand to choose their order, with any texture standing
            // in as the art. After the second sheet alone the mount must stay silent.
            engine::Texture2D* art = engine::TextureCache::getInstance()->addImage("art.png");
            assets()->asynsLoadingCallBackComplit(art, "images/mount/7_a_2.plist");
            EXPECT_TRUE(mount->calls.empty());
            assets()->asynsLoadingCallBackComplit(art, "images/mount/7_a_1.plist");
        }
        // In the reversed round the mount is already complete here, so a load arriving now must
        // not add a second call.
        arrive();
        // Kind 1, mount 7, second id 55, and the mount number again as third id, although 0 was
        // passed for the last one.
        EXPECT_EQ(mount->calls, std::vector<std::string>{"1 7 55 7"});
        EXPECT_EQ(mount->retainCount(), 1u);
        EXPECT_TRUE(assets()->loadQueue().empty());
        EXPECT_EQ(assets()->mountSets().at(7).size(), 2u);
    }
    EXPECT_EQ(assets()->groupRecord(kAssetFigure)->size(), 2u);
    assets()->disposeSpriteFrameAssets(kAssetFigure);
    EXPECT_TRUE(assets()->mountSets().empty());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("m1.png"), nullptr);
}

TEST_F(AssetManagerTest, ARideWeaponLoadsAtOnceWithoutACallback) {
    DataManager::getInstance()->createPlist_horse_weapon_num_a->setObject(engine::Integer::create(2), 3);
    sheet("images/weapon/ride/w_h_a_3_1.plist", {"r1.png"});
    sheet("images/weapon/ride/w_h_a_3_2.plist", {"r2.png"});
    RefPtr<Player> rider(Player::createPlayer());
    assets()->loadBeastObjectAsset(CustomAssetManager::kBeastRideWeapon, 0, 3, 0, rider.get(), kDone, false);
    EXPECT_EQ(assets()->groupRecord(kAssetFigure)->size(), 2u);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("r2.png"), nullptr);
    // The player itself also keeps the names of the sheets loaded for it, in loading order.
    EXPECT_EQ(rider->getPlistFiles(), (std::vector<std::string>{"images/weapon/ride/w_h_a_3_1.plist",
                                                                "images/weapon/ride/w_h_a_3_2.plist"}));
    EXPECT_TRUE(assets()->loadQueue().empty());
    EXPECT_EQ(engine::TextureCache::getInstance()->pendingAsyncLoads(), 0u);
}

TEST_F(AssetManagerTest, AFrontFigureWaitsRightBehindTheHead) {
    mountSheets(7, 1);
    RefPtr<Requester> who = requester();
    assets()->loadBeastObjectAsset(1, 7, 0, 0, who.get(), kDone, false);
    assets()->loadMagicWeaponAsset(9, 1, who.get(), kDone, false);
    assets()->loadPlayerAsset(2, 3, who.get(), kDone, true);
    // The mount (1) is the head and the magic weapon (4) was behind it. The front request (3) goes
    // between them, because the head is already being worked on and keeps its place.
    EXPECT_EQ(queuedKinds(), (std::vector<int>{1, 3, 4}));
    // On an empty queue a front figure is the head.
    engine::TextureCache::getInstance()->reset();
    // Purging discards the manager with its queue, so the next assets() call starts from an empty
    // one.
    CustomAssetManager::purgeSharedAssetManager();
    assets()->loadPlayerAsset(1, 3, who.get(), kDone, true);
    EXPECT_EQ(queuedKinds(), (std::vector<int>{3}));
}

TEST_F(AssetManagerTest, TheScheduledQueueFinishesAFigureWithoutSheetsAndLoadsTheRestOneAFrame) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto tick = static_cast<engine::SelSchedule>(&CustomAssetManager::loadPlayerResourcesTick);
    sheet("images/Magic/9_1_1.plist", {"w1.png"});
    RefPtr<Requester> weapon = requester();
    RefPtr<Requester> mount = requester();
    assets()->loadMagicWeaponAsset(9, 1, weapon.get(), kDone, false);
    // The weapon alone does not start the tick; it is scheduled once the mount has joined the
    // queue.
    EXPECT_FALSE(scheduler->isScheduled(engine::TimerKey(tick), assets()));
    // Mount 8 is in no sheet table: nothing will ever arrive for it.
    assets()->loadBeastObjectAsset(1, 8, 55, 0, mount.get(), kDone, false);
    EXPECT_TRUE(scheduler->isScheduled(engine::TimerKey(tick), assets()));

    // The head's sheet is loaded at once, then the head is finished, then the mount.
    assets()->loadPlayerResourcesTick(0);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("w1.png"), nullptr);
    EXPECT_EQ(assets()->groupRecord(kAssetFigure)->count("images/Magic/9_1_1.plist"), 1u);
    EXPECT_TRUE(weapon->calls.empty());
    // The first tick only loaded the sheet; completing the weapon takes this second one. Its
    // record reads kind 4, first id 0, then the 9 and 1 of the request.
    assets()->loadPlayerResourcesTick(0);
    EXPECT_EQ(weapon->calls, std::vector<std::string>{"4 0 9 1"});
    assets()->loadPlayerResourcesTick(0);
    EXPECT_EQ(mount->calls, std::vector<std::string>{"1 8 55 8"});
    EXPECT_EQ(mount->retainCount(), 1u);
    EXPECT_TRUE(assets()->loadQueue().empty());
    // The tick that finishes the last figure leaves the schedule in place; the next one finds the
    // queue empty and removes it.
    assets()->loadPlayerResourcesTick(0);
    EXPECT_FALSE(scheduler->isScheduled(engine::TimerKey(tick), assets())) << "an empty queue ends the tick";

    // The background copy of a sheet the tick already took counts for nothing.
    arrive();
    // The weapon's background load was still pending while the tick took the same sheet, so this
    // late arrival must not call back again.
    EXPECT_EQ(weapon->calls.size(), 1u);
}

TEST_F(AssetManagerTest, FiguresSharingASheetEachCompleteAndAMissingSheetStillCallsBack) {
    sheet("images/Magic/9_1_1.plist", {"w1.png"});
    RefPtr<Requester> first = requester();
    RefPtr<Requester> second = requester();
    RefPtr<Requester> broken = requester();
    assets()->loadMagicWeaponAsset(9, 1, first.get(), kDone, false);
    assets()->loadMagicWeaponAsset(9, 1, second.get(), kDone, false);
    // No sheet was written for 8, so its load fails. The failure is logged but still counts as an
    // arrival, otherwise the figure would block the queue and keep its requester forever.
    assets()->loadMagicWeaponAsset(8, 1, broken.get(), kDone, false);
    arrive();
    EXPECT_EQ(first->calls, std::vector<std::string>{"4 0 9 1"});
    EXPECT_EQ(second->calls, std::vector<std::string>{"4 0 9 1"});
    EXPECT_EQ(broken->calls, std::vector<std::string>{"4 0 8 1"});
    EXPECT_EQ(broken->retainCount(), 1u);
    EXPECT_TRUE(capture.contains("images/Magic/8_1_1.plist did not load"));

    // A player avatar answers with its variant; the sheets follow the job's folder.
    RefPtr<Requester> avatar = requester();
    assets()->loadPlayerAsset(2, 3, avatar.get(), kDone, false);
    // The set's key is the first argument times 100 plus the second: 2 * 100 + 3 = 203. The sheet
    // names carry 4 instead of the requested 3, and the callback reports that same 4.
    EXPECT_EQ(assets()->avatarSets().at(203),
              (std::vector<std::string>{"images/player/tianque/player_a_2_4_1.plist",
                                        "images/player/tianque/player_a_2_4_2.plist"}));
    arrive();
    EXPECT_EQ(avatar->calls, std::vector<std::string>{"int 4"});
}

TEST_F(AssetManagerTest, SubstituteAvatarsStandInWhereTheArtIsNotInstalled) {
    // The rank is static and outlives this test, so it is put back at the end. The EXPECT checks
    // do not stop the test on failure, so the restoring line is still reached.
    const int savedRank = StaticVariable::s_nActivityUpdateLevelRank;
    StaticVariable::s_nActivityUpdateLevelRank = 0;
    const struct {
        // Each row gives type, level, index and the expected id. The fallback passed in is 5, so a
        // result of 5 means that no substitute was chosen.
        int type, level, index, result;
    } cases[] = {{0, 60, 1, 777900}, {0, 60, 4, 777904}, {1, 21, 2, 777934}, {2, 60, 3, 777825},
                 {3, 60, 4, 777811}, {2, 20, 1, 5},      {0, 60, 5, 5},      {4, 60, 1, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(assets()->getHaveAssetMaxLevelAvatarID(c.type, c.level, c.index, 5), c.result)
            << c.type << "/" << c.level << "/" << c.index;
    // Three rows return the fallback, but only two of them leave a log line.
    EXPECT_EQ(capture.count("function:getHaveAssetMaxLevelAvatarID"), 2u);
    StaticVariable::s_nActivityUpdateLevelRank = 40;
    // With rank 0 the same type and index at level 60 gave 777900; once the rank reaches the asked
    // level of 40, the caller's own id comes back.
    EXPECT_EQ(assets()->getHaveAssetMaxLevelAvatarID(0, 40, 1, 5), 5);
    StaticVariable::s_nActivityUpdateLevelRank = savedRank;
}

TEST_F(AssetManagerTest, ALeavingPlayersSetStaysWhileAnotherUnmountedPlayerUsesIt) {
    // The present players are the combat registry's, whether or not a map shows them.
    FightManager* registry = FightManager::getInstance();
    const auto add = [&](int id, bool mounted) {
        OtherPlayer* player = OtherPlayer::createPlayer();
        player->setID(id);
        // 105 is the key of the set requested below with loadPlayerAsset(1, 5): 1 * 100 + 5.
        player->setResourceKey(105);
        player->setIsBeast(mounted);
        registry->addOtherPlayer(player);
    };
    add(1, false);
    add(2, false);
    add(3, true);
    RefPtr<Requester> who = requester();
    assets()->loadPlayerAsset(1, 5, who.get(), kDone, false);
    // The set is registered by the request itself, before any sheet has arrived.
    ASSERT_TRUE(assets()->avatarSets().count(105));

    assets()->disPlayerLeaveRes(1);
    EXPECT_TRUE(assets()->avatarSets().count(105)) << "player 2 still wears it";
    // Player 1 has to leave the registry first; as an unmounted player with the same key it would
    // otherwise keep the set alive when player 2 leaves.
    registry->removeOtherPlayer(1);
    assets()->disPlayerLeaveRes(2);
    EXPECT_FALSE(assets()->avatarSets().count(105)) << "only a mounted player is left";
    // An id that belongs to no registered player must be tolerated.
    assets()->disPlayerLeaveRes(99);
}

TEST_F(AssetManagerTest, AnAsyncSpriteShowsItsPictureAndDisposesOfItWhenDestroyed) {
    picture("pics/far.png", 6, 3);
    RefPtr<CCAsyncSprite> sprite(CCAsyncSprite::create("pics/far.png", 0.5f));
    scene->addChild(sprite.get());
    // The sprite waits 0.5 seconds before loading: at 0.4 nothing is shown, at 0.6 the load has
    // begun, and arrive() then delivers the texture.
    frames.advance(0.4, kStep);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    frames.advance(0.2, kStep);
    arrive();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 3));
    EXPECT_EQ(assets()->groupRecord(kAssetAsyncSprite)->count("pics/far.png"), 1u);
    // Another second spans the delay twice over, so a repeating timer would have left a new load
    // pending.
    frames.advance(1.0, kStep);
    EXPECT_EQ(engine::TextureCache::getInstance()->pendingAsyncLoads(), 0u) << "the load started once";

    // Both the scene and the local RefPtr hold the sprite. Only when both have let go is it
    // destroyed, which drops its group record and its texture.
    sprite->removeFromParent();
    sprite = nullptr;
    EXPECT_TRUE(assets()->groupRecord(kAssetAsyncSprite)->empty());
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("pics/far.png"), nullptr);
}
