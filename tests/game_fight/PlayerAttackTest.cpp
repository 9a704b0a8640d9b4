// A player's attacks, skills, breakthroughs and jumps over the map and the
// combat registry, and the player messages that reach them.
#include <string>

#include "FightFixture.h"
#include "Packets/PK/GCOffLineName.h"
#include "Packets/Player/GCHeadTitle.h"
#include "Packets/Player/GCPlayerAttackDone.h"
#include "Packets/Player/GCPlayerEquipState.h"
#include "common/Event/EventInterface.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "manager/UIManager.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/Skill.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/BoneAnimations.h"
#include "support/TipsLayouts.h"

namespace {

// Each row is a whole statement with its own semicolon and newline, so several can be joined with
// + and handed to one openDb call. skillRow(51013, 1, 11, 0, 13) ends in VALUES (51013, 1, 11, 0,
// 13).
std::string skillRow(int id, int useWay, int e0, int e1, int e2) {
    return "INSERT INTO t_skill (f_id, f_use_way, f_effect_id0, f_effect_id1, f_effect_id2) VALUES (" +
           std::to_string(id) + ", " + std::to_string(useWay) + ", " + std::to_string(e0) + ", " +
           std::to_string(e1) + ", " + std::to_string(e2) + ");\n";
}

// Counts the raises of one callback event and keeps the first integer.
class EventCounter : public engine::Ref {
public:
    // Registration lasts as long as the object: the destructor deletes it by the same pointer, so
    // a counter local to a test hears nothing after its scope ends.
    explicit EventCounter(int id) : m_nId(id) {
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&EventCounter::onRaise));
    }
    ~EventCounter() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // The raise is counted even without parameters; the value then stays that of the raise before.
    int onRaise(Events::EventInfo& info) {
        ++raises;
        if (info.executeParam)
            value = info.executeParam->nParam1[0];
        return 1;
    }
    int m_nId;
    int raises = 0;
    int value = 0;
};

class PlayerAttackTest : public FightTest {
protected:
    // Whether the effect layer looked for the skill's hit effect (its cache is empty here).
    bool hitEffectAsked(int skillId) const {
        // This searches the captured log text, so a test with several cases has to clear the
        // capture before each one, or a line from an earlier case would match.
        return capture.contains("for skill " + std::to_string(skillId));
    }
    void SetUp() override {
        FightTest::SetUp();
        player = ownPlayer(map, 10, 10);
        player->setID(kOwn + 100);
        // The monster stands 60 units to the right of the player at the same height, so the
        // attacks have a close target.
        monster->setPosition(player->getPosition() + engine::Point(60, 0));
    }
    void TearDown() override {
        Events::EventInterface::Release();
        FightTest::TearDown();
    }
    MyPlayer* player = nullptr;
};

} // namespace

// A null list and an empty one are told apart by the result: null gives true, empty gives false,
// for the targets as for their kinds. In both cases, and for an unknown skill, nothing may be left
// behind: no pending skill, no attacking flag and no change of state.
TEST_F(PlayerAttackTest, NullAndEmptyTargetListsEndTheAttack) {
    EXPECT_TRUE(player->attack(monster, nullptr, ints({2}), 50000, 1, false));
    EXPECT_FALSE(player->attack(monster, ints({}), ints({2}), 50000, 1, false));
    EXPECT_TRUE(player->attack(monster, ints({50}), nullptr, 50000, 1, false));
    EXPECT_FALSE(player->attack(monster, ints({50}), ints({}), 50000, 1, false));
    EXPECT_FALSE(player->attack(monster, ints({50}), ints({2}), 4242, 1, false)) << "not an active skill";
    EXPECT_EQ(player->getPendingSkills()->count(), 0u);
    EXPECT_FALSE(player->getAttacking());
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
}

TEST_F(PlayerAttackTest, TheAttackDelayIsShorterInTheAirAndRefusesASecondAttack) {
    struct Case {
        const char* name;
        int state;
        float before, after;
        int stateDuring;
    };
    const Case cases[] = {
        {"on the ground", SPRITE_STATE_STAND, 0.45f, 0.1f, SPRITE_STATE_ATTACK},
        {"jumping", SPRITE_STATE_JUMP, 0.25f, 0.1f, SPRITE_STATE_JUMP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Standing first clears what the row before left, so that the state set next really starts
        // from rest.
        player->setStand();
        player->setDirectionAndState(SPRITE_DIRECTION_RIGHT, c.state);
        player->useSkill(50000);
        ASSERT_TRUE(player->setAttack());
        EXPECT_EQ(player->getState(), c.stateDuring);
        EXPECT_TRUE(player->getAttacking());
        frames.advance(c.before, kStep);
        EXPECT_FALSE(player->setAttack()) << "refused during the delay, not queued";
        // The one entry is the first attack's. A refused call that queued its skill would make it
        // two.
        EXPECT_EQ(player->getPendingSkills()->count(), 1u);
        frames.advance(c.after, kStep);
        EXPECT_EQ(player->getPendingSkills()->count(), 0u) << "the effects fired";
        // Reading the flag also clears it, so the first call gives true and the second false. An
        // extra call put between them would break the second check.
        EXPECT_TRUE(player->getIsCD());
        EXPECT_FALSE(player->getIsCD());
    }
}

TEST_F(PlayerAttackTest, TheSkillKindDecidesWhereTheEffectGoesAndWhetherItHits) {
    struct Case {
        int skill;
        bool onPlayer, onMap, hits;
    };
    // Kinds 0 to 5 in order.
    const Case cases[] = {
        {51011, true, false, false}, {51012, false, false, true}, {51013, false, true, true},
        {51021, false, true, false}, {51022, true, true, false},  {51033, false, true, true},
    };
    // The kind does not follow from the effects alone. 51013 and 51033 have the same effect ids
    // but use ways 1 and 4, and come out as kinds 2 and 5. 51021 has an effect 13 and still hits
    // nothing.
    openDb(skillRow(51011, 1, 11, 0, 0) + skillRow(51012, 1, 0, 0, 13) + skillRow(51013, 1, 11, 0, 13) +
           skillRow(51021, 1, 0, 12, 13) + skillRow(51022, 1, 11, 12, 13) + skillRow(51033, 4, 11, 0, 13));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        Skill* probe = Skill::create(c.skill);
        ASSERT_NE(probe, nullptr);
        // The expected kind is the row's index in the table, so the rows must stay in kind order;
        // one put in the middle would shift the kinds of all after it.
        EXPECT_EQ(probe->getType(), static_cast<int>(&c - cases));
        // The call log, the captured text, the effect layer and the map's skills are emptied for
        // each case, since the checks below look for traces that an earlier skill could have left
        // there.
        calls.clear();
        capture.clear();
        EffectLayer::getInstance()->removeAllChildren();
        map->getSkills()->removeAllObjects();
        player->setStand();
        player->setEnemy(monster);
        ASSERT_TRUE(player->attack(monster, ints({kMonster}), ints({2}), c.skill, 1, false));
        // This runs just past the ground delay, so the effects have fired but the flying skills
        // have had little time to move on.
        frames.advance(0.55f, kStep);
        // The hit effect over the player is the effect layer's; here its cache has none.
        EXPECT_EQ(hitEffectAsked(c.skill), c.onPlayer);
        // Flying casts join the map's skills, ring hits its queue; in-place
        // hits look up the batch of their effect 11, which has none.
        bool onMap = capture.contains("error not found 11") || map->getQueuedSkills()->count() > 0;
        // A flying cast is recognised by its skill id among the map's skills. An earlier find in
        // the log or the queue is kept, since any one of the three counts as an effect on the map.
        for (engine::Ref* object : map->getSkills()->data())
            onMap = onMap || static_cast<Skill*>(object)->getId() == c.skill;
        EXPECT_EQ(onMap, c.onMap);
        // The first logged call has to be the hit effect on monster 50; for a kind that does not
        // hit, an empty log is enough.
        EXPECT_EQ(!calls.empty() && calls[0].find("monster 50 hit effect") == 0, c.hits);
    }
}

// The rows fit 1000 / (1 + speed / 1000): a speed of 1000 gives a divisor of 2 and 500 ms, and 0
// gives a divisor of 1 and 1000 ms. At -1000 the divisor would be 0 and at -5000 it would be -4,
// so both keep the full 1000 ms.
TEST_F(PlayerAttackTest, TheCooldownDividesByTheAttackSpeedOnlyWhenThatCanBeDone) {
    struct Case {
        int attackSpeed;
        int cooldown;
    };
    // Cold time 0 counts as 1000 ms; a divisor of 0 or below keeps it.
    const Case cases[] = {{1000, 500}, {0, 1000}, {-1000, 1000}, {-5000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackSpeed);
        // The cooldown is reset first, because an attack during a running one leaves the time as
        // it is and the new speed would not show.
        player->reCooling();
        player->setAttackSpeed(c.attackSpeed);
        player->attackEnemy();
        EXPECT_EQ(player->getCoolTime(), c.cooldown);
        player->attackEnemy();
        EXPECT_EQ(player->getCoolTime(), c.cooldown) << "unchanged during the cooldown";
        // The cooldown is in milliseconds and the frame clock in seconds; the extra 0.05 s carries
        // the clock safely past the end, where the time reads -1 and not 0.
        frames.advance(c.cooldown / 1000.0f + 0.05f, kStep);
        EXPECT_EQ(player->getCoolTime(), -1) << "ready again";
    }
    EXPECT_TRUE(registry->getAnolog()) << "the local play leaves the echo switch on";
}

// Six of the requests differ in monster kind, slot or enemy, and only two reach the server: skill
// 50000 on the monster of kind 32, and skill 51013 while slot 3 alone is refused. The monster of
// kind 4, a refused slot 1 and a missing enemy each stop the request.
TEST_F(PlayerAttackTest, AttackRequestsGoOnlyForAllowedSlotsAndFightableMonsters) {
    WalkServer server;
    RecordingMonster* kind4 = addMonster(60, 9001, 4);
    RecordingMonster* kind32 = addMonster(61, 9001, 32);
    player->setEnemy(kind4);
    player->attackRequest(50000);
    player->setEnemy(kind32);
    player->attackRequest(50000);
    // Slot 1 refused; a group skill still goes while slot 1 is allowed.
    player->setIsAttack(false, 3);
    player->attackRequest(51013);
    player->setIsAttack(false, 1);
    player->attackRequest(50000);
    player->attackRequest(51013);
    // Slot 1 is allowed again here, so the missing enemy is the only reason left for this request
    // not to go.
    player->setEnemy(nullptr);
    player->setIsAttack(true, 1);
    player->attackRequest(50000);
    const std::vector<std::string> sent = server.bodies(10083);
    using testsupport::GameServerPeer;
    // The count is asserted before the bodies are indexed. It also proves that the other requests
    // sent nothing.
    ASSERT_EQ(sent.size(), 2u);
    // The body is the skill id in four bytes, one byte of value 2 and the monster id in four
    // bytes, which makes the nine bytes checked below.
    EXPECT_EQ(sent[0], GameServerPeer::int32(50000) + std::string(1, '\x02') + GameServerPeer::int32(61));
    EXPECT_EQ(sent[1], GameServerPeer::int32(51013) + std::string(1, '\x02') + GameServerPeer::int32(61));
    EXPECT_EQ(sent[0].size(), 9u);
}

TEST_F(PlayerAttackTest, JumpsStretchDiagonalsSomersaultOnceAndLandWithTheDeferredMount) {
    struct Case {
        int direction;
        float distance;
    };
    // A jump of 100 is stretched by 1.4 to 140 in directions 3 and 7 and stays 100 in direction 2.
    // The tagged move action must be running after each call.
    for (const Case& c : {Case{3, 140}, Case{2, 100}, Case{7, 140}}) {
        player->setDirectionAndState(c.direction, SPRITE_STATE_STAND);
        player->setJumpTime(100, engine::Point(400, 300), 500);
        EXPECT_EQ(player->getJumpDistance(), c.distance) << c.direction;
        EXPECT_NE(player->getActionByTag(Player::kJumpMoveTag), nullptr);
    }
    // Every body frame falls back to the default one: the poses exist.
    addFrame(Player::kDefaultFrame);
    // The frame is added before the action is set up, since the poses are built from the frames
    // known by then.
    player->initAction(0, false);
    player->setPosition(engine::Point(100, 100));
    player->setDirectionAndState(SPRITE_DIRECTION_DOWN, SPRITE_STATE_JUMP);
    player->setJumpTime(100, engine::Point(130, 100), 100);
    // Start and end are the same point, which gives no direction. The player has to go on facing
    // down, as the mirrored start of the somersault depends on it.
    player->setDirectionWithPoint(player->getPosition(), player->getPosition());
    player->setJumpAndRotate();
    EXPECT_TRUE(player->getIsTwoJump());
    EXPECT_TRUE(player->getJumpFlip()) << "facing down starts mirrored";
    frames.advance(0.15f, kStep);
    EXPECT_FALSE(player->getJumpFlip()) << "flipped after the first group";
    player->setJumpAndRotate();
    EXPECT_FALSE(player->getJumpFlip()) << "a second call in the same jump does nothing";

    EventCounter landed(216);
    // In mid-jump the mount is only remembered. The landing call below then puts the player on it,
    // raises event 216 once with the value 16 and ends the somersault, so that the next jump can
    // have its own.
    player->setPlayerHorseUp(1, 6, false);
    EXPECT_FALSE(player->getIsBeast());
    player->jumpallBackForPos();
    EXPECT_EQ(landed.raises, 1);
    EXPECT_EQ(landed.value, 16);
    EXPECT_TRUE(player->getIsBeast()) << "the deferred mount";
    EXPECT_FALSE(player->getIsTwoJump());
}

// With the automatic mode on, each end of a tribulation starts the next and counts it. The seventh
// end starts none, sets the count back to 0 and takes the player off the top display.
TEST_F(PlayerAttackTest, TheTribulationRepeatsSixTimesAtMost) {
    player->setAutoRealm(true);
    for (int repeat = 1; repeat <= 6; ++repeat) {
        // The running tribulation is ended by hand first, so that a true flag after upRealmEnd can
        // only come from a newly started one.
        EffectLayer::getInstance()->endDujie();
        player->upRealmEnd();
        EXPECT_EQ(player->getTribulationRepeat(), repeat);
        EXPECT_TRUE(player->getAutoRealm());
        EXPECT_TRUE(EffectLayer::getInstance()->getDuJie());
    }
    EffectLayer::getInstance()->endDujie();
    player->upRealmEnd();
    EXPECT_EQ(player->getTribulationRepeat(), 0);
    EXPECT_FALSE(EffectLayer::getInstance()->getDuJie());
    EXPECT_FALSE(map->getPlayerTopShow());
    // The tribulation ends by itself after 2.9 s.
    player->setUpRealm(118);
    // The two advances reach 2.8 s and 3.0 s, one on each side of the end.
    frames.advance(2.8f, kStep);
    EXPECT_TRUE(EffectLayer::getInstance()->getDuJie());
    frames.advance(0.2f, kStep);
    EXPECT_FALSE(EffectLayer::getInstance()->getDuJie());
}

TEST_F(PlayerAttackTest, DemonPotStepsRunAtTheirTimes) {
    struct Case {
        int skill;
        float showAt, strikeAt, endAt;
    };
    // Times are in seconds from the effects' moment. A showAt of -1 means that no pot is shown,
    // and a strikeAt of 0 that the strike comes at once. In each row the end follows the strike by
    // 2 s: 0.8 and 2.8, 2.3 and 4.3, 0 and 2.
    const Case cases[] = {{70016, 0.3f, 0.8f, 2.8f}, {70017, 0.3f, 2.3f, 4.3f}, {70021, -1, 0.0f, 2.0f}};
    openDb(skillRow(70016, 1, 11, 0, 0) + skillRow(70017, 1, 11, 0, 0) + skillRow(70021, 1, 11, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Passing null takes away the pot of the case before; otherwise the check that none is
        // shown yet would fail.
        map->showLianyaohu(nullptr);
        calls.clear();
        player->setStand();
        ASSERT_TRUE(player->attack(monster, ints({kMonster}), ints({2}), c.skill, 1, false));
        // The soul flag is set once the attack delay has run out, and this moment is zero on the
        // clock below.
        frames.advance(0.5f, kStep);
        EXPECT_TRUE(player->getSoulActive());
        // Times run from the effects' moment, 0.5 s after the attack, to
        // within a tenth of a second.
        float clock = 0;
        // Takes a time on the case's own clock and advances by the difference, so the times must
        // be given in rising order. For 70016 the stops are 0.2, 0.4, 0.7, 0.9, 2.7 and 2.9 s.
        auto until = [&](float t) {
            frames.advance(t - clock, kStep);
            clock = t;
        };
        if (c.showAt >= 0) {
            until(c.showAt - 0.1f);
            EXPECT_EQ(map->getLastLianyaohu(), nullptr);
            until(c.showAt + 0.1f);
            EXPECT_NE(map->getLastLianyaohu(), nullptr);
            EXPECT_TRUE(map->getPlayerTopShow());
        }
        // A strike at time 0 has no moment before it to look at, and the clock cannot run back to
        // -0.1.
        if (c.strikeAt > 0) {
            until(c.strikeAt - 0.1f);
            EXPECT_TRUE(calls.empty());
        }
        until(c.strikeAt + 0.1f);
        // Exactly one logged call: the strike has come, and it came once for the single target.
        EXPECT_EQ(calls.size(), 1u) << "the strike hits the targets";
        until(c.endAt - 0.1f);
        EXPECT_TRUE(player->getSoulActive());
        until(c.endAt + 0.1f);
        EXPECT_FALSE(player->getSoulActive());
        EXPECT_FALSE(map->getPlayerTopShow());
    }
}

// Skills 180151 and 180153 play a bone animation on the player, in slots 0 and 1. The other two
// ask the effect layer instead, and of all four only 180122 makes the walking player stand.
TEST_F(PlayerAttackTest, HitEffectsByTheSkillThatHit) {
    // Bone animations of effect 13: a 40 x 20 layout whose timeline "13" lasts 1 s.
    testsupport::writeBoneLayout(temp, "bones/bone.ccbi", "13", 1, false);
    openDb(skillRow(180151, 1, 0, 0, 13) + skillRow(180153, 1, 0, 0, 13) + skillRow(180122, 1, 11, 0, 0) +
           skillRow(51011, 1, 11, 0, 0) + testsupport::boneRowSql({13, "bone.ccbi"}));
    struct Case {
        int skill;
        int hitSlot; // -1: no bone hit effect
        float boneY; // the bone's y inside the 70 x 120 figure
        bool stands, onLayer;
    };
    const Case cases[] = {
        {180151, 0, 60 - 25 - 10, false, false},
        {180153, 1, 120 + 25 - 10, false, false},
        {180122, -1, 0, true, true},
        {51011, -1, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        EffectLayer::getInstance()->removeAllChildren();
        capture.clear();
        // The player walks and the path counts as found before every hit, so that both the stop
        // and the ended walk show up as changes.
        player->setDirectionAndState(SPRITE_DIRECTION_DOWN, SPRITE_STATE_WALK);
        Skill* skill = Skill::create(c.skill);
        ASSERT_NE(skill, nullptr);
        map->getWalkGrid().setPathStatus(GameMap::kPlayerPathfinder, GameMap::kFound);
        player->attackedFoEffect(skill);
        EXPECT_EQ(player->getState() == SPRITE_STATE_STAND, c.stands);
        // A standing hit also ends the own walk.
        EXPECT_EQ(map->getWalkGrid().getPathStatus(GameMap::kPlayerPathfinder) == GameMap::kNotStarted,
                  c.stands);
        EXPECT_EQ(hitEffectAsked(c.skill), c.onLayer);
        if (c.hitSlot < 0)
            continue;
        // The counted reference keeps the bone alive after the player has dropped it, so its
        // missing parent can still be checked at the end.
        engine::RefPtr<engine::Node> bone = player->getHitEffect(c.hitSlot);
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->getParent(), static_cast<engine::Node*>(player));
        EXPECT_EQ(bone->getTag(), 1);
        // The bone is centred by taking off half its 40 x 20 size. Across, 35 is the middle of the
        // 70 wide figure, giving 15. Upwards, slot 0 has its centre 25 below the middle, 60 - 25 -
        // 10 = 25, and slot 1 has it 25 above the top, 120 + 25 - 10 = 135.
        EXPECT_EQ(bone->getPosition(), engine::Point(35 - 20, c.boneY));
        frames.advance(1.1f, kStep);
        EXPECT_EQ(player->getHitEffect(c.hitSlot), nullptr) << "removed when it ends";
        EXPECT_EQ(bone->getParent(), nullptr);
    }
    // The manager is shared by all tests, so it is disposed of here and the bone layout of this
    // test does not stay in it.
    CBoneAnimatManager::dispose();
}

namespace {

class PlayerMessageHandlersTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // The HUD is cleared and the layouts are written before the scene is created, because the
        // scene builds its interface from them.
        resetHud();
        testsupport::writeTipsLayouts(temp);
        game = GameScene::create();
        scene->addChild(game, 0, GAME_SCENE_TAG);
        // The scene binds the own player to the own record.
        ownRecord()->m_nPlayerID = kOwn;
    }
    void TearDown() override {
        resetHud();
        FightTest::TearDown();
    }
    static void resetHud() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }
    // Gives a successful attack at skill level 1 with kMonster as its single target. Attacker and
    // skill are the only things that vary, so differences between two results come from these or
    // from the registry's switch.
    static Packets::GCPlayerAttackDone attackDone(int attacker, int skill) {
        Packets::GCPlayerAttackDone done;
        done.m_nResult = 1;
        done.m_nSkillID = skill;
        done.m_nSkillLevel = 1;
        done.m_nAttackerKind = 1;
        done.m_nAttackerID = attacker;
        done.m_targets.m_targets = {{2, kMonster}};
        return done;
    }
    GameScene* game = nullptr;
};

} // namespace

TEST_F(PlayerMessageHandlersTest, TheOwnAttackEchoIsPlayedOnlyWhenItWasNotPlayedLocally) {
    // The switch stands for an attack already played here. The first echo uses it up: it plays
    // nothing and turns the switch off, so the same message sent again is played in full.
    registry->setAnolog(true);
    Packets::GCPlayerAttackDone echo = attackDone(kOwn, 50000);
    EXPECT_EQ(echo.Execute(), 0);
    EXPECT_TRUE(calls.empty()) << "already played when the own player attacked";
    EXPECT_FALSE(registry->getAnolog());
    UIMainLogic* hud = game->getUIMainLogic();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getLastCoolDownSkill(), 50000) << "the echo still starts the cool-down display";

    Packets::GCPlayerAttackDone announced = attackDone(kOwn, 50000);
    EXPECT_EQ(announced.Execute(), 0);
    EXPECT_EQ(calls, CallLog({"player 1 attack 50 skill 50000"}));
    EXPECT_EQ(game->getLockedTargetId(), kMonster) << "the monster struck becomes the target";

    calls.clear();
    // A result of 0 makes a packet of only 2 bytes and must play nothing. The log is not cleared
    // after it, so the single entry checked below covers this message too.
    Packets::GCPlayerAttackDone refused;
    refused.m_nResult = 0;
    EXPECT_EQ(refused.GetPacketSize(), 2);
    EXPECT_EQ(refused.Execute(), 0);
    Packets::GCPlayerAttackDone byOther = attackDone(kOther, 51012);
    byOther.Execute();
    EXPECT_EQ(calls, CallLog({"player 7 attack 50 skill 51012"}));
    EXPECT_EQ(hud->getLastCoolDownSkill(), 50000) << "another player's attack starts no cool-down";
}

TEST_F(PlayerMessageHandlersTest, TitlesNamesAndShownEquipmentReachThePlayerInView) {
    Packets::GCHeadTitle titles;
    titles.m_nPlayerID = kOther;
    titles.m_titles.m_titles = {3, 1};
    // Title 3 is drawn with the frame ph3.png, so the frames have to be there before the message
    // runs. The titles keep the order of the message, 3 before 1, and their tags count up from
    // kNoHeadTitleTag + 1.
    addFrame("ph3.png");
    addFrame("ph1.png");
    titles.Execute();
    ASSERT_EQ(other->getHeadTitles()->count(), 2u);
    auto* first = static_cast<engine::Sprite*>(other->getHeadTitles()->objectAtIndex(0));
    EXPECT_EQ(first->displayFrame()->getName(), "ph3.png");
    EXPECT_EQ(first->getTag(), Player::kNoHeadTitleTag + 1);

    // Not in view during a map load: the own record keeps them, title i under key i.
    registry->setPlayer(nullptr);
    ownRecord()->m_nPlayerID = 77;
    // An old title under key 5 is planted first. The count of 2 afterwards shows that the message
    // replaces the whole set and does not merge into it.
    ownRecord()->m_dicHeadTitle->setObject(engine::Integer::create(9), 5);
    Packets::GCHeadTitle loading;
    loading.m_nPlayerID = 77;
    loading.m_titles.m_titles = {4, 6};
    loading.Execute();
    engine::IntDictionary* kept = ownRecord()->m_dicHeadTitle.get();
    EXPECT_EQ(kept->count(), 2u);
    EXPECT_EQ(kept->objectForKeyAs<engine::Integer>(0)->getValue(), 4);
    EXPECT_EQ(kept->objectForKeyAs<engine::Integer>(1)->getValue(), 6);

    Packets::GCPlayerEquipState on;
    on.m_nPlayerID = kOther;
    on.m_nOperation = 1;
    on.m_nEquipKey = 5;
    on.m_nShownValue = 9;
    on.Execute();
    ASSERT_NE(other->getShowEquip()->objectForKeyAs<engine::Integer>(5), nullptr);
    EXPECT_EQ(other->getShowEquip()->objectForKeyAs<engine::Integer>(5)->getValue(), 9);
    // The copy keeps the player and the key; only the operation changes. Operation 1 stores the
    // value under the key and 2 removes the entry, whatever shown value the message still carries.
    Packets::GCPlayerEquipState off = on;
    off.m_nOperation = 2;
    off.Execute();
    EXPECT_EQ(other->getShowEquip()->objectForKey(5), nullptr);

    Packets::GCOffLineName name;
    name.m_nPlayerID = kOther;
    name.m_strName = "ab";
    name.Execute();
    EXPECT_EQ(other->getName(), "ab");
    name.m_nPlayerID = 999;
    EXPECT_EQ(name.Execute(), 0) << "no player in view: nothing";
}
