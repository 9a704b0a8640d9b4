/*
 * Builds a small HUD for each test out of layout text and database rows, and hands the test the
 * layer, its logic object, a game scene and the own player. The corner layout names the members,
 * and its CCBFile entries point at badge files whose contents come from the badge table. Setup
 * clears the process-wide singletons first, writes layouts and rows next, and asks for the layer
 * last, so that the layer is made from this test's data. Teardown clears the singletons again
 * before the base fixture goes down, which keeps one test's HUD out of the next.
 */
#pragma once
// A game scene with its HUD over the combat registry: the corner's members
// and badges at the places the re-layout starts from, the tip boxes, the
// gift items and texts, and the own player on the map.
#include <string>
#include <vector>

#include "FightFixture.h"
#include "HudReset.h"
#include "common/Event/EventInterface.h"
#include "common/custom/CustomAudio.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/Helper/HelperData.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/StoredSettings.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/set/UIChangePassword.h"
#include "manager/ui/uimain/set/UISetLogic.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

namespace {

// The corner's members at the places the re-layout starts from.
const char kCornerLayout[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCBFile root PlayTips
    file ccbFile "20130603/Files/Main/PlayTips.ccbi"
  node CCBFile root RewardTips
    file ccbFile "20130603/Files/Main/RewardTips.ccbi"
  node CCBFile root RewardTips02
    file ccbFile "20130603/Files/Main/RewardTips02.ccbi"
  node CCBFile root FirstPayTips
    file ccbFile "20130603/Files/Main/FirstPayTips.ccbi"
  node CCBFile root TreeTips
    file ccbFile "20130603/Files/Main/TreeTips.ccbi"
  node CCBFile root UIRiseOrderBtn
    file ccbFile "20130603/Files/Main/UIRiseOrderBtn.ccbi"
  node CCBFile root UIAssistantBtnUsed
    file ccbFile "20130603/Files/Main/UIAssistantBtn.ccbi"
  node CCBFile root CountdownReward
    file ccbFile "20130603/Files/Main/CountdownReward.ccbi"
  node CCBFile root Xinshoulibao
    file ccbFile "20130603/Files/Main/XinshoulibaoEffect.ccbi"
  node CCBFile root RefiningmonsterpotTips
    file ccbFile "20130603/Files/Main/RefiningmonsterpotTips.ccbi"
  node CCSpriteButton root MainIconShopBtn
  node CCSpriteButton root FactionEncourageBtn
  node CCSpriteButton root MonthPayBtn
  node CCSpriteButton root XYZPBtn
    position position 700 500
    size contentSize 80 80
  node CCSpriteButton root KFHDBtn
    size contentSize 60 60
  node CCSpriteButton root SignBtn
  node CCSpriteButton root RMBtn
  node CCSpriteButton root TopTipsBtn02
  node CCLabelTTF root UIMainTimer
  node CCSprite root messagefram3btnAni
)";

// Pairs a badge file with its text. The key is the file's stem, not the HUD member's name: the
// member UIAssistantBtnUsed loads UIAssistantBtn.ccbi, and Xinshoulibao loads
// XinshoulibaoEffect.ccbi.
struct BadgeLayout {
    // File stem; SetUp puts the package folder in front and ".ccbi" behind, and the result must
    // match a ccbFile path in the corner layout.
    const char* name;
    const char* source;
};
// Ten entries for the ten CCBFile nodes above; a badge added there needs its entry here too.
// FirstPayTips alone wires a control selector, because its test goes through a real touch while
// the others call the handlers directly.
const BadgeLayout kBadges[] = {
    {"PlayTips", R"(
node PlayTips
  node CCSpriteButton root PlayTipBtn
  node CCSprite root PlayTipSprite
  node CCSprite root PlayTipSprite01
  node CCLabelTTF root PlayTipNum
  node CCLayer root animation
)"},
    {"RewardTips", R"(
node RewardTips
  node CCSprite root ActivitySubscriptBack
  node CCSprite root ActivitySubscriptBack01
  node CCLabelTTF root ActivitySubscriptNum
  node CCSpriteButton root ActivityBtn
  node CCLayer root animation
)"},
    {"RewardTips02", R"(
node RewardTips02
  node CCSpriteButton root RewardTips02TipBtn
  node CCSprite root RewardTips02TipSprite
  node CCSprite root RewardTips02TipSprite01
  node CCLabelTTF root RewardTips02TipNum
  node CCLayer root animation
)"},
    {"FirstPayTips", R"(
node FirstPayTips
  node CCSpriteButton root FirstPayTipsBtn
    blockControl ccControl "onClickFirstPayTipsBtn:" root 32
  node CCLayer root FirstPayTipsanimation
)"},
    {"TreeTips", R"(
node TreeTips
  node CCSpriteButton root TreeBtn
  node CCSprite root TreeSubscriptBack
  node CCSprite root TreeSubscriptBack01
  node CCLabelTTF root TreeSubscriptNum
  node CCLayer root animation
)"},
    {"UIRiseOrderBtn", R"(
node UIRiseOrderBtn
  node CCSpriteButton root UIRiseOrderBtn01
  node CCSprite root RiseOrderSprite
  node CCSprite root RiseOrderSprite01
  node CCLabelTTF root RiseOrderNum
  node CCLayer root RiseOrderanimation
)"},
    {"UIAssistantBtn", R"(
node UIAssistantBtn
  node CCSpriteButton root UIAssistantBtn01
  node CCSprite root UIAssistantBtnFlag
)"},
    {"CountdownReward", R"(
node CountdownReward
  node CCNode root CountdownRewardNode1
    node CCLabelTTF root CountdownTimerLabel
  node CCNode root CountdownRewardNode2
  node CCNode root zaixianshichang
    position position 12 34
  node CCSpriteButton root CountdownRewardBtn
)"},
    {"RefiningmonsterpotTips", R"(
node RefiningmonsterpotTips
  node CCSpriteButton root RefiningmonsterpotBtn
    size contentSize 40 40
  node CCSprite root Refiningmonsterpoticon1
  node CCSprite root Refiningmonsterpoticon2
  node CCSprite root Refiningmonsterpoticon3
  node CCSprite root Refiningmonsterpoticon4
  node CCSprite root RefiningmonsterpotNumBar
  node CCSprite root reftipstxtpci
  node CCSprite root RefiningmonsterpotSubscriptBack
  node CCSprite root RefiningmonsterpotSubscriptBack01
  node CCLabelTTF root RefiningmonsterpotSubscriptNum
)"},
    {"XinshoulibaoEffect", R"(
node XinshoulibaoEffect
  node CCSpriteButton root XinshoulibaoBtn1
  node CCSpriteButton root XinshoulibaoBtn2
  node CCLabelTTF root XinshoulibaoLabel
  node CCLabelTTF root XinshoulibaoLabelRed
  node CCNode root libaotexiao
)"},
};

// The texts and the gift items: 4001 a pack needing level 30, 4002 an item of
// gift kind 21, which the prompt never offers.
const char kCornerRows[] = R"(
INSERT INTO t_language_flash (id, f_text) VALUES (100030, 'Open it');
INSERT INTO t_language_flash (id, f_text) VALUES (100031, 'Needs level $1');
INSERT INTO t_language_flash (id, f_text) VALUES (100094, 'Online ');
INSERT INTO t_language_flash (id, f_text) VALUES (3562, 'Walking ends the double sit');
INSERT INTO t_language_flash (id, f_text) VALUES (100302, 'The entries differ');
INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (100275, 'k', 'Nothing to claim', 0, 0);
INSERT INTO t_goodmodel (f_id, gift_packs_id, f_limit_grade) VALUES (4001, 3, 30);
INSERT INTO t_goodmodel (f_id, gift_packs_id, f_limit_grade) VALUES (4002, 21, 1);
)";

} // namespace

class HudFunctionsTest : public FightTest {
protected:
    // The base runs first because temp, scene, map and registry are inherited and used below.
    void SetUp() override {
        FightTest::SetUp();
        // A layer or loader left from an earlier test would be handed back by its singleton and
        // would ignore the layouts written next.
        resetHud();
        testsupport::writeTipsLayouts(temp);
        // For example, PlayTips becomes package/20130603/Files/Main/PlayTips.ccbi under the temp
        // folder.
        for (const BadgeLayout& badge : kBadges)
            testsupport::writeLayoutSource(
                temp, std::string("package/20130603/Files/Main/") + badge.name + ".ccbi", badge.source);
        testsupport::writeHudLayout(temp, kCornerLayout);
        // The rows go in before the layer exists, so texts and gift items can be looked up from
        // the first refresh on.
        openDb(kCornerRows);
        layer = UIMain_0316::getInstance();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, so it must
        // not rely on hud, game or player.
        ASSERT_NE(layer, nullptr);
        hud = layer->getUIMainLogic();
        game = GameScene::create();
        // The tag is set before the scene joins the tree, so a search by tag finds it from the
        // start.
        game->setTag(GAME_SCENE_TAG);
        scene->addChild(game);
        player = ownPlayer(map, 10, 10);
        // The registry and the tests share this one player; the gift test changes its level and
        // the soul test uses its ID as the killer.
        registry->setPlayer(player);
    }
    // Goes down in the opposite order to SetUp: the AI manager while map and HUD still exist, then
    // the HUD singletons, then the base.
    void TearDown() override {
        AIManager::relese();
        resetHud();
        FightTest::TearDown();
    }
    static void resetHud() { resetHudState(); }
    // Position inside the parent, not on the screen; the row tests compare these values directly.
    static float x(const engine::Node* node) { return node->getPosition().x; }

    // These four pointers own nothing. SetUp fills them, and they must not be used after TearDown
    // has purged the HUD.
    GameScene* game = nullptr;
    UIMain_0316* layer = nullptr;
    UIMainLogic* hud = nullptr;
    MyPlayer* player = nullptr;
};
