// The membership gifts: the package messages into their four records, and the
// window's pages, claims, light-up, level grid, all-levels popup and markers.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/CorvaneData.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01ListItem.h"
#include "manager/ui/uimain/Activity/UIActivityCorvaneItem01.h"
#include "manager/ui/uimain/Activity/UIActivityCorvaneLogic.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

constexpr int kGrade = 70026;
constexpr int kLevels = 70038;
constexpr int kDay = 57018;
constexpr int kResult = 57024;
constexpr int kGradeAsk = 70025;
constexpr int kGradeClaim = 70027;

// A package of n items with ids first, first + 1 ... and count 1 each.
WireBytes& package(WireBytes& body, int n, int first = 7101) {
    body.u8(n);
    for (int i = 0; i < n; ++i)
        body.i32(first + i).i32(1);
    return body;
}

std::string grades(const std::vector<int>& sizes, const std::string& received) {
    WireBytes body;
    body.i32(static_cast<int>(sizes.size()));
    for (int n : sizes)
        package(body, n);
    body.text(received);
    return body;
}

std::string day(int itemsA, int itemsB) {
    WireBytes body;
    package(body, itemsA).u8(1).u8(0);
    package(body, itemsB, 7201).u8(0).u8(0);
    return body;
}

CorvaneDayGrade& grade() {
    return *DataManager::getInstance()->getCorvaneDayGrade();
}

int receivedOf(int key) {
    auto* flag = grade().m_dicGradeReceived->objectForKeyAs<engine::Integer>(key);
    return flag ? flag->getValue() : -1;
}

int intAt(engine::Array* list, std::size_t i) {
    return dynamic_cast<engine::Integer*>(list->objectAtIndex(i))->getValue();
}

class CorvaneTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout :
             {"Activity/UIActivityCorvane", "Activity/UIActivityCorvane01",
              "Activity/UIActivityCorvane01ListItem", "Activity/UIActivityCorvaneItem01"})
            testsupport::writeStandinLayout(temp, layout);
        // The registry's creator, as the HUD runs it when it fills its registry.
        engine::Ref* made = UIActivityCorvane::createLogic();
        hud()->setUILogic(45, made);
        made->release();
    }
    static NetPlayerData& player() { return *DataManager::getInstance()->m_pNetPlayerData.get(); }
    static void member(int level, int characterLevel = 1) {
        player().m_bCorvaneMember = level != 0;
        player().m_nCorvaneLevel = static_cast<uint8_t>(level);
        DataManager::getInstance()->getPlayerBaseAttribute()->m_nLevel = static_cast<int16_t>(characterLevel);
    }
    UIActivityCorvaneLogic* logic() const {
        return dynamic_cast<UIActivityCorvaneLogic*>(hud()->getUILogic(45));
    }
    UIActivityCorvane* open() {
        hud()->onClickButtonCallBack_CorvaneIcon(nullptr, 0);
        return logic() ? logic()->getUIActivityCorvane() : nullptr;
    }
    static bool shown(UIItemActionClick* cell) { return cell->getIcon() && cell->getIcon()->isVisible(); }
};

} // namespace

TEST_F(CorvaneTest, TheGradeMessageKeysPackagesByLevelWithTheirReceivedFlags) {
    receive(kGrade, grades({1, 2, 3}, "1,20"));
    EXPECT_EQ(grade().m_dicGradeGoods->allKeys(), (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(receivedOf(1), 1);
    EXPECT_EQ(receivedOf(10), 0);
    EXPECT_EQ(receivedOf(20), 1);
    EXPECT_EQ(grade().m_dicGradeCount->objectForKeyAs<engine::Array>(20)->count(), 3u);

    // A second message replaces the first whole; an empty string receives nothing.
    receive(kGrade, grades({2}, ""));
    EXPECT_EQ(grade().m_dicGradeGoods->allKeys(), std::vector<int>{1});
    EXPECT_EQ(grade().m_dicGradeReceived->allKeys(), std::vector<int>{1});
    EXPECT_EQ(receivedOf(1), 0);

    // A package count that runs past the body is refused before anything is stored.
    receive(kGrade, WireBytes().i32(1000).u8(0).text(""));
    EXPECT_EQ(grade().m_dicGradeGoods->allKeys(), std::vector<int>{1});
}

TEST_F(CorvaneTest, TheOtherPackagesFillTheirRecordsAndTheResultIsRaised) {
    receive(kDay, day(3, 0));
    CorvaneDayData& daily = *DataManager::getInstance()->getCorvaneDayData();
    ASSERT_EQ(daily.m_arrGoodsA->count(), 3u);
    EXPECT_EQ(intAt(daily.m_arrGoodsA.get(), 2), 7103);
    EXPECT_TRUE(daily.m_bCanReceiveA);
    EXPECT_EQ(daily.m_arrGoodsB->count(), 0u);
    EXPECT_EQ(daily.m_arrCountB->count(), 0u);

    WireBytes levels;
    levels.u8(2);
    package(package(levels, 2), 3);
    receive(kLevels, levels);
    CorvaneDayDataList& list = *DataManager::getInstance()->getCorvaneDayDataList();
    EXPECT_EQ(list.m_dicLevelGoods->objectForKeyAs<engine::Array>(1)->count(), 2u);
    EXPECT_EQ(list.m_dicLevelCount->objectForKeyAs<engine::Array>(1)->count(), 2u);
    EXPECT_EQ(list.m_dicLevelGoods->objectForKeyAs<engine::Array>(2)->count(), 3u);
    EXPECT_EQ(list.m_dicLevelCount->objectForKeyAs<engine::Array>(2)->count(), 3u);

    Raised raised({398});
    receive(kResult, WireBytes().u8(0));
    ASSERT_EQ(raised.counts[398], 1);
    EXPECT_EQ(raised.payloads[0].nParam1[0], 0);
}

TEST_F(CorvaneTest, TheDailyPageShowsTheMembershipLevelsItemsAndTheLightUp) {
    struct Case {
        int level;
        int itemsA;
        bool buff;
        int firstShown; // -1: none shown
        bool light;
    };
    for (const Case& c : {Case{0, 24, false, 0, false}, Case{3, 24, false, 6, true},
                          Case{8, 21, false, -1, true}, Case{3, 24, true, 6, false}}) {
        SCOPED_TRACE(c.level);
        member(c.level);
        player().m_dicBuff->removeAllObjects();
        if (c.buff)
            player().m_dicBuff->setObject(engine::Integer::create(1), 60010);
        UIActivityCorvane* window = open();
        ASSERT_NE(window, nullptr);
        press(window->getTab(1));
        receive(kDay, day(c.itemsA, 1));
        EXPECT_EQ(window->getLightBtn()->isEnabled(), c.light);
        for (int k = 0; k < 3; ++k) {
            UIItemActionClick* cell = window->getDayItem(k);
            EXPECT_EQ(shown(cell), c.firstShown >= 0) << k;
            if (c.firstShown >= 0) {
                EXPECT_EQ(dynamic_cast<engine::Integer*>(cell->m_pUserObject.get())->getValue(),
                          c.firstShown + k);
            }
        }
        press(window->getCloseBtn());
        EXPECT_EQ(logic()->getUIActivityCorvane(), nullptr);
    }
}

TEST_F(CorvaneTest, TheLevelGridShowsClaimsByReceivedFlagLevelAndMembership) {
    connect();
    member(2, 25);
    UIActivityCorvane* window = open();
    ASSERT_NE(window, nullptr);
    press(window->getTab(2));
    EXPECT_EQ(sent(kGradeAsk).size(), 1u);
    receive(kGrade, grades({1, 1, 2, 3}, "1,10"));
    for (int i = 0; i < UIActivityCorvaneLogic::kGradeCells; ++i)
        EXPECT_EQ(logic()->getGradeCell(i)->isVisible(), i < 4) << i;
    const std::vector<bool> visible = {false, false, true, true};
    const std::vector<bool> enabled = {true, true, true, false};
    for (int i = 0; i < 4; ++i) {
        CCSpriteButton* claim = logic()->getGradeCell(i)->getClaimBtn();
        EXPECT_EQ(claim->isVisible(), visible[i]) << i;
        EXPECT_EQ(claim->isEnabled(), enabled[i]) << i;
    }
    EXPECT_EQ(logic()->getGradeCell(3)->getLevelText()->getString(), "LV 30");
    UIActivityCorvaneItem01* two = logic()->getGradeCell(2);
    EXPECT_FLOAT_EQ(two->getItem(0)->getPositionX(), 56);
    EXPECT_FLOAT_EQ(two->getItem(1)->getPositionX(), 176);
    EXPECT_FALSE(shown(two->getItem(2)));

    // Claims send their level; a result of 0 keeps the pending button, any other hides it.
    for (int i : {0, 3})
        logic()->onClickButtonCallBack_UIAQItemUseBtn01(logic()->getGradeCell(i)->getClaimBtn(),
                                                        engine::kControlEventTouchUpInside);
    receive(kResult, WireBytes().u8(0));
    EXPECT_TRUE(logic()->getGradeCell(3)->getClaimBtn()->isVisible());
    logic()->onClickButtonCallBack_UIAQItemUseBtn01(logic()->getGradeCell(3)->getClaimBtn(),
                                                    engine::kControlEventTouchUpInside);
    receive(kResult, WireBytes().u8(1));
    EXPECT_EQ(sent(kGradeClaim),
              (std::vector<std::string>{WireBytes().i32(1), WireBytes().i32(30), WireBytes().i32(30)}));
    EXPECT_FALSE(logic()->getGradeCell(3)->getClaimBtn()->isVisible());

    // Coming back to the page asks again and listens again.
    press(window->getTab(3));
    press(window->getTab(2));
    EXPECT_EQ(sent(kGradeAsk).size(), 2u);
    receive(kGrade, grades({1}, ""));
    EXPECT_FALSE(logic()->getGradeCell(1)->isVisible());
}

TEST_F(CorvaneTest, NonMembersClaimNothingAndThePopupShowsEightRows) {
    member(0, 80);
    UIActivityCorvane* window = open();
    ASSERT_NE(window, nullptr);
    press(window->getTab(2));
    receive(kGrade, grades({1, 1, 1}, ""));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(logic()->getGradeCell(i)->getClaimBtn()->isEnabled()) << i;

    receive(kDay, day(0, 0));
    press(window->getAllGradeBtn());
    UIActivityCorvane01* popup = logic()->getPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    for (int k = 0; k < UIActivityCorvaneLogic::kPopupRows; ++k)
        ASSERT_NE(logic()->getPopupRow(k), nullptr) << k;
    EXPECT_EQ(logic()->getPopupRow(8), nullptr);
    press(popup->getCloseBtn());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(logic()->getPopup(), popup);
}

TEST_F(CorvaneTest, TheScrollMarkersStayOnTheirTracks) {
    UIActivityCorvane* window = open();
    ASSERT_NE(window, nullptr);
    press(window->getAllGradeBtn());
    struct Track {
        CustomScrollView* list;
        engine::Sprite* marker;
        float low, high;
    };
    for (const Track& t :
         {Track{window->getGradeList(), window->getGradeMarker(), 118, 340},
          Track{logic()->getPopup()->getList(), logic()->getPopup()->getMarker(), 132, 342}}) {
        for (float y : {-5000.0f, -300.0f, 0.0f, 400.0f, 5000.0f}) {
            t.list->getContainer()->setPositionY(y);
            logic()->scrollViewDidScroll(t.list);
            EXPECT_GE(t.marker->getPositionY(), t.low) << y;
            EXPECT_LE(t.marker->getPositionY(), t.high) << y;
        }
    }
}
