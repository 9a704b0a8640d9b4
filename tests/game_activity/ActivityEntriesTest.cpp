// The activity entries: the hub and the HUD's reward tips panel built from
// the growth gift pack, the reward list and the online reward; their grids,
// glows, enabled states and what a press does.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CustomControlButton.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/ActivityEntries.h"
#include "manager/ui/uimain/Activity/UIActivityButtonLayer.h"
#include "manager/ui/uimain/Activity/UIActivityReward.h"
#include "manager/ui/uimain/Activity/UIActivityRewardLogic.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/Reward/UIMainButtonTipsLogic.h"
#include "support/ImageFixtures.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

// The first three are ids of messages delivered to the client; kItemUse is one the client sends.
constexpr int kRewardList = 57000;
constexpr int kCountdown = 50714;
constexpr int kCountdownEnd = 50716;
constexpr int kItemUse = 11201;

// Builds the body of the reward list: a 32-bit count, then a 16-bit type and a state byte for each
// entry.
std::string entries(const std::vector<std::pair<int, int>>& list) {
    WireBytes body;
    body.i32(static_cast<int>(list.size()));
    for (const auto& [type, state] : list)
        body.i16(type).u8(state);
    return body;
}

// A goods list with one entry, 7101. Both countdown messages end with it, after their 32-bit
// fields.
const std::string kOneGood = WireBytes().u8(1).i32(7101).u8(1);

class ActivityEntriesTest : public ActivityTest {
protected:
    // Writes the gift pack's state straight into DataManager, with no message, so it has to be
    // called before the panel or hub that shows it is created.
    static void giftPack(bool openable, int level) {
        DataManager* state = DataManager::getInstance();
        state->newcomerGiftShown = true;
        state->newcomerGiftReachable = openable;
        state->newcomerGiftLevel = level;
        state->newcomerGiftId = 7101;
        // Wider than 16 bits on purpose: 0x10005 sent as a 16-bit value keeps its low half, 5,
        // which the item use test expects.
        state->newcomerGiftParam = 0x10005;
    }
    UIMainButtonTips* panel() const {
        return dynamic_cast<UIMainButtonTips*>(hud()->getHostedWindow("UIMainButtonTips"));
    }
    // Asks the panel afresh on each call, because a rebuild replaces the cells. The panel must be
    // open and i below the number of cells.
    UIMainButtonTips01* cell(int i) const { return panel()->getLogic()->getCells()[i].get(); }
    UIActivityReward* hub() const {
        return dynamic_cast<UIActivityReward*>(hud()->getHostedWindow("UIActivityReward"));
    }
    // The hub's entry buttons in the order they were made.
    std::vector<CustomControlButton*> hubButtons() const {
        std::vector<CustomControlButton*> made;
        // The content also holds children that are not entry buttons, so the cast picks out the
        // buttons, and child order gives the order they were made in.
        engine::Array* children = hub()->getContent()->getChildren();
        for (std::size_t i = 0; i < children->count(); ++i)
            if (auto* button = dynamic_cast<CustomControlButton*>(children->objectAtIndex(i)))
                made.push_back(button);
        return made;
    }
    // Recognises the glow by its scale among the button's child sprites. 2.25 is exact in binary,
    // so comparing with == works. A node without children may have no array at all, hence the null
    // test.
    static bool glows(engine::Node* button) {
        engine::Array* children = button->getChildren();
        for (std::size_t i = 0; children && i < children->count(); ++i)
            if (auto* sprite = dynamic_cast<engine::Sprite*>(children->objectAtIndex(i));
                sprite && sprite->getScaleX() == 2.25f)
                return true;
        return false;
    }
};

TEST_F(ActivityEntriesTest, ThePanelLaysOutFourToARowGrowingUpward) {
    receive(kRewardList, entries({{4, 0}, {85, 2}, {101, 0}}));
    hud()->createMainButtonTips();
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(panel()->getLogic()->getCells().size(), 3u);
    // Copied before the rebuild, to be compared with the size for five entries.
    const engine::Size three = panel()->getContentSize();
    EXPECT_FLOAT_EQ(cell(2)->getPositionY(), cell(0)->getPositionY()) << "three share one row";
    EXPECT_TRUE(cell(1)->getEffect()->isVisible()) << "any state but 0 is lit here";
    EXPECT_FALSE(cell(0)->getEffect()->isVisible());

    // Five entries need a second row: cells 0 to 3 fill the first and cell 4 starts the next.
    receive(kRewardList, entries({{4, 0}, {85, 2}, {101, 0}, {102, 0}, {103, 0}}));
    Events::EventInterface::ExecuteCallbackEvent(326);
    ASSERT_EQ(panel()->getLogic()->getCells().size(), 5u) << "event 326 rebuilds it";
    // The templates mark the grid: 0 is the upper left place, 1 gives the distance between columns
    // and 2 the lower row.
    const UIMainButtonTips01* first = panel()->getTemplate(0);
    const UIMainButtonTips01* below = panel()->getTemplate(2);
    EXPECT_FLOAT_EQ(cell(3)->getPositionY(), first->getPositionY()) << "the first row moved up";
    EXPECT_FLOAT_EQ(cell(4)->getPositionY(), below->getPositionY()) << "the last row at the lowest template";
    EXPECT_FLOAT_EQ(cell(4)->getPositionX(), cell(0)->getPositionX());
    const float step = panel()->getTemplate(1)->getPositionX() - first->getPositionX();
    // Cell 3 lies in the fourth column, beyond the places the templates mark, so its x is extended
    // from the distance between the first two.
    EXPECT_FLOAT_EQ(cell(3)->getPositionX() - cell(0)->getPositionX(), 3 * step);
    const engine::Size five = panel()->getContentSize();
    // The widest row grows from three cells to four and the rows from one to two, so each
    // dimension gains one cell and one gap.
    EXPECT_FLOAT_EQ(five.width - three.width, first->getContentSize().width + panel()->getGapX());
    EXPECT_FLOAT_EQ(five.height - three.height, first->getContentSize().height + panel()->getGapY());
}

TEST_F(ActivityEntriesTest, TheHubLoadsItsSheetThroughTheAssetManagerAndThePanelStraightIntoTheFrameCache) {
    const auto* common = CustomAssetManager::sharedAssetManager()->groupRecord(kAssetCommon);
    ASSERT_NE(common, nullptr);
    // The record is read through the same pointer before and after, so this zero is the baseline
    // that shows the hub, and nothing earlier, added the sheet.
    EXPECT_EQ(common->count(UIActivityRewardLogic::kGlowSheet), 0u);
    receive(kRewardList, entries({{4, 0}}));
    hud()->createMainButtonTips();
    ASSERT_NE(panel(), nullptr);
    // The tips panel adds its frames itself: they stay when the common assets are let go.
    EXPECT_EQ(common->count(UIMainButtonTipsLogic::kSheet), 0u);
    hud()->createActivityReward();
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(common->count(UIActivityRewardLogic::kGlowSheet), 1u);
}

TEST_F(ActivityEntriesTest, TheGiftPackCellIsAlwaysEnabledAndOpensThePack) {
    connect();
    // The pack is out of reach at level 30, which takes away the glow but leaves the button
    // enabled.
    giftPack(false, 30);
    hud()->createMainButtonTips();
    ASSERT_EQ(cell(0)->getTag(), activity_entries::kGiftPack);
    EXPECT_TRUE(cell(0)->getButton()->isEnabled());
    EXPECT_FALSE(cell(0)->getEffect()->isVisible());
    press(cell(0)->getButton());
    EXPECT_EQ(sent(kItemUse), std::vector<std::string>{WireBytes().i32(7101).i16(5)}) << "a 16-bit cell";
    EXPECT_EQ(panel(), nullptr) << "a press closes the panel";
}

TEST_F(ActivityEntriesTest, ARunningOnlineRewardIsADisabledUnlitEntryUntilItEnds) {
    // The countdown still has 300 to run.
    receive(kCountdown, WireBytes().i32(0).i32(300).raw(kOneGood));
    hud()->createMainButtonTips();
    ASSERT_EQ(panel()->getLogic()->getCells().size(), 1u);
    EXPECT_EQ(cell(0)->getTag(), activity_entries::kOnlineReward);
    EXPECT_FALSE(cell(0)->getButton()->isEnabled());
    EXPECT_FALSE(cell(0)->getEffect()->isVisible());
    // The end message updates the panel while it is open; no rebuild event is raised here.
    receive(kCountdownEnd, WireBytes().i32(0).raw(kOneGood));
    EXPECT_TRUE(cell(0)->getButton()->isEnabled());
    EXPECT_TRUE(cell(0)->getEffect()->isVisible());

    // The hub is created after the end message, so it has to take the state from stored data
    // rather than from the message.
    hud()->createActivityReward();
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(hubButtons().front()->isEnabled()) << "the hub made at the end takes it as ready";
}

TEST_F(ActivityEntriesTest, TheActivityButtonOpensAndThenClosesThePanel) {
    receive(kRewardList, entries({{104, 1}}));
    hud()->onClickButtonCallBack_ActivityBtn(nullptr, 0);
    ASSERT_NE(panel(), nullptr);
    // The same handler closes the panel when it is already open.
    hud()->onClickButtonCallBack_ActivityBtn(nullptr, 0);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(ActivityEntriesTest, TheHubPlacesTheGiftPackTheListAndTheOnlineRewardInOrder) {
    giftPack(true, 10);
    receive(kRewardList, entries({{4, 1}, {85, 0}, {101, 0}, {102, 0}, {103, 0}, {104, 0}, {105, 0}}));
    receive(kCountdown, WireBytes().i32(0).i32(300).raw(kOneGood));
    hud()->createActivityReward();
    const std::vector<CustomControlButton*> buttons = hubButtons();
    // One gift pack, seven listed entries and one online reward.
    ASSERT_EQ(buttons.size(), 9u);
    UIActivityCustomScrollView2* content = hub()->getContent();
    // Placeholder 0 gives the first place, 1 the distance between columns and 2 the height of the
    // second row.
    const engine::Point p1 = content->getPlaceholder(0)->getPosition();
    const float step = content->getPlaceholder(1)->getPositionX() - p1.x;
    const float lower = content->getPlaceholder(2)->getPositionY();
    EXPECT_EQ(buttons[0]->getTag(), activity_entries::kGiftPack);
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_TRUE(glows(buttons[0]));
    EXPECT_TRUE(glows(buttons[1])) << "state 1";
    EXPECT_FALSE(glows(buttons[2]));
    // Five entries fill a row: index 4 is the last of the first row and index 5 returns to the
    // first column, one row lower.
    EXPECT_FLOAT_EQ(buttons[4]->getPositionX(), p1.x + 4 * step);
    EXPECT_FLOAT_EQ(buttons[5]->getPositionX(), p1.x);
    EXPECT_FLOAT_EQ(buttons[5]->getPositionY(), lower);
    EXPECT_EQ(buttons[8]->getTag(), activity_entries::kOnlineReward);
    // Index 8 is in column 8 - 5 = 3 of the second row.
    EXPECT_FLOAT_EQ(buttons[8]->getPositionX(), p1.x + 3 * step);
    EXPECT_FALSE(buttons[8]->isEnabled()) << "a running countdown";
    EXPECT_FALSE(glows(buttons[8]));
    EXPECT_FALSE(hub()->getLeftArrow()->isEnabled());
}

TEST_F(ActivityEntriesTest, AnEmptyHubAndAnUnlistedEntryThatOnlyCloses) {
    hud()->createActivityReward();
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(hubButtons().empty());
    // Closes the empty hub, so that the next call builds one from the new list.
    hud()->releaseUIActivityReward();

    receive(kRewardList, entries({{77, 1}, {109, 0}}));
    hud()->createActivityReward();
    for (int type : {77, 109}) {
        // The flag picks the table: false for the hub, true for the panel. The hub knows neither
        // type, so both get the fallback icon and a press without effect.
        const activity_entries::EntryType& entry = activity_entries::entryOf(type, false);
        EXPECT_STREQ(entry.normal, "ui_Huodong_7Day.png") << type;
        EXPECT_EQ(entry.press, activity_entries::Press::Nothing) << type;
    }
    EXPECT_EQ(activity_entries::entryOf(109, true).event, 456) << "the panel knows the bulletin";
    // 456, the panel's event for 109, is among the watched ids, so a hub that used the panel's
    // table by mistake would be noticed.
    Raised raised({308, 311, 312, 313, 328, 336, 356, 359, 429, 456});
    press(hubButtons().front());
    EXPECT_TRUE(raised.order.empty());
    // An entry with nothing to do still closes the hub.
    EXPECT_EQ(hub(), nullptr);
}

TEST_F(ActivityEntriesTest, TheGiftPackCellWritesTheLevelWithoutLeadingZeros) {
    // Each digit gets a texture of its own, which lets the frames be told apart although they are
    // all 4 by 4.
    for (int d = 0; d <= 9; ++d) {
        const std::string name = "ui_shentong_" + std::to_string(d) + ".png";
        temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(4, 4)));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(
                engine::TextureCache::getInstance()->addImage("frames/" + name), engine::Rect(0, 0, 4, 4)),
            name);
    }
    auto* cellLayer = dynamic_cast<UIActivityButtonLayer*>(
        CCBLoader::GetMe()->GetNode(UIActivityButtonLayer::kLayoutPath, nullptr));
    ASSERT_NE(cellLayer, nullptr);
    struct Case {
        int level;
        std::string digits; // one character per digit sprite, '-' when hidden
    };
    // Leading places are hidden, but a zero inside or at the end stays: 105 shows all three
    // digits, 50 hides the first and 7 the first two. One cell is reused from the longest number
    // to the shortest, so digits left from the case before must be hidden.
    for (const Case& c : {Case{105, "105"}, Case{50, "-50"}, Case{7, "--7"}}) {
        cellLayer->initView(false, c.level);
        std::string shown;
        for (int i = 0; i < UIActivityButtonLayer::kDigits; ++i) {
            engine::Sprite* digit = cellLayer->getDigit(i);
            char at = '-';
            // A hidden sprite skips the loop and stays '-'; a visible one takes the digit whose
            // frame it displays.
            for (int d = 0; digit->isVisible() && d <= 9; ++d)
                if (digit->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(
                        "ui_shentong_" + std::to_string(d) + ".png")))
                    at = static_cast<char>('0' + d);
            shown += at;
        }
        EXPECT_EQ(shown, c.digits) << c.level;
        EXPECT_TRUE(cellLayer->getNeedCaption()->isVisible());
    }
    // When the pack can be opened, the open caption replaces the level, so even the units digit,
    // index 2, is hidden.
    cellLayer->initView(true, 7);
    EXPECT_TRUE(cellLayer->getOpenCaption()->isVisible());
    EXPECT_FALSE(cellLayer->getDigit(2)->isVisible());
}

} // namespace
