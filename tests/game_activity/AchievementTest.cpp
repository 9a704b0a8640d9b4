// The achievements: event 329 opens the window on a category's tab and
// button, tabs and category buttons ask for their lists, a list draws its
// rows, points and claim state, and the popup and the notice wear a title.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Achievement/UIAchievementLogic.h"
#include "support/ImageFixtures.h"

using namespace activity_test;

namespace {

// kOpen and kNotice are events raised inside the client through EventInterface. kAsk, kClaim and
// kWear are ids of messages the client sends, read back with sent(), which needs connect() first.
constexpr int kOpen = 329;
constexpr int kNotice = 242;
constexpr int kAsk = 51001;
constexpr int kClaim = 51007;
constexpr int kWear = 51011;
// The list geometry the assertions expect: six rows give a content height of 600 over a view of
// 400, enough to need scrolling.
constexpr float kRowHeight = 100;
constexpr float kViewHeight = 400;

class AchievementTest : public ActivityTest {
protected:
    // The base part comes first because it starts the scene. The layouts and digit frames need to
    // be there before a test opens the window, which happens after SetUp.
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* folder : {"Files", "Files_mini"})
            for (const char* layout : {"Achievement/UIAchievement", "Achievement/UIAchievementLayer1",
                                       "Achievement/UIAchievementLayer2", "Achievement/UIAchievementLayer3",
                                       "Achievement/UIAchievementLayer4", "Achievement/UIScrollAchievement",
                                       "Achievement/UIAchievementBar", "Achievement/UIAchievementPopup",
                                       "Achievement/UIAchievementNew"})
                testsupport::writeStandinLayout(temp, layout, folder);
        // The digits: 24 wide, except "1" which is 10.
        for (int d = 0; d <= 9; ++d) {
            const std::string name = "effect_jy_" + std::to_string(d) + ".png";
            // The narrow "1" makes the points test notice code that spaces digits by a fixed width
            // instead of each frame's own.
            const int width = d == 1 ? 10 : 24;
            temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(width, 32)));
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/" + name);
            ASSERT_NE(texture, nullptr);
            // The frame is registered under the bare file name, while the texture is loaded with
            // the "frames/" prefix.
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, 32)), name);
        }
    }
    // The base SetUp appends this text to its own SQL, so the rows exist before the scene starts.
    // They differ where the tests need it: 301 has a target but no title, 302 has both, and 303
    // has a title and a target of 0.
    std::string moreRows() const override {
        return "INSERT INTO t_achieve (f_id, f_title, f_name, f_desc, f_number, f_target_count) VALUES "
               "(301, '', 'Walker', 'Walk ten miles', 5, 10), (302, 'Sage', 'Thinker', 'Think', 20, 10), "
               "(303, 'Ghost', 'Nobody', '', 1, 0);";
    }

    // Looks the window up on each call, so it gives null once the window has closed; tests use
    // that to check closing.
    UIAchievement* window() const {
        return dynamic_cast<UIAchievement*>(hud()->getHostedWindow("UIAchievement"));
    }
    UIAchievementLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    static void open(int category) {
        Events::EVENTPARAM param;
        param.nParam1[0] = category;
        Events::EventInterface::ExecuteCallbackEvent(kOpen, &param);
    }
    // Builds and delivers message 51002. On the wire the points come before the claim state, the
    // reverse of the parameter order. list({{301, 5}}, 1, 0) writes 0, the 16-bit count 1, the
    // pair 301 and 5, points 0, another 0, claim state 1 and reward count 0. The item count must
    // fit 16 bits and the reward count 8.
    static void list(const std::vector<std::pair<int, int>>& items, int canClaim, int points,
                     const std::vector<int>& rewards = {}) {
        WireBytes body;
        body.u8(0).i16(static_cast<int>(items.size()));
        for (const auto& item : items)
            body.i32(item.first).i32(item.second);
        body.i32(points).i32(0).u8(canClaim).u8(static_cast<int>(rewards.size()));
        for (int goods : rewards)
            body.i32(goods).u8(1);
        receive(51002, body);
    }
    UIScrollAchievement* content(int layer) const {
        return dynamic_cast<UIScrollAchievement*>(window()->getLayer(layer)->getScrollView()->getContainer());
    }
    // Returns the drawn rows in child order. The template row is a child of the same container and
    // has the same type, so it is left out by comparing pointers; without that an empty list would
    // seem to hold one row.
    std::vector<UIAchievementBar*> rows(int layer) const {
        std::vector<UIAchievementBar*> found;
        UIScrollAchievement* list = content(layer);
        for (std::size_t i = 0; i < list->getChildrenCount(); ++i) {
            auto* row = dynamic_cast<UIAchievementBar*>(list->getChildren()->objectAtIndex(i));
            if (row && row != list->getTemplateRow())
                found.push_back(row);
        }
        return found;
    }
    // The fourth tab, reached through its selector only.
    engine::Control* fourthTab() const {
        // Finds the tab by elimination: the first sprite button that is neither the close button
        // nor one of tabs 1 to 3. Another sprite button placed directly on the window could be
        // picked up by mistake.
        for (std::size_t i = 0; i < window()->getChildrenCount(); ++i) {
            auto* button = dynamic_cast<CCSpriteButton*>(window()->getChildren()->objectAtIndex(i));
            if (button && button != window()->getCloseBtn() && button != window()->getTab(1) &&
                button != window()->getTab(2) && button != window()->getTab(3))
                return button;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(AchievementTest, ACategoryOpensItsTabWithItsButtonSelectedAndAsksForItsList) {
    connect();
    struct Case {
        int category;
        int layer;
        int button;
    };
    // The button is the category's offset in its tab: tab 2 starts at 8, so 9 gives button 1 and
    // 13 gives button 5. Categories 0, 16 and 17 open the window with no tab selected; 16 belongs
    // to the fourth tab, yet this event does not select it.
    for (const Case& c : {Case{9, 2, 1}, Case{13, 2, 5}, Case{1, 1, 0}, Case{7, 1, 6}, Case{15, 3, 1},
                          Case{0, 0, -1}, Case{17, 0, -1}, Case{16, 0, -1}}) {
        SCOPED_TRACE(c.category);
        // The server keeps the messages of earlier cases, so the count before opening is what
        // proves that a case without a tab sends nothing.
        const std::size_t asked = sent(kAsk).size();
        open(c.category);
        ASSERT_NE(logic(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        if (c.layer == 0) {
            EXPECT_EQ(logic()->getCurrentLayer(), nullptr);
            EXPECT_EQ(sent(kAsk).size(), asked);
        } else {
            UIAchievementLayer* layer = window()->getLayer(c.layer);
            EXPECT_EQ(logic()->getCurrentLayer(), layer);
            EXPECT_TRUE(layer->isVisible());
            EXPECT_EQ(layer->getSelectedBtn(), layer->getCategoryBtn(c.button));
            EXPECT_FALSE(layer->getCategoryBtn(c.button)->isEnabled());
            EXPECT_FALSE(window()->getTab(c.layer)->isEnabled());
            EXPECT_EQ(sent(kAsk).back(), WireBytes().u8(c.category).str());
        }
        // Event 241 closes the window, so the next case opens a new one instead of reusing the
        // selection of this one.
        Events::EventInterface::ExecuteCallbackEvent(241);
        EXPECT_EQ(window(), nullptr);
        frames.step(1.0f / 60);
    }
}

TEST_F(AchievementTest, TabsAndCategoryButtonsAskForTheirListsAndTheSelectedTabIgnoresPresses) {
    connect();
    // Category 3 lies in tab 1, which gives the press on the fourth tab a selected tab to leave.
    open(3);
    ASSERT_NE(logic(), nullptr);
    ASSERT_NE(fourthTab(), nullptr);
    press(fourthTab());
    EXPECT_EQ(sent(kAsk).back(), WireBytes().u8(16).str());
    EXPECT_EQ(logic()->getCurrentLayer(), window()->getLayer(4));
    EXPECT_TRUE(window()->getLayer(4)->isVisible());
    EXPECT_FALSE(window()->getLayer(1)->isVisible());
    // A tab is disabled while selected and must be enabled again when another takes over, or there
    // would be no way back to it.
    EXPECT_TRUE(window()->getTab(1)->isEnabled());

    press(window()->getTab(2));
    // Counted after the first press on tab 2, so that the second press is the one being measured.
    const std::size_t asked = sent(kAsk).size();
    press(window()->getTab(2));
    EXPECT_EQ(sent(kAsk).size(), asked) << "the selected tab is disabled";
    // A tab press asks for the first category of the tab, 8 here; button 3 below then asks for 8 +
    // 3 = 11.
    EXPECT_EQ(sent(kAsk).back(), WireBytes().u8(8).str());
    UIAchievementLayer* layer = window()->getLayer(2);
    press(layer->getCategoryBtn(3));
    EXPECT_EQ(sent(kAsk).back(), WireBytes().u8(11).str());
    EXPECT_FALSE(layer->getCategoryBtn(3)->isEnabled());
    // Button 0 was selected along with the tab, so the new selection has to release it.
    EXPECT_TRUE(layer->getCategoryBtn(0)->isEnabled());
}

TEST_F(AchievementTest, AClaimDisablesTheConfirmButtonUntilAClaimableList) {
    connect();
    open(9);
    ASSERT_NE(logic(), nullptr);
    UIAchievementLayer* layer = window()->getLayer(2);
    list({{301, 5}}, 1, 0);
    ASSERT_TRUE(layer->getConfirmBtn()->isEnabled());
    press(layer->getConfirmBtn());
    // The claim names the open category, 9, not the achievement 301 in the list.
    EXPECT_EQ(sent(kClaim), std::vector<std::string>{WireBytes().u8(9)});
    // The button goes off on the press itself, before any answer arrives, so a second press cannot
    // send the claim twice.
    EXPECT_FALSE(layer->getConfirmBtn()->isEnabled());
    list({{301, 5}}, 0, 0);
    EXPECT_FALSE(layer->getConfirmBtn()->isEnabled());
    // Claim state 2 enables the button just as 1 does; of the states tried here, 0 is the one that
    // leaves it off.
    list({{301, 5}}, 2, 0);
    EXPECT_TRUE(layer->getConfirmBtn()->isEnabled());
    // Only the current layer listens.
    EXPECT_TRUE(rows(1).empty());
}

TEST_F(AchievementTest, AListDrawsItsRowsFromTheTopAndAnEmptyListKeepsTheViewHeight) {
    open(1);
    ASSERT_NE(logic(), nullptr);
    CustomScrollView* view = window()->getLayer(1)->getScrollView();
    ASSERT_FLOAT_EQ(view->getViewSize().height, kViewHeight);
    std::vector<std::pair<int, int>> many;
    for (int i = 0; i < 6; ++i)
        many.emplace_back(301, i);
    list(many, 0, 0, {7101, 7102});
    std::vector<UIAchievementBar*> drawn = rows(1);
    ASSERT_EQ(drawn.size(), 6u);
    // Positions count up from the bottom, so the first item gets the highest y: item 0 is at 500
    // and item 5 at 0.
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(drawn[i]->getPosition().y, (5 - i) * kRowHeight) << i;
    EXPECT_EQ(drawn[3]->getCount()->getString(), "3/10");
    EXPECT_FLOAT_EQ(view->getContentSize().height, 6 * kRowHeight);
    // 400 - 600 = -200: the content is pushed down by its overflow, which puts its upper edge at
    // the upper edge of the view.
    EXPECT_FLOAT_EQ(content(1)->getPosition().y, kViewHeight - 6 * kRowHeight) << "item 0 shows at the top";

    // The same layer gets a second list, so the six old rows have to go. The content height falls
    // back to the view's 400 rather than to 0, and the claim state still applies with no rows.
    list({}, 1, 0);
    EXPECT_TRUE(rows(1).empty());
    EXPECT_FALSE(content(1)->getTemplateRow()->isVisible());
    EXPECT_FLOAT_EQ(view->getContentSize().height, kViewHeight);
    EXPECT_TRUE(window()->getLayer(1)->getConfirmBtn()->isEnabled());
    // Two lists have been drawn by now; a single child shows that the new number replaced the old
    // one instead of being laid over it.
    EXPECT_EQ(window()->getLayer(1)->getNumNode()->getChildrenCount(), 1u);
}

TEST_F(AchievementTest, TheBarIsFullAtTheTargetAndCompleteOnlyBelowTwiceIt) {
    open(1);
    ASSERT_NE(logic(), nullptr);
    struct Case {
        int id, progress;
        float percentage;
        bool complete;
        std::string count;
    };
    // The bar stops at 100, but the complete flag needs a progress from the target up to just
    // below twice it: with a target of 10, 10 is complete and 25 is not. A target of 0 gives 0
    // percent instead of a division by zero, and id 999, which has no row in the table, is treated
    // the same way.
    for (const Case& c :
         {Case{301, 5, 50, false, "5/10"}, Case{301, 10, 100, true, "10/10"},
          Case{301, 25, 100, false, "25/10"}, Case{303, 4, 0, false, "4/0"}, Case{999, 1, 0, false, "1/0"}}) {
        SCOPED_TRACE(c.count);
        list({{c.id, c.progress}}, 0, 0);
        // Each pass replaces the row of the pass before, so there is one row to read.
        ASSERT_EQ(rows(1).size(), 1u);
        UIAchievementBar* row = rows(1)[0];
        EXPECT_FLOAT_EQ(row->getProgressBar()->getPercentage(), c.percentage);
        EXPECT_EQ(row->getCompleteFlag()->isVisible(), c.complete);
        EXPECT_EQ(row->getCount()->getString(), c.count);
    }
}

TEST_F(AchievementTest, ThePointsAreDigitsCentredOnTheirNode) {
    open(1);
    ASSERT_NE(logic(), nullptr);
    engine::Node* holder = window()->getLayer(1)->getNumNode();
    struct Case {
        int points;
        std::vector<float> rights; // each digit's right edge, left to right
        float x;
    };
    // 1205: 5, 0, 2 are 24 wide and 1 is 10: 82 in all.
    for (const Case& c : {Case{1205, {-72, -48, -24, 0}, 41}, Case{0, {0}, 12}}) {
        SCOPED_TRACE(c.points);
        list({}, 0, c.points);
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* number = static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(0));
        EXPECT_FLOAT_EQ(number->getPosition().x, c.x);
        std::vector<float> rights;
        // The children start with the units digit, so the loop runs backwards to list the edges
        // from left to right. Testing before the decrement ends it at 0 without wrapping the
        // unsigned index.
        for (std::size_t i = number->getChildrenCount(); i-- > 0;)
            rights.push_back(
                static_cast<engine::Node*>(number->getChildren()->objectAtIndex(i))->getPosition().x);
        EXPECT_EQ(rights, c.rights);
    }
}

TEST_F(AchievementTest, ThePopupWearsOnlyACompletedTitleAndTheWindowGoes) {
    connect();
    open(1);
    ASSERT_NE(logic(), nullptr);
    // Row 0 is complete but has no title, row 1 is complete and titled, and row 2 is titled but at
    // 5 of 10.
    list({{301, 10}, {302, 10}, {302, 5}}, 0, 0);
    std::vector<UIAchievementBar*> drawn = rows(1);
    ASSERT_EQ(drawn.size(), 3u);
    struct Case {
        int row;
        bool wear;
    };
    // The wearable row comes last so that the popup still shows it when the wear button is pressed
    // below.
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.row);
        press(drawn[c.row]->getButton());
        ASSERT_NE(logic()->getPopup(), nullptr);
        EXPECT_TRUE(logic()->getPopup()->isVisible());
        EXPECT_EQ(logic()->getPopup()->getWearBtn()->isVisible(), c.wear);
        // The popup's reward label carries the count text of the pressed row, such as "5/10".
        EXPECT_EQ(logic()->getPopup()->getReward()->getString(), drawn[c.row]->getCount()->getString());
    }
    EXPECT_EQ(logic()->getPopup()->getTarget()->getString(), "Think");
    press(logic()->getPopup()->getWearBtn());
    // The message carries the achievement id, not the title text, and sending it also closes the
    // whole window.
    EXPECT_EQ(sent(kWear), std::vector<std::string>{WireBytes().i32(302)});
    EXPECT_EQ(window(), nullptr);
}

TEST_F(AchievementTest, TheNoticeOffersATitleAndHidesAfterThreeSeconds) {
    connect();
    Events::EVENTPARAM param;
    param.nParam1[0] = 302;
    Events::EventInterface::ExecuteCallbackEvent(kNotice, &param);
    auto* notice = dynamic_cast<UIAchievementNew*>(hud()->getHostedWindow("UIAchievementNew"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    // The notice shows the achievement's name; its title, "Sage", decides whether the use button
    // is offered.
    EXPECT_EQ(notice->getName()->getString(), "Thinker");
    EXPECT_TRUE(notice->getUseBtn()->isVisible());
    // The two steps fall on either side of the limit: 2.9 seconds in all, then 3.1.
    frames.step(2.9f);
    EXPECT_TRUE(notice->isVisible());
    frames.step(0.2f);
    EXPECT_FALSE(notice->isVisible());

    param.nParam1[0] = 301;
    // The hidden notice is kept and shown again for the next event, so the same pointer is used
    // throughout. State left from 302, such as the visible use button, must be reset for the
    // untitled 301.
    Events::EventInterface::ExecuteCallbackEvent(kNotice, &param);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->getUseBtn()->isVisible());
    EXPECT_FALSE(notice->getUseBtn()->isEnabled());

    param.nParam1[0] = 302;
    Events::EventInterface::ExecuteCallbackEvent(kNotice, &param);
    press(notice->getUseBtn());
    EXPECT_EQ(sent(kWear), std::vector<std::string>{WireBytes().i32(302)});
    // Using the title hides the notice at once, without waiting for the three seconds.
    EXPECT_FALSE(notice->isVisible());
}
