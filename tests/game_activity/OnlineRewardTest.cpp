// The online reward's popup: event 313 opens it on the record's time and
// first item, it counts down once a second to 00:00:00, the end message
// redraws it, and taking the gift clears the record only when it is ready.
#include <string>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/uimain/Activity/UIActivityTips.h"
#include "manager/ui/uimain/Reward/CountdownReward.h"
#include "support/FrameStepper.h"
#include "support/ImageFixtures.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

// Numbers the open event and the messages of the online reward. The tests fill the record with
// kCountdown or kCountdownEnd, raise event 313 to show the popup, and then compare its digits, its
// item name and the record itself as time passes or buttons are pressed.
constexpr int kOpen = 313;
constexpr int kCountdown = 50714;
constexpr int kCountdownEnd = 50716;
constexpr int kTake = 50717;

// A count byte, then an i32 id and a count of 1 for each item. The ids run on from first, so
// goods(7101, 2) holds 7101 and 7102.
std::string goods(int first, int count) {
    WireBytes body;
    body.u8(count);
    for (int i = 0; i < count; ++i)
        body.i32(first + i).u8(1);
    return body;
}

class OnlineRewardTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* folder : {"Files", "Files_mini"})
            testsupport::writeStandinLayout(temp, "Activity/UIActivityTips", folder);
        // shown() recognises a digit by its picture, so the frames 0.png to 9.png must be in the
        // cache before a popup is drawn.
        for (int d = 0; d <= 9; ++d)
            addFrame(std::to_string(d) + ".png");
    }
    void addFrame(const std::string& name) {
        temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(8, 8)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/" + name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
    }
    UIActivityTips* popup() const { return dynamic_cast<UIActivityTips*>(hud()->getUIActivityTips()); }
    static ActivityOnLineData* online() { return DataManager::getInstance()->getActivityOnLineData(); }
    // The six digit pictures as text, "hhmmss".
    std::string shown() const {
        // Each place is compared with all ten digit frames. A place that shows none of them yields
        // '?', which makes the comparison fail visibly instead of passing for a digit.
        std::string digits;
        for (int i = 0; i < UIActivityTips::kDigits; ++i) {
            char found = '?';
            for (int d = 0; d <= 9; ++d)
                if (popup()->getDigit(i)->isFrameDisplayed(
                        engine::SpriteFrameCache::getInstance()->spriteFrameByName(std::to_string(d) +
                                                                                   ".png")))
                    found = static_cast<char>('0' + d);
            digits += found;
        }
        return digits;
    }
    static void open() { Events::EventInterface::ExecuteCallbackEvent(kOpen); }
};

TEST_F(OnlineRewardTest, TheTimeShowsAsDigitsAndCountsDownToZero) {
    testsupport::FrameStepper frames;
    // 3725 s are 1 h, 2 min and 5 s, which is the "010205" expected below.
    receive(kCountdown, WireBytes().i32(0).i32(3725).raw(goods(7101, 2)));
    open();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(shown(), "010205");
    EXPECT_EQ(popup()->getName()->getString(), "Pelt") << "only the first item shows";

    // Four frames of 0.25 s add up to a single tick.
    frames.advance(1.0, 0.25f);
    EXPECT_EQ(popup()->getSeconds(), 3724);
    EXPECT_EQ(shown(), "010204");

    open();
    EXPECT_EQ(popup()->getSeconds(), 3724) << "opening again takes the record's time";
    frames.advance(1.0, 0.25f);
    // A second countdown left running by the repeated opening would have brought this to 3722.
    EXPECT_EQ(popup()->getSeconds(), 3723) << "one tick, never two";

    // More seconds than remain, so the countdown also has to stop at zero and not run below it.
    frames.advance(3725.0, 1.0f);
    EXPECT_EQ(popup()->getSeconds(), 0);
    EXPECT_EQ(shown(), "000000");
}

TEST_F(OnlineRewardTest, TheEndMessageRedrawsAnOpenPopupAtZero) {
    testsupport::FrameStepper frames;
    receive(kCountdown, WireBytes().i32(0).i32(90).raw(goods(7102, 1)));
    open();
    EXPECT_EQ(shown(), "000130");
    // The end message has no seconds field: the goods follow the first i32 directly.
    receive(kCountdownEnd, WireBytes().i32(0).raw(goods(7102, 1)));
    EXPECT_EQ(shown(), "000000");
    EXPECT_EQ(popup()->getName()->getString(), "Fang");
}

TEST_F(OnlineRewardTest, TakingAReadyGiftClearsItAndARunningOneKeepsItsCountdown) {
    connect();
    receive(kCountdown, WireBytes().i32(0).i32(600).raw(goods(7101, 1)));
    open();
    Raised raised({431});
    // 600 s are still left. The request goes out and the popup hides all the same, but the record
    // stays and event 431 is not raised.
    press(popup()->getTakeBtn());
    EXPECT_EQ(sent(kTake).size(), 1u);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(online()->getIsHaveActivity()) << "a press before the time is up loses nothing";
    EXPECT_EQ(raised.counts[431], 0);

    receive(kCountdownEnd, WireBytes().i32(0).raw(goods(7101, 1)));
    // Read after the end message, so the drop by one can only come from taking the gift.
    const int badge = DataManager::getInstance()->getActivityRewardNum();
    open();
    press(popup()->getTakeBtn());
    EXPECT_EQ(sent(kTake).size(), 2u);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(online()->getIsHaveActivity());
    EXPECT_EQ(DataManager::getInstance()->getActivityRewardNum(), badge - 1);
    EXPECT_EQ(raised.counts[431], 1);
    // The hud may have no countdown widget; where there is one, it must be hidden along with the
    // gift.
    if (hudLayer->m_pCountdownReward) {
        EXPECT_FALSE(hudLayer->m_pCountdownReward->isVisible());
    }
}

TEST_F(OnlineRewardTest, TheCloseButtonOnlyHides) {
    receive(kCountdown, WireBytes().i32(0).i32(60).raw(goods(7101, 1)));
    open();
    press(popup()->getCloseBtn());
    EXPECT_FALSE(popup()->isVisible());
    // The gift can still be taken later, as closing leaves its record in place.
    EXPECT_TRUE(online()->getIsHaveActivity());
}

} // namespace
