// The game scene's frame step with its special targets and the dig-treasure
// tip, the route to a target scene, the magic-weapon flash, the flowers, the
// hang-up result and the first-entry reports.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/StaticVariable.h"
#include "data/hook/HookData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "manager/map/GameMap.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "support/ScreenMessages.h"

namespace {

using testsupport::GameServerPeer;

// Copies the texts out in the order of the messages, so a whole sequence can be compared at once
// and a message shown twice stands out.
std::vector<std::string> shownTexts() {
    std::vector<std::string> out;
    for (MsgData* message : testsupport::screenMessages())
        out.push_back(message->m_strText);
    return out;
}

} // namespace

class SceneServicesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The cell (10, 10) is a fixed point for the tests below: the dig-treasure record is
        // placed around it and the map change sends it to the server.
        own->setPosition(map->convertNetPointToLocalPoint(engine::Point(10, 10)));
        // Moves the base fixture's two monsters 1500 away, so that they do not mix with the
        // objects a test places near the player.
        for (RecordingMonster* m : {monster, monster2})
            m->setPosition(own->getPosition() + engine::Point(1500, 0));
    }
    // A map object of that kind at a distance to the right of the own
    // player, pursued as the target.
    RecordingMonster* targetAt(int id, int kind, float distance) {
        RecordingMonster* target = addMonster(id, 1, kind);
        target->setPosition(own->getPosition() + engine::Point(distance, 0));
        // The former target is dropped first, so a case cannot pass on what an earlier one left
        // behind.
        game->clearTarget();
        game->pursueTarget(target);
        EXPECT_EQ(game->getTargetId(), id);
        return target;
    }
};

TEST_F(SceneServicesTest, MapObjectsInReachAreActedOnOnceAndThenForgotten) {
    const int reach = own->getInteractionDistance();
    // Each kind has a message of its own whose body begins with the object's id, 80. Kind 14 alone
    // adds one more byte, 2.
    const struct {
        int kind;
        int messageId;
        std::string body;
    } cases[] = {
        {14, 50043, GameServerPeer::int32(80) + std::string(1, '\x02')},
        {45, 57191, GameServerPeer::int32(80)},
        {6, 61311, GameServerPeer::int32(80)},
        {50, 51095, GameServerPeer::int32(80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WalkServer server;
        // A banner base is reached from twice as far as the others.
        const float inReach = c.kind == 50 ? 1.5f * reach : reach - 1.0f;
        // Standing exactly at the limit still counts as out of reach. The limit is the reach
        // itself for three of the kinds and twice that for kind 50, whose 1.5 times would be too
        // far for the others.
        const float outOfReach = c.kind == 50 ? 2.0f * reach : static_cast<float>(reach);
        // The cases share id 80, so the object of the former case is taken out before the new one
        // is made.
        registry->getCurrentMonsters()->removeObjectForKey(80);
        RecordingMonster* target = targetAt(80, c.kind, outOfReach);
        game->updatePalyer(0);
        EXPECT_EQ(game->getTargetId(), 80) << "out of reach the walk goes on";
        target->setPosition(own->getPosition() + engine::Point(inReach, 0));
        game->updatePalyer(0);
        // The first step sends the message and forgets the target. The second finds none, which is
        // why the server below has one body and not two.
        game->updatePalyer(0);
        EXPECT_EQ(server.bodies(c.messageId), std::vector<std::string>{c.body});
        EXPECT_EQ(game->getTargetId(), 0);
    }
}

TEST_F(SceneServicesTest, AGuildFlagInBattleDistanceRefusesWithTheFirstReasonThatHolds) {
    openDb(
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (1042087, 'k', 'mode', 0, 0);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (1042105, 'k', 'guild', 0, 0);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (1042106, 'k', 'grade', 0, 0);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (1042088, 'k', 'own', 0, 0);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (1042089, 'k', 'kept', 0, 0);"
        "INSERT INTO t_skill (f_id, f_reach) VALUES (60001, 5);");
    own->setActiveSkillID(60001);
    // The distance used below is one less than this, so it has to stay above zero.
    ASSERT_GT(own->getBattleDisTance(), 1);
    // The rows follow the order of the checks, each passing one more of them. The second has no
    // guild and also a low grade of 10, and the answer is the guild text, so the guild is looked
    // at before the grade. The last two differ only in whether the flag is counting.
    const struct {
        int mode, guild, grade, flagGuild;
        bool counting;
        std::string text;
    } cases[] = {
        {5, 3, 40, 9, true, "mode"}, {6, -1, 10, 9, true, "guild"}, {6, 3, 29, 9, true, "grade"},
        {6, 3, 40, 3, true, "own"},  {6, 3, 40, 9, true, "kept"},   {6, 3, 40, 9, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Empties the queue so that the texts read below belong to this case alone.
        game->getMessageQueue()->removeAllObjects();
        ownRecord()->m_nSceneMode = c.mode;
        own->setFactionID(c.guild);
        DataManager::getInstance()->getPlayerBaseAttribute()->m_nLevel = static_cast<int16_t>(c.grade);
        registry->getCurrentMonsters()->removeObjectForKey(81);
        RecordingMonster* flag = targetAt(81, 5, own->getBattleDisTance() - 1.0f);
        // Owner and countdown are set after the pursuit has begun but before the frame step, which
        // is where the flag is judged.
        flag->setOwnerGuildID(c.flagGuild);
        if (c.counting)
            flag->setFactionFlag("flag", 1, 30);
        game->updatePalyer(0);
        EXPECT_EQ(shownTexts(),
                  c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text});
        // Refused, the target is dropped; allowed, it is fought in place.
        EXPECT_EQ(game->getTargetId(), 0);
    }
}

TEST_F(SceneServicesTest, ADigTreasureSpotShowsItsTipOncePerRecord) {
    auto* dig = DigTreasureData::create();
    DataManager::getInstance()->m_pDigTreasureData.hold(dig);
    // The record has to name the scene the player is in, or its position would not matter.
    dig->m_nSceneID = kPlainScene;
    // The player stands on the lower corner of the record's 2 x 2 cells.
    dig->m_nPosX = 11;
    dig->m_nPosY = 11;
    // Switched on so that the test can see the tip end the automatic fight.
    game->setAuatoFight(true);
    const auto tips = [] {
        return DataManager::getInstance()->getItemCountByTipType(GameScene::kDigTreasureTip);
    };
    game->updatePalyer(0);
    EXPECT_EQ(tips(), 1);
    // This mark in the record, and not the list of tips, is what keeps the tip from coming back
    // once it has been removed.
    EXPECT_EQ(dig->m_nFlag, 1);
    EXPECT_FALSE(game->getAuatoFight());
    // Taken away, the tip does not come back while the record stays.
    DataManager::getInstance()->removeAllTipIconItem();
    game->updatePalyer(0);
    EXPECT_EQ(tips(), 0);
    // A new record one cell off the spot shows nothing.
    dig->m_nFlag = 0;
    // With the mark back at 0 only the position can hold the tip back; x is now off while y still
    // fits.
    dig->m_nPosX = 13;
    game->updatePalyer(0);
    EXPECT_EQ(tips(), 0);
}

TEST_F(SceneServicesTest, ATargetSceneWalksThePlayerToTheTransferPointOfThisScene) {
    openDb("INSERT INTO t_map_client VALUES (20322, 'here', 1, '');"
           "INSERT INTO t_map_client VALUES (20400, 'there', 1, '');"
           "INSERT INTO t_map_client VALUES (20500, 'beyond', 1, '');"
           "INSERT INTO t_transport2 (f_id, f_map_id, f_x, f_y, f_target_map_id) VALUES (5, 20322, 30, 9, "
           "20400);"
           "INSERT INTO t_transport2 (f_id, f_map_id, f_x, f_y, f_target_map_id) VALUES (6, 20400, 50, 40, "
           "20500);");
    // The transfers form a chain: 20322 leads to 20400 by the point (30, 9), and 20400 leads to
    // 20500 by (50, 40). For 20500 only the first leg can be walked here, so both targets give
    // (30, 9).
    const engine::Point before = map->getWalkTarget();
    ownRecord()->m_nTargetSceneID = kPlainScene;
    game->checkUpPathFinding();
    EXPECT_EQ(map->getWalkTarget(), before) << "already in the target scene";
    // One map away and two: either way the walk goes to this map's point.
    for (int target : {20500, 20400}) {
        SCOPED_TRACE(target);
        // Ends the walk of the former round, so that the second target starts from a standing
        // player.
        own->setStand();
        ownRecord()->m_nTargetSceneID = target;
        game->checkUpPathFinding();
        // The walk target is a local point, so it is turned back into a cell before it is compared
        // with the transfer row.
        EXPECT_EQ(map->getWalkGrid().getNetPoint(map->getWalkTarget()), engine::Point(30, 9));
    }
}

TEST_F(SceneServicesTest, TheFlashHidesItselfEightSecondsAfterItCameOn) {
    openDb(
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (100190, 'k', 'Struck', 0, 0);");
    engine::Sprite* flash = game->getMagicWeaponFlash();
    ASSERT_NE(flash, nullptr);
    game->setVlibleZhiMang(true);
    // Switching on what is already on must not show the text a second time.
    game->setVlibleZhiMang(true);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Struck"}) << "told once";
    frames.step(7.9f);
    EXPECT_TRUE(flash->isVisible());
    // 7.9 + 0.2 is 8.1 s, just past the eight; the check before it, at 7.9 s, shows that the flash
    // does not go early.
    frames.step(0.2f);
    EXPECT_FALSE(flash->isVisible());
}

TEST_F(SceneServicesTest, FlowersWaitStoppedUntilTheyFallForTheGivenSeconds) {
    // The scene made six when it was built.
    ASSERT_EQ(game->getFlowerCount(), 6);
    std::vector<engine::ParticleSystem*> flowers;
    for (int i = 1; i <= 6; ++i) {
        // The tags start at the base plus 1, not at the base itself. The cast gives null for a
        // missing child as well as for one of another type, so the assertion below covers both.
        auto* system =
            dynamic_cast<engine::ParticleSystem*>(game->getChildByTag(GameScene::kFlowerTagBase + i));
        ASSERT_NE(system, nullptr) << i;
        EXPECT_FALSE(system->isActive());
        flowers.push_back(system);
    }
    game->playFlowerByTime(5.0f);
    for (engine::ParticleSystem* system : flowers) {
        EXPECT_TRUE(system->isActive());
        EXPECT_FLOAT_EQ(system->getDuration(), 5.0f);
    }
}

TEST_F(SceneServicesTest, EveryEntryRaisesItsCountAndTheFirstStartsTheGuide) {
    // The count is static and carries over from test to test, so it is set to zero here and again
    // at the end.
    StaticVariable::s_uEnterSceneCount = 0;
    DataManager* state = DataManager::getInstance();
    state->guideOff = false;
    state->mountClosedMark = false;
    // After the first-login guide the start resumes the task walking (169)
    // and brings the reward layer back (417).
    UIGuideLogic::getInstance()->init(1);
    TaskAI::getInstance()->setCurrentTaskID(130);
    Heard heard({208});
    Heard guided({169, 417});
    game->enterSceneAfter();
    game->enterSceneAfter();
    // Event 208 carries the count as it was before the entry: 0 for the first and 1 for the
    // second, which leaves the counter at 2.
    EXPECT_EQ(heard.raised, (std::vector<std::pair<int, int>>{{208, 0}, {208, 1}}));
    EXPECT_EQ(StaticVariable::s_uEnterSceneCount, 2u);
    EXPECT_EQ(guided.ids(), (std::vector<int>{169, 417})) << "the first entry only";
    EXPECT_TRUE(state->mountClosedMark) << "the gathering guide may open";
    StaticVariable::s_uEnterSceneCount = 0;
    TaskAI::getInstance()->setCurrentTaskID(-1);
}

TEST_F(SceneServicesTest, TheDivinePowerIsAskedForOnlyWhileTheOwnValueIsUnknown) {
    WalkServer server;
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // Zero stands for a value not yet known, so the first call asks with the own id. Once it is 12
    // the second call sends nothing, and one body is left.
    attributes->m_nShenTong = 0;
    game->firstSendShenTong();
    attributes->m_nShenTong = 12;
    game->firstSendShenTong();
    EXPECT_EQ(server.bodies(40029), std::vector<std::string>{GameServerPeer::int32(kOwn)});
}

TEST_F(SceneServicesTest, APendingHangUpResultOpensItsWindowOnceTheSwitchIsOn) {
    HookData* hook = DataManager::getInstance()->getHookData();
    ASSERT_NE(hook, nullptr);
    Heard heard({252, 201});
    // With the switch off nothing opens and the result stays pending for a later call. With it on,
    // form 1 raises 252 and form 0 raises 201, and the pending mark is cleared.
    const struct {
        bool on;
        uint8_t form;
        std::vector<int> raised;
    } cases[] = {{false, 1, {}}, {true, 1, {252}}, {true, 0, {201}}};
    for (const auto& c : cases) {
        heard.raised.clear();
        hook->m_bNewResult = true;
        hook->m_hookDB.m_nResultForm = c.form;
        DataManager::getInstance()->task112Done = c.on;
        game->showHangUp();
        EXPECT_EQ(heard.ids(), c.raised);
        EXPECT_EQ(hook->m_bNewResult, !c.on);
    }
    DataManager::getInstance()->task112Done = false;
}

TEST_F(SceneServicesTest, AMapChangeFromHereAndAPkModeCarryTheirFields) {
    WalkServer server;
    // The player stands on cell (10, 10): x, y and the byte given.
    game->cutoverMap(7);
    // x and y take two bytes each with the high byte first, so 10 becomes 0, 10. The string is
    // built from single characters because a plain literal would end at its first zero.
    EXPECT_EQ(server.bodies(10051), (std::vector<std::string>{std::string{0, 10, 0, 10, 7}}));
    // Only the four modes reach the server.
    for (int mode : {3, -1, 0, 4})
        game->pvpSettingCallBack(engine::Integer::create(mode));
    // -1 and 4 lie just outside the modes 0 to 3 and send nothing, which leaves 3 and then 0 in
    // the order of the calls.
    EXPECT_EQ(server.bodies(10901),
              (std::vector<std::string>{std::string(1, '\x03'), std::string(1, '\x00')}));
}

TEST_F(SceneServicesTest, TheMarksFollowTheAutomaticModesAndAPathMountsWhenAsked) {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    map->setDoubleJump(true);
    game->setAuatoFight(true);
    EXPECT_TRUE(game->getAutoFightMark()->isVisible());
    EXPECT_FALSE(map->getDoubleJump()) << "fighting by itself ends double jump";
    game->setAuatoFight(false);
    EXPECT_FALSE(game->getAutoFightMark()->isVisible());

    game->setAuatoPath(true);
    EXPECT_TRUE(game->getAutoPathMark()->isVisible());
    // The flag in the player's attributes follows the path mode along with the mark: 1 while it is
    // on and 0 after.
    EXPECT_EQ(attributes->m_uFlag, 1);
    EXPECT_FALSE(own->getNetPlayerData()->m_bOnHorse) << "no mount without the switch";
    game->setAuatoPath(false);
    EXPECT_FALSE(game->getAutoPathMark()->isVisible());
    EXPECT_EQ(attributes->m_uFlag, 0);

    DataManager::getInstance()->mountOpened = true;
    DataManager::getInstance()->mountOnPath = true;
    own->getNetPlayerData()->m_nHorseModelID = 6;
    game->setAuatoPath(true);
    EXPECT_TRUE(own->getNetPlayerData()->m_bOnHorse);
    // The switches live in the shared data manager, so they are put back; otherwise an automatic
    // path in a later test could mount the player too.
    DataManager::getInstance()->mountOpened = false;
    DataManager::getInstance()->mountOnPath = false;
}
