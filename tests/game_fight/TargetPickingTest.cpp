// Which enemy, friend or player the own player may pick or fight.
#include "FightFixture.h"
#include "data/other/OtherPlayerData.h"
#include "data/team/TeamInformationData.h"
#include "manager/map/GameCamera.h"

namespace {
// Stands for having no guild; player() and ownMode() turn it into a false m_bHasFaction.
constexpr int kNoGuild = -1;
} // namespace

// Starts from an emptied registry, so the sprites a test adds are the candidates it can pick. The
// helpers set the three things the rules depend on: the other player's record, the own record and
// the team.
class PickingTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        registry->clean();
        registry->getAttackTargetList().clear();
        // With the own player at the origin, a sprite's distance follows directly from its
        // coordinates.
        own->setPosition(engine::Point(0, 0));
    }
    // Another player of that grade and guild at a point.
    RecordingOther* player(int id, int grade, int guild, const engine::Point& at = {10, 10}) {
        // The grade goes into both the sprite and the record. initPlayer() comes last, when the
        // record is complete.
        RecordingOther* p = addOther(id, grade, at);
        OtherPlayerData* record = OtherPlayerData::create();
        record->m_nRoleID = id;
        record->m_nLevel = static_cast<uint8_t>(grade);
        record->m_bHasFaction = guild != kNoGuild;
        record->m_nFactionID = guild;
        p->initPlayer(record);
        return p;
    }
    RecordingMonster* monsterAt(int id, int kind, const engine::Point& at) {
        RecordingMonster* m = addMonster(id, 1, kind);
        m->setPosition(at);
        return m;
    }
    // Writes all four fields on every call, so a case that names no guild or scene does not
    // inherit the previous one's. The modes are 0 for peace, 1 for team, 2 for guild and 3 for
    // all.
    static void ownMode(int mode, int guild = kNoGuild, int scene = 1) {
        ownRecord()->m_nPKMode = mode;
        ownRecord()->m_bHasFaction = guild != kNoGuild;
        ownRecord()->m_nFactionID = guild;
        ownRecord()->m_nSceneID = scene;
    }
    // Adds a team entry by role id alone; no sprite with that id has to exist.
    static void teamMember(int id) {
        TeamItem* item = TeamItem::create();
        item->m_nRoleID = id;
        DataManager::getInstance()->getTeamData()->addTeamItem(item);
    }
};

TEST_F(PickingTest, FightingAnotherPlayerInItsOrder) {
    struct Case {
        const char* name;
        int scene, mode, grade, ownGuild, guild;
        bool inList, peace, member, expected;
    };
    // The rows follow the order in which the rules decide, and a rule is set against later ones
    // that would say otherwise. The arena row is allowed despite peace protection, grade 5 and
    // peace mode; the protection row is refused although mode 3 and grade 30 would allow the
    // fight.
    const std::vector<Case> cases = {
        {"the arena allows everyone", 20323, 0, 5, kNoGuild, kNoGuild, false, true, false, true},
        {"an attacker may be fought back", 1, 0, 5, kNoGuild, kNoGuild, true, true, false, true},
        {"peace protection", 1, 3, 30, kNoGuild, kNoGuild, false, true, false, false},
        {"first peaceful town", 20218, 3, 30, kNoGuild, kNoGuild, false, false, false, false},
        {"second peaceful town", 20223, 3, 30, kNoGuild, kNoGuild, false, false, false, false},
        {"grade 19 is protected", 1, 3, 19, kNoGuild, kNoGuild, false, false, false, false},
        {"grade 20 in mode all", 1, 3, 20, kNoGuild, kNoGuild, false, false, false, true},
        {"guild mode without an own guild", 1, 2, 30, kNoGuild, 5, false, false, false, true},
        {"guild mode, same guild", 1, 2, 30, 5, 5, false, false, false, false},
        {"guild mode, another guild", 1, 2, 30, 5, 6, false, false, false, true},
        {"team mode, a member", 1, 1, 30, kNoGuild, kNoGuild, false, false, true, false},
        {"team mode, not a member", 1, 1, 30, kNoGuild, kNoGuild, false, false, false, true},
        {"peace mode", 1, 0, 30, kNoGuild, kNoGuild, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture and reuse id 20, so sprites, attackers and team members of
        // the case before have to go first.
        registry->clean();
        registry->getAttackTargetList().clear();
        DataManager::getInstance()->getTeamData()->removeAllTeam();
        ownMode(c.mode, c.ownGuild, c.scene);
        RecordingOther* p = player(20, c.grade, c.guild);
        p->setPeaceProtection(c.peace);
        if (c.inList)
            registry->addAttackTarget(20);
        if (c.member)
            teamMember(20);
        EXPECT_EQ(registry->getFightOtherPlayer(p), c.expected);
    }
}

TEST_F(PickingTest, EnemyPickByModeGradeAndAttackList) {
    struct Case {
        const char* name;
        int mode, grade, ownGuild, guild;
        // anyLevel lifts the lower bound of grade 20: at grade 19 in mode 3 the player is passed
        // over without it and picked with it.
        bool anyLevel, member, inList;
        engine::Point at;
        int expected;
    };
    // Far nearer than the monster at (500, 500), so a player standing here wins whenever the mode
    // allows it, and a result of 60 means that the player was refused.
    const engine::Point near{10, 10};
    const std::vector<Case> cases = {
        {"peace mode picks only monsters", 0, 30, kNoGuild, kNoGuild, true, false, false, near, 60},
        {"peace mode takes the first attacker", 0, 30, kNoGuild, kNoGuild, true, false, true, near, 20},
        {"mode all, grade 19 ignored", 3, 19, kNoGuild, kNoGuild, false, false, false, near, 60},
        {"mode all, any level allowed", 3, 19, kNoGuild, kNoGuild, true, false, false, near, 20},
        {"mode all, grade 20", 3, 20, kNoGuild, kNoGuild, false, false, false, near, 20},
        {"a player out of view", 3, 30, kNoGuild, kNoGuild, true, false, false, {961, 10}, 60},
        {"team mode, a member", 1, 30, kNoGuild, kNoGuild, true, true, false, near, 60},
        {"team mode, a stranger", 1, 30, kNoGuild, kNoGuild, true, false, false, near, 20},
        {"guild mode, same guild", 2, 30, 5, 5, true, false, false, near, 60},
        {"guild mode, another guild", 2, 30, 5, 6, true, false, false, near, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry->clean();
        registry->getAttackTargetList().clear();
        DataManager::getInstance()->getTeamData()->removeAllTeam();
        ownMode(c.mode, c.ownGuild);
        player(20, c.grade, c.guild, c.at);
        monsterAt(60, 2, {500, 500});
        if (c.member)
            teamMember(20);
        if (c.inList)
            registry->addAttackTarget(20);
        BaseSprite* picked = registry->isAttackEnemys(own->getPosition(), 0, c.anyLevel);
        // The monster qualifies in every case, so null is an error; stopping here also keeps the
        // next line from using it.
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->getID(), c.expected);
    }
}

TEST_F(PickingTest, MonsterPickSkipsGatherablesBarlessAndDeadAndKeepsTheFirstOfEqualDistance) {
    ownMode(3);
    // Many players in view do not stop the monsters from being considered.
    player(20, 10, kNoGuild);
    // Both players are grade 10 and anyLevel is false below, so neither can be picked in place of
    // a monster.
    player(21, 10, kNoGuild);
    // These get the ids 66, 74 and 110 and stand nearer than the monsters added later, so they
    // would win if their kind were not skipped.
    for (int kind : {6, 14, 50})
        monsterAt(60 + kind, kind, {5, 5});
    RecordingMonster* dead = monsterAt(70, 2, {5, 5});
    dead->setDeath();
    EXPECT_EQ(registry->isAttackEnemys(own->getPosition(), 0, false), nullptr);
    monsterAt(80, 2, {100, 0});
    // Exactly as far away as 80, so the earlier one stays chosen. Monster 82 at 99 then replaces
    // it, which shows that distance comes before order.
    monsterAt(81, 2, {0, 100});
    EXPECT_EQ(registry->isAttackEnemys(own->getPosition(), 0, false)->getID(), 80);
    monsterAt(82, 2, {0, 99});
    EXPECT_EQ(registry->isAttackEnemys(own->getPosition(), 0, false)->getID(), 82);
}

TEST_F(PickingTest, TheVisibleAreaIsTakenAfterTheCameraPoint) {
    ownMode(0);
    GameCamera::getInstance()->setCameraPoint(engine::Point(1000, 100));
    // Makes sure the camera took the point as given, since the positions below are worked out from
    // it.
    ASSERT_EQ(GameCamera::getInstance()->getCameraPoint(), engine::Point(1000, 100));
    // Right at the searched point yet left of and below the camera's, so it is out of view and not
    // picked.
    monsterAt(60, 2, {10, 10});
    EXPECT_EQ(registry->isAttackEnemys(engine::Point(10, 10), 0, true), nullptr);
    // Lies 959 and 539 past the camera point, so the view reaches at least that far. It is picked
    // although it is some 2000 points away from the searched point.
    monsterAt(61, 2, {1959, 639});
    EXPECT_EQ(registry->isAttackEnemys(engine::Point(10, 10), 0, true)->getID(), 61);
}

TEST_F(PickingTest, FriendPickByMode) {
    player(20, 30, 5, {300, 0});
    player(21, 30, 6, {100, 0});
    player(22, 30, kNoGuild, {200, 0});
    teamMember(22);
    // A member without a sprite, which the pick in team mode has to pass over.
    teamMember(99);
    const struct {
        // Team mode takes member 22 although 21 is nearer, and guild mode takes 20 although it is
        // the farthest. Without an own guild nobody is a friend in guild mode. Peace mode takes
        // the nearest, 21, and mode 3 takes no one.
        int mode, ownGuild, expected;
    } cases[] = {{1, kNoGuild, 22}, {2, 5, 20}, {2, kNoGuild, 0}, {0, kNoGuild, 21}, {3, kNoGuild, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ownMode(c.mode, c.ownGuild);
        OtherPlayer* picked = registry->isAttackPlayer(own->getPosition());
        // No pick is compared as 0, an id that none of the players here has.
        EXPECT_EQ(picked ? picked->getID() : 0, c.expected);
    }
}
