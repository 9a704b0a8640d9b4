// The HUD's corner: the function buttons and their three rows, the badges
// and their counts, the presses that ask the server, the online-reward
// countdown, the play-time clock and the newbie gift panel, over a game
// scene with its HUD and a loopback game server.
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
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/StoredSettings.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/ui/CCBLoader.h"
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

struct BadgeLayout {
    const char* name;
    const char* source;
};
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
INSERT INTO t_goodmodel (f_id, gift_packs_id, f_limit_grade) VALUES (4001, 3, 30);
INSERT INTO t_goodmodel (f_id, gift_packs_id, f_limit_grade) VALUES (4002, 21, 1);
)";

} // namespace

class HudFunctionsTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        resetHud();
        testsupport::writeTipsLayouts(temp);
        for (const BadgeLayout& badge : kBadges)
            testsupport::writeLayoutSource(
                temp, std::string("package/20130603/Files/Main/") + badge.name + ".ccbi", badge.source);
        testsupport::writeHudLayout(temp, kCornerLayout);
        openDb(kCornerRows);
        layer = UIMain_0316::getInstance();
        ASSERT_NE(layer, nullptr);
        hud = layer->getUIMainLogic();
        game = GameScene::create();
        game->setTag(GAME_SCENE_TAG);
        scene->addChild(game);
        player = ownPlayer(map, 10, 10);
        registry->setPlayer(player);
    }
    void TearDown() override {
        AIManager::relese();
        resetHud();
        FightTest::TearDown();
    }
    static void resetHud() { resetHudState(); }
    static float x(const engine::Node* node) { return node->getPosition().x; }

    GameScene* game = nullptr;
    UIMain_0316* layer = nullptr;
    UIMainLogic* hud = nullptr;
    MyPlayer* player = nullptr;
};

// ---- Rows and counts ----

TEST_F(HudFunctionsTest, TheFirstRowClosesUpWhenABadgeHides) {
    CustomAssetManager::sharedAssetManager()->m_bIsHD = true;
    ASSERT_NE(layer->m_pPlayTips, nullptr) << "the badges bind as HUD members";
    // The HUD's refresh hides the switched buttons the client state has not
    // turned on; here every one shows.
    for (int button : {10, 11, 12})
        hud->setUIButtionShowOrHide(button, true);
    hud->setUIButtionShowOrHide(3, true);
    EXPECT_FLOAT_EQ(x(layer->m_pPlayTips.get()), 1100);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips.get()), 1010);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips02.get()), 920);
    EXPECT_FLOAT_EQ(x(layer->m_pMainIconShopBtn.get()), 884);

    hud->setUIButtionShowOrHide(3, false);
    EXPECT_FALSE(layer->m_pPlayTips->isVisible());
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips.get()), 1100);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips02.get()), 1010) << "one step further right";

    // The second row: first recharge takes half a step; the third row starts
    // at the lucky wheel, which keeps its place.
    EXPECT_FLOAT_EQ(x(layer->m_pFirstPayTips.get()), 1010);
    EXPECT_FLOAT_EQ(x(layer->m_pFactionEncourageBtn.get()), 965);
    EXPECT_FLOAT_EQ(x(layer->m_pXYZPBtn.get()), 700);
    EXPECT_FLOAT_EQ(x(layer->m_pKFHDBtn.get()), 620);
    EXPECT_FLOAT_EQ(x(layer->m_pSignBtn.get()), 560);
    EXPECT_FLOAT_EQ(x(layer->m_pRMBtn.get()), 480);
}

TEST_F(HudFunctionsTest, LowDefinitionRowsStartFurtherLeftWithSmallerSteps) {
    CustomAssetManager::sharedAssetManager()->m_bIsHD = false;
    hud->setUIButtionShowOrHide(13, true);
    EXPECT_FLOAT_EQ(x(layer->m_pPlayTips.get()), 815);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips.get()), 743) << "815 - 72";
    EXPECT_FLOAT_EQ(x(layer->m_pFirstPayTips.get()), 750);
    EXPECT_FLOAT_EQ(x(layer->m_pFactionEncourageBtn.get()), 714) << "trunc(750 - 36)";
}

TEST_F(HudFunctionsTest, TheTreeBadgeHidesAtEveryRelayoutAndShowsItsCount) {
    TreeTips* tree = layer->m_pTreeTips.get();
    hud->refreshTreeNum(10);
    EXPECT_TRUE(tree->getNum()->isVisible());
    EXPECT_EQ(tree->getNum()->getString(), "10");
    EXPECT_FALSE(tree->getBack()->isVisible());
    EXPECT_TRUE(tree->getBack01()->isVisible());
    hud->refreshTreeNum(3);
    EXPECT_TRUE(tree->getBack()->isVisible());
    EXPECT_FALSE(tree->getBack01()->isVisible());
    hud->refreshTreeNum(0);
    EXPECT_FALSE(tree->getNum()->isVisible());
    EXPECT_FALSE(tree->getBack()->isVisible());
    EXPECT_FALSE(tree->getBack01()->isVisible());

    tree->setVisible(true);
    hud->setUIButtionShowOrHide(9, true);
    EXPECT_FALSE(tree->isVisible()) << "until the next tree count";
}

TEST_F(HudFunctionsTest, RewardCountsShowOnlyOnTheActivityBadge) {
    RewardTips* rewards = layer->m_pRewardTips.get();
    rewards->setRewardNum(12);
    EXPECT_EQ(rewards->getNum()->getString(), "12");
    EXPECT_TRUE(rewards->getAnimation()->isVisible());
    rewards->setRewardNum(0);
    EXPECT_FALSE(rewards->getNum()->isVisible());
    EXPECT_FALSE(rewards->getAnimation()->isVisible());

    DataManager::getInstance()->setKFHDong(true);
    DataManager::getInstance()->setXYZPan(false);
    hud->isShowActivityPar(true, 5);
    EXPECT_TRUE(layer->m_pKFHDBtn->isVisible());
    EXPECT_FALSE(layer->m_pXYZPBtn->isVisible());
}

TEST_F(HudFunctionsTest, FirstRechargeArtAndVipFrames) {
    addFrame("UI_n_RightTopIcon_Shouchong.png");
    addFrame("UI_n_RightTopIcon_Shouchong_h.png");
    addFrame("UI_n_RightTopIcon_Chongzhi01.png");
    addFrame("UI_n_RightTopIcon_Chongzhi02.png");
    CCSpriteButton* button = layer->m_pFirstPayTips->getButton();
    ActivityUIFirstRechargeData* record = DataManager::getInstance()->getActivityUIFirstRechargeData();
    ASSERT_NE(record, nullptr);
    layer->m_pFirstPayTips->setVisible(false);

    record->setFirstRechargeType(1);
    hud->refreshFirstRechargeBtn();
    EXPECT_EQ(shownFrame(button->getBackgroundSpriteForState(engine::kControlStateNormal)),
              "UI_n_RightTopIcon_Shouchong.png");
    EXPECT_TRUE(layer->m_pFirstPayTips->isVisible());
    record->setFirstRechargeType(2);
    hud->refreshFirstRechargeBtn();
    EXPECT_EQ(DataManager::getInstance()->getFristPayType(), 2);
    EXPECT_EQ(shownFrame(button->getBackgroundSpriteForState(engine::kControlStateNormal)),
              "UI_n_RightTopIcon_Chongzhi01.png");
    EXPECT_EQ(shownFrame(button->getBackgroundSpriteForState(engine::kControlStateHighlighted)),
              "UI_n_RightTopIcon_Chongzhi02.png");

    CCSpriteButton* vip = layer->m_pTopTipsBtn02.get();
    engine::Sprite* before = vip->getBackgroundSpriteForState(engine::kControlStateNormal);
    hud->refreshVIPBtn(7);
    EXPECT_EQ(vip->getBackgroundSpriteForState(engine::kControlStateNormal), before) << "no frame vip07";
    addFrame("vip07.png");
    hud->refreshVIPBtn(7);
    EXPECT_EQ(shownFrame(vip->getBackgroundSpriteForState(engine::kControlStateNormal)), "vip07.png");
}

// ---- Presses ----

TEST_F(HudFunctionsTest, PressesThatAskTheServer) {
    WalkServer server;
    layer->onClickButtonCallBack_SignBtn(nullptr, engine::kControlEventTouchUpInside);
    layer->onClickButtonCallBack_MonthPayBtn(nullptr, engine::kControlEventTouchUpInside);
    layer->onClickButtonCallBack_FactionEncourageBtn(nullptr, engine::kControlEventTouchUpInside);

    // The rise-order chapter: a chapter past 11 starts again at 1.
    engine::RefPtr<Reach_DB> held(new Reach_DB());
    held->release();
    Reach_DB* reach = held.get();
    reach->m_nKind = 0;
    reach->m_nChapter = 12;
    reach->m_nCount = 2;
    DataManager::getInstance()->AddReachData(reach);
    hud->onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    reach->m_nChapter = 11;
    DataManager::getInstance()->AddReachData(reach);
    hud->onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);

    EXPECT_EQ(server.bodies(54301), std::vector<std::string>{""});
    EXPECT_EQ(server.bodies(50531), std::vector<std::string>{std::string(1, '\x01')});
    EXPECT_EQ(server.bodies(61319), std::vector<std::string>{""});
    EXPECT_EQ(server.bodies(90231),
              (std::vector<std::string>{std::string(1, '\x01'), std::string(1, '\x0b')}));
}

TEST_F(HudFunctionsTest, TheChatFrameGlowFollowsTheFinger) {
    engine::Node* glow = layer->m_pmessagefram3btnAni.get();
    ASSERT_NE(glow, nullptr);
    const std::pair<unsigned int, bool> steps[] = {
        {engine::kControlEventTouchDown, false},
        {engine::kControlEventTouchDragOutside, true},
        {engine::kControlEventTouchDragInside, false},
        {engine::kControlEventTouchUpInside, true},
    };
    for (const auto& [event, shown] : steps) {
        hud->onClickButtonCallBack_messagefram3Btn(nullptr, event);
        EXPECT_EQ(glow->isVisible(), shown) << event;
    }
}

// ---- The newbie gift ----

TEST_F(HudFunctionsTest, TheGiftPanelWaitsForTheLevelOfItsPack) {
    XinshoulibaoEffect* gift = layer->m_pXinshoulibao.get();
    player->getPlayerBaseAttribute()->m_nLevel = 29;
    hud->refreshXinshouLiBaoEffect(4001, 105, 1);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(gift->getRedLabel()->isVisible());
    EXPECT_EQ(gift->getRedLabel()->getString(), "Needs level 30");
    EXPECT_FALSE(gift->getLabel()->isVisible());
    EXPECT_FALSE(gift->getGlow()->isVisible());
    EXPECT_FALSE(gift->getOpenButton()->isEnabled());
    EXPECT_FALSE(DataManager::getInstance()->newcomerGiftReachable);
    EXPECT_EQ(DataManager::getInstance()->newcomerGiftLevel, 30);

    player->getPlayerBaseAttribute()->m_nLevel = 30;
    hud->refreshXinshouLiBaoEffect(4001, 105, 1);
    EXPECT_EQ(gift->getLabel()->getString(), "Open it");
    EXPECT_TRUE(gift->getLabel()->isVisible());
    EXPECT_FALSE(gift->getRedLabel()->isVisible());
    EXPECT_TRUE(gift->getGlow()->isVisible());
    EXPECT_TRUE(gift->getOpenButton()->isEnabled());

    WalkServer server;
    gift->onClickButtonCallBack_XinshoulibaoBtn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(11201), std::vector<std::string>{testsupport::GameServerPeer::int32(4001) +
                                                             std::string("\x00\x69", 2)});
}

TEST_F(HudFunctionsTest, TheGrowthPromptOffersOnlyGiftKinds) {
    XinshoulibaoEffect* gift = layer->m_pXinshoulibao.get();
    gift->setVisible(true);
    Events::EVENTPARAM param;
    param.nParam1[0] = 4002;
    Events::EventInfo info;
    info.executeParam = &param;
    hud->chengZhangPrompt(info);
    EXPECT_FALSE(gift->isVisible());
    EXPECT_EQ(param.nParam1[1], 0);
    EXPECT_FALSE(DataManager::getInstance()->newcomerGiftShown);

    // Without a cell request answered, a bag record of a gift kind is offered.
    PackageGoods* goods = PackageGoods::createGoods();
    goods->setId(4001);
    goods->setIndex(107);
    DataManager::getInstance()->getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
    param.nParam1[0] = 0;
    hud->chengZhangPrompt(info);
    EXPECT_EQ(param.nParam1[1], 1);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_EQ(gift->getItemId(), 4001);
    EXPECT_EQ(gift->getCell(), 107);
}

// ---- The countdown and the clock ----

TEST_F(HudFunctionsTest, TheCountdownStopsAtZeroAndAnEndedRecordShowsReady) {
    CountdownReward* countdown = layer->m_pCountdownReward.get();
    countdown->onEnter();
    ActivityOnLineData* online = DataManager::getInstance()->getActivityOnLineData();
    ASSERT_NE(online, nullptr);
    online->setIsHaveActivity(true);
    online->setIsActivityEnd(false);
    online->setTime(1);
    hud->showCountdownReward();
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->getTimerLabel()->getString(), "00:00:01");
    frames.steps(2, 0.6f);
    EXPECT_EQ(countdown->getTimerLabel()->getString(), "00:00:00");
    EXPECT_FALSE(countdown->isScheduled(&CountdownReward::refreshTime));

    online->setIsActivityEnd(true);
    countdown->refreshView();
    EXPECT_FALSE(countdown->getCountingNode()->isVisible());
    EXPECT_TRUE(countdown->getReadyNode()->isVisible());
    countdown->onExit();
}

TEST_F(HudFunctionsTest, ThePlayTimeClockWarnsInColour) {
    engine::LabelTTF* clock = layer->m_pUIMainTimer.get();
    struct Case {
        int start;
        engine::Colour3B colour;
    };
    // Event 330 sets the clock; one tick later it shows start + 1.
    const Case cases[] = {
        {10799, engine::Colour3B(0, 255, 0)},
        {10800, engine::Colour3B(255, 255, 0)},
        {17998, engine::Colour3B(255, 255, 0)},
        {17999, engine::Colour3B(255, 0, 0)},
    };
    for (const Case& c : cases) {
        Events::EVENTPARAM param;
        param.nParam1[0] = c.start;
        Events::EventInfo info;
        info.eventID = 330;
        info.executeParam = &param;
        hud->onEvent(info);
        hud->refreshCumulativeTime(1.0f);
        const engine::Colour3B shown = clock->getColor();
        EXPECT_EQ(shown.r, c.colour.r) << c.start;
        EXPECT_EQ(shown.g, c.colour.g) << c.start;
        EXPECT_EQ(shown.b, c.colour.b) << c.start;
    }
    EXPECT_EQ(clock->getString(), "Online 05:00:00");
}

TEST_F(HudFunctionsTest, TheClockStartedTwiceRunsOnce) {
    engine::LabelTTF* clock = layer->m_pUIMainTimer.get();
    for (int start : {100, 200}) {
        Events::EVENTPARAM param;
        param.nParam1[0] = start;
        Events::EventInfo info;
        info.eventID = 330;
        info.executeParam = &param;
        hud->onEvent(info);
    }
    // Three seconds on one clock: 200 + 3, not two clocks ticking together.
    frames.steps(6, 0.5f);
    EXPECT_EQ(clock->getString(), "Online 00:03:23");
}

// ---- The demon pot ----

TEST_F(HudFunctionsTest, ThePotShowsTheIconOfItsQuarterAndAnimatesWhenFull) {
    RefiningmonsterpotTips* pot = layer->m_pRefiningmonsterpotTips.get();
    ASSERT_NE(pot, nullptr);
    PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    auto shownIcon = [&] {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (pot->getIcon(i)->isVisible())
                shown = shown == -1 ? i : 9;
        return shown;
    };
    const std::pair<int, int> quarters[] = {{0, 0}, {25, 0}, {26, 1}, {75, 2}, {99, 3}};
    for (const auto& [count, icon] : quarters) {
        own->m_nDemonPotProgress = count;
        pot->updateRefineMonsterPotIcon();
        EXPECT_EQ(shownIcon(), icon) << count;
    }

    own->m_nDemonPotProgress = 100;
    pot->updateRefineMonsterPotIcon();
    EXPECT_EQ(shownIcon(), -1) << "no icon at a full pot";
    ASSERT_NE(pot->getAnimatedPot(), nullptr);
    EXPECT_TRUE(pot->getAnimatedPot()->isVisible());
    EXPECT_EQ(pot->getAnimatedPot()->numberOfRunningActions(), 1u);

    // A change within the same quarter draws nothing until event 208.
    own->m_nDemonPotProgress = 30;
    pot->updateRefineMonsterPotIcon();
    pot->getIcon(1)->setVisible(false);
    own->m_nDemonPotProgress = 40;
    pot->updateRefineMonsterPotIcon();
    EXPECT_EQ(shownIcon(), -1);
    Events::EVENTPARAM param;
    Events::EventInterface::ExecuteCallbackEvent(208, &param);
    EXPECT_EQ(shownIcon(), 1);
}

TEST_F(HudFunctionsTest, AFullPotFiresOncePerTwoSecondsAndOtherwiseOpensTheCharacterWindow) {
    RefiningmonsterpotTips* pot = layer->m_pRefiningmonsterpotTips.get();
    PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    WalkServer server;
    own->m_nDemonPotProgress = 100;
    own->m_nDemonPotSkill = 0;
    pot->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    pot->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(10083),
              std::vector<std::string>{testsupport::GameServerPeer::int32(70016) + std::string(1, '\x02') +
                                       testsupport::GameServerPeer::int32(0)});
    EXPECT_TRUE(DataManager::getInstance()->demonPotSkillFired);
    // Below a full pot nothing is sent (the character window opens instead).
    RefiningmonsterpotTips* fresh = RefiningmonsterpotTips::create();
    own->m_nDemonPotProgress = 99;
    fresh->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(10083).size(), 1u);

    own->m_nDemonPotFragments = 49;
    pot->updatedemonPotFragNum();
    EXPECT_EQ(pot->getFragmentNum()->getString(), "9");
    EXPECT_TRUE(pot->getFragmentBack()->isVisible());
    EXPECT_FALSE(pot->getFragmentBack01()->isVisible());
    own->m_nDemonPotFragments = 50;
    pot->updatedemonPotFragNum();
    EXPECT_EQ(pot->getFragmentNum()->getString(), "10");
    EXPECT_FALSE(pot->getFragmentBack()->isVisible());
    EXPECT_TRUE(pot->getFragmentBack01()->isVisible());
}

// ---- The stored switches ----

namespace {

// The first two integers of each raise of event 446.
class ShieldLog : public engine::Ref {
public:
    ShieldLog() {
        Events::EventInterface::PushCallbackEvent(446, this,
                                                  static_cast<Events::EVENT_EXE>(&ShieldLog::onRaise));
    }
    ~ShieldLog() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        raised.emplace_back(info.executeParam->nParam1[0], info.executeParam->nParam1[1]);
        return 1;
    }
    std::vector<std::pair<int, int>> raised;
};

std::string setting(int type, int flag) {
    return std::string{static_cast<char>(type), static_cast<char>(flag)};
}

} // namespace

class HudSettingsTest : public HudFunctionsTest {
protected:
    void SetUp() override {
        HudFunctionsTest::SetUp();
        CustomAudio::purgeForTests();
        DataManager::getInstance()->setPlayerID(501);
    }
    void TearDown() override {
        CustomAudio::purgeForTests();
        HudFunctionsTest::TearDown();
    }
};

TEST_F(HudSettingsTest, ANewPlayersMapEntryShowsEverythingAndSendsTheServerSwitchesOff) {
    WalkServer server;
    registry->setShowOrHideOtherPlayer(false);
    registry->setShowOrHideOtherPlayerName(false);
    registry->setVibration(false);
    DataManager::getInstance()->taskTeamPanelShown = false;
    CustomAudio::shareCustomAudio()->setIsPlay(false);
    CustomAudio::shareCustomAudio()->setIsPlayEffect(false);

    UISetLogic::initSetNotUI();
    EXPECT_TRUE(registry->getShowOrHideOtherPlayer());
    EXPECT_TRUE(registry->getShowOrHideOtherPlayerName());
    EXPECT_TRUE(registry->getVibration());
    EXPECT_TRUE(DataManager::getInstance()->taskTeamPanelShown);
    EXPECT_TRUE(CustomAudio::shareCustomAudio()->getIsPlay());
    EXPECT_TRUE(CustomAudio::shareCustomAudio()->getIsPlayEffect());
    EXPECT_EQ(server.bodies(27001),
              (std::vector<std::string>{setting(7, 0), setting(9, 0), setting(10, 0), setting(11, 0)}));
}

TEST_F(HudSettingsTest, HidingOtherPlayersIsStoredAndReachesTheShieldButton) {
    ShieldLog shield;
    UISetLogic::saveSystemSet(1, true);
    EXPECT_FALSE(registry->getShowOrHideOtherPlayer());
    ASSERT_EQ(shield.raised.size(), 1u);
    EXPECT_EQ(shield.raised[0], std::make_pair(0, 1)) << "players hidden, names shown";
    EXPECT_TRUE(engine::StoredSettings::getInstance().getBoolForKey("idset501:1"));

    UISetLogic::initSetNotUI();
    EXPECT_FALSE(registry->getShowOrHideOtherPlayer()) << "every map entry applies it again";
}

TEST_F(HudSettingsTest, MusicSwitchedOffInTheOpeningBattleWaitsForTheNextEntry) {
    CustomAudio::shareCustomAudio()->setIsPlay(true);
    DataManager::getInstance()->setAnalogyAnimation(true);
    UISetLogic::saveSystemSet(5, true);
    EXPECT_TRUE(CustomAudio::shareCustomAudio()->getIsPlay()) << "the battle keeps its music";
    EXPECT_TRUE(UISetLogic::isSetOn(5));
    EXPECT_TRUE(engine::StoredSettings::getInstance().getBoolForKey("idset5"))
        << "the audio reads this at the next start, before any player is known";

    DataManager::getInstance()->setAnalogyAnimation(false);
    UISetLogic::initSetNotUI();
    EXPECT_FALSE(CustomAudio::shareCustomAudio()->getIsPlay());

    CustomAudio::purgeForTests();
    EXPECT_FALSE(CustomAudio::shareCustomAudio()->getIsPlay()) << "a new start reads the switch";
}

TEST_F(HudSettingsTest, PlayersOfOneDeviceKeepTheirOwnSwitchesButShareTheDisplayMode) {
    UISetLogic::saveSystemSet(3, true);
    DataManager::getInstance()->setPlayerID(502);
    EXPECT_FALSE(UISetLogic::isSetOn(3));
    EXPECT_EQ(UISetLogic::settingKey(3), "idset502:3");
    EXPECT_EQ(UISetLogic::settingKey(12), "idset_12:12");
    DataManager::getInstance()->setPlayerID(501);
    EXPECT_TRUE(UISetLogic::isSetOn(3));
    EXPECT_EQ(UISetLogic::settingKey(12), "idset_12:12");
}

// ---- The settings and change-password windows ----

namespace {

const char kSettingLayout[] = R"(
node UISetting
  size contentSize 600 400
  node CCSpriteButton root SettingCloseBtn
  node CCSpriteButton root SettingLeftBtn1
  node CCSpriteButton root SettingLeftBtn2
  node CCSpriteButton root SettingLeftBtn3
    position position 100 50
    size contentSize 40 20
  node CCSpriteButton root SettingMailBtn
    position position 300 50
    size contentSize 60 20
  node CCSpriteButton root SettingPlatformBtn
  node CCLayer root SettingLayer1
    node CCSpriteButton root SettingLayer1Btn1
      position position 10 10
    node CCSpriteButton root SettingLayer1Btn2
    node CCSpriteButton root SettingLayer1Btn3
    node CCSpriteButton root SettingLayer1Btn4
    node CCSpriteButton root SettingLayer1Btn5
    node CCSpriteButton root SettingLayer1Btn6
    node CCSpriteButton root SettingLayer1Btn7
  node CCLayer root SettingLayer2
    node CCSpriteButton root SettingLayer2Btn1
    node CCSpriteButton root SettingLayer2Btn3
    node CCSpriteButton root SettingLayer2Btn4
    node CCSpriteButton root SettingLayer2Btn5
)";

const char kPasswordLayout[] = R"(
node UIChangePassword
  size contentSize 400 300
  node CustomEditBox root UIChangePasswordInputbox
    size preferedSize 200 40
  node CustomEditBox root UIChangePasswordInputbox2
    size preferedSize 200 40
  node CCSpriteButton root UIChangePasswordConfirmBtn
  node CCSpriteButton root UIChangePasswordCloseBtn
)";

// The first integer of each raise of an event.
class RaiseLog : public engine::Ref {
public:
    explicit RaiseLog(int event) {
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&RaiseLog::onRaise));
    }
    ~RaiseLog() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        first.push_back(info.executeParam ? info.executeParam->nParam1[0] : -1);
        return 1;
    }
    std::vector<int> first;
};

} // namespace

class HudSettingWindowTest : public HudSettingsTest {
protected:
    void SetUp() override {
        HudSettingsTest::SetUp();
        addFrame("ui_CommonSelecticon01.png");
        addFrame("ui_CommonSelecticon02.png");
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Setting/UISetting.ccbi", kSettingLayout);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Setting/UIChangePassword.ccbi",
                                       kPasswordLayout);
    }
    UISetting* openSetting() {
        hud->initUISetting();
        return dynamic_cast<UISetting*>(hud->getHostedWindow("UISetting"));
    }
};

TEST_F(HudSettingWindowTest, AStoredSwitchShowsSelectedAndAPressFlipsAndStoresIt) {
    UISetLogic::saveSystemSet(1, true);
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getSwitch(1), nullptr);
    EXPECT_TRUE(window->getSwitch(1)->isSelected());
    EXPECT_FALSE(window->getSwitch(2)->isSelected());
    EXPECT_FLOAT_EQ(window->getSwitch(1)->getPosition().x, 10) << "over its position button";
    EXPECT_TRUE(window->getPage(1)->isVisible());
    EXPECT_FALSE(window->getPage(2)->isVisible());
    EXPECT_FALSE(registry->getShowOrHideOtherPlayer());

    window->onSwitch(window->getSwitch(3), engine::kControlEventTouchUpInside);
    EXPECT_TRUE(window->getSwitch(3)->isSelected());
    EXPECT_TRUE(UISetLogic::isSetOn(3));
    EXPECT_FALSE(registry->getVibration());

    // The display mode asks the HUD and changes nothing itself.
    RaiseLog asks(466);
    window->onSwitch(window->getSwitch(12), engine::kControlEventTouchUpInside);
    EXPECT_EQ(asks.first, std::vector<int>{1});
    EXPECT_FALSE(window->getSwitch(12)->isSelected());
}

TEST_F(HudSettingWindowTest, ChannelsWithoutAPlatformCentreHideItsButton) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getPlatformButton()->isVisible());
    EXPECT_FLOAT_EQ(window->getBackButton()->getPosition().x, 120);
    EXPECT_FLOAT_EQ(window->getMailButton()->getPosition().x, 330);
}

TEST_F(HudSettingWindowTest, BackToLoginForgetsTheMapOnlyWhenConfirmed) {
    UISetting* window = openSetting();
    ASSERT_NE(window, nullptr);
    DataManager::getInstance()->currentSceneId = 20219;
    window->onClickButtonCallBack_SettingLeftBtn3(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(DataManager::getInstance()->currentSceneId, 20219) << "asking changes nothing";
    window->getLogic()->onBackToLogin(nullptr);
    EXPECT_EQ(DataManager::getInstance()->currentSceneId, 0);
}

TEST_F(HudSettingWindowTest, ThePasswordWindowHandsOverOnlyMatchingEntries) {
    engine::LogCapture log;
    auto* window =
        dynamic_cast<UIChangePassword*>(CCBLoader::GetMe()->GetNode(UIChangePassword::kLayoutPath, nullptr));
    ASSERT_NE(window, nullptr);
    layer->addChild(window);
    window->initLogic();
    for (CustomEditBox* box : {window->getInputbox(), window->getInputbox2()}) {
        EXPECT_EQ(box->getInputFlag(), engine::kEditBoxInputFlagPassword);
        EXPECT_EQ(box->getMaxLength(), 64);
    }
    struct Case {
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{"secret", "Secret"}, Case{"", ""}}) {
        window->getInputbox()->setText(c.first);
        window->getInputbox2()->setText(c.second);
        window->onClickButtonCallBack_UIChangePasswordConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(window->getParent(), layer) << "'" << c.first << "' stays open";
    }
    window->getInputbox()->setText("secret");
    window->getInputbox2()->setText("secret");
    engine::RefPtr<UIChangePassword> held(window);
    window->onClickButtonCallBack_UIChangePasswordConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(log.contains("onClickButtonCallBack_onClickButtonCallBack_UIChangePasswordConfirmBtn"));
    for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find("ecret"), std::string::npos) << line.text;
}
