// The title chooser: the grid of cells over two pages, the owned titles from
// the server's list, the worn highlight that moves on the own player's reply
// only, the arrows and the close button.
#include <string>
#include <vector>

#include "GrowthFixture.h"

using namespace charwin_test;
using items_test::int16;
using items_test::int32;

namespace {

constexpr int kFirstTitle = 5001;

class TitleTest : public GrowthTest {
protected:
    // Titles 5001 upwards, "T1" upwards, and one achievement without a title.
    std::string titleRows() const override {
        std::string sql = "INSERT INTO t_achieve (f_id, f_title) VALUES (4000, '')";
        for (int i = 0; i < titleCount(); ++i)
            sql += ", (" + std::to_string(kFirstTitle + i) + ", 'T" + std::to_string(i + 1) + "')";
        return sql + ";";
    }
    virtual int titleCount() const { return 10; }

    // Opens the chooser from page 0 of an open window.
    void openChooser() {
        openByButton();
        logic()->onClickButtonCallBack_UIAttribute_lianti_CH(nullptr, engine::kControlEventTouchUpInside);
        ASSERT_TRUE(logic()->hasSpaceNameUI());
    }
    static void owned(const std::vector<int>& ids) {
        std::string body = int32(0) + int16(static_cast<int>(ids.size()));
        for (int id : ids)
            body += int32(id);
        receive(51004, body + int32(0));
    }
    static void titleReply(int player, int title) { receive(51012, int32(player) + int32(title)); }
    engine::Node* cell(int index) const { return logic()->getSpaceNameButton(index)->getParent(); }
    CustomScrollView* scroll() const { return logic()->getSpaceNameUI()->m_pUIScrollPlayerSpaceName.get(); }
};

class ManyTitlesTest : public TitleTest {
protected:
    int titleCount() const override { return 20; }
};

TEST_F(TitleTest, TenTitlesMakeTwoPagesLockedUntilOwnedAndOpeningClosesTheWindow) {
    WalkServer server;
    openChooser();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(server.bodies(51003), std::vector<std::string>{""});
    EXPECT_EQ(scroll()->getContainer()->getContentSize().width, 2 * kViewWidth);
    const float mx = (kViewWidth - 3 * kCellWidth) * 0.5f;
    EXPECT_EQ(cell(1)->getPosition(), engine::Point(kCellWidth + mx, kViewHeight - kCellHeight));
    // The tenth cell sits at the top left of the second page.
    EXPECT_EQ(cell(9)->getPosition(), engine::Point(kViewWidth, kViewHeight - kCellHeight));
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(logic()->getSpaceNameButton(i)->isEnabled()) << i;
        EXPECT_TRUE(logic()->getSpaceNameLock(i)->isVisible()) << i;
        EXPECT_EQ(logic()->getSpaceNameLock(i)->getOpacity(), 175) << i;
    }
    // Owned titles unlock; an unknown id and an empty list change nothing.
    owned({});
    owned({kFirstTitle + 2, 9999});
    EXPECT_FALSE(logic()->getSpaceNameLock(2)->isVisible());
    EXPECT_TRUE(logic()->getSpaceNameButton(2)->isEnabled());
    EXPECT_TRUE(logic()->getSpaceNameLock(3)->isVisible());
}

TEST_F(TitleTest, TheWornTitleIsHighlightedAndTheHighlightMovesOnTheOwnReplyOnly) {
    WalkServer server;
    record().m_nAppellationID = kFirstTitle;
    openChooser();
    owned({kFirstTitle, kFirstTitle + 1});
    CustomControlButton* worn = logic()->getSpaceNameButton(0);
    CustomControlButton* other = logic()->getSpaceNameButton(1);
    EXPECT_TRUE(worn->isHighlighted());
    EXPECT_FALSE(worn->isEnabled());
    EXPECT_EQ(logic()->getHighlightedSpaceName(), 0);

    other->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(51011), std::vector<std::string>{int32(kFirstTitle + 1)});
    EXPECT_EQ(logic()->getChosenSpaceName(), 1);
    EXPECT_TRUE(worn->isHighlighted());
    // Another player's title change leaves the chooser alone.
    titleReply(items_test::kOwnId + 1, kFirstTitle + 1);
    EXPECT_EQ(logic()->getHighlightedSpaceName(), 0);
    titleReply(items_test::kOwnId, kFirstTitle + 1);
    EXPECT_EQ(logic()->getHighlightedSpaceName(), 1);
    EXPECT_TRUE(other->isHighlighted());
    EXPECT_FALSE(other->isEnabled());
    EXPECT_FALSE(worn->isHighlighted());
    EXPECT_TRUE(worn->isEnabled());

    // Closing forgets the chooser; a later reply changes nothing.
    logic()->getSpaceNameUI()->onClickButtonCallBack_UIPlayerSNCloseBtn(nullptr,
                                                                        engine::kControlEventTouchUpInside);
    EXPECT_FALSE(logic()->hasSpaceNameUI());
    EXPECT_EQ(logic()->getHighlightedSpaceName(), -1);
    titleReply(items_test::kOwnId, kFirstTitle);
    owned({kFirstTitle});
    EXPECT_FALSE(logic()->hasSpaceNameUI());
}

TEST_F(ManyTitlesTest, CellsBeyondTwoPagesContinueBelowAndTheArrowsStopAtBothEnds) {
    openChooser();
    const float my = (kViewHeight - 3 * kCellHeight) * 0.5f;
    // Cell 19 is the fourth row of the second page, below the view.
    EXPECT_EQ(cell(18)->getPosition(),
              engine::Point(kViewWidth, kViewHeight - kCellHeight - 3 * (kCellHeight + my)));
    EXPECT_LT(cell(18)->getPosition().y, 0);
    UIPlayerSpaceName* popup = logic()->getSpaceNameUI();
    auto left = [&] {
        popup->onClickButtonCallBack_UIPlayerSNLeftarrow(nullptr, engine::kControlEventTouchUpInside);
    };
    auto right = [&] {
        popup->onClickButtonCallBack_UIPlayerSNRightarrow(nullptr, engine::kControlEventTouchUpInside);
    };
    left();
    EXPECT_EQ(scroll()->getContentOffset().x, 0);
    right();
    EXPECT_EQ(scroll()->getContentOffset().x, -kViewWidth);
    right();
    EXPECT_EQ(scroll()->getContentOffset().x, -kViewWidth);
    left();
    EXPECT_EQ(scroll()->getContentOffset().x, 0);
}

} // namespace
