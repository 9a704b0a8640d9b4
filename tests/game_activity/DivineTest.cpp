// Divination: the state answer, the drawn result and the record it fills;
// the lot tube with its shakes, the rolling and kept lots, the rewards, draw
// again and collect.
#include <jni.h>

#include <utility>
#include <vector>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/Divine/DivineResultData.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/Activity/UIActivityFortunetelling.h"
#include "manager/ui/uimain/Activity/UIDivineLogic.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

constexpr int kState = 53928;
constexpr int kResult = 53930;

class DivineMessageTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        Events::EventInterface::PushCallbackEvent(402, &keeper,
                                                  static_cast<Events::EVENT_EXE>(&Keeper::onEvent));
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(&keeper);
        keeper.record.reset();
        ActivityTest::TearDown();
    }
    struct Keeper : engine::Ref {
        int onEvent(Events::EventInfo& info) {
            auto* param = static_cast<Events::EVENTPARAM*>(info.executeParam);
            record.reset(param ? static_cast<DivineResultData*>(param->pParam[0]) : nullptr);
            ++results;
            return 1;
        }
        engine::RefPtr<DivineResultData> record;
        int results = 0;
    } keeper;
};

} // namespace

TEST_F(DivineMessageTest, TheStateRaisesItsThreeValues) {
    Raised raised({401});
    receive(kState, WireBytes().u8(0).u8(3).u8(0));
    ASSERT_EQ(raised.counts[401], 1);
    EXPECT_EQ(raised.payloads.back().nParam1[0], 0);
    EXPECT_EQ(raised.payloads.back().nParam1[1], 3);
    EXPECT_EQ(raised.payloads.back().nParam1[2], 0);
}

TEST_F(DivineMessageTest, AResultFillsTheRecordAndAShortBodyIsRefused) {
    receive(kResult, WireBytes().u8(0));
    ASSERT_EQ(keeper.results, 1);
    ASSERT_NE(keeper.record, nullptr);
    EXPECT_FALSE(keeper.record->m_bHaveResult);
    EXPECT_EQ(keeper.record->m_nRewardCount, 1);
    EXPECT_EQ(keeper.record->m_dicRewards->count(), 0u);

    const std::string two = WireBytes().u8(1).u8(4).u8(2).i32(7101).i32(3).i32(7102).i32(5).u8(9).i32(2);
    EXPECT_EQ(two.size(), 24u);
    receive(kResult, two);
    ASSERT_EQ(keeper.results, 2);
    EXPECT_TRUE(keeper.record->m_bHaveResult);
    EXPECT_EQ(keeper.record->m_nGoodLots, 4);
    EXPECT_EQ(keeper.record->m_nRewardCount, 2);
    EXPECT_EQ(keeper.record->m_nShowValue, 9);
    EXPECT_EQ(keeper.record->m_nCost, 2);
    auto* second = dynamic_cast<engine::Integer*>(keeper.record->m_dicRewards->objectForKey(7102));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getValue(), 5);

    // Three rewards announced, two present: dropped without its handler.
    receive(kResult, WireBytes().u8(1).u8(4).u8(3).i32(7101).i32(3).i32(7102).i32(5).u8(9).i32(2));
    EXPECT_EQ(keeper.results, 2);
}

// ---- The divination windows ----

extern "C" void Java_com_brannoweth_tool_ShakeHandler_shake(JNIEnv*, jclass);

namespace {

constexpr int kDraw = 53929;
constexpr int kCollect = 53931;

class DivineWindowTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout :
             {"Activity/UIActivityFortunetelling", "Activity/UIActivityFortunetelling01"})
            testsupport::writeStandinLayout(temp, layout);
        engine::setTimeSource([this] {
            engine::TimeOfDay time;
            time.seconds = now;
            return time;
        });
        engine::seedRandom(7);
        if (!hud()->getUILogic(46))
            hud()->initInterfaceState();
        logic = dynamic_cast<UIDivineLogic*>(hud()->getUILogic(46));
        ASSERT_NE(logic, nullptr);
    }
    void TearDown() override {
        engine::setTimeSource(nullptr);
        ActivityTest::TearDown();
    }
    // A shake reported by the host, as its export delivers it.
    void deviceShake() {
        Java_com_brannoweth_tool_ShakeHandler_shake(nullptr, nullptr);
        frames.step(0.02f);
        frames.step(0.02f);
    }
    static std::string result(int goodLots, const std::vector<std::pair<int, int>>& rewards, int cost = 2) {
        WireBytes body;
        body.u8(1).u8(goodLots).u8(static_cast<int>(rewards.size()));
        for (const auto& [id, count] : rewards)
            body.i32(id).i32(count);
        return body.u8(9).i32(cost);
    }
    // Opens the tube with draws left, shakes it and waits for the result panel.
    UIActivityFortunetelling01* drawn(int draws) {
        receive(kState, WireBytes().u8(0).u8(draws).u8(0));
        press(logic->getTube()->getShakeBtn());
        frames.advance(3.1, 0.1f);
        return logic->getResultPanel();
    }
    static void holdItems(int count) {
        PackageGoods* goods = PackageGoods::createGoods();
        goods->setId(UIDivineLogic::kDivineItem);
        goods->setIndex(1);
        goods->setCount(count);
        DataManager::getInstance()->getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
    }
    int64_t now = 100000;
    UIDivineLogic* logic = nullptr;
};

} // namespace

TEST_F(DivineWindowTest, NoDrawsLeftDisableTheShakeAndIgnoreTheDevice) {
    receive(kState, WireBytes().u8(0).u8(0).u8(0));
    ASSERT_NE(logic->getTube(), nullptr);
    EXPECT_FALSE(logic->getTube()->getShakeBtn()->isEnabled());
    EXPECT_EQ(logic->getTube()->getDrawsLabel()->getString(), "0");
    deviceShake();
    EXPECT_FALSE(logic->isShaking());
}

TEST_F(DivineWindowTest, DeviceShakesCountOnceInFiveSecondsAndClosingStopsListening) {
    engine::LogCapture log;
    receive(kState, WireBytes().u8(0).u8(3).u8(0));
    ASSERT_NE(logic->getTube(), nullptr);
    EXPECT_EQ(log.count("register Shake"), 1u);
    deviceShake();
    EXPECT_TRUE(logic->isShaking());
    EXPECT_FALSE(logic->getTube()->getShakeBtn()->isEnabled());

    // Closed and opened again: the accepted shake's time is kept.
    press(logic->getTube()->getCloseBtn());
    EXPECT_EQ(logic->getTube(), nullptr);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(403), 0);
    EXPECT_EQ(log.count("unun -----register Shake"), 1u);
    receive(kState, WireBytes().u8(0).u8(3).u8(0));
    now += 3;
    deviceShake();
    EXPECT_FALSE(logic->isShaking());
    now += 3;
    deviceShake();
    EXPECT_TRUE(logic->isShaking());
}

TEST_F(DivineWindowTest, KeptLotsStayStillWhileTheOthersRollThenTheGoodOnesShow) {
    connect();
    UIActivityFortunetelling01* panel = drawn(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(logic->getTube(), nullptr);
    EXPECT_EQ(sent(kDraw), std::vector<std::string>{std::string(1, '\x01')});
    receive(kResult, result(2, {{7101, 1}}));
    frames.advance(3.1, 0.1f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(panel->getLot(i)->getTag() == 4, i < 2) << i;

    press(panel->getAgainBtn());
    receive(kResult, result(4, {{7101, 1}}));
    frames.advance(0.5, 0.1f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(panel->getLot(i)->numberOfRunningActions() > 0, i >= 2) << i;
    frames.advance(2.6, 0.1f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(panel->getLot(i)->getTag() == 4, i < 4) << i;
}

TEST_F(DivineWindowTest, DrawAgainNeedsTheItemsAndNotAllGoodLots) {
    holdItems(5);
    UIActivityFortunetelling01* panel = drawn(3);
    ASSERT_NE(panel, nullptr);
    receive(kResult, result(5, {{7101, 1}}, 2));
    frames.advance(3.1, 0.1f);
    EXPECT_TRUE(panel->getAgainBtn()->isVisible());
    receive(kResult, result(6, {{7101, 1}}, 2));
    frames.advance(3.1, 0.1f);
    EXPECT_FALSE(panel->getAgainBtn()->isVisible());
}

TEST_F(DivineWindowTest, ThreeRewardsShowTheFirstAndTheLast) {
    UIActivityFortunetelling01* panel = drawn(3);
    ASSERT_NE(panel, nullptr);
    receive(kResult, result(1, {{7101, 1}, {7102, 2}, {7103, 3}}));
    frames.advance(3.1, 0.1f);
    EXPECT_TRUE(panel->getReward(0)->isVisible());
    EXPECT_EQ(panel->getReward(0)->m_nItemNum, 1);
    EXPECT_TRUE(panel->getReward(1)->isVisible());
    EXPECT_EQ(panel->getReward(1)->m_nItemNum, 3);
}

TEST_F(DivineWindowTest, CollectingWithDrawsLeftStartsAgain) {
    connect();
    UIActivityFortunetelling01* panel = drawn(2);
    ASSERT_NE(panel, nullptr);
    receive(kResult, result(3, {{7101, 1}}));
    frames.advance(3.1, 0.1f);
    EXPECT_TRUE(panel->getCollectBtn()->isEnabled());
    Raised raised({400});
    press(panel->getCollectBtn());
    EXPECT_EQ(logic->getResultPanel(), nullptr);
    EXPECT_EQ(raised.counts[400], 1);
    EXPECT_EQ(sent(kCollect).size(), 1u);
    EXPECT_EQ(logic->getKeptLots(), 0);
}
