// The monster messages of the visible world over the game scene, the combat
// registry and the map.
#include "FightFixture.h"
#include "Packets/Monster/GCBossRefresh.h"
#include "Packets/Monster/GCMonsterDieID.h"
#include "Packets/Monster/GCMonsterIntoView.h"
#include "Packets/Monster/GCMonsterKiller.h"
#include "Packets/Monster/GCMonsterLeave.h"
#include "Packets/Monster/GCMonsterLiaoLuo.h"
#include "common/Event/EventInterface.h"
#include "data/boss/BossRefreshData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/TipsLayouts.h"

namespace {

// The message places the monster on map cell (3, 4), not at a pixel position. Each model passed in
// needs a row in t_monster_model, and SetUp writes only the one for 701. With the default the
// monster arrives hurt, at 80 of 100 hit points, so a test can tell the sent value from the
// maximum.
Packets::GCMonsterIntoView entering(int id, int model, int16_t hp = 80) {
    Packets::GCMonsterIntoView message;
    message.m_nMonsterID = id;
    message.m_nModelID = model;
    message.m_nLevel = 10;
    message.m_nHp = hp;
    message.m_nMaxHp = 100;
    message.m_nX = 3;
    message.m_nY = 4;
    return message;
}

// Counts the raises of one callback event and keeps the first two integers.
class EventCounter : public engine::Ref {
public:
    // The counter listens from its construction until its destructor deletes the registration by
    // object. A counter in an inner block therefore counts only the messages executed inside that
    // block.
    explicit EventCounter(int id) {
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&EventCounter::onRaise));
    }
    ~EventCounter() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // A raise without parameters still counts but leaves the two integers as the raise before set
    // them. A value that changes between raises therefore proves that parameters came along.
    int onRaise(Events::EventInfo& info) {
        ++raises;
        if (info.executeParam) {
            first = info.executeParam->nParam1[0];
            second = info.executeParam->nParam1[1];
        }
        return 1;
    }
    int raises = 0;
    int first = 0;
    int second = 0;
};

} // namespace

class MonsterWorldTest : public WorldTest {
protected:
    // The HUD singletons are cleared before anything is built, so that no state of an earlier test
    // reaches this one. The layouts and table rows come before the map and the player.
    void SetUp() override {
        WorldTest::SetUp();
        resetHud();
        testsupport::writeTipsLayouts(temp);
        openDb(
            "INSERT INTO t_monster_model (f_id, f_type, f_head_icon_id, f_avatar_id, f_name_i18n, f_shadow) "
            "VALUES (701, 2, 1, 1, 'Wolf', 0);"
            "INSERT INTO t_language_flash (id, f_text) VALUES (100225, 'Drops'), (100226, 'No drops');");
        map = world(open(80, 40));
        registry = FightManager::getInstance();
        registry->setPlayer(ownPlayer(map, 10, 10));
    }
    void TearDown() override {
        resetHud();
        WorldTest::TearDown();
    }
    // Called at both ends of a test. The pool is drained last, so that objects the purges before
    // it left there are released as well.
    static void resetHud() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }
    // The scene's marks are there, so that its build runs to the end.
    GameScene* buildGame() {
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        game = GameScene::create();
        scene->addChild(game);
        return game;
    }

    GameMap* map = nullptr;
    FightManager* registry = nullptr;
    GameScene* game = nullptr;
};

// With no game scene yet, the message only puts the monster into the data cache; the registry does
// not know it. The built scene later takes it from there.
TEST_F(MonsterWorldTest, AMonsterAnnouncedDuringTheLoadAppearsASecondAfterTheSceneIsBuilt) {
    auto message = entering(60, 701);
    EXPECT_EQ(message.Execute(), 0);
    EXPECT_EQ(DataManager::getInstance()->getMonsterDataCache()->count(), 1u);
    EXPECT_EQ(registry->getCurrentMonster(60), nullptr);

    buildGame();
    // The two advances bracket the one second: nothing is there at 0.9 s, the monster is at 1.1 s.
    frames.advance(0.9, kStep);
    EXPECT_EQ(map->getMonster(60), nullptr);
    frames.advance(0.2, kStep);
    GeneralMonster* monster = map->getMonster(60);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getPosition(), map->ChangeMapPoint(engine::Point(3, 4)));
    EXPECT_EQ(monster->getHp(), 80);
    // The cache must be empty once the monster is shown, or the same entry could be placed again.
    EXPECT_EQ(DataManager::getInstance()->getMonsterDataCache()->count(), 0u);
}

TEST_F(MonsterWorldTest, MessagesOnMonstersInViewAndOutOfIt) {
    buildGame();
    auto first = entering(60, 701, 80);
    // The scene exists now, so the monster is in the registry as soon as the message has run,
    // without the wait for the load.
    first.Execute();
    GeneralMonster* monster = registry->getCurrentMonster(60);
    ASSERT_NE(monster, nullptr);
    // A second announcement of a monster in view changes nothing.
    auto again = entering(60, 701, 20);
    again.Execute();
    EXPECT_EQ(registry->getCurrentMonster(60), monster);
    // The repeated message carried 20 hit points. The unchanged 80 and the single pool entry show
    // that it neither updated the monster nor made a second sprite.
    EXPECT_EQ(monster->getHp(), 80);
    EXPECT_EQ(registry->getMonsterPool()->count(), 1u);

    {
        EventCounter killed(Events::CE_MONSTERKILLER);
        Packets::GCMonsterKiller outOfView;
        outOfView.m_nMonsterID = 61;
        outOfView.Execute();
        EXPECT_EQ(killed.raises, 0);
        Packets::GCMonsterKiller inView;
        inView.m_nMonsterID = 60;
        inView.Execute();
        EXPECT_EQ(killed.raises, 1);
        // The event carries the model first and the monster's own id second, here 701 and 60. The
        // message itself names only the id, so the model has to come from the monster in view.
        EXPECT_EQ(killed.first, 701);
        EXPECT_EQ(killed.second, 60);
    }
    {
        EventCounter died(Events::CE_MONSTERDIEREPEL);
        Packets::GCMonsterDieID death;
        death.m_nMonsterID = 60;
        death.m_nKillerID = -1;
        death.Execute();
        EXPECT_EQ(died.raises, 1);
        EXPECT_EQ(died.first, 701);
        EXPECT_EQ(monster->getState(), SPRITE_STATE_DEATH);
        // The second death still raises the event, but with 0 in place of the model. The counter
        // held 701 from the first raise, so the 0 was really sent and is not just the field's
        // start value.
        death.Execute();
        EXPECT_EQ(died.raises, 2);
        EXPECT_EQ(died.first, 0) << "already dead";
    }
    // Leaving frees the sprite for the next monster of the model.
    Packets::GCMonsterLeave leave;
    leave.m_nMonsterID = 60;
    leave.Execute();
    EXPECT_EQ(registry->getCurrentMonster(60), nullptr);
    EXPECT_EQ(map->getMonster(60), nullptr);
    // The pointer is still good after the leave: the sprite is gone from the registry and the map
    // but stays in the pool, marked free.
    EXPECT_TRUE(monster->getIsFree());
    auto next = entering(62, 701, 50);
    next.Execute();
    // The same pointer under id 62 proves the reuse. The sprite was dead when it left, so the
    // standing state and the 50 hit points show that it was set up afresh.
    EXPECT_EQ(registry->getCurrentMonster(62), monster);
    EXPECT_EQ(monster->getState(), SPRITE_STATE_STAND);
    EXPECT_EQ(monster->getHp(), 50);
}

TEST_F(MonsterWorldTest, TheDropMarkFollowsTheTargetAndTheBossListKeepsItsRecord) {
    buildGame();
    auto first = entering(60, 701);
    first.Execute();
    // The click makes monster 60 the target; the drop text is written for the target only.
    game->clickMonsterCallBack(registry->getCurrentMonster(60));
    ASSERT_NE(game->getUIMainLogic(), nullptr);
    // The target head's drop text, as the HUD layout binds it.
    engine::LabelTTF* dropText = engine::LabelTTF::create("", "", 12);
    UIMain_0316::getInstance()->onAssignCCBMemberVariable(UIMain_0316::getInstance(), "PlayerDropSpTxt",
                                                          dropText);
    Packets::GCMonsterLiaoLuo drop;
    drop.m_nMonsterID = 60;
    drop.m_nDrop = 1;
    drop.Execute();
    const std::string dropShown = dropText->getString();
    EXPECT_EQ(dropShown, "Drops");
    drop.m_nMonsterID = 61;
    drop.m_nDrop = 0;
    drop.Execute();
    // Monster 61 is not the target. Had its message been taken, the 0 would have asked for the
    // other text, so the unchanged string shows it was ignored.
    EXPECT_EQ(dropText->getString(), dropShown) << "not the target";

    EventCounter refreshed(217);
    Packets::GCBossRefresh boss;
    boss.m_nAlive = 1;
    boss.m_nBossID = 20101;
    boss.m_nX = 30;
    boss.m_nY = 40;
    boss.m_nValue = 9;
    boss.Execute();
    EXPECT_EQ(refreshed.raises, 1);
    // The record is looked up by the boss id of the message, and its alive value of 1 is kept as
    // the present flag.
    BOSSDATA* kept = DataManager::getInstance()->getBossRefreshData()->getBoss(20101);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->m_bPresent);
    EXPECT_EQ(kept->m_nPosX, 30);
    EXPECT_EQ(kept->m_nPosY, 40);
    EXPECT_EQ(kept->m_nValue, 9);
}
