// The buff window over the test HUD, and the HUD's buff icons.
#include <gtest/gtest.h>

#include "BuffFixture.h"
#include "common/custom/ui/CustomTime.h"
#include "engine/graphics/Sprite.h"
#include "manager/ui/uimain/Buff/UIBuff.h"

namespace buff_test {
namespace {

class BuffWindowTest : public BuffTest {
protected:
    // Goes through the real message path, so the HUD icons and an open window react as they would
    // in play. One call gives every id the same duration and amount; buffs with different values
    // need separate calls.
    void addBuffs(std::initializer_list<int> ids, int durationMs = 5000, int amount = 0) {
        for (int id : ids)
            receive(kBuffMessage, buffBody(kOwn, id, durationMs, amount));
    }
    UIBuff& window() const {
        UIBuff* open = buffLogic().getUIBuff();
        EXPECT_NE(open, nullptr);
        return *open;
    }
    // The text sits in a label inside the scroll view's container, so the container is cast to its
    // content class first. The window must be open.
    std::string description() const {
        engine::ScrollView* view = window().getScrollBuffDescribe();
        auto* content = dynamic_cast<UIScrollBuffContent*>(view->getContainer());
        return content->getBuffDescribeLabel()->getString();
    }
    CustomTimeLabel* timeLabel(int buff) const {
        return buffLogic().getTimeLabels()->objectForKeyAs<CustomTimeLabel>(buff);
    }
    int shownIcons() const {
        int shown = 0;
        for (engine::Sprite* icon : {hudLayer->m_pbuffIcon1.get(), hudLayer->m_pbuffIcon2.get(),
                                     hudLayer->m_pbuffIcon3.get(), hudLayer->m_pbuffIcon4.get()})
            shown += icon->isVisible() ? 1 : 0;
        return shown;
    }
    float rowWidth() const { return buffLogic().getTemplateRow()->getBuffNode()->getContentSize().width; }
};

// The shared ids are not one unbroken range: 5972 and 5981 lie between mapped ids and still keep
// their own picture. Id 0, a buff without an icon, also falls back to 5969.
TEST_F(BuffWindowTest, SharedIconIdsShowOnePicture) {
    for (int id : {0, 5968, 5969, 5970, 5971, 5973, 5979, 5980, 5982, 5983})
        EXPECT_EQ(UIBuffLogic::xiuIcon(id), 5969) << id;
    for (int id : {5972, 5981, 7001})
        EXPECT_EQ(UIBuffLogic::xiuIcon(id), id);
}

// A buff is added and ended first, so the test covers hiding what was shown and not just the
// starting state. The button's handler is called directly because the button itself is disabled by
// then.
TEST_F(BuffWindowTest, WithoutBuffsTheButtonGoesAndTheOpenWindowShowsItsTip) {
    addBuffs({501});
    receive(kBuffEndMessage, buffEndBody(kOwn, 501));
    EXPECT_FALSE(hudLayer->m_pbuffbtn->isVisible());
    EXPECT_FALSE(hudLayer->m_pbuffbtn->isEnabled());
    EXPECT_FALSE(hudLayer->m_pPlayerBuff->isVisible());
    EXPECT_EQ(shownIcons(), 0);
    hud().onClickButtonCallBack_buffbtn(nullptr, 0);
    EXPECT_TRUE(window().getBuffTips()->isVisible());
    EXPECT_EQ(description(), "");
    EXPECT_EQ(buffLogic().getRows()->count(), 0u);
}

// The list is paged by three rows. Five buffs need two pages, so the content is 2 * 3 = 6 rows
// wide, and the offset of -3 rows opens it on the second page. The HUD has four icon nodes, so the
// fifth buff appears in the window alone.
TEST_F(BuffWindowTest, FiveBuffsShowFourHudIconsAndTwoPagesFromTheSecond) {
    addBuffs({501, 502, 503, 504, 505});
    EXPECT_EQ(shownIcons(), 4);
    EXPECT_TRUE(hudLayer->m_pbuffbtn->isVisible());
    EXPECT_EQ(hudLayer->m_pPlayerBuff->getZOrder(), -100);
    engine::Sprite* icon = hudLayer->m_pbuffIcon1.get();
    // The icon is scaled by its own width to come out 30 wide, whatever the size of the picture.
    EXPECT_FLOAT_EQ(icon->getScale(), 30 / icon->getContentSize().width);

    hud().onClickButtonCallBack_buffbtn(nullptr, 0);
    CustomScrollView* list = window().getScrollBuff();
    const float w = rowWidth();
    EXPECT_FALSE(window().getBuffTips()->isVisible());
    EXPECT_EQ(buffLogic().getRows()->count(), 5u);
    EXPECT_FLOAT_EQ(list->getContentSize().width, w * 6);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, -w * 3);
    // The first row is selected: its description shows.
    EXPECT_EQ(description(), "Moves faster");
}

TEST_F(BuffWindowTest, TwoBuffsInAWiderDescriptionAreaMakeOnePageAsWideAsTheList) {
    addBuffs({501, 502});
    hud().onClickButtonCallBack_buffbtn(nullptr, 0);
    CustomScrollView* list = window().getScrollBuff();
    // This is the precondition of the case: the two rows must be narrower than the description
    // area. The content then takes the list's view width instead of a multiple of the row width,
    // and there is nothing to scroll.
    ASSERT_GT(window().getScrollBuffDescribe()->getViewSize().width, 2 * rowWidth());
    EXPECT_FLOAT_EQ(list->getContentSize().width, list->getViewSize().width);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, 0);
}

TEST_F(BuffWindowTest, TheDescriptionFallsBackToTheNameAndAddsANonZeroValue) {
    // 502 is sent first and gets row 0 although its id is higher, so the rows here follow the
    // order of arrival.
    addBuffs({502});
    addBuffs({501}, 5000, 35);
    hud().onClickButtonCallBack_buffbtn(nullptr, 0);
    auto* rows = buffLogic().getRowButtons();
    ASSERT_EQ(rows->count(), 2u);
    // 502 has no description and no value; 501 has both.
    buffLogic().onClickButtonCallBack_BuffBtn(rows->objectAtIndex(0), engine::kControlEventTouchUpInside);
    EXPECT_EQ(description(), "Guard");
    buffLogic().onClickButtonCallBack_BuffBtn(rows->objectAtIndex(1), engine::kControlEventTouchUpInside);
    // Built from the description, a comma, language text 38 and the amount: "Moves faster" + "," +
    // "Value " + 35. For 502 the amount is 0, so neither comma nor value is added.
    EXPECT_EQ(description(), "Moves faster,Value 35");
}

TEST_F(BuffWindowTest, ARefreshRestartsTheCountdownAndClosingStopsEveryOne) {
    addBuffs({501, 503}, 100000);
    hud().onClickButtonCallBack_buffbtn(nullptr, 0);
    CustomTimeLabel* first = timeLabel(501);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isRunning());
    EXPECT_FLOAT_EQ(first->getRemaining(), 100);
    // The refresh reuses the label already in the window and restarts it at 40, so the pointer
    // taken earlier stays valid.
    receive(kBuffMessage, buffBody(kOwn, 501, 40000));
    EXPECT_FLOAT_EQ(first->getRemaining(), 40);
    EXPECT_TRUE(first->isRunning());

    // Closing empties the label dictionary, so these references keep both labels alive long enough
    // to check that they were stopped.
    engine::RefPtr<CustomTimeLabel> kept(first);
    engine::RefPtr<CustomTimeLabel> other(timeLabel(503));
    buffLogic().closeUI();
    EXPECT_EQ(buffLogic().getUIBuff(), nullptr);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_FALSE(other->isRunning());
    EXPECT_EQ(buffLogic().getRows()->count(), 0u);
    EXPECT_EQ(buffLogic().getTimeLabels()->count(), 0u);

    // Three seconds pass with the window closed and its labels stopped. The remaining time is
    // still counted down elsewhere, so reopening starts at 40 - 3 = 37 and 100 - 3 = 97.
    for (int i = 0; i < 3; ++i)
        frames.step(1.0f);
    hud().onClickButtonCallBack_buffbtn(nullptr, 0);
    EXPECT_FLOAT_EQ(timeLabel(501)->getRemaining(), 37);
    EXPECT_FLOAT_EQ(timeLabel(503)->getRemaining(), 97);
}

} // namespace
} // namespace buff_test
