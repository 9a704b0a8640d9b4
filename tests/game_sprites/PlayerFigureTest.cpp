/*
 * Drives a player figure on a test scene and reads back what it shows: frame names, mirroring,
 * layer order, positions and log lines. The fixture registers the art as named frames before a
 * figure exists, because initAction builds the animations from the frames it finds. A test then
 * sets direction and state, steps the frame clock and compares the shown frame with a name built
 * by body(). Tests with equipment open a database of goods rows first, since weapon and wing come
 * from the shown goods ids. Others cover mounts, touches, the frames dropped with a figure and
 * filling it from server records.
 */
#include <cstdio>
#include <string>

#include "SpriteFixture.h"
#include "data/StaticVariable.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Value.h"
#include "engine/scene/Touch.h"
#include "graphics/SheetFixtures.h"
#include "manager/effect/EffectFrame.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/Shadow.h"
#include "manager/sprite/Weapon.h"
#include "manager/sprite/Wing.h"
#include "manager/sprite/player/Player.h"

using engine::RefPtr;

namespace {

// Shown-equipment goods: a weapon (model 3), a second-kind weapon (model 2),
// clothes (model 7) and a wing.
const char kGoods[] = "INSERT INTO t_goodmodel (f_id, f_kind, f_avatar_id) VALUES "
                      "(1001, 1, 3), (1401, 14, 2), (3001, 3, 7), (2001, 20, 0);";

class PlayerTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        picture(Player::kGroundRingImage, 60, 24);
        picture(BaseSprite::kTransparentImage, 1, 1);
        addFrame(Player::kDefaultFrame);
        // Job 1's art: every pose, state, direction key and frame the player reads.
        for (int key = 0; key < 5; ++key) {
            // Five keys are enough for eight directions, since the left-facing ones show the
            // right-hand drawings mirrored. The tests rely on the counts: eight attack frames are
            // split into six and two, and eight walk frames of 0.1 s make a round of 0.8 s.
            addBodyFrames(0, SPRITE_STATE_STAND, key, 2);
            addBodyFrames(0, SPRITE_STATE_WALK, key, 8);
            addBodyFrames(0, SPRITE_STATE_ATTACK, key, 8);
            addBodyFrames(0, SPRITE_STATE_JUMP, key, 1);
            addBodyFrames(0, SPRITE_STATE_SIT, key, 1);
        }
        // The double sit is drawn in pose 2 under the single key 4, which both partners use. Death
        // has its own key 8, whatever the figure's direction.
        addBodyFrames(2, SPRITE_STATE_SIT, 4, 1);
        addBodyFrames(0, SPRITE_STATE_DEATH, 8, 2);
    }

    // The pose is padded to two digits and the other numbers are not: body(2, 3, 4, 0) is
    // 777898-01_1_03_00_02_3_4_0.png.
    static std::string body(int pose, int state, int key, int frame) {
        char name[96];
        std::snprintf(name, sizeof name, "777898-01_1_03_00_%02d_%d_%d_%d.png", pose, state, key, frame);
        return name;
    }
    static void addBodyFrames(int pose, int state, int key, int count) {
        for (int i = 0; i < count; ++i)
            addFrame(body(pose, state, key, i));
    }

    // A player of job 1 on the scene with its layers built.
    Player* playerOnStage() {
        Player* player = Player::createPlayer();
        scene->addChild(player);
        // Builds layers and animations for the figure's current job, so job and art have to be
        // settled before it. A test that needs another job puts its figure together by hand.
        player->initAction(0, false);
        return player;
    }
    static std::string shown(Player* player) { return shownFrame(player->getAction()); }
    static bool mirrored(Player* player) { return player->getAction()->isFlipX(); }
    static void showEquip(Player* player, std::initializer_list<int> goods) {
        // The goods ids are the keys of the dictionary and the stored integer is 0. The tests call
        // updataWeapon, updateShape or initWing afterwards to bring the figure in line with the
        // new list.
        player->getShowEquip()->removeAllObjects();
        for (int id : goods)
            player->getShowEquip()->setObject(engine::Integer::create(0), id);
    }
    // A touch at a point of the player's own space.
    static engine::RefPtr<engine::Touch> touchAt(Player* player, engine::Point local) {
        // The y coordinate is turned over against a height of 640, so a world y of 300 is passed
        // as 340. The touch starts with one reference from new and the RefPtr adds its own;
        // release gives up the first, which leaves the returned pointer as the owner.
        const engine::Point world = player->convertToWorldSpace(local);
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        touch->release();
        touch->setTouchInfo(0, world.x, 640 - world.y);
        return touch;
    }
};

class TouchCounter : public engine::Ref {
public:
    void began(engine::Ref* sprite) {
        ++count;
        // A plain pointer that is only compared; it holds no reference to the sprite.
        last = sprite;
    }
    int count = 0;
    engine::Ref* last = nullptr;
};

} // namespace

TEST_F(PlayerTest, TheLayerTreeIsBuiltOnTheFirstLoad) {
    Player* player = playerOnStage();
    EXPECT_EQ(player->getContentSize(), engine::Size(70, 120));
    // The ring is 24 high, scaled by half: (0.5, 12 x 0.5 / 120).
    EXPECT_FLOAT_EQ(player->getAnchorPoint().y, 0.05f);
    ASSERT_NE(player->getGroundRing(), nullptr);
    EXPECT_FALSE(player->getGroundRing()->isVisible());
    EXPECT_EQ(player->getGroundRing()->getPosition(), engine::Point(35, 30));
    ASSERT_NE(player->getActionHolder(), nullptr);
    // A holder lies between player and body. It is the node a jump lifts, so the body rises
    // together with the plate and the jump effect that hang on it.
    EXPECT_EQ(player->getAction()->getParent(), player->getActionHolder());
    EXPECT_EQ(player->getAction()->getPosition(), engine::Point(35, 30));
    EXPECT_EQ(player->getAction()->getContentSize(), engine::Size(512, 512));
    EXPECT_NE(dynamic_cast<ActionModel*>(player->getAction()), nullptr);
    EXPECT_EQ(player->getJumpEffect()->getParent(), player->getAction());
    EXPECT_FALSE(player->getJumpEffect()->isVisible());
    EXPECT_EQ(player->getPlateNode()->getParent(), player->getAction());
    EXPECT_EQ(player->getSitEffect()->getZOrder(), 10);
    // Created sitting.
    EXPECT_EQ(player->getState(), SPRITE_STATE_SIT);
    EXPECT_EQ(player->getJob(), 1);
    EXPECT_EQ(player->getTotalHp(), 679);

    // Keys 0, 2 to 7 with their frame counts and delays.
    engine::IntDictionary* actions = player->getActionDic();
    const struct {
        int state, key;
        std::size_t frames;
        float delay;
    } cases[] = {{0, 8, 2, 0.1f}, {2, 3, 3, 0.16f}, {3, 1, 1, 0.1f}, {3, 14, 1, 0.1f},
                 {4, 0, 2, 1.0f}, {5, 4, 8, 0.1f},  {6, 2, 6, 0.1f}, {6, 12, 2, 0.1f}};
    for (const auto& c : cases) {
        // The pointer checks are assertions because the lines after them use the pointers. A
        // missing entry ends the test here and names its state and key.
        auto* directions = actions->objectForKeyAs<engine::IntDictionary>(c.state);
        ASSERT_NE(directions, nullptr) << c.state;
        auto* animation = directions->objectForKeyAs<engine::Animation>(c.key);
        ASSERT_NE(animation, nullptr) << c.state << "/" << c.key;
        EXPECT_EQ(animation->getFrameCount(), c.frames) << c.state << "/" << c.key;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay) << c.state << "/" << c.key;
    }
    // Key 12 is direction key 2 plus ten and holds the second part of the attack. Its frame 1 is
    // image 7, so the eight images are divided into 0 to 5 and 6 to 7.
    EXPECT_EQ(actions->objectForKeyAs<engine::IntDictionary>(6)
                  ->objectForKeyAs<engine::Animation>(12)
                  ->getFrameAt(1)
                  ->getName(),
              body(0, 6, 2, 7));
    // State 7 holds a plain array where the states above hold a dictionary by direction key.
    auto* poses = actions->objectForKeyAs<engine::Array>(7);
    ASSERT_NE(poses, nullptr);
    EXPECT_EQ(poses->count(), 5u);
}

TEST_F(PlayerTest, LeftFacingFiguresShowTheRightFramesMirrored) {
    Player* player = playerOnStage();
    const struct {
        int direction, key;
        bool mirror;
    } cases[] = {{6, 2, true}, {4, 4, false}, {5, 3, true}, {7, 1, true}, {0, 0, false}, {2, 2, false}};
    for (const auto& c : cases) {
        // A mirrored direction d uses key 8 - d: 6 shows 2, 5 shows 3 and 7 shows 1. The other
        // directions in the table show the key of their own number unmirrored.
        player->setDirAndLoop(c.direction, SPRITE_STATE_WALK, true);
        frames.step(kStep);
        EXPECT_EQ(shown(player), body(0, 5, c.key, 0)) << c.direction;
        EXPECT_EQ(mirrored(player), c.mirror) << c.direction;
    }
    // The walk loops.
    frames.advance(0.85, kStep);
    // The last case of the table faces 2. One round takes 8 x 0.1 = 0.8 s, so after 0.85 s the
    // second round is on its first frame.
    EXPECT_EQ(shown(player), body(0, 5, 2, 0));
}

TEST_F(PlayerTest, DeathRunsOnceAndStaysOnItsLastFrame) {
    Player* player = playerOnStage();
    player->setDirection(SPRITE_DIRECTION_LEFT);
    player->setDeath();
    EXPECT_EQ(player->getState(), SPRITE_STATE_DEATH);
    frames.step(kStep);
    EXPECT_EQ(shown(player), body(0, 0, 8, 0));
    // Two frames of 0.1 s are over after 0.2 s. Long after that the last one still shows and no
    // action is left running, so nothing brings the figure back to standing.
    frames.advance(1.0, kStep);
    EXPECT_EQ(shown(player), body(0, 0, 8, 1));
    EXPECT_EQ(player->getState(), SPRITE_STATE_DEATH);
    EXPECT_EQ(player->getAction()->numberOfRunningActions(), 0u);
}

TEST_F(PlayerTest, AnAttackPlaysItsFollowThroughThenStands) {
    Player* player = playerOnStage();
    player->setDirAndLoop(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_STAND, true);
    // The follow-through ends the own player's walk, which only clears a cut-short mark.
    GameMap::getInstance()->setIsCutShort(true);
    player->setAttack();
    std::vector<std::string> seen;
    // Twenty steps of 0.05 s cover one second, longer than the 0.8 s of the attack, and about two
    // samples fall into a frame of 0.1 s, so none is skipped. Only changes are stored, which keeps
    // the list free of how long a frame stays.
    for (int i = 0; i < 20; ++i) {
        frames.step(0.05f);
        if (seen.empty() || seen.back() != shown(player))
            seen.push_back(shown(player));
    }
    const std::vector<std::string> expected{body(0, 6, 2, 0), body(0, 6, 2, 1), body(0, 6, 2, 2),
                                            body(0, 6, 2, 3), body(0, 6, 2, 4), body(0, 6, 2, 5),
                                            body(0, 6, 2, 6), body(0, 6, 2, 7), body(0, 4, 2, 0)};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
    EXPECT_FALSE(GameMap::getInstance()->getIsCutShort());

    // Without the follow-through no attack plays: the stand goes on.
    player->getActionDic()->objectForKeyAs<engine::IntDictionary>(6)->removeObjectForKey(12);
    // setAttack needs both parts of the attack. With the second one gone it logs and leaves the
    // running animation alone.
    player->setAttack();
    EXPECT_TRUE(capture.contains("tem==Null"));
    // A stand frame lasts 1 s. The stand began about 0.2 s before the loop above ended, so after
    // 0.3 s more its first frame is still due.
    frames.advance(0.3, 0.05f);
    EXPECT_EQ(shown(player), body(0, 4, 2, 0));
}

TEST_F(PlayerTest, MissingFramesShowTheDefaultFrameAndAreLogged) {
    // Put together by hand because the job has to be set before initAction, which looks for the
    // frames of that job.
    Player* player = Player::createPlayer();
    scene->addChild(player);
    // Job 2 has no art here.
    player->setJob(2);
    player->initAction(0, false);
    // Gaps are logged while the animations are built. The default frame fills them, so the walk
    // below still has something to play.
    EXPECT_TRUE(capture.contains("have a kong --- 5,3"));
    EXPECT_TRUE(capture.contains("have a kong ---siwang,1"));
    player->setDirAndLoop(SPRITE_DIRECTION_DOWN_RIGHT, SPRITE_STATE_WALK, true);
    frames.step(kStep);
    EXPECT_EQ(shown(player), Player::kDefaultFrame);
}

TEST_F(PlayerTest, LayersAreOrderedByDirection) {
    openDb(kGoods);
    Player* player = playerOnStage();
    showEquip(player, {1001, 2001});
    player->updateShape(1);
    // Creates the mount and rider figures without mounting, so that their order can be checked
    // along with the layers used on foot.
    player->initBeast();
    ASSERT_NE(player->getWeapon(), nullptr);
    ASSERT_NE(player->getWing(), nullptr);
    ASSERT_NE(player->getBeast(), nullptr);
    ASSERT_NE(player->getBeastPlayer(), nullptr);
    // The tables are indexed by direction. The weapon lies one above the body except for direction
    // 4, where it lies one below, 2 against 3. The wing is on top for 0, 1 and 7 and below body
    // and weapon for the rest. The rider shares the order of the body, and the mount stays under
    // them at 0.
    const int holder[] = {1, 1, 2, 2, 3, 2, 2, 1};
    const int weapon[] = {2, 2, 3, 3, 2, 3, 3, 2};
    const int wing[] = {3, 3, 1, 1, 1, 1, 1, 3};
    for (int d = 0; d < 8; ++d) {
        player->setDirAndLoop(d, SPRITE_STATE_WALK, true);
        EXPECT_EQ(player->getActionHolder()->getZOrder(), holder[d]) << d;
        EXPECT_EQ(player->getWeapon()->getZOrder(), weapon[d]) << d;
        EXPECT_EQ(player->getBeastPlayer()->getZOrder(), holder[d]) << d;
        EXPECT_EQ(player->getWing()->getZOrder(), wing[d]) << d;
        EXPECT_EQ(player->getBeast()->getZOrder(), 0) << d;
    }
    // 9 lies outside the eight directions. After the refresh the four layers fall back to order 0
    // instead of keeping that of the last valid direction.
    player->setDirection(9);
    player->refreshPlayerAndWeaponLevel();
    for (engine::Node* layer : std::initializer_list<engine::Node*>{
             player->getActionHolder(), player->getWeapon(), player->getBeastPlayer(), player->getWing()})
        EXPECT_EQ(layer->getZOrder(), 0);
}

TEST_F(PlayerTest, SittingAloneFacesDownAndADoubleSitMirrorsThePartner) {
    Player* player = playerOnStage();
    player->setDirection(SPRITE_DIRECTION_LEFT);
    // The direction set before was left, which would show a mirrored figure. Sitting alone
    // switches to key 4 without mirroring.
    player->setSit();
    frames.step(kStep);
    EXPECT_EQ(shown(player), body(0, 3, 4, 0));
    EXPECT_FALSE(mirrored(player));
    EXPECT_TRUE(player->getSitEffect()->isVisible());
    EXPECT_EQ(player->getSitEffect()->getPosition(), player->getBodyPosition());

    Player* partner = playerOnStage();
    partner->setPosition(300, 200);
    // The caller moves next to the partner, 67 to its left: 300 - 67 = 233. The values 1 and 2
    // tell the one who moved from the partner. Both show the same drawing of pose 2, and only the
    // partner's is flipped.
    player->setDoubleSit(partner);
    EXPECT_EQ(player->getPosition(), engine::Point(233, 200));
    EXPECT_EQ(player->getIsDoubleSit(), 1);
    EXPECT_EQ(partner->getIsDoubleSit(), 2);
    frames.step(kStep);
    EXPECT_EQ(shown(player), body(2, 3, 4, 0));
    EXPECT_FALSE(mirrored(player));
    EXPECT_EQ(shown(partner), body(2, 3, 4, 0));
    EXPECT_TRUE(mirrored(partner));
    // One step has already run, so it is subtracted to put the check at 1 s, the top of the bob:
    // 200 + 10 = 210. The next second brings the figure back to 200.
    frames.advance(1.0 - kStep, kStep);
    EXPECT_NEAR(player->getPositionY(), 210, 0.01);
    EXPECT_NEAR(partner->getPositionY(), 210, 0.01);
    frames.advance(1.0, kStep);
    EXPECT_NEAR(player->getPositionY(), 200, 0.01);

    // Standing up leaves the double sit and stops the bob; the sit effect goes.
    player->setStand();
    EXPECT_EQ(player->getIsDoubleSit(), 0);
    EXPECT_EQ(player->numberOfRunningActions(), 0u);
    EXPECT_FALSE(player->getSitEffect()->isVisible());
    EXPECT_TRUE(partner->setDoubleSit(nullptr));
}

TEST_F(PlayerTest, AnImmediateTurnDuringAnAttackWaitsForTheNextReplay) {
    Player* player = playerOnStage();
    player->setDirAndLoop(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_STAND, true);
    player->setAttack();
    frames.step(kStep);
    // The stored direction changes at once, but the running attack keeps the frames of key 2. Only
    // when reUpdataImage sets the animation again does it pick up key 4.
    player->setDirectionForImmediately(SPRITE_DIRECTION_DOWN);
    EXPECT_EQ(player->getDirection(), SPRITE_DIRECTION_DOWN);
    frames.step(kStep);
    EXPECT_EQ(shown(player), body(0, 6, 2, 0));
    player->reUpdataImage();
    frames.step(kStep);
    EXPECT_EQ(shown(player), body(0, 6, 4, 0));

    // Standing, the turn shows at once.
    player->setStand();
    player->setDirectionForImmediately(SPRITE_DIRECTION_UP_LEFT);
    frames.step(kStep);
    EXPECT_EQ(shown(player), body(0, 4, 1, 0));
    EXPECT_TRUE(mirrored(player));
}

TEST_F(PlayerTest, MountingSwapsTheBodyForTheRidingFiguresUnlessAttacking) {
    Player* player = playerOnStage();
    player->setDirAndLoop(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_STAND, true);
    player->setAttack();
    // Asking for a mount during an attack leaves the figure on foot: no mount figure is created
    // and the plate stays on the body. The test therefore stands the figure up before it asks
    // again.
    player->setOnHorse(true, 5);
    EXPECT_FALSE(player->getIsBeast());
    EXPECT_EQ(player->getBeast(), nullptr);
    EXPECT_EQ(player->getPlateNode()->getParent(), player->getAction());

    player->setStand();
    player->setOnHorse(true, 5);
    EXPECT_TRUE(player->getIsBeast());
    ASSERT_NE(player->getBeast(), nullptr);
    ASSERT_NE(player->getBeastPlayer(), nullptr);
    // The second argument of setOnHorse ends up as the model of the mount. The body is hidden
    // rather than removed, since it is needed again after dismounting.
    EXPECT_EQ(player->getBeast()->getModleId(), 5);
    EXPECT_FALSE(player->getAction()->isVisible());
    for (Beast* figure : {player->getBeast(), player->getBeastPlayer()}) {
        EXPECT_TRUE(figure->isVisible());
        EXPECT_TRUE(figure->getIsShow());
        EXPECT_EQ(figure->getState(), SPRITE_STATE_STAND);
        EXPECT_EQ(figure->getDirection(), SPRITE_DIRECTION_RIGHT);
    }
    // The plate moves to the node that is now visible. A hidden node does not draw its children,
    // so on the body the plate would vanish with it.
    EXPECT_EQ(player->getPlateNode()->getParent(), player->getBeastPlayer()->getAction());
    EXPECT_EQ(player->getPlateNode()->getZOrder(), 110);

    // The riding layers follow the direction.
    player->setDirAndLoop(SPRITE_DIRECTION_UP, SPRITE_STATE_WALK, true);
    EXPECT_EQ(player->getBeastPlayer()->getDirection(), SPRITE_DIRECTION_UP);
    EXPECT_EQ(player->getBeastPlayer()->getZOrder(), 1);

    // Dismounting hides the mount and rider but keeps them, so the two getters still return nodes
    // below. The horse id goes back to 0 and the plate to the body.
    player->takeDownHorse();
    EXPECT_FALSE(player->getIsBeast());
    EXPECT_TRUE(player->getAction()->isVisible());
    EXPECT_FALSE(player->getBeast()->isVisible());
    EXPECT_FALSE(player->getBeastPlayer()->getIsShow());
    EXPECT_EQ(player->getHorseId(), 0);
    EXPECT_EQ(player->getPlateNode()->getParent(), player->getAction());
}

TEST_F(PlayerTest, TheWeaponFollowsTheShownEquipment) {
    openDb(kGoods);
    Player* player = playerOnStage();
    // The clothes in the list are passed over in the search for a weapon. The model 3 comes from
    // the f_avatar_id of row 1001.
    showEquip(player, {3001, 1001});
    player->updataWeapon();
    ASSERT_NE(player->getWeapon(), nullptr);
    EXPECT_EQ(player->getWeapon()->getModel(), 3);
    EXPECT_EQ(player->getWeapon()->getPosition(), player->getBodyPosition());

    // The second kind of weapon wins and ends the search.
    showEquip(player, {1401, 1001});
    player->updataWeapon();
    // Row 1401 has model 2, which comes back as 12: the second kind is shifted by ten, while the
    // first kind above kept its 3.
    EXPECT_EQ(player->getWeapon()->getModel(), 12);

    showEquip(player, {3001, 2001});
    player->updataWeapon();
    EXPECT_EQ(player->getWeapon(), nullptr);
    // Weapons that were replaced or taken off have to be gone from the children too, not only from
    // the pointer. One left behind would still be drawn.
    for (std::size_t i = 0; i < player->getChildrenCount(); ++i)
        EXPECT_EQ(dynamic_cast<Weapon*>(player->getChildAt(i)), nullptr);

    // The wing is read from the same list of shown goods, where 2001 is still set from the step
    // before.
    player->initWing();
    EXPECT_EQ(player->getWingId(), 2001);
    ASSERT_NE(player->getWing(), nullptr);
    EXPECT_EQ(player->getWing()->getJob(), 1);
}

TEST_F(PlayerTest, AHiddenFigureShowsTheInvisibleImageAndItsJumpMovesNoHolder) {
    Player* player = playerOnStage();
    player->setShowFigure(false);
    player->setStand();
    engine::Texture2D* invisible =
        engine::TextureCache::getInstance()->textureForKey(BaseSprite::kTransparentImage);
    ASSERT_NE(invisible, nullptr);
    EXPECT_EQ(player->getAction()->getTexture(), invisible);
    // Only the texture is exchanged for the tiny picture. The content size stays at 512 x 512, so
    // positions worked out from it still hold.
    EXPECT_EQ(player->getAction()->getContentSize(), engine::Size(512, 512));

    player->setJumpTime(200, 200);
    player->setDirectionAndState(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_JUMP);
    player->setAction(false, true);
    frames.advance(0.5, kStep);
    EXPECT_EQ(player->getActionHolder()->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(player->getActionHolder()->numberOfRunningActions(), 0u);

    // Shown, the same jump hops the holder and lands back at (0, 0).
    player->setShowFigure(true);
    player->setAction(false, true);
    // The checks lie at 0.5 s, when the figure is in the air, and at 1.1 s, after the landing. The
    // shadow is hidden in flight and has to be visible again at the end.
    frames.advance(0.5, kStep);
    EXPECT_GT(player->getActionHolder()->getPositionY(), 10);
    EXPECT_FALSE(static_cast<ActionModel*>(player->getAction())->getShadow()->isVisible());
    frames.advance(0.6, kStep);
    EXPECT_EQ(player->getActionHolder()->getPosition(), engine::Point(0, 0));
    EXPECT_TRUE(static_cast<ActionModel*>(player->getAction())->getShadow()->isVisible());
}

TEST_F(PlayerTest, AMountAskedForDuringAJumpWaitsForTheLanding) {
    Player* player = playerOnStage();
    player->setID(42);
    player->setJumpTime(100, 500);
    player->setDirectionAndState(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_JUMP);
    player->setAction(false, true);
    // The wish is kept and carried out on landing: the figure is still on foot right after the
    // call and sits on model 6 when 0.7 s have passed.
    player->setPlayerHorseUp(1, 6, false);
    EXPECT_FALSE(player->getIsBeast());
    frames.advance(0.7, kStep);
    EXPECT_TRUE(player->getIsBeast());
    ASSERT_NE(player->getBeast(), nullptr);
    EXPECT_EQ(player->getBeast()->getModleId(), 6);
    // Riding, the rider figure is the part that moves.
    player->getBeastPlayer()->getHolder()->setPositionY(12);
    EXPECT_EQ(player->getAddAction(), 12);
}

TEST_F(PlayerTest, TouchesStrictlyInsideALivingFigureAreClaimed) {
    Player* player = playerOnStage();
    player->setPosition(400, 300);
    RefPtr<TouchCounter> held(new TouchCounter());
    held->release();
    TouchCounter& counter = *held;
    player->setSelector(&counter, static_cast<SpriteCallback>(&TouchCounter::began), nullptr);
    const struct {
        engine::Point local;
        bool claimed;
    } cases[] = {{{35, 60}, true},  {{1, 1}, true},     {{0, 60}, false},
                 {{70, 60}, false}, {{35, 120}, false}, {{-5, 60}, false}};
    // The figure is 70 x 120 and its edges do not count: x = 0, x = 70 and y = 120 are refused,
    // while (1, 1) is taken. The selector runs for the two claimed touches only, which gives the
    // count of 2 below.
    for (const auto& c : cases)
        EXPECT_EQ(player->ccTouchBegan(touchAt(player, c.local).get(), nullptr), c.claimed)
            << c.local.x << "," << c.local.y;
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(counter.last, player);

    // Even the point (35, 60), accepted above, is refused once the figure is dead, and the
    // selector is not called.
    player->setDeath();
    EXPECT_FALSE(player->ccTouchBegan(touchAt(player, {35, 60}).get(), nullptr));
    EXPECT_EQ(counter.count, 2);
}

TEST_F(PlayerTest, DestructionDropsTheUnshownFramesOfItsSheets) {
    using sheets::Frame;
    picture("sheet.png", 64, 64);
    temp.write("package/sheet.plist", sheets::sheet(2,
                                                    {Frame{"mine.png", 0, 0, 8, 8, false, 0, 0, 8, 8, {}},
                                                     Frame{"shared.png", 8, 0, 8, 8, false, 0, 0, 8, 8, {}},
                                                     Frame{"idle.png", 16, 0, 8, 8, false, 0, 0, 8, 8, {}}},
                                                    "sheet.png"));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist");
    ASSERT_NE(cache->spriteFrameByName("idle.png"), nullptr);

    // This sprite does not belong to the player and keeps shared.png in use, which is what saves
    // that frame at the end.
    RefPtr<engine::Sprite> other(engine::Sprite::createWithSpriteFrameName("shared.png"));
    Player* player = playerOnStage();
    // Recording the sheet is what links its frames to the player's destruction. The empty name on
    // the next line is ignored, so the list keeps one entry.
    player->recordPlistFile("sheet.plist");
    player->recordPlistFile("");
    EXPECT_EQ(player->getPlistFiles(), std::vector<std::string>{"sheet.plist"});
    frames.step(kStep);
    // mine.png is shown by the player itself, and that must not save it. The body has to let go of
    // the frame before the unshown frames are dropped.
    player->getAction()->setDisplayFrame(cache->spriteFrameByName("mine.png"));

    player->removeFromParent();
    frames.step(kStep);
    EXPECT_EQ(cache->spriteFrameByName("mine.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("idle.png"), nullptr);
    EXPECT_NE(cache->spriteFrameByName("shared.png"), nullptr);
    // The body frames of no recorded sheet stay.
    EXPECT_NE(cache->spriteFrameByName(body(0, 4, 4, 0)), nullptr);
}

TEST_F(PlayerTest, TheResourceBandFollowsTheArtPresent) {
    // The rank is a static that outlives the test, so it is saved and put back. The loop uses
    // expectations and not assertions, so a failing case does not skip the last line.
    const int savedRank = StaticVariable::s_nActivityUpdateLevelRank;
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // In these cases the level present is the smaller of the level asked for and the rank, with
    // rank 0 counting as 20: level 60 gives 40 at rank 40 and 20 at rank 0. The band follows the
    // level present, with 19 still in band 1 and 20 in band 2.
    const struct {
        int rank, level, present, band;
    } cases[] = {{40, 60, 40, 3}, {0, 60, 20, 2}, {0, 10, 10, 1}, {200, 150, 150, 5}, {60, 19, 19, 1}};
    RefPtr<Player> player(Player::createPlayer());
    for (const auto& c : cases) {
        StaticVariable::s_nActivityUpdateLevelRank = c.rank;
        EXPECT_EQ(assets->getHaveAssetMaxLevel(c.level), c.present) << c.rank << "/" << c.level;
        EXPECT_EQ(player->getPlayerResourceLevel(c.level), c.band) << c.rank << "/" << c.level;
    }
    StaticVariable::s_nActivityUpdateLevelRank = savedRank;
}

TEST_F(PlayerTest, TheBaseInitialisationReportsAndFillsTheFigure) {
    // The rows have to be there before initPlayer, which builds the weapon from goods 1001 in the
    // record's shown equipment.
    openDb(kGoods);
    RefPtr<NetPlayerData> record(NetPlayerData::create());
    RefPtr<PlayerBaseAttribute> attributes(PlayerBaseAttribute::createPlayerBaseAttribute());
    record->m_nPlayerID = 77;
    record->m_nHeadID = 5;
    record->m_nJob = 1;
    record->m_strPlayerName = "Wanderer";
    record->m_bOnHorse = true;
    // The mount has two numbers: 9 is its id and comes back from getHorseId, 4 is its model and
    // goes to the mount figure. The values differ so that a mix-up shows.
    record->m_nHorseID = 9;
    record->m_nHorseModelID = 4;
    record->m_dicShowEquip->setObject(engine::Integer::create(0), 1001);
    attributes->m_nLevel = 30;
    attributes->m_nHp = 50;
    attributes->m_nMaxHp = 80;
    attributes->m_nMoveSpeed = 180;

    Player* player = Player::createPlayer();
    scene->addChild(player);
    // No initAction is called before this, yet body, weapon and mount exist afterwards. The riding
    // state also has to reach the weapon, and the player's id the rider figure.
    player->initPlayer(record.get(), attributes.get());
    EXPECT_TRUE(capture.contains("function:initPlayer line:1829"));
    EXPECT_EQ(player->getID(), 77);
    EXPECT_EQ(player->getGrade(), 30);
    EXPECT_EQ(player->getHp(), 50);
    EXPECT_EQ(player->getTotalHp(), 80);
    EXPECT_EQ(player->getIconID(), 5);
    EXPECT_EQ(player->getMoveSpeed(), 180);
    EXPECT_EQ(player->getName(), "Wanderer");
    EXPECT_TRUE(player->getIsBeast());
    ASSERT_NE(player->getBeast(), nullptr);
    EXPECT_EQ(player->getHorseId(), 9);
    EXPECT_EQ(player->getBeast()->getModleId(), 4);
    EXPECT_EQ(player->getBeastPlayer()->getID(), 77);
    ASSERT_NE(player->getWeapon(), nullptr);
    EXPECT_TRUE(player->getWeapon()->getOnHorse());
    EXPECT_FALSE(player->getAction()->isVisible());
}
