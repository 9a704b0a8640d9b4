// The divine-power display: which values it shows, the digits stopping from
// the left, the gain and the reopening after the fade.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "manager/effect/ShenTongEffect.h"

namespace {

// Feeds new values to the divine-power display and follows it frame by frame through rolling
// digits, gain and fade. The value kept in the player's data is the baseline: a test sets it
// first, then passes the new one, and the difference decides whether anything shows. Digits and
// gain are read back by matching the sprites' frames against the frame cache, so the fixture
// registers those pictures before it creates the display. Time moves through run() in steps of a
// sixtieth of a second, and the checks fall between the moments at which something changes.
constexpr float kFrame = 1.0f / 60;

class DivinePowerTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // Starts from fresh player data, so no kept value from an earlier test serves as the
        // baseline.
        DataManager::purgeSharedDataManager();
        scene = runScene();
        for (int digit = 0; digit <= 9; ++digit)
            frame("effect_lz_" + std::to_string(digit) + ".png");
        frame("uinumberjiahao.png");
        frame("ui_shentongzhipic_bg.png");
        effect = ShenTongEffect::createShenTongEffect();
        ASSERT_TRUE(effect);
        scene->addChild(effect.get());
    }
    void TearDown() override {
        // Releases the test's reference before the data and the engine go, so the display isn't
        // destroyed after what it uses.
        effect = nullptr;
        DataManager::purgeSharedDataManager();
        EffectsTest::TearDown();
    }

    // A reference into the shared player data: tests write the baseline through it and read back
    // what the display stored.
    static int& kept() { return DataManager::getInstance()->getPlayerBaseAttribute()->m_nShenTong; }

    // The frame each digit of the background shows, left to right.
    std::vector<std::string> digitsShown() const {
        std::vector<std::string> out;
        engine::Node* background = effect->getChildByTag(ShenTongEffect::kBackgroundTag);
        for (std::size_t i = 0; i < background->getChildrenCount(); ++i)
            out.push_back(frameName(static_cast<engine::Sprite*>(background->getChildAt(i))));
        return out;
    }
    // The sign and the digits of the gain, left to right; empty both before the gain appears and
    // after it has gone.
    std::vector<std::string> gainShown() const {
        std::vector<std::string> out;
        engine::Node* row = effect->getAddRow();
        for (std::size_t i = 0; i < row->getChildrenCount(); ++i)
            out.push_back(frameName(static_cast<engine::Sprite*>(row->getChildAt(i))));
        return out;
    }
    // Tries the ten digits, then the plus sign. A question mark stands for any other picture, so
    // an unexpected one fails the comparison visibly.
    static std::string frameName(engine::Sprite* sprite) {
        for (int digit = 0; digit <= 9; ++digit) {
            const std::string name = "effect_lz_" + std::to_string(digit) + ".png";
            if (sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)))
                return std::to_string(digit);
        }
        return sprite->isFrameDisplayed(
                   engine::SpriteFrameCache::getInstance()->spriteFrameByName("uinumberjiahao.png"))
                   ? "+"
                   : "?";
    }
    // Frames as the game scene runs them: the display's own update while it
    // is visible, then the scheduler and actions.
    void run(float seconds) {
        // Stopping half a frame short keeps float rounding from adding or losing a step:
        // run(kFrame) makes exactly one step, and 0.5 s less a frame makes 29.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
            // Asked anew in each step, as the display can change its visibility during the run.
            if (effect->isVisible())
                effect->update(kFrame);
            stepper.step(kFrame);
        }
    }

    engine::Scene* scene = nullptr;
    engine::RefPtr<ShenTongEffect> effect;
};

} // namespace

TEST_F(DivinePowerTest, OnlyARiseAboveAKeptValueShows) {
    EXPECT_EQ(effect->getChildByTag(ShenTongEffect::kBackgroundTag)->getZOrder(), 0);
    EXPECT_EQ(effect->getCutLayer()->getPosition(), engine::Point(-70, -20));
    EXPECT_EQ(effect->getCutLayer()->getContentSize(), engine::Size(300, 45));
    // A first value has nothing to be compared with, so 0 to 800 is no rise. In the last case a
    // plain 32-bit subtraction would wrap: the lowest int minus 2 comes out as 2147483646 and
    // would look like a huge gain.
    const struct {
        const char* name;
        int kept, value;
    } quiet[] = {{"unchanged", 500, 500},
                 {"smaller", 500, 499},
                 {"nothing kept", 0, 800},
                 {"far below: no wrap into a rise", 2, std::numeric_limits<int>::min()}};
    for (const auto& c : quiet) {
        SCOPED_TRACE(c.name);
        kept() = c.kept;
        effect->setShenTongZhi(c.value);
        EXPECT_FALSE(effect->isVisible());
        // Staying open means the display is ready for the next value; a quiet change must not use
        // that up.
        EXPECT_TRUE(effect->getIsOpen());
        EXPECT_EQ(kept(), c.value) << "stored in every case";
    }
}

TEST_F(DivinePowerTest, ARiseRollsTheDigitsStopsThemFromTheLeftAndShowsTheGain) {
    // The smallest rise that adds a digit: four figures roll, while the gain is just 1.
    kept() = 999;
    effect->setShenTongZhi(1000);
    ASSERT_TRUE(effect->isVisible());
    EXPECT_EQ(kept(), 1000);
    EXPECT_EQ(effect->getRollingSprites()->count(), 4u);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"1", "0", "0", "0"}));
    EXPECT_EQ(effect->getChildByTag(ShenTongEffect::kBackgroundTag)->getChildAt(0)->getPositionX(), 94)
        << "x grows by the digit's width from 90 before the digit is placed";

    // The digits spin 0.4 s; then one comes to rest every 0.15 s from the
    // left: at 0.55, 0.7, 0.85 and 1.0 s. Each check falls between two.
    run(kFrame);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"2", "1", "1", "1"})) << "every digit spins on";
    // Brings the total to 0.5 s, after the spin but before the first digit rests.
    run(0.5f - kFrame);
    EXPECT_EQ(effect->getRollingSprites()->count(), 4u);
    // About 0.62 s in all, between the first stop and the second.
    run(0.12f);
    EXPECT_EQ(effect->getRollingSprites()->count(), 3u);
    EXPECT_EQ(digitsShown()[0], "1");
    run(0.15f);
    EXPECT_EQ(effect->getRollingSprites()->count(), 2u);
    EXPECT_EQ(digitsShown()[1], "0");
    // About 1.07 s, past the last stop, while the gain is not due until 1.25 s.
    run(0.3f);
    EXPECT_EQ(effect->getRollingSprites()->count(), 0u);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"1", "0", "0", "0"}));
    EXPECT_TRUE(gainShown().empty());

    // The run ends 0.15 s after the last digit and the gain follows 0.1 s
    // later (1.25 s), rising by (80, 40) over 1.5 s.
    run(0.23f);
    EXPECT_EQ(gainShown(), (std::vector<std::string>{"+", "1"}));
    // The holder starts at (20, 30), since the rise of (80, 40) ends at (100, 70). Soon after the
    // start it must lie strictly between the two.
    const engine::Point rising = effect->getAddHolder()->getPosition();
    EXPECT_GT(rising.x, 20);
    EXPECT_LT(rising.x, 100);
    // Takes the total to about 2.8 s, just past the end of the rise at 2.75 s.
    run(1.5f);
    EXPECT_EQ(effect->getAddHolder()->getPosition(), engine::Point(100, 70));
    EXPECT_TRUE(gainShown().empty());
    EXPECT_FALSE(effect->getIsOpen());
}

TEST_F(DivinePowerTest, ARiseDuringTheDisplayIsStoredAndTheNextOneShowsTheDifferenceFromIt) {
    kept() = 10;
    effect->setShenTongZhi(12);
    run(1.0f);
    // Comes while the first rise is still on display, so it is stored without restarting the
    // digits or altering the gain.
    effect->setShenTongZhi(40);
    EXPECT_EQ(kept(), 40);
    EXPECT_EQ(effect->getAddValue(), 2) << "the display goes on with the first rise";

    // The display ends about 2.6 s after its value; it reopens 1 s after the fade starts.
    auto* background = static_cast<engine::Sprite*>(effect->getChildByTag(ShenTongEffect::kBackgroundTag));
    // About 3 s in all: the gain is over and the fade under way, and the display is still closed
    // to new values.
    run(2.0f);
    EXPECT_FALSE(effect->getIsOpen());
    EXPECT_LT(background->getOpacity(), 255) << "fading";
    run(1.0f);
    EXPECT_EQ(background->getOpacity(), 0) << "faded out";
    ASSERT_TRUE(effect->getIsOpen());
    effect->setShenTongZhi(45);
    // Counted from the stored 40 and not from the 12 last shown, which would give 33.
    EXPECT_EQ(effect->getAddValue(), 5);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(background->getOpacity(), 255) << "opaque again after the fade";
}

TEST_F(DivinePowerTest, ADigitWithoutItsPictureIsLeftOutAndTheOthersKeepTheirFigures) {
    // Has to happen before the value is set, because the digit sprites are built at that moment.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("effect_lz_0.png");
    kept() = 1000;
    effect->setShenTongZhi(1205);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"1", "2", "5"}));
    run(kFrame);
    // The last sprite stands third but belongs to the fourth digit. Matching sprites to figures by
    // position would give it the missing 0 in place of its 5.
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"2", "3", "6"}))
        << "each spins on from its own figure";
    run(1.5f);
    EXPECT_EQ(effect->getRollingSprites()->count(), 0u);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"1", "2", "5"}));
    // The gain is 205; its zero has no picture either and is left out in the same way.
    EXPECT_EQ(gainShown(), (std::vector<std::string>{"+", "2", "5"}));
}
