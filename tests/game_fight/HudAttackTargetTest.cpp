// The main attack button over a game scene with its HUD: a press fights the
// monster it chooses or the HUD shows, not the enemy the own player had before.
#include "FightFixture.h"
#include "HudReset.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/HudLayout.h"

namespace {

// The main button's captions; the button itself is bound by hand.
const char kAttackLayout[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCSprite root SelectBtnTxt01
  node CCSprite root SelectBtnTxt02
  node CCSprite root SelectBtnTxt03
  node CCSprite root SelectBtnTxt04
)";

} // namespace

class HudAttackTargetTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        resetHudState();
        testsupport::writeHudLayout(temp, kAttackLayout);
        layer = UIMain_0316::getInstance();
        ASSERT_NE(layer, nullptr);
        // The main button's layout name ends in a blank, which the layout sources cannot write.
        layer->onAssignCCBMemberVariable(layer, "KillFuctionmain ", CCSpriteButton::create());
        hud = layer->getUIMainLogic();
        game = GameScene::create();
        game->setTag(GAME_SCENE_TAG);
        scene->addChild(game);
        player = ownPlayer(map, 10, 10);
        registry->setPlayer(player);
        // The player fought the second monster before; the first stands next to it.
        monster->setPosition(player->getPosition() + engine::Point(40, 0));
        monster2->setPosition(player->getPosition() + engine::Point(0, 60));
        player->setEnemy(monster2);
        player->setAutomatic(false);
    }
    void TearDown() override {
        AIManager::relese();
        resetHudState();
        FightTest::TearDown();
    }
    void press(int mode) {
        hud->refreshKillFuctionmain(mode);
        hud->onClickButtonCallBack_KillFuctionmain(layer->m_pKillFuctionmain.get(), 0);
    }

    GameScene* game = nullptr;
    UIMain_0316* layer = nullptr;
    UIMainLogic* hud = nullptr;
    MyPlayer* player = nullptr;
};

TEST_F(HudAttackTargetTest, APressFightsTheMonsterItChoosesOrTheHudShows) {
    // The automatic choice shows the near monster as the target, which makes nobody the enemy.
    game->pursueTarget01(monster);
    ASSERT_EQ(game->getTargetCacheId(), kMonster);
    ASSERT_EQ(player->getEnemy(), monster2);
    press(1);
    EXPECT_EQ(player->getEnemy(), monster) << "the attack goes to the monster the HUD shows";
    EXPECT_EQ(game->getTargetId(), kMonster);
    EXPECT_TRUE(player->getAutomatic());
    EXPECT_TRUE(map->getAutoSick());

    // Selecting picks the nearest monster on the screen and fights it the same way.
    game->clearTarget();
    player->setEnemy(monster2);
    player->setAutomatic(false);
    press(-1);
    EXPECT_EQ(game->getTargetId(), kMonster);
    EXPECT_EQ(player->getEnemy(), monster);
    EXPECT_TRUE(player->getAutomatic());

    // While the player fights automatically a press changes nothing.
    player->setEnemy(monster2);
    press(1);
    EXPECT_EQ(player->getEnemy(), monster2);
}
