// Attacks, hits and deaths reach the sprites they name; monsters are pooled
// by model and companions reused.
#include "FightFixture.h"
#include "data/map/NetMonsterData.h"
#include "engine/base/Log.h"

namespace {
// Feeds the combat registry attack, hurt and death messages and compares the ordered log that the
// recording sprites write, so a wrong receiver, a missing call and an extra call show up alike.
// The log belongs to the fixture and is built once per test, so table-driven tests clear it before
// each row. The tests on pooled monsters and companions empty the registry's own lists first, then
// judge reuse by pointer identity or by a name that survives. Cases without a target are told
// apart by the log line below, which appears for some attackers and not for others.
const char* const kNoTargetLine = "-- FightManager::attackEnemy --plyer or target is NULL, ni mei a";
} // namespace

TEST_F(FightTest, OwnEchoAfterALocalPlayIsSkippedOnceThenPlayed) {
    registry->setAnolog(true);
    // The raised flag marks an attack the client has already played, so this message is swallowed
    // and lowers the flag. The identical call that follows is therefore played.
    registry->attackEnemy(ints({kMonster}), ints({2}), kOwn, 1, 50000, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(registry->getAnolog());
    registry->attackEnemy(ints({kMonster}), ints({2}), kOwn, 1, 50000, 1);
    EXPECT_EQ(calls, CallLog({"player 1 attack 50 skill 50000"}));
}

TEST_F(FightTest, AttackDispatchByAttackerKind) {
    struct Case {
        const char* name;
        // Parallel lists: kinds[i] tells what sort of sprite ids[i] names, 1 for a player and 2
        // for a monster. They may differ in length.
        std::vector<int> ids, kinds;
        int attacker, attackerKind;
        CallLog expected;
        bool noTargetLine;
    };
    // In the first row 99 matches no monster and is passed over, and 51 stands before 50 in the
    // list, so 51 is the target. In the fifth row the kind list has one entry, so the walk stops
    // after 99 and never reaches the known monster 50.
    const std::vector<Case> cases = {
        {"first known monster is the main target",
         {99, kMonster2, kMonster},
         {2, 2, 2},
         kOwn,
         1,
         {"player 1 attack 51 skill 3"},
         false},
        {"no known monster: only the log line", {98, 99}, {2, 2}, kOther, 1, {}, true},
        {"another player hits the own player", {kOwn}, {1}, kOther, 1, {"player 7 attack 1 skill 3"}, false},
        {"a kind other than 1 and 2 finds nothing", {kMonster}, {3}, kOwn, 1, {}, true},
        {"only indices both lists have are read", {99, kMonster}, {2}, kOwn, 1, {}, true},
        {"a monster attacks a player", {kOther}, {1}, kMonster, 2, {"monster 50 attack 1/7 skill 3"}, false},
        {"monsters attack players only", {kMonster2}, {2}, kMonster, 2, {}, false},
        {"a companion's attack", {kMonster}, {2}, kMagic, 4, {"magic 300 attack 50 skill 3"}, false},
        {"an unknown monster attacks nobody", {kOwn}, {1}, 77, 2, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Made anew for each row, so a line written for one case cannot satisfy the next.
        engine::LogCapture log;
        engine::Array* ids = engine::Array::create();
        engine::Array* kinds = engine::Array::create();
        for (int id : c.ids)
            ids->addObject(engine::Integer::create(id));
        for (int kind : c.kinds)
            kinds->addObject(engine::Integer::create(kind));
        registry->attackEnemy(ids, kinds, c.attacker, c.attackerKind, 3, 1);
        EXPECT_EQ(calls, c.expected);
        // An empty call log alone does not imply the line: a monster attacking a monster, or an
        // unknown attacking monster, does nothing and writes nothing, while a player without a
        // target does write it.
        EXPECT_EQ(log.contains(kNoTargetLine), c.noTargetLine);
    }
}

// The second and third arguments name the attacker and its kind, the fourth and fifth the target
// and its kind. The first call thus reads as monster 50 hitting player 1.
TEST_F(FightTest, HurtReachesTheTargetWithItsAttackerSide) {
    // A miss comes as -1 of -1 and is passed on as it came.
    registry->hurtEnemy(3, kMonster, 2, kOwn, 1, 1, -1, -1, false);
    registry->hurtEnemy(3, kOwn, 1, kMonster, 2, 0, 80, 100, true);
    // Companion 300 belongs to player 1, so its hit is recorded on the own side just like the
    // player's own hit above.
    registry->hurtEnemy(3, kMagic, 4, kMonster2, 2, 0, 70, 100, false);
    registry->hurtEnemy(3, kMonster, 2, kOther, 1, 0, 10, 20, false);
    // Unknown attacker or target: dropped.
    registry->hurtEnemy(3, 99, 2, kOwn, 1, 0, 10, 20, false);
    registry->hurtEnemy(3, kOwn, 1, 99, 2, 0, 10, 20, false);
    EXPECT_EQ(calls, CallLog({"player 1 hurt by 50 1 -1 -1 false", "monster 50 hurt own 0 80 100",
                              "monster 51 hurt own 0 70 100", "player 7 hurt by 50 0 10 20 false"}));
}

TEST_F(FightTest, MonsterDeathByKiller) {
    // Two different x values let the logged number tell whose position the monster fell away from:
    // 111 for the own player, 222 for the other one.
    own->setPosition(engine::Point(111, 0));
    other->setPosition(engine::Point(222, 0));
    struct Case {
        const char* name;
        int killerKind, killerId;
        bool vibration;
        CallLog expected;
        int shake;
    };
    // Kind -1 stands for a death that gives only an id; the killer is still found among the
    // players, hence 222. Where no killer position is used, the knock-back end is logged straight
    // after the death.
    const std::vector<Case> cases = {
        {"the own player's kill shakes the map", 1, kOwn, true, {"monster 50 death from 111"}, 7},
        {"no shake with vibration off", 1, kOwn, false, {"monster 50 death from 111"}, 0},
        {"another player's kill does not shake", 1, kOther, true, {"monster 50 death from 222"}, 0},
        {"death by id falls from the killer", -1, kOther, true, {"monster 50 death from 222"}, 0},
        {"a killer not in view kills in place",
         1,
         99,
         true,
         {"monster 50 death in place", "monster 50 knock-back end"},
         0},
        {"killer id -1 kills in place",
         2,
         -1,
         true,
         {"monster 50 death in place", "monster 50 knock-back end"},
         0},
        {"a companion's kill is in place",
         4,
         kMagic,
         true,
         {"monster 50 death in place", "monster 50 knock-back end"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        map->vibration(0);
        // The row before left the monster dead, and a dead monster yields 0 and logs nothing, so
        // it has to live again before the next kill. The shake is zeroed for the same reason.
        monster->revive();
        registry->setVibration(c.vibration);
        // 9001 is the model the fixture gave monster 50; a death that takes effect returns it.
        EXPECT_EQ(registry->monsterDeath(kMonster, c.killerKind, c.killerId, 0), 9001);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(map->getLastVibration(), c.shake);
    }
}

TEST_F(FightTest, DeadOrUnknownMonsterYieldsZero) {
    // The first kill only prepares the state, and its log entry is cleared so that the check at
    // the end covers the two refused deaths.
    registry->monsterDeath(kMonster, 1, kOwn, 0);
    calls.clear();
    EXPECT_EQ(registry->monsterDeath(kMonster, 1, kOwn, 0), 0);
    EXPECT_EQ(registry->monsterDeath(99, 1, kOwn, 0), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FightTest, SoulOnlyForTheOwnPlayersKill) {
    // The last argument announces a soul. It counts only together with the own player as killer:
    // own with 1 gives a soul, the other player with 1 does not, and own with 0 does not.
    registry->monsterDeath(kMonster, 1, kOwn, 1);
    registry->monsterDeath(kMonster2, 1, kOther, 1);
    EXPECT_TRUE(monster->getHunPo());
    EXPECT_FALSE(monster2->getHunPo());
    RecordingMonster* third = addMonster(52, 1);
    registry->monsterDeath(52, 1, kOwn, 0);
    EXPECT_FALSE(third->getHunPo());
}

TEST_F(FightTest, PlayerDeathForgetsTheAttackerAndEmptiesTheListForTheOwnPlayer) {
    // Makes player 7 one of the own player's attackers, which the death of player 7 has to undo.
    // The attack target list still holds 7 after that and is emptied by the own player's death.
    own->setAttacked(other);
    registry->addAttackTarget(kOther);
    registry->setPlayerDeath(kOther);
    EXPECT_TRUE(own->getPlayerAttackers().empty());
    EXPECT_EQ(registry->getAttackTargetList(), std::vector<int>({kOther}));
    registry->setPlayerDeath(kOwn);
    EXPECT_TRUE(registry->getAttackTargetList().empty());
    EXPECT_EQ(calls, CallLog({"player 7 death", "player 1 death"}));
}

TEST_F(FightTest, HitEffectsUseTheAttackerPointForTheOwnPlayer) {
    // A skill without a record casts nothing.
    openDb("INSERT INTO t_skill (f_id) VALUES (3);");
    own->setPosition(engine::Point(111, 0));
    monster->setPosition(engine::Point(333, 0));
    // Attacker 1 stands at 111, so monster 50 gets its effect there; player 7 gets one without a
    // point, and the unknown 99 gets none. With player 7 attacking, the next call uses the
    // monster's own 333 instead.
    registry->attackEnemys(own, 3, ints({kMonster, kOther, 99}), ints({2, 1, 2}), 0);
    registry->attackEnemys(other, 3, ints({kMonster}), ints({2}), 2);
    // A shorter kind list bounds the walk.
    registry->attackEnemys(own, 3, ints({kMonster, kMonster}), ints({2}), 0);
    EXPECT_EQ(calls, CallLog({"monster 50 hit effect at 111", "player 7 hit effect",
                              "monster 50 hit effect at 333", "monster 50 hit effect at 111"}));
}

TEST_F(FightTest, MonsterPoolReusesFreeSpritesOfTheModel) {
    // Drops the fixture's monsters so that the pool count below covers just the sprites made here.
    registry->clean();
    auto record = [](int id, int model) {
        NetMonsterData* r = NetMonsterData::create();
        r->m_nMonsterID = id;
        r->m_nModelID = model;
        return r;
    };
    GeneralMonster* first = registry->getMonster(record(1, 500));
    GeneralMonster* second = registry->getMonster(record(2, 500));
    EXPECT_NE(first, second) << "two in view use two sprites";
    GeneralMonster* otherModel = registry->getMonster(record(3, 600));
    // Being free is a flag of the sprite, separate from its removal from view. With both done,
    // record 4 of the same model 500 gets the first sprite back, and the flag is lowered again.
    first->setIsFree(true);
    registry->removeMonster(1);
    GeneralMonster* reused = registry->getMonster(record(4, 500));
    EXPECT_EQ(reused, first);
    EXPECT_FALSE(reused->getIsFree());
    EXPECT_EQ(registry->getCurrentMonster(4), first);
    // Four records but three sprites: two of model 500, one of model 600, and the fourth record
    // reused the first sprite.
    EXPECT_EQ(registry->getMonsterPool()->count(), 3u);
    EXPECT_NE(otherModel, first);
    // Scripted figures (negative ids) leave the pool when removed.
    GeneralMonster* scripted = registry->getMonster(record(-10, 700));
    registry->removeMonster(-10);
    EXPECT_FALSE(registry->getMonsterPool()->containsObject(scripted));
}

TEST_F(FightTest, CompanionIsReinitialisedOnlyWhenItsFigureOrGradeChanged) {
    registry->removeALLMagic();
    // The name shows whether a call initialised the companion again: figure 11 and grade 3
    // repeated keep "first", though the position still moves to (7, 8). Figure 12 and later grade
    // 4 each bring in the new name on the same object.
    CMagicWeapon* made = registry->createMagic(400, kOther, "first", 11, 5, 6, 90, 3);
    registry->addMagic(made);
    EXPECT_EQ(registry->createMagic(400, kOther, "second", 11, 7, 8, 90, 3)->getName(), "first");
    EXPECT_EQ(made->getPosition(), engine::Point(7, 8));
    EXPECT_EQ(registry->createMagic(400, kOther, "third", 12, 7, 8, 90, 3), made);
    EXPECT_EQ(made->getName(), "third");
    registry->createMagic(400, kOther, "fourth", 12, 7, 8, 90, 4);
    EXPECT_EQ(made->getName(), "fourth");
}

TEST_F(FightTest, CompanionVisibilityFollowsThePlayersSwitchUnlessOwn) {
    registry->removeALLMagic();
    // The switch has to be off before the companions are made, as their visibility is read right
    // after creation. It also hides the figure of the player already in view.
    registry->setShowOrHideOtherPlayer(false);
    EXPECT_FALSE(registry->createMagic(401, kOther, "", 1, 0, 0, 0, 1)->isVisible());
    EXPECT_TRUE(registry->createMagic(402, kOwn, "", 1, 0, 0, 0, 1)->isVisible());
    EXPECT_FALSE(other->getShowFigure());
}

TEST_F(FightTest, ALocalAttackHitsTheGivenTargetOrPicksTheNearestEnemy) {
    own->setPosition(engine::Point(100, 100));
    monster->setPosition(engine::Point(400, 100));
    monster2->setPosition(engine::Point(150, 100));
    // Monster 50 is 300 away and monster 51 only 50, so the first call proves that a given target
    // wins over a nearer one. The second passes -1 for both id and kind and gets 51.
    registry->analogAttack(50000, 1, kMonster, 2);
    registry->analogAttack(50000, 1, -1, -1);
    EXPECT_EQ(calls, CallLog({"player 1 attack 50 skill 50000", "player 1 attack 51 skill 50000"}));
    // Nothing to pick: the given -1 and -1 stand, and only the log line is written.
    monster->setDeath();
    monster2->setDeath();
    calls.clear();
    engine::LogCapture log;
    registry->analogAttack(50000, 1, -1, -1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.contains(kNoTargetLine));
}
