/*
 * Checks which picture each layer of a riding figure (weapon, wing, mount and rider) shows for a
 * given state, direction and pose. The helpers build frame names, which go into the shared frame
 * cache; a layer then builds its actions on loading, setAction picks one, and a stepped clock
 * makes its frame readable by name. Frames therefore have to be cached before a layer is loaded,
 * or they appear only through a later retry. The asset manager, the frame cache and the device's
 * high or low setting are shared, so tests reset or set them before loading.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "engine/base/Array.h"
#include "engine/graphics/Animation.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/Weapon.h"
#include "manager/sprite/Wing.h"

namespace {

// Weapon model 3 of art job 1 (figure 777901) and art job 4 (777903).
std::string weaponFrame(int figure, int art, int pose, int state, int key, int frame) {
    char name[96];
    // The figure and art job lead, and the last three numbers are state, key and frame. The pose
    // is padded to two digits.
    std::snprintf(name, sizeof name, "%d-05_%d_03_00_%02d_%d_%d_%d.png", figure, art, pose, state, key,
                  frame);
    return name;
}
std::string glowFrame(int key, int frame) {
    char name[96];
    // Only key and frame vary. The fixed 6 is also the key under which the weapon test finds these
    // animations in the glow dictionary.
    std::snprintf(name, sizeof name, "777882-11_1_01_00_00_6_%d_8_%d.png", key, frame);
    return name;
}
// Wing level 2 of art job 1 (figure 22023).
std::string wingFrame(int pose, int state, int key, int frame) {
    char name[96];
    // For example pose 2, state 3, key 3, frame 0 gives 22023-08_1_02_00_02_3_3_0.png.
    std::snprintf(name, sizeof name, "22023-08_1_02_00_%02d_%d_%d_%d.png", pose, state, key, frame);
    return name;
}
// Mount model 9.
std::string mountFrame(int state, int key, int frame) {
    char name[96];
    std::snprintf(name, sizeof name, "9-04_0_00_00_00_%d_%d_%d.png", state, key, frame);
    return name;
}
// The rider of job 1: riding pose, and the jump frame of the normal pose.
std::string riderFrame(int pose, int state, int key, int frame) {
    char name[96];
    // The name ends in key, underscore, frame and ".png". The somersault test reads the key by its
    // distance from the end, which works while the frame has one digit.
    std::snprintf(name, sizeof name, "777898-01_1_03_00_%02d_%d_%d_%d.png", pose, state, key, frame);
    return name;
}

class RidingLayersTest : public SpriteTest {
protected:
    void SetUp() override {
        // The fixture goes first, then the two pictures shared by these tests. default_player.png
        // is what a mount shows while its own frames are missing.
        SpriteTest::SetUp();
        picture(BaseSprite::kTransparentImage, 1, 1);
        addFrame("default_player.png");
    }
    // Lists the sheets recorded for figure parts, in the record's own order. With no record the
    // list is empty, which is how a model without art is recognised.
    static std::vector<std::string> loadedSheets() {
        std::vector<std::string> names;
        if (auto* record = CustomAssetManager::sharedAssetManager()->groupRecord(kAssetEntityParts))
            for (const auto& entry : *record)
                names.push_back(entry.first);
        return names;
    }
    // Takes any name builder with the arguments pose, state, key and frame. The weapon and mount
    // builders have other arguments and need their own loops.
    static void addFrames(std::string (*name)(int, int, int, int), int pose, int state, int key, int count) {
        for (int i = 0; i < count; ++i)
            addFrame(name(pose, state, key, i));
    }
    // Two stand frames and eight walk frames for one key; the walk's loop length below depends on
    // the eight.
    static void addMountFrames(int key) {
        for (int i = 0; i < 2; ++i)
            addFrame(mountFrame(SPRITE_STATE_STAND, key, i));
        for (int i = 0; i < 8; ++i)
            addFrame(mountFrame(SPRITE_STATE_WALK, key, i));
    }
    // Returns the layer in its own type so that calls can be chained; the scene keeps it alive.
    template <class Layer> Layer* onStage(Layer* layer) {
        scene->addChild(layer);
        return layer;
    }
};

} // namespace

// Job 2 uses art job 1 and job 3 uses art job 4. On the low-end device the first gets two a
// sheets; on the high-end one the second gets four a sheets and three b sheets.
TEST_F(RidingLayersTest, LayersLoadTheArtOfTheirJobsSheetsAndOnlyTheASheetsOnLowEnd) {
    const struct {
        int job;
        bool high;
        std::vector<std::string> sheets;
    } cases[] = {
        {2, false, {"images/weapon/w_a_1_3_1.plist", "images/weapon/w_a_1_3_2.plist"}},
        {3,
         true,
         {"images/weapon/w_a_4_3_1.plist", "images/weapon/w_a_4_3_2.plist", "images/weapon/w_a_4_3_3.plist",
          "images/weapon/w_a_4_3_4.plist", "images/weapon/w_b_4_3_1.plist", "images/weapon/w_b_4_3_2.plist",
          "images/weapon/w_b_4_3_3.plist"}},
    };
    for (const auto& c : cases) {
        // Empties the sheet record so that each case sees only its own loads. The device setting
        // must follow before initAction, which decides what to load.
        CustomAssetManager::purgeSharedAssetManager();
        DataManager::getInstance()->setIsHigh(c.high);
        const int figure = c.job == 2 ? 777901 : 777903;
        const int art = c.job == 2 ? 1 : 4;
        // One frame is enough: facing right uses key 2, and the check reads the first stand frame.
        addFrame(weaponFrame(figure, art, 0, SPRITE_STATE_STAND, 2, 0));
        Weapon* weapon = onStage(Weapon::createWeapon());
        weapon->initAction(3, c.job);
        EXPECT_EQ(loadedSheets(), c.sheets) << c.job;
        weapon->setAction(true, SPRITE_STATE_STAND, SPRITE_DIRECTION_RIGHT);
        frames.step(kStep);
        EXPECT_EQ(shownFrame(weapon->getAction()), weaponFrame(figure, art, 0, SPRITE_STATE_STAND, 2, 0))
            << c.job;
    }

    // A wing of level 2 on a low-end device; a model without art loads nothing.
    CustomAssetManager::purgeSharedAssetManager();
    DataManager::getInstance()->setIsHigh(false);
    onStage(Wing::createWing())->initAction(2, 1);
    EXPECT_EQ(loadedSheets().size(), 5u);
    EXPECT_EQ(loadedSheets().front(), "images/wing/wi_a_1_2_1.plist");
    CustomAssetManager::purgeSharedAssetManager();
    // Model 9 has no art, so after the purge the record must stay empty.
    onStage(Weapon::createWeapon())->initAction(9, 1);
    EXPECT_TRUE(loadedSheets().empty());
}

TEST_F(RidingLayersTest, TheWeaponMirrorsWithItsGlowAndHidesInJumpAndSit) {
    for (int key = 0; key < 5; ++key)
        for (int i = 0; i < 8; ++i) {
            // Weapon and glow get the same keys and frame counts, so both can be checked at the
            // same point of the attack.
            addFrame(weaponFrame(777901, 1, 0, SPRITE_STATE_ATTACK, key, i));
            addFrame(glowFrame(key, i));
        }
    Weapon* weapon = onStage(Weapon::createWeapon());
    weapon->initAction(3, 1);
    // Only attack frames were cached, so loading the other states leaves gaps and logs them.
    EXPECT_TRUE(capture.contains("Weapon have a kong --- 4,0"));
    EXPECT_EQ(weapon->getGlow()->getScale(), 2.0f);
    // Factors of 1 and 1 add the glow's colour to what lies behind it.
    EXPECT_EQ(weapon->getGlow()->getBlendFunc(), (engine::BlendFunc{1, 1}));
    EXPECT_TRUE(weapon->getGlow()->isOpacityModifyRGB());
    // The glow ends on its first frame again.
    engine::Animation* glow =
        weapon->getGlowDic()->objectForKeyAs<engine::IntDictionary>(6)->objectForKeyAs<engine::Animation>(1);
    ASSERT_NE(glow, nullptr);
    // Eight cached frames plus the first one repeated at index 8 make nine.
    EXPECT_EQ(glow->getFrameCount(), 9u);
    EXPECT_EQ(glow->getFrameAt(8)->getName(), glowFrame(1, 0));

    weapon->setAction(true, SPRITE_STATE_ATTACK, SPRITE_DIRECTION_UP_LEFT);
    frames.step(kStep);
    EXPECT_TRUE(weapon->isVisible());
    // Art exists for five keys, and directions to the left reuse it mirrored: up-left shows key 1
    // flipped. The glow must flip too, or it would leave the blade.
    EXPECT_TRUE(weapon->getAction()->isFlipX());
    EXPECT_TRUE(weapon->getGlow()->isFlipX());
    EXPECT_EQ(shownFrame(weapon->getAction()), weaponFrame(777901, 1, 0, SPRITE_STATE_ATTACK, 1, 0));
    EXPECT_EQ(shownFrame(weapon->getGlow()), glowFrame(1, 0));

    for (int state : {SPRITE_STATE_JUMP, SPRITE_STATE_SIT}) {
        // Walking first makes the weapon visible again, so each state has to hide it by itself.
        weapon->setAction(true, SPRITE_STATE_WALK, SPRITE_DIRECTION_DOWN);
        weapon->setAction(true, state, SPRITE_DIRECTION_DOWN);
        EXPECT_FALSE(weapon->isVisible()) << state;
    }
    // A state without frames shows nothing.
    weapon->setAction(true, SPRITE_STATE_WALK, SPRITE_DIRECTION_DOWN);
    frames.step(kStep);
    EXPECT_TRUE(weapon->isVisible());
    EXPECT_EQ(shownFrame(weapon->getAction()), "");
}

TEST_F(RidingLayersTest, TheWingSitsOnKeyThreeAndBesideAPartnerOnKeyThirteen) {
    for (int key = 0; key < 5; ++key) {
        addFrames(wingFrame, 0, SPRITE_STATE_SIT, key, 2);
        addFrames(wingFrame, 0, SPRITE_STATE_JUMP, key, 3);
        addFrames(wingFrame, 1, SPRITE_STATE_WALK, key, 8);
    }
    // The pose beside a partner has only key 3, so any other key would leave the wing without a
    // picture.
    addFrames(wingFrame, 2, SPRITE_STATE_SIT, 3, 2);
    Wing* wing = onStage(Wing::createWing());
    wing->initAction(2, 2);
    EXPECT_TRUE(capture.contains("have a kong ---siwang,0")) << "no death frames";

    // Facing left would normally mean key 2 mirrored, but sitting uses key 3 instead. Value 0
    // keeps pose 0, while 1 and 2 take pose 2, and only 2 mirrors it.
    const struct {
        int doubleSit;
        std::string frame;
        bool mirrored;
    } sits[] = {{0, wingFrame(0, 3, 3, 0), false},
                {1, wingFrame(2, 3, 3, 0), false},
                {2, wingFrame(2, 3, 3, 0), true}};
    for (const auto& sit : sits) {
        wing->setIsDoubleSit(sit.doubleSit);
        wing->setAction(true, SPRITE_STATE_SIT, SPRITE_DIRECTION_LEFT, false);
        frames.step(kStep);
        EXPECT_EQ(shownFrame(wing->getAction()), sit.frame) << sit.doubleSit;
        EXPECT_EQ(wing->getAction()->isFlipX(), sit.mirrored) << sit.doubleSit;
    }

    // The wing keeps showing in a jump, mirrored like the body.
    wing->setAction(true, SPRITE_STATE_JUMP, SPRITE_DIRECTION_LEFT, false);
    frames.step(kStep);
    EXPECT_TRUE(wing->isVisible());
    // The double sit is still set to 2 here, yet the jump uses pose 0 and the ordinary key 2 for
    // left.
    EXPECT_EQ(shownFrame(wing->getAction()), wingFrame(0, 2, 2, 0));
    EXPECT_TRUE(wing->getAction()->isFlipX());

    // Riding walks in the riding pose; an unchanged ride replays nothing.
    wing->setAction(true, SPRITE_STATE_WALK, SPRITE_DIRECTION_DOWN_LEFT, false);
    // Walk frames exist only in pose 1, so the switch itself has to restart the current walk in
    // that pose; no new setAction follows.
    wing->setOnHorse(true);
    frames.step(kStep);
    EXPECT_EQ(shownFrame(wing->getAction()), wingFrame(1, 5, 3, 0));
    EXPECT_TRUE(wing->getAction()->isFlipX());
    // Gives the walk time to move on, so that a needless restart would show as a return to its
    // first frame.
    frames.step(0.15f);
    const std::string walking = shownFrame(wing->getAction());
    wing->setOnHorse(true);
    EXPECT_EQ(shownFrame(wing->getAction()), walking);
}

TEST_F(RidingLayersTest, AMountWalksWhenAskedToJumpAndARiderHidesSittingOrDead) {
    for (int key = 0; key < 5; ++key)
        addMountFrames(key);
    Beast* mount = onStage(Beast::createBeast(true));
    mount->initAction(BEAST_MOUNT, 9, 0, 0, false);
    // Without this the mount would stay hidden whatever state it is given.
    mount->setIsShow(true);
    mount->setAction(true, true, SPRITE_STATE_JUMP, SPRITE_DIRECTION_RIGHT, false);
    EXPECT_EQ(mount->getState(), SPRITE_STATE_WALK);
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        frames.step(0.1f);
        seen.push_back(shownFrame(mount->getAction()));
    }
    EXPECT_EQ(seen[0], mountFrame(SPRITE_STATE_WALK, 2, 1));
    // Samples are 0.1 s apart, and eight frames of 0.1 s last 0.8 s. The sample at 0.9 s therefore
    // matches the one at 0.1 s, which is frame 1.
    EXPECT_EQ(seen[8], seen[0]) << "the walk loops";

    // The preview of a window: standing in direction 2 loops the stand frames.
    Beast* preview = onStage(Beast::createBeast(false));
    preview->initAction(BEAST_MOUNT, 9, 0, 0, false);
    preview->setIsShow(true);
    preview->setAction(true, SPRITE_STATE_STAND, SPRITE_DIRECTION_RIGHT, false);
    frames.step(kStep);
    EXPECT_EQ(shownFrame(preview->getAction()), mountFrame(SPRITE_STATE_STAND, 2, 0));
    frames.advance(2.5, 0.1f);
    EXPECT_EQ(shownFrame(preview->getAction()), mountFrame(SPRITE_STATE_STAND, 2, 0));

    Beast* rider = onStage(Beast::createBeast(false));
    // No rider frames are cached here: visibility follows the state, not the presence of art.
    rider->initAction(BEAST_RIDER, 1, 1, 0, false);
    rider->setIsShow(true);
    for (int state : {SPRITE_STATE_SIT, SPRITE_STATE_DEATH}) {
        // Standing restores visibility between the two states, so the second check does not pass
        // on the first one's result.
        rider->setAction(true, true, SPRITE_STATE_STAND, SPRITE_DIRECTION_DOWN, false);
        EXPECT_TRUE(rider->isVisible());
        rider->setAction(true, true, state, SPRITE_DIRECTION_DOWN, false);
        EXPECT_FALSE(rider->isVisible()) << state;
    }
    // Not shown: hidden in any state.
    mount->setIsShow(false);
    mount->setAction(true, true, SPRITE_STATE_WALK, SPRITE_DIRECTION_DOWN, false);
    EXPECT_FALSE(mount->isVisible());
}

// A low-end device uses keys 0, 2 and 4. A gap in one of these starts the retry, while a gap in 1
// or 3 is logged but not waited for.
TEST_F(RidingLayersTest, MissingFramesRetryEveryThreeSecondsOnlyForTheKeysTheDeviceLoads) {
    DataManager::getInstance()->setIsHigh(false);
    const struct {
        int missingKey;
        bool retry;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, true}};
    for (const auto& c : cases) {
        // Frames left from the previous case would fill the gap under test. This also drops the
        // placeholder, so it is added again.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        addFrame("default_player.png");
        for (int key = 0; key < 5; ++key)
            if (key != c.missingKey)
                addMountFrames(key);
        Beast* mount = onStage(Beast::createBeast(true));
        mount->setIsShow(true);
        CallBackObject* load = CallBackObject::create();
        load->kind = BEAST_MOUNT;
        load->id1 = 9;
        // Calls the load callback directly with mount model 9, so the actions are built at once
        // from whatever is cached.
        mount->loadResCallBack(load);
        EXPECT_EQ(mount->getRetry(), c.retry) << c.missingKey;
        // Each case misses a different key, so a message captured earlier cannot satisfy this
        // check.
        EXPECT_TRUE(capture.contains("Beast IMAGE have a NULL --- " +
                                     mountFrame(SPRITE_STATE_STAND, c.missingKey, 0)));
    }

    // The retry runs 3 s later and stops once the frames are there.
    engine::Array* children = scene->getChildren();
    // The last child is the mount of the last case, the one missing key 4. Facing down uses that
    // key, so the gap is visible.
    Beast* mount = dynamic_cast<Beast*>(children->objectAtIndex(children->count() - 1));
    ASSERT_NE(mount, nullptr);
    mount->setDirection(SPRITE_DIRECTION_DOWN);
    mount->setAction(true, true, SPRITE_STATE_STAND, SPRITE_DIRECTION_DOWN, false);
    frames.step(kStep);
    EXPECT_EQ(shownFrame(mount->getAction()), "default_player.png");
    // Caching the frames changes nothing yet, because the mount keeps the actions it built until
    // the retry rebuilds them.
    addMountFrames(4);
    // One short step plus 2.9 s is still less than 3 s, so the placeholder stays. The next 0.2 s
    // crosses the limit.
    frames.advance(2.9, 0.1f);
    EXPECT_EQ(shownFrame(mount->getAction()), "default_player.png");
    frames.advance(0.2, 0.1f);
    EXPECT_EQ(shownFrame(mount->getAction()), mountFrame(SPRITE_STATE_STAND, 4, 0));
    EXPECT_FALSE(mount->getRetry());
}

TEST_F(RidingLayersTest, TheRiderSomersaultFollowsItsTable) {
    for (int key = 0; key < 5; ++key)
        addFrame(riderFrame(0, SPRITE_STATE_JUMP, key, 0));
    Beast* rider = onStage(Beast::createBeast(false));
    rider->initAction(BEAST_RIDER, 1, 1, 0, false);
    ASSERT_EQ(rider->getActionDic()->objectForKeyAs<engine::Array>(Beast::kJumpPoseKey)->count(), 5u);

    // The jump-pose key each frame shows, and the mirror while it shows.
    const struct {
        int direction;
        // Each pair is a key and whether it is mirrored. Direction 0 turns through right (2), down
        // (4), left (2 mirrored) and up (0), and the fifth pair is the picture it rests on.
        std::vector<std::pair<int, bool>> frames;
    } cases[] = {
        {0, {{2, false}, {4, false}, {2, true}, {0, false}, {0, false}}},
        {2, {{4, false}, {2, true}, {0, false}, {2, false}, {2, false}}},
        {4, {{2, true}, {0, false}, {2, false}, {4, false}, {4, false}}},
        {5, {{2, true}, {0, false}, {2, false}, {4, false}, {1, true}}},
        {7, {{0, false}, {2, false}, {4, false}, {2, true}, {3, true}}},
    };
    for (const auto& c : cases) {
        // The direction has to be set before the jump starts, since it selects the row of the
        // table.
        rider->setDirection(c.direction);
        rider->setJumpAndRotate();
        std::vector<std::pair<int, bool>> seen;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // The first half step puts the samples at 0.05, 0.15, 0.25 s and so on, in the middle
            // of each 0.1 s picture and away from the changes.
            frames.step(i == 0 ? 0.05f : 0.1f);
            const std::string name = shownFrame(rider->getAction());
            // The key is the seventh character from the end, as in "2_0.png". An empty name
            // becomes -1, so a missing picture fails the comparison instead of indexing outside
            // the string.
            seen.emplace_back(name.empty() ? -1 : name[name.size() - 7] - '0', rider->getAction()->isFlipX());
        }
        EXPECT_EQ(seen, c.frames) << c.direction;
    }
}

TEST_F(RidingLayersTest, TheFigureCountFollowsConstructionAndDestruction) {
    // Counts are compared with this starting value, because figures from elsewhere may still be
    // alive.
    const int before = Beast::getBeastCount();
    {
        engine::RefPtr<Beast> figure(Beast::createBeast(false));
        EXPECT_EQ(Beast::getBeastCount(), before + 1);
        EXPECT_TRUE(capture.contains("++g_nBeastCount :" + std::to_string(before + 1)));
    }
    // Leaving the block drops the RefPtr's reference, but the autorelease pool still holds one.
    // The destructor, and with it the lower count and its log line, comes only with this drain.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Beast::getBeastCount(), before);
    EXPECT_TRUE(capture.contains("--g_nBeastCount :" + std::to_string(before)));
}
