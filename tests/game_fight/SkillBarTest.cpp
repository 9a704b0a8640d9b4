// The game scene's skill bar: the slots of the own player's job, the choice
// of a skill on the HUD and the default skill's use on a target, with a
// loopback game server.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "manager/map/GameMap.h"
#include "support/ScreenMessages.h"

namespace {

constexpr int kBreakOffId = 50045;
constexpr int kChangeSkillId = 10279;
// The first skill of job 1 and the skill of slot 3 of every job.
constexpr int kJobSkill = 51011;
constexpr int kSharedSkill = 52002;

void learn(int skillId) {
    WugongData* skill = WugongData::createWugongData();
    skill->m_nSkillID = skillId;
    skill->m_nLevel = 1;
    DataManager::getInstance()->getSkillData()->m_dicWugong->setObject(skill, skillId);
}

} // namespace

class SkillBarTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        own->setPosition(engine::Point(100, 100));
        for (RecordingMonster* m : {monster, monster2})
            m->setPosition(engine::Point(2000, 600));
        // Peace: the other player is no enemy.
        ownRecord()->m_nPKMode = 0;
    }
    static PlayerBaseAttribute* attributes() { return DataManager::getInstance()->getPlayerBaseAttribute(); }
};

TEST_F(SkillBarTest, SlotsHoldTheJobsLearnedSkillsAndOnlyThoseHaveACooldown) {
    openDb("INSERT INTO t_skill (f_id, f_cool_time) VALUES (51011, 3000);"
           "INSERT INTO t_skill (f_id, f_cool_time) VALUES (51012, 4000);"
           "INSERT INTO t_skill (f_id, f_cool_time) VALUES (52002, 6000);");
    own->setJob(1);
    learn(kJobSkill);
    learn(kSharedSkill);
    game->initSkills(0);
    // 51012 of slot 1 is not learnt; slot 5 is past the bar.
    const struct {
        int slot;
        float seconds;
    } cases[] = {{0, 3.0f}, {1, -1.0f}, {2, -1.0f}, {3, 6.0f}, {4, -1.0f}, {5, -1.0f}, {-1, -1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(game->getSkillCDTime(c.slot), c.seconds) << c.slot;
    // The HUD took the first learnt skill as the default one without using
    // it, and a skill just learnt is chosen without use too; the next choice
    // uses it on the enemy in reach.
    monster->setPosition(own->getPosition() + engine::Point(30, 0));
    EXPECT_EQ(attributes()->m_nDefaultSkillID, kJobSkill);
    EXPECT_EQ(own->getActiveSkillID(), kJobSkill);
    EXPECT_EQ(game->getTargetCacheId(), 0);
    game->initSkills(kJobSkill);
    EXPECT_EQ(game->getTargetCacheId(), 0);
    game->setDefaultSkillID(kJobSkill);
    EXPECT_EQ(game->getTargetCacheId(), kMonster);
}

TEST_F(SkillBarTest, AChoiceOfTheDefaultSkillUsesItAndAnotherIsAskedFor) {
    WalkServer server;
    openDb(
        "INSERT INTO t_skill (f_id, f_linli) VALUES (51011, 0);"
        "INSERT INTO t_skill (f_id, f_linli) VALUES (51012, 900);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (100099, 'k', 'No MP', 0, 0);");
    attributes()->m_nDefaultSkillID = kJobSkill;
    attributes()->m_nMp = 10;
    game->callBackKillButton(engine::String::create("51011"));
    EXPECT_EQ(own->getActiveSkillID(), kJobSkill);
    EXPECT_TRUE(server.bodies(kChangeSkillId).empty());
    EXPECT_TRUE(testsupport::screenMessages().empty());
    // A skill that costs more than the MP left is still asked for, with the tip.
    game->callBackKillButton(engine::String::create("51012"));
    EXPECT_EQ(server.bodies(kChangeSkillId),
              std::vector<std::string>{testsupport::GameServerPeer::int32(51012)});
    ASSERT_EQ(testsupport::screenMessages().size(), 1u);
    EXPECT_EQ(testsupport::screenMessages()[0]->m_strText, "No MP");
}

TEST_F(SkillBarTest, WithoutAShownTargetTheNearestEnemyInReachIsShownAndNotWalkedTo) {
    const int attackReach = map->getPlayerAttackDistance();
    // A skill of no reach of its own and one reaching past the map's distance.
    constexpr int kShortSkill = 60001;
    constexpr int kLongSkill = 60002;
    openDb("INSERT INTO t_skill (f_id, f_reach) VALUES (60001, 0);"
           "INSERT INTO t_skill (f_id, f_reach) VALUES (60002, " +
           std::to_string(attackReach + 100) + ");");
    const struct {
        const char* what;
        int skill;
        float monsterDistance;
        int scene;
        bool shown;
    } cases[] = {
        {"within the map's attack distance", kShortSkill, attackReach - 10.0f, kPlainScene, true},
        {"beyond both distances", kShortSkill, attackReach + 10.0f, kPlainScene, false},
        {"within the skill's longer reach", kLongSkill, attackReach + 50.0f, kPlainScene, true},
        {"where a skill is only made active", kShortSkill, 50.0f, GameScene::kSkillOnlyScene, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->clearTarget();
        own->setStand();
        DataManager::getInstance()->currentSceneId = c.scene;
        monster->setPosition(own->getPosition() + engine::Point(c.monsterDistance, 0));
        monster2->setPosition(own->getPosition() + engine::Point(c.monsterDistance + 5, 0));
        game->setDefaultSkillID(c.skill);
        EXPECT_EQ(own->getActiveSkillID(), c.skill);
        EXPECT_EQ(game->getTargetCacheId(), c.shown ? kMonster : 0);
        EXPECT_EQ(game->getTargetCacheKind(), c.shown ? 2 : 0);
        EXPECT_EQ(game->getTargetId(), 0) << "not pursued";
        EXPECT_EQ(own->getState(), SPRITE_STATE_STAND);
    }
}

TEST_F(SkillBarTest, ASkillOnAShownGatheringPointBreaksTheGatheringOff) {
    openDb("INSERT INTO t_skill (f_id) VALUES (51011);");
    for (int kind : {14, 2}) {
        SCOPED_TRACE(kind);
        WalkServer server;
        RecordingMonster* target = addMonster(60 + kind, 1, kind);
        target->setPosition(own->getPosition() + engine::Point(20, 0));
        game->clearTarget();
        game->setTagertAttack(target);
        ASSERT_EQ(game->getTargetCacheId(), target->getID());
        game->setDefaultSkillID(kJobSkill);
        EXPECT_EQ(server.bodies(kBreakOffId).size(), kind == 14 ? 1u : 0u);
        if (kind == 14) {
            EXPECT_EQ(game->getTargetCacheId(), 0) << "the gathering point is no longer shown";
        }
    }
}
