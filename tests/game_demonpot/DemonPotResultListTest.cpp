// The one-key summons result list the HUD hosts: two columns with equal
// gaps, rows added by each result while open, closed by either button.
#include <vector>

#include "DemonPotFixture.h"
#include "Packets/RefiningMonsterPot/TOC/RefiningMonsterPotReplies.h"
#include "manager/UIManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2Bar.h"
#include "support/LayoutSource.h"

using namespace demonpot_test;

namespace {

// The stand-in popup's view is 480 wide, its rows 200 x 90: gaps of 26.
constexpr float kRowHeight = 90;
// Two columns leave three gaps: (480 - 2 * 200) / 3 is 26.67, cut to 26. The right column then
// starts at 26 + 200 + 26 = 252.
constexpr float kLeft = 26;
constexpr float kRight = 26 + 200 + 26;

class DemonPotResultListTest : public DemonPotTest {
protected:
    void writeLayouts() override {
        for (const char* folder : {"Files", "Files_mini"}) {
            testsupport::writeStandinLayout(temp, "demonpot/UIDemonPotResult2", folder);
            testsupport::writeStandinLayout(temp, "demonpot/UIDemonPotResult2Bar", folder);
            testsupport::writeStandinLayout(temp, "Action/UIItemActionClick", folder);
        }
    }
    std::string rows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind, f_ico, f_big_ico) VALUES "
               "(7101, 'Pelt', 'Pelt', 1, 71, 71), (7102, 'Fang', 'Fang', 1, 72, 72);";
    }
    UIMainLogic* hud() const { return hudLayer->getUIMainLogic(); }
    // Asks the HUD by name on each call and gives null when no such window is hosted, which is how
    // the tests see that the popup has closed.
    UIDemonPotResult2* popup() const {
        return dynamic_cast<UIDemonPotResult2*>(hud()->getHostedWindow("UIDemonPotResult2"));
    }
    // Hands the HUD a message built here, without going through the wire. The message lives on
    // this stack frame, so the popup has to take what it needs during the call. Each entry gets a
    // count of 3.
    void show(const std::vector<int>& goods) {
        Packets::GCDemonPotResult message;
        for (int id : goods)
            message.m_results.m_entries.push_back({id, 3});
        // The announced count is kept equal to the number of entries, as it is a separate field
        // that push_back does not change.
        message.m_results.m_nCount = static_cast<int16_t>(goods.size());
        hud()->showUIDemonPotResult2(&message);
    }
    static void press(engine::Control* button) {
        // A failed ASSERT leaves this helper, not the calling test, which then goes on to its own
        // checks.
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    // Gives the rows in child order, which the tests match with the order of the entries; children
    // of other types are passed over. The popup must be open, since its pointer is used unchecked.
    std::vector<UIDemonPotResult2Bar*> bars() const {
        std::vector<UIDemonPotResult2Bar*> out;
        engine::Node* container = popup()->getScrollView()->getContainer();
        for (unsigned i = 0; i < container->getChildrenCount(); ++i)
            if (auto* bar = dynamic_cast<UIDemonPotResult2Bar*>(container->getChildren()->objectAtIndex(i)))
                out.push_back(bar);
        return out;
    }
};

} // namespace

TEST_F(DemonPotResultListTest, EntriesFillTwoColumnsTopDownWithEqualGaps) {
    struct Case {
        std::vector<int> goods;
        // The content is one row high for one entry and two rows for two or three, so two entries
        // leave an empty row beneath them. Positions count from the bottom: in a height of 180 the
        // top row stands at 180 - 90 = 90.
        float height;
        std::vector<engine::Point> at;
    };
    for (const Case& c :
         {Case{{7101}, kRowHeight, {{kLeft, 0}}},
          Case{{7101, 7102}, 2 * kRowHeight, {{kLeft, kRowHeight}, {kRight, kRowHeight}}},
          Case{
              {7101, 7102, 7101}, 2 * kRowHeight, {{kLeft, kRowHeight}, {kRight, kRowHeight}, {kLeft, 0}}}}) {
        SCOPED_TRACE(c.goods.size());
        show(c.goods);
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(popup()->isVisible());
        EXPECT_FLOAT_EQ(popup()->getScrollView()->getContentSize().height, c.height);
        const std::vector<UIDemonPotResult2Bar*> shown = bars();
        ASSERT_EQ(shown.size(), c.goods.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->getPosition(), c.at[i]) << i;
            EXPECT_EQ(shown[i]->getName()->getString(), c.goods[i] == 7101 ? "Pelt" : "Fang");
        }
        // Closing after each row makes the next one start with a new popup; otherwise its entries
        // would be added to those already shown.
        press(popup()->getCloseBtn());
        EXPECT_EQ(popup(), nullptr);
    }
}

TEST_F(DemonPotResultListTest, AResultWhileOpenAddsRowsAndClosingStartsAfresh) {
    show({7101, 7102});
    UIDemonPotResult2* first = popup();
    ASSERT_NE(first, nullptr);
    show({7101});
    // The same window must take the second result: one entry joins the two already there.
    EXPECT_EQ(popup(), first);
    EXPECT_EQ(bars().size(), 3u);
    press(popup()->getSureBtn());
    EXPECT_EQ(popup(), nullptr);
    // Lets one frame pass between closing and opening again.
    frames.step(1.0f / 60);
    show({7102});
    ASSERT_NE(popup(), nullptr);
    // One row and not four: nothing of the closed popup's content carries over.
    EXPECT_EQ(bars().size(), 1u);
}

TEST_F(DemonPotResultListTest, AnEmptyResultOpensWithoutRows) {
    show({});
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(bars().empty());
    // With no rows to measure, the content takes the size of the view.
    EXPECT_EQ(popup()->getScrollView()->getContentSize(), popup()->getScrollView()->getViewSize());
}

TEST_F(DemonPotResultListTest, ClosingHidesTheGrayCoverAndTakesThePopupOffTheStack) {
    show({7101});
    // Holds a reference of its own, so the popup can still be asked about its state after closing
    // has removed it from the HUD.
    engine::RefPtr<UIDemonPotResult2> shown(popup());
    ASSERT_NE(shown, nullptr);
    engine::Node* gray = hud()->getUILayerGray();
    ASSERT_NE(gray, nullptr);
    UIManager* stack = UIManager::getInstance();
    EXPECT_TRUE(gray->isVisible()) << "the popup covers the game";
    EXPECT_TRUE(stack->getUIList()->containsObject(shown.get()));
    press(shown->getSureBtn());
    EXPECT_FALSE(gray->isVisible());
    // The stack keeps two containers, and the popup must be gone from both.
    EXPECT_FALSE(stack->getUIList()->containsObject(shown.get()));
    EXPECT_FALSE(stack->getUIArray()->containsObject(shown.get()));
    EXPECT_FALSE(shown->isVisible());
}
