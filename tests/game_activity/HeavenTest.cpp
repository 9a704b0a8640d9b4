// Wealth of heaven: the count window's countdown and how it ends, the period
// replaced without a second tick, the progress effect and leaving the map.
#include <cstdio>
#include <string>

#include "ActivityFixture.h"
#include "common/custom/CustomProgressBar.h"
#include "common/utils/Language.h"
#include "manager/effect/EffectLayer.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/uimain/Activity/UIWealthofHeaven.h"
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"

using namespace activity_test;

namespace {

// kCount, kProgress and kResult come in, while kWindowAsk and kLeave are the messages the client
// sends.
constexpr int kCount = 57190;
constexpr int kProgress = 57192;
constexpr int kWindowAsk = 57193;
constexpr int kResult = 57194;
constexpr int kLeave = 10725;

class HeavenTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        testsupport::writeStandinLayout(temp, "Activity/UIWealthofHeaven");
    }
    static std::string period(int count, int seconds) { return WireBytes().u8(count).i32(seconds); }
    // Null stands for a missing logic as well as for a logic without a window, so a test can ask
    // at any time, even after a release.
    UIWealthofHeaven* window() const {
        UIWealthofHeavenLogic* logic = hud()->getExistingUIWealthofHeavenLogic();
        return logic ? logic->getWindow() : nullptr;
    }
    // Values are padded to two digits before the unit text, so 5 reads as 05. The buffer holds at
    // most seven characters.
    static std::string seconds(int value) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", value);
        return text + Language::GetText(UIWealthofHeaven::kSecondsText);
    }
    static EffectLayer* effects() { return GameScene::getRunningGameScene()->getEffectLayer(); }
};

} // namespace

TEST_F(HeavenTest, NoPeriodShowsItsTextAndNoLeavingAndStays) {
    // Count and seconds are both 0 here. With no seconds there is no tick to end the window, so it
    // is still there three seconds later.
    receive(kCount, period(0, 0));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    const std::string none = Language::GetText(UIWealthofHeaven::kNoPeriodText);
    EXPECT_EQ(window()->getCountLabel()->getString(), none);
    EXPECT_EQ(window()->getSecondsLabel()->getString(), none);
    EXPECT_FALSE(window()->getLeaveBtn()->isEnabled());
    frames.advance(3.0, 0.25f);
    EXPECT_NE(window(), nullptr);
}

TEST_F(HeavenTest, APeriodCountsDownOnceASecondAndAsksForTheNext) {
    connect();
    hud()->getUIWealthofHeavenLogic();
    receive(kCount, period(3, 5));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getCountLabel()->getString(), "3");
    EXPECT_EQ(window()->getSecondsLabel()->getString(), seconds(5));
    EXPECT_TRUE(window()->getLeaveBtn()->isEnabled());
    // A new period half-way through a second replaces the tick, never adds one.
    frames.advance(0.5, 0.25f);
    receive(kCount, period(3, 5));
    // The new period starts a full second of its own, so the label reads 04 after one second. A
    // tick left over from the first period would take off extra seconds and break the sequence. At
    // 0 the counting stops, but with periods left the window stays.
    for (int left = 4; left >= 0; --left) {
        frames.advance(1.0, 0.25f);
        EXPECT_EQ(window()->getSecondsLabel()->getString(), seconds(left));
        EXPECT_EQ(window()->isCounting(), left > 0);
    }
    // Two periods were received but only one request may go out, so the replaced period must not
    // ask as well.
    EXPECT_EQ(sent(kWindowAsk).size(), 1u);
}

TEST_F(HeavenTest, ALastPeriodReleasesTheWindowAfterItsTicks) {
    // Count 0 with 2 seconds is the last period: the window outlives the first tick and goes with
    // the second.
    receive(kCount, period(0, 2));
    ASSERT_NE(window(), nullptr);
    frames.advance(1.0, 0.25f);
    EXPECT_NE(window(), nullptr);
    frames.advance(1.0, 0.25f);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(HeavenTest, OnlyASuccessfulResultHidesTheProgressEffect) {
    receive(kProgress, WireBytes().u8(10));
    ASSERT_NE(effects()->getRightBar(), nullptr);
    EXPECT_TRUE(effects()->getRightBar()->isVisible());
    // The first byte is the result, where 1 is a failure and 0 a success. One byte, a 32-bit
    // number and one byte make the 6 checked below.
    const std::string failed = WireBytes().u8(1).i32(-1).u8(0);
    EXPECT_EQ(failed.size(), 6u);
    receive(kResult, failed);
    EXPECT_TRUE(effects()->getRightBar()->isVisible());
    receive(kResult, WireBytes().u8(0).i32(-1).u8(0));
    // The bar may be gone or just hidden, and both pass. The null test has to come first.
    EXPECT_FALSE(effects()->getRightBar() && effects()->getRightBar()->isVisible());
}

TEST_F(HeavenTest, LeavingAsksToLeaveTheMapAndReleasesTheWindow) {
    connect();
    receive(kCount, period(3, 30));
    ASSERT_NE(window(), nullptr);
    press(window()->getLeaveBtn());
    // The press releases the window, so it is looked up afresh here and no earlier pointer is
    // kept.
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(sent(kLeave).size(), 1u);
}
