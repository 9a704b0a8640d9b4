// The achievement gift's turntable and the novice upgrade pack, reached
// through their server messages and the HUD, the turntable run on the manual
// clock.
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/uimain/package/UIPackageXinshou.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"
#include "support/LayoutSource.h"

using namespace items_test;

namespace {

constexpr float kStep = 0.02f;

std::string turntableSource() {
    std::string source = "node UIPackagechengjiu\n";
    auto node = [&](const std::string& kind, const std::string& name, int x, int y) {
        source += "  node " + kind + " root " + name + "\n    position position " + std::to_string(x) + " " +
                  std::to_string(y) + "\n";
    };
    for (int i = 1; i <= 16; ++i) {
        node("CCSprite", "Packagechengjiuitem0" + std::to_string(i), i * 10, 0);
        node("CCLabelTTF",
             (i < 10 ? "Packagechengjiuitem0" : "Packagechengjiuitem") + std::to_string(i) + "Label", i * 10,
             5);
    }
    node("CCSprite", "Packagechengjiuitem17", 300, 300);
    node("CCLabelTTF", "Packagechengjiuitem17Label", 300, 305);
    node("CCSprite", "Packagechengjiuitemchange01", 0, 0);
    node("CCNode", "goodlayer", 0, 0);
    for (const char* button :
         {"Packagechengjiustart", "Packagechengjiustop", "Packagechengjiulj", "UIPackagechengjiuCloseBtn"})
        node("CCSpriteButton", button, 0, 0);
    return source;
}

const char* const kNoviceSource = R"(
node UIPackageXinshou
  node CCSprite root UIpackageXinshouitem01
    position position 100 300
  node CCSprite root UIpackageXinshouitem02
    position position 180 300
  node CCSprite root UIpackageXinshouitem03
    position position 100 220
  node CCLabelTTF root UIPackageXinshouopenlv_tx
  node CCLabelTTF root UIPackageXinshoulingshi_tx
  node CCLabelTTF root UIPackageXinshoulijin_tx
  node CCSpriteButton root UIPackageXinshouopen
  node CCSpriteButton root UIPackageXinshouCloseBtn
  node CCNode root goodlayer
)";

const char* const kSlotSource = R"(
node UIItemActionClick
  size contentSize 80 80
)";

// A prize record: goods id, two kept ints, count, kept byte.
std::string prize(int goods, int count) {
    return int32(goods) + int32(0) + int32(0) + int16(count) + int8(0);
}

std::string giftList(int state, const std::vector<int>& goods, int drawn, int giftId = 9) {
    std::string body = int8(state) + int8(static_cast<int>(goods.size()));
    for (int id : goods)
        body += prize(id, id % 100);
    return body + prize(drawn, 7) + int32(giftId);
}

std::vector<int> prizes(int n) {
    std::vector<int> goods;
    for (int i = 0; i < n; ++i)
        goods.push_back(5000 + i);
    return goods;
}

class GiftPackTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_big_ico) VALUES (5000, 'Pill', 1, 11);");
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIPackagechengjiu.ccbi",
                                       turntableSource());
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIPackageXinshou.ccbi",
                                       kNoviceSource);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Action/UIItemActionClick.ccbi",
                                       kSlotSource);
        runGameScene();
        hud = RecordingHud::install();
        hud->registerEvent();
    }

    UIPackagechengjiu* turntable() {
        return dynamic_cast<UIPackagechengjiu*>(hud->getHostedWindow("UIPackagechengjiu"));
    }
    UIPackagechengjiu* listed(int state, const std::vector<int>& goods, int drawn) {
        receive(60102, giftList(state, goods, drawn));
        UIPackagechengjiu* gift = turntable();
        EXPECT_NE(gift, nullptr);
        return gift;
    }
    // Frames of one step each until the result shows; the highlight's slots on the way.
    std::vector<int> run(UIPackagechengjiu& gift, int& frames_run) {
        std::vector<int> visited;
        frames_run = 0;
        while (gift.isSpinning() && frames_run < 200) {
            const int before = gift.getCurrentStep();
            frames.step(kStep);
            ++frames_run;
            if (gift.getCurrentStep() != before && gift.isSpinning())
                visited.push_back(gift.getCurrentStep() % gift.getShownPrizes());
        }
        return visited;
    }
    static bool atSlot(UIPackagechengjiu& gift, int slot) {
        return gift.getHighlight()->getPosition() == gift.getSlot(slot)->getPosition();
    }

    RecordingHud* hud = nullptr;
};

} // namespace

TEST_F(GiftPackTest, TheHighlightRunsTwiceOverTheShownPrizesAndStopsOnTheDrawnOne) {
    struct Case {
        int shown;
        int slot;
        int moves;
    };
    for (const Case& c : {Case{16, 0, 32}, Case{8, 7, 23}}) {
        SCOPED_TRACE(c.shown);
        const std::vector<int> goods = prizes(c.shown);
        UIPackagechengjiu* gift = listed(0, goods, goods[c.slot]);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->getStartButton()->isVisible());
        EXPECT_FALSE(gift->getDrawnIcon()->isVisible());
        receive(60104, int8(1) + int32(0));
        ASSERT_TRUE(gift->isSpinning());
        EXPECT_TRUE(gift->getStopButton()->isVisible());
        int steps = 0;
        const std::vector<int> visited = run(*gift, steps);
        EXPECT_EQ(static_cast<int>(visited.size()), c.moves);
        EXPECT_EQ(steps, c.moves + 1);
        for (int slot : visited)
            EXPECT_LT(slot, c.shown);
        EXPECT_TRUE(atSlot(*gift, c.slot));
        EXPECT_TRUE(gift->getReceiveButton()->isVisible());
        EXPECT_TRUE(gift->getDrawnIcon()->isVisible());
        EXPECT_FALSE(gift->getStopButton()->isVisible());
        frames.steps(5, kStep);
        EXPECT_TRUE(atSlot(*gift, c.slot));
    }
}

TEST_F(GiftPackTest, StopShowsTheResultAtOnceAndTheReceiptLeavesStartDisabled) {
    const std::vector<int> goods = prizes(16);
    UIPackagechengjiu* gift = listed(0, goods, goods[5]);
    ASSERT_NE(gift, nullptr);
    receive(60104, int8(0) + int32(0));
    EXPECT_FALSE(gift->isSpinning());
    receive(60104, int8(1) + int32(0));
    frames.steps(10, kStep);
    const int reached = gift->getCurrentStep();
    gift->onClickButtonCallBack_Packagechengjiustop(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(gift->isSpinning());
    EXPECT_TRUE(atSlot(*gift, 5));
    EXPECT_TRUE(gift->getReceiveButton()->isVisible());
    frames.steps(10, kStep);
    EXPECT_EQ(gift->getCurrentStep(), reached);
    receive(60108, int8(0) + int32(0));
    EXPECT_TRUE(gift->getStartButton()->isVisible());
    EXPECT_FALSE(gift->getStartButton()->isEnabled());
    EXPECT_FALSE(gift->getReceiveButton()->isVisible());
}

TEST_F(GiftPackTest, StartIsOfferedOnlyForADrawnPrizeOnTheListAndStateTwoOpensOnTheResult) {
    const std::vector<int> goods = prizes(4);
    UIPackagechengjiu* gift = listed(2, goods, goods[2]);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(atSlot(*gift, 2));
    EXPECT_TRUE(gift->getHighlight()->isVisible());
    EXPECT_TRUE(gift->getReceiveButton()->isVisible());
    EXPECT_FALSE(gift->getStartButton()->isVisible());

    for (const std::vector<int>& list : {goods, std::vector<int>{}}) {
        gift = listed(0, list, 4242);
        EXPECT_FALSE(gift->getStartButton()->isVisible());
        receive(60104, int8(1) + int32(0));
        EXPECT_FALSE(gift->isSpinning());
    }
}

TEST_F(GiftPackTest, TheTurntableIsTheTopWindowUntilClosed) {
    const std::vector<int> goods = prizes(4);
    UIPackagechengjiu* gift = listed(0, goods, goods[1]);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(UIManager::getInstance()->getTopUI(), gift);
    EXPECT_TRUE(gift->isVisible());
    gift->onClickButtonCallBack_UIPackagechengjiuCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(gift->isVisible());
    EXPECT_EQ(UIManager::getInstance()->getTopUI(), nullptr);
    EXPECT_EQ(listed(0, goods, goods[1]), gift) << "made once";
    EXPECT_EQ(UIManager::getInstance()->getTopUI(), gift);
}

// Each slot's label says its prize's count, and the drawn prize's label its own, shown once the prize is
// drawn.
TEST_F(GiftPackTest, EachSlotAndTheDrawnPrizeShowTheirCounts) {
    std::vector<int> goods;
    for (int i = 0; i < 16; ++i)
        goods.push_back(5011 + i); // counts 11 to 26
    UIPackagechengjiu* gift = listed(2, goods, goods[4]);
    ASSERT_NE(gift, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(gift->getSlotLabel(i)->getString(), std::to_string(11 + i)) << "slot " << i;
    EXPECT_EQ(gift->getDrawnLabel()->getString(), "7");
    EXPECT_TRUE(gift->getDrawnLabel()->isVisible());
}

TEST_F(GiftPackTest, ALongPrizeListIsReadWholeAndShowsSixteen) {
    const std::vector<int> goods = prizes(20);
    UIPackagechengjiu* gift = listed(0, goods, goods[3]);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getShownPrizes(), 16);
    EXPECT_EQ(gift->getGiftId(), 9);
    EXPECT_EQ(gift->getEndStep(), 3 + 32 + 1);
}

namespace {
std::string packList(int level, int goodsCount) {
    std::string body = int32(70) + int16(3) + int16(level) + int32(100) + int32(200) + int8(goodsCount);
    for (int i = 0; i < goodsCount; ++i)
        body += int32(5000 + i) + int32(1);
    return body;
}
} // namespace

class NovicePackTest : public GiftPackTest {
protected:
    void SetUp() override {
        GiftPackTest::SetUp();
        Player* own = Player::createPlayer();
        own->setID(77);
        FightManager::getInstance()->setPlayer(own);
        DataManager::getInstance()->getPlayerBaseAttribute()->m_nLevel = 30;
    }
    void TearDown() override {
        FightManager::getInstance()->setPlayer(nullptr);
        GiftPackTest::TearDown();
    }
    UIPackageXinshou* pack() {
        return dynamic_cast<UIPackageXinshou*>(hud->getHostedWindow("UIPackageXinshou"));
    }
    static int watches(UIPackageXinshou* window) {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc(
            Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, window,
            static_cast<Events::EVENT_EXE>(&UIPackageXinshou::onEvent));
    }
};

TEST_F(NovicePackTest, SevenGoodsLieFourAndThreeAndTheExactLevelOpens) {
    receive(50702, packList(30, 7));
    UIPackageXinshou* window = pack();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getOpenButton()->isEnabled());
    EXPECT_EQ(window->getLevelLabel()->getString(), "30");
    std::vector<engine::Point> places;
    engine::Array* slots = window->getGoodsLayer()->getChildren();
    for (std::size_t i = 0; i < slots->count(); ++i)
        places.push_back(static_cast<engine::Node*>(slots->objectAtIndex(i))->getPosition());
    ASSERT_EQ(places.size(), 7u);
    for (int e = 0; e < 7; ++e) {
        EXPECT_FLOAT_EQ(places[e].x, 100 + 80 * (e % 4)) << e;
        EXPECT_FLOAT_EQ(places[e].y, 300 - 80 * (e / 4)) << e;
    }
    receive(50702, packList(31, 1));
    EXPECT_FALSE(window->getOpenButton()->isEnabled());
}

TEST_F(NovicePackTest, OpeningWatchesTheBagOnceUntilThePromptOrResultZero) {
    receive(50702, packList(10, 2));
    UIPackageXinshou* window = pack();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_UIPackageXinshouopen(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->getKey1(), 70);
    EXPECT_EQ(window->getKey2(), 3);
    receive(50702, packList(10, 2));
    window->onClickButtonCallBack_UIPackageXinshouopen(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(watches(window), 1);
    receive(50704, int8(2));
    EXPECT_EQ(watches(window), 1);
    receive(50704, int8(0));
    tick();
    EXPECT_EQ(watches(window), 0);
}

TEST_F(NovicePackTest, AGoodsPressLooksTheGoodsUpAsTheOwnPlayers) {
    Heard heard({Events::CE_UI_LOOKEQUIP});
    receive(50702, packList(10, 1));
    UIPackageXinshou* window = pack();
    ASSERT_NE(window, nullptr);
    engine::RefPtr<engine::Integer> id(engine::Integer::create(5000));
    window->lookGood(id.get());
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0], (Raise{Events::CE_UI_LOOKEQUIP, 77, 5000, 0}));
}

namespace {
// The main screen's answer to the gift-pack prompt: pointed (1) or not.
class PromptAnswer : public engine::Ref {
public:
    explicit PromptAnswer(int answer) : m_answer(answer) {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_CHENGZHANGPROMPT, this,
                                                  static_cast<Events::EVENT_EXE>(&PromptAnswer::onEvent));
    }
    ~PromptAnswer() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        asked.push_back(info.executeParam ? info.executeParam->nParam1[0] : -1);
        if (info.executeParam)
            info.executeParam->nParam1[1] = m_answer;
        return 1;
    }
    std::vector<int> asked;

private:
    int m_answer;
};
} // namespace

TEST_F(NovicePackTest, TheWatchEndsOnceTheMainScreenPointedToTheGiftPack) {
    receive(50702, packList(10, 1));
    UIPackageXinshou* window = pack();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_UIPackageXinshouopen(nullptr, engine::kControlEventTouchUpInside);
    Events::EVENTPARAM changed;
    changed.nParam1[0] = 5000;
    {
        PromptAnswer notYet(0);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &changed);
        tick();
        EXPECT_EQ(notYet.asked, std::vector<int>{5000});
        EXPECT_EQ(watches(window), 1);
    }
    PromptAnswer pointed(1);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &changed);
    tick();
    EXPECT_EQ(watches(window), 0);
}
