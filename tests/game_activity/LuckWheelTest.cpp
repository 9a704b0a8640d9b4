// The lucky wheel: the prize list and its limit, opening on a pending prize,
// the spin's steps and where it stops, and the one-time confirmation.
#include <vector>

#include "ActivityFixture.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheelLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/TipsLayouts.h"

using namespace activity_test;

namespace {

// Numbers the wheel's messages: kInfo and kDrawn are handed to the client with receive(), kSpin
// and kCollect are the requests counted in sent(). A test opens the window with a prize list,
// feeds in the drawn index and steps frames until the frame stops and the collect button appears.
constexpr int kInfo = 59202;
constexpr int kDrawn = 59204;
constexpr int kSpin = 59203;
constexpr int kCollect = 59205;

struct Prize {
    int id;
    int count;
};

class LuckWheelTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        testsupport::writeStandinLayout(temp, "Activity/UIActivityLuckWheel");
        testsupport::writeTipsLayouts(temp);
    }
    // Body layout: a count byte, then an i32 id and a count byte for each prize, then the pending
    // index. Fourteen prizes make 1 + 14 * 5 + 1 = 72 bytes. A pending index of 14, one past the
    // last cell, stands for no pending prize.
    static std::string prizes(const std::vector<Prize>& list, int pending) {
        WireBytes body;
        body.u8(static_cast<int>(list.size()));
        for (const Prize& prize : list)
            body.i32(prize.id).u8(prize.count);
        return body.u8(pending);
    }
    // Ids 7101 to 7114 with counts 1 to 14, so no two prizes are equal and cell 13 holds a count
    // of 14.
    static std::vector<Prize> fourteen() {
        std::vector<Prize> list;
        for (int i = 0; i < 14; ++i)
            list.push_back({7101 + i, 1 + i});
        return list;
    }
    UIActivityLuckWheel* wheel() const {
        return dynamic_cast<UIActivityLuckWheel*>(hud()->getHostedWindow("UIActivityLuckWheel"));
    }
    // Null while the window is not hosted; collectShown() has no such check and needs an open
    // wheel.
    UIActivityLuckWheelLogic* logic() const { return wheel() ? wheel()->getLogic() : nullptr; }
    bool collectShown() const { return wheel()->getCollectBtn()->isVisible(); }
};

} // namespace

TEST_F(LuckWheelTest, TheListOpensTheWheelAndALongerListThanTheRingIsRefused) {
    const std::string full = prizes(fourteen(), 14);
    EXPECT_EQ(full.size(), 72u);
    std::vector<Prize> fifteen = fourteen();
    fifteen.push_back({7200, 1});
    receive(kInfo, prizes(fifteen, 14));
    EXPECT_EQ(wheel(), nullptr);

    receive(kInfo, full);
    ASSERT_NE(wheel(), nullptr);
    EXPECT_TRUE(wheel()->isVisible());
    EXPECT_EQ(wheel()->getCell(13)->m_nItemNum, 14);
    EXPECT_TRUE(wheel()->getSpinBtn()->isVisible());
    EXPECT_FALSE(collectShown());
    EXPECT_EQ(wheel()->getTxt01()->getString(), "1/1");
    EXPECT_NE(wheel()->getLuckBar(), nullptr);
}

TEST_F(LuckWheelTest, APendingPrizeOpensWithCollectAndTheFrameOnItsCell) {
    receive(kInfo, prizes(fourteen(), 4));
    ASSERT_NE(wheel(), nullptr);
    EXPECT_TRUE(collectShown());
    EXPECT_FALSE(wheel()->getSpinBtn()->isVisible());
    EXPECT_EQ(logic()->getSelectedCell(), 4);
    UIItemActionClick* cell = wheel()->getCell(4);
    // The frame is placed by its middle, so the cell's position is moved by half its size before
    // the two are compared.
    const engine::Point centre = cell->getPosition() + engine::Point(cell->getContentSize().width / 2,
                                                                     cell->getContentSize().height / 2);
    EXPECT_EQ(wheel()->getSelected()->getPosition(), centre);
}

TEST_F(LuckWheelTest, TheSpinRunsTwoRoundsToTheDrawnCellThenOffersTheCollect) {
    receive(kInfo, prizes(fourteen(), 14));
    ASSERT_NE(wheel(), nullptr);
    receive(kDrawn, WireBytes().u8(5));
    std::vector<int> visited;
    // 33 moves are two rounds of 14 plus 5, starting from cell 0.
    for (int frame = 0; frame < 33; ++frame) {
        frames.step(0.02f);
        visited.push_back(logic()->getSelectedCell());
    }
    // 33 moves, one each 0.02 s: cells 1 .. 13, 0 .. 13, 0 .. 5; the last at 0.66 s.
    for (int k = 0; k < 33; ++k)
        EXPECT_EQ(visited[static_cast<std::size_t>(k)], (k + 1) % 14) << k;
    EXPECT_FALSE(collectShown());
    // The stop and the collect button are one frame apart: this step moves nothing and only brings
    // the button.
    frames.step(0.02f);
    EXPECT_EQ(logic()->getSelectedCell(), 5);
    EXPECT_TRUE(collectShown());
}

TEST_F(LuckWheelTest, EqualPrizesStopOnTheLowerCell) {
    std::vector<Prize> list = fourteen();
    // Cells 3 and 9 now both hold id 7104 with count 4, so a draw of 9 also matches the lower
    // cell.
    list[9] = list[3];
    receive(kInfo, prizes(list, 14));
    ASSERT_NE(wheel(), nullptr);
    receive(kDrawn, WireBytes().u8(9));
    // Fifty frames cover a stop on either cell: 31 moves to cell 3, 37 to cell 9.
    frames.advance(1.0, 0.02f);
    EXPECT_EQ(logic()->getSelectedCell(), 3);
    EXPECT_TRUE(collectShown());
    // A drawn index beyond the list changes nothing.
    const int target = logic()->getTargetStep();
    receive(kDrawn, WireBytes().u8(14));
    EXPECT_EQ(logic()->getTargetStep(), target);
}

TEST_F(LuckWheelTest, OnlyTheFirstSpinOfAnOpeningAsksAndCollectAndCloseWork) {
    connect();
    receive(kInfo, prizes(fourteen(), 14));
    ASSERT_NE(wheel(), nullptr);
    press(wheel()->getSpinBtn());
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(sent(kSpin).empty());
    // The request goes out on the confirmation, not on the press before it.
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(sent(kSpin).size(), 1u);
    EXPECT_FALSE(wheel()->getSpinBtn()->isEnabled());

    receive(kDrawn, WireBytes().u8(2));
    frames.advance(1.0, 0.02f);
    press(wheel()->getCollectBtn());
    EXPECT_EQ(sent(kCollect).size(), 1u);
    EXPECT_TRUE(wheel()->getSpinBtn()->isEnabled());
    // Hidden by hand, so a box seen after the next press could only have been opened by that
    // press.
    box->setVisible(false);
    press(wheel()->getSpinBtn());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(sent(kSpin).size(), 2u);

    press(wheel()->getCloseBtn());
    // The window is looked up after one more frame, not straight after the press.
    frames.step(0.02f);
    EXPECT_EQ(wheel(), nullptr);
}
