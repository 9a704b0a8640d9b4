// Countdown and elapsed-time labels, and the progress bar with its background.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CustomTime.h"
#include "engine/graphics/Sprite.h"
#include "support/TouchClaim.h"

namespace {

using engine::Point;

// Supplies the language table from which the elapsed-time texts take their unit words. It is
// written before the first use of the database, and the check on DBManager stops a test early if
// it cannot be opened.
class TimeAndBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        packageDb(
            "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (405, 'a', 'min'), (2418, 'b', 'h'),"
            " (2374, 'c', 'd'), (2749, 'e', 'mo'), (2485, 'f', 'y');");
        ASSERT_NE(DBManager::getInstance(), nullptr);
    }
};

TEST_F(TimeAndBarTest, CustomTimeFormatsBothKinds) {
    struct Case {
        int kind;
        double seconds;
        const char* text;
    };
    // Kind 1 splits whole seconds into hours, minutes and seconds: 3725 is 1 x 3600 + 2 x 60 + 5,
    // so "01:02:05", and 59.9 drops its fraction. Kind 0 shows just the largest unit that fits,
    // rounded down: 3599 s is 59 whole minutes. Below one minute, and for negative times, it still
    // says "1min". A month counts 30 days (2592000 s) and a year 12 such months (31104000 s).
    const Case cases[] = {
        {1, 59.9, "00:00:59"},
        {1, 86399, "23:59:59"},
        {1, 360000, "100:00:00"},
        {1, 3725, "01:02:05"},
        {1, -3, "00:00:00"},
        {0, 0, "1min"},
        {0, 3599, "59min"},
        {0, 3600, "1h"},
        {0, 86400, "1d"},
        {0, 2592000, "1mo"},
        {0, 31104000, "1y"},
        {0, -100, "1min"},
        // Hours are held to the 32-bit range, so a huge time never overflows.
        {1, 1e300, "2147483647:00:00"},
    };
    for (const Case& c : cases) {
        CustomTime* time = CustomTime::create(c.seconds, "Arial", 20, static_cast<TimeUIType>(c.kind));
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->getString(), c.text) << c.kind << " " << c.seconds;
    }
    CustomTime* time = CustomTime::create(100, "Arial", 20, TimeUIType_Default);
    // Setting a negative time stores 0, unlike ticking, which may carry the stored time below
    // zero.
    time->setTime(-5);
    EXPECT_EQ(time->getTime(), 0.0);
    EXPECT_EQ(time->getString(), "00:00:00");
    EXPECT_EQ(time->getHorizontalAlignment(), engine::kTextAlignmentCenter);
    EXPECT_EQ(time->getVerticalAlignment(), engine::kVerticalTextAlignmentTop);
}

TEST_F(TimeAndBarTest, CustomTimeTicksOnStageEverySecondOrMinute) {
    CustomTime* clock = CustomTime::create(2, "Arial", 20, TimeUIType_Default);
    // Starts 10 s short of an hour. This kind refreshes once a minute, so it still reads "59min"
    // after the hour has been passed and changes only at the 60 s tick.
    CustomTime* elapsed = CustomTime::create(3590, "Arial", 20, static_cast<TimeUIType>(0));
    scene->addChild(clock);
    scene->addChild(elapsed);
    frame(1.0f);
    EXPECT_EQ(clock->getString(), "00:00:01");
    EXPECT_EQ(elapsed->getString(), "59min");
    frame(1.0f);
    frame(1.0f);
    // At zero the clock keeps ticking, its time going below zero while it shows zero.
    EXPECT_EQ(clock->getString(), "00:00:00");
    EXPECT_LT(clock->getTime(), 0.0);
    // With the three frames above this makes 60 s in all, the first minute tick: 3590 + 60 = 3650
    // s, which is "1h".
    for (int i = 0; i < 57; ++i)
        frame(1.0f);
    EXPECT_EQ(elapsed->getString(), "1h");
}

TEST_F(TimeAndBarTest, CustomTimeLabelTicksOnlyWhileShown) {
    // A negative start time is refused with null, while zero below gives a valid label that shows
    // nothing and never starts.
    EXPECT_EQ(CustomTimeLabel::create(-1, "Arial", 20), nullptr);

    CustomTimeLabel* empty = CustomTimeLabel::create(0, "Arial", 20);
    ASSERT_NE(empty, nullptr);
    scene->addChild(empty);
    empty->onVisible(true);
    EXPECT_EQ(empty->getString(), "");
    EXPECT_FALSE(empty->isRunning());

    CustomTimeLabel* label = CustomTimeLabel::create(3, "Arial", 20);
    scene->addChild(label);
    frame(1.0f);
    EXPECT_EQ(label->getRemaining(), 3.0f) << "not running before it is shown";
    // Showing the label writes its text at once, before a frame has passed, and starts the tick.
    label->onVisible(true);
    EXPECT_EQ(label->getString(), "00: 00: 03");
    EXPECT_TRUE(label->isRunning());
    frame(1.0f);
    EXPECT_EQ(label->getString(), "00: 00: 02");
    frame(1.0f);
    EXPECT_EQ(label->getString(), "00: 00: 01");
    // The third tick reaches zero. This label then clears its text and stops itself, where
    // CustomTime shows zeros and goes on ticking.
    frame(1.0f);
    EXPECT_EQ(label->getString(), "");
    EXPECT_FALSE(label->isRunning());
    frame(1.0f);
    EXPECT_EQ(label->getString(), "");

    // Hiding stops the tick and keeps the remaining time.
    label->setTime(10);
    label->onVisible(true);
    label->onVisible(false);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getString(), "");
    frame(1.0f);
    EXPECT_EQ(label->getRemaining(), 10.0f);
}

TEST_F(TimeAndBarTest, CountdownsCountWholeSecondsWhenTicksComeLate) {
    // Frames of 0.34 s: each one-second tick comes 0.02 s late. The time a
    // tick reports is counted whole, so 50 ticks make 51 s, not 50.
    CustomTimeLabel* label = CustomTimeLabel::create(100, "Arial", 20);
    CustomTime* clock = CustomTime::create(100, "Arial", 20, TimeUIType_Default);
    scene->addChild(label);
    scene->addChild(clock);
    label->onVisible(true);
    // 150 frames of 0.34 s are 51 s in 50 ticks of three frames each. Both countdowns must show
    // 100 - 51 = 49, where taking off one second per tick would leave 50.
    for (int i = 0; i < 150; ++i)
        frame(0.34f);
    EXPECT_EQ(label->getString(), "00: 00: 49");
    EXPECT_EQ(label->getRemaining(), 49.0f);
    EXPECT_EQ(clock->getString(), "00:00:49");

    // Steps of 1/60 s and 1/50 s, whose sums land a hair beside each whole
    // second, show every second from 3 down.
    for (float step : {1.0f / 60, 1.0f / 50, 1.0f / 30}) {
        SCOPED_TRACE(step);
        CustomTimeLabel* shown = CustomTimeLabel::create(3, "Arial", 20);
        CustomTime* counting = CustomTime::create(3, "Arial", 20, TimeUIType_Default);
        scene->addChild(shown);
        scene->addChild(counting);
        shown->onVisible(true);
        std::vector<std::string> texts{shown->getString()};
        std::vector<std::string> clockTexts{counting->getString()};
        // Rounds instead of truncating, because 1 / (1.0f / 60) can come out just under 60 and a
        // plain cast would then run one frame too few.
        const int perSecond = static_cast<int>(std::lround(1 / step));
        for (int second = 0; second < 3; ++second) {
            for (int i = 0; i < perSecond; ++i)
                frame(step);
            // One text is taken at each whole second, so a tick that came a frame late would show
            // up as a repeated value in the list.
            texts.push_back(shown->getString());
            clockTexts.push_back(counting->getString());
        }
        // The two differ at the end: the label goes blank at zero and the clock shows "00:00:00".
        EXPECT_EQ(texts, (std::vector<std::string>{"00: 00: 03", "00: 00: 02", "00: 00: 01", ""}));
        EXPECT_EQ(clockTexts, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    }
}

TEST_F(TimeAndBarTest, ProgressBarBackgroundSitsBehindAndCentred) {
    addFrame("bar", 40, 10);
    // Built from sprites, a null background means none, so the bar has no children.
    CustomProgressBar* bare =
        CustomProgressBar::createCustomProgressBar(engine::Sprite::createWithSpriteFrameName("bar"), nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 0u);

    // Built from frame names, a null background name falls back to the bar's own frame, so there
    // is a background child and it shares the bar's texture.
    CustomProgressBar* bar = CustomProgressBar::createCustomProgressBarForFrameName("bar", nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getChildrenCount(), 1u);
    auto* background = dynamic_cast<engine::Sprite*>(bar->getChildren()->objectAtIndex(0));
    ASSERT_NE(background, nullptr);
    // The negative order draws the background before the bar itself. Its position is the middle of
    // the 40 x 10 bar, (20, 5).
    EXPECT_EQ(background->getZOrder(), -1);
    EXPECT_EQ(background->getPosition(), Point(20, 5));
    EXPECT_EQ(background->getTexture(), bar->getSprite()->getTexture());

    // The bar's own frame name is required: null gives no bar and logs an assertion instead of
    // stopping the program.
    EXPECT_EQ(CustomProgressBar::createCustomProgressBarForFrameName(nullptr, "bar"), nullptr);
    EXPECT_TRUE(capture.contains("Assert failed: fgFrameName == NULL"));
}

TEST_F(TimeAndBarTest, ProgressBarLetsTouchesThrough) {
    addFrame("bar", 40, 10);
    // Stands at priority 10 and counts the touches that get to it. The press lands on the bar's
    // own position, so a count of 1 shows that the bar did not keep it.
    testsupport::TouchClaim* claim = testsupport::TouchClaim::create(10);
    scene->addChild(claim);
    CustomProgressBar* bar = CustomProgressBar::createCustomProgressBarForFrameName("bar", "bar");
    bar->setPosition(Point(100, 100));
    scene->addChild(bar);
    frame();
    testsupport::touchBegan(1, Point(100, 100));
    testsupport::touchEnded(1, Point(100, 100));
    EXPECT_EQ(claim->began, 1);
}

} // namespace
