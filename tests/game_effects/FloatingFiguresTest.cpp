// Floating combat figures, floating labels and the kill-combo counter.
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "common/custom/CustomProgressBar.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "manager/effect/EParticleSoul.h"
#include "manager/effect/ESoulLament.h"
#include "manager/effect/EffectNumber.h"
#include "manager/effect/FigureEffect.h"
#include "manager/effect/LabelEffet.h"
#include "manager/effect/TaskLabel.h"
#include "manager/scene/game/EvenCut.h"
#include "support/LabelEffectFont.h"

namespace {

// Plays combat figures, floating labels and the combo counter in a running scene and checks their
// pieces, positions, end times and callbacks. A shared listener object counts the calls, and the
// sprites' frame names tell which pictures were chosen. The registered frames are part of the
// expectations, since a piece without its frame is left out of the row. Most motion tests step the
// scene by sixtieths of a second, while the countdown tests call the counter's update directly
// with exact times.
constexpr float kStep = 1.0f / 60;

// Counts the calls of both finish listeners.
class Ends : public engine::Ref {
public:
    void first() { ++firsts; }
    // Keeps the bare address of the figure that ended. It is compared and never followed, so no
    // reference is taken.
    void second(engine::Ref* figure) {
        ++seconds;
        last = figure;
    }
    // The value arrives boxed as an Integer. Anything else is recorded as 0, which can't be
    // mistaken for the -1 the tests expect.
    void combo(engine::Ref* object) {
        auto* value = dynamic_cast<engine::Integer*>(object);
        comboValue = value ? value->getValue() : 0;
        ++combos;
    }
    int firsts = 0;
    int seconds = 0;
    int combos = 0;
    int comboValue = 0;
    engine::Ref* last = nullptr;
};

// Gives an empty name for null, for a node that isn't a sprite and for a sprite without a frame,
// so a missing picture shows up as a failed comparison and not as a crash.
std::string frameOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    return frame ? frame->getName() : std::string();
}

} // namespace

class FloatingFiguresTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        scene = runScene();
        testsupport::writeLabelEffectFont(tmp, "");
        for (const char* prefix :
             {"effect_bj_%d.png", "effect_zm_%d.png", "effect_zq_%d.png", "effect_lz_%d.png"})
            for (int digit = 0; digit < 10; ++digit) {
                char name[32];
                // The longest name, such as effect_bj_0.png, has 15 characters and fits the buffer
                // with room to spare.
                std::snprintf(name, sizeof name, prefix, digit);
                frame(name);
            }
        // Adding a frame here can change the rows expected below, as some cases count on a piece
        // having no frame.
        for (const char* name : {"effect_bj_baoji.png", "effect_zm_jian.png", "effect_zq_zhenqi.png",
                                 "effect_zq_jia.png", "effect_ds_duoshan.png", "effect_lz_before.png",
                                 "effect_lz_back.png", "effect_lz_back0.png", "effect_lz_char.png"})
            frame(name);
    }

    // Both listeners are set before the figure joins the scene, so no end can go unheard. From
    // then on the scene keeps the figure alive; a test that looks at it after its end needs its
    // own reference.
    FigureEffect* figure(int value, int type) {
        FigureEffect* made = FigureEffect::create(value, type, 0);
        made->setListen(ends.get(), &Ends::first);
        made->setListen1(ends.get(), &Ends::second);
        scene->addChild(made);
        return made;
    }
    // Names in child order, which is also the order from left to right that the layout test
    // checks.
    static std::vector<std::string> pieces(FigureEffect* figure) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < figure->getChildrenCount(); ++i)
            names.push_back(frameOf(figure->getChildAt(i)));
        return names;
    }

    engine::Scene* scene = nullptr;
    // adopt takes over the reference that new already gave, so the listener is freed with the
    // fixture and not leaked.
    engine::RefPtr<Ends> ends = engine::RefPtr<Ends>::adopt(new Ends);
};

TEST_F(FloatingFiguresTest, FiguresLayTheirPiecesOutLeftOfTheirOrigin) {
    // The values probe the digit split: 0 still gives one digit, 305 keeps its inner zero, and a
    // negative value leaves just the sign. Type 9 finds no frame at all and must yield an empty
    // row of width 0.
    const struct {
        int value;
        int type;
        std::vector<std::string> pieces;
        int dir;
        float distance;
    } cases[] = {
        {0, 2, {"effect_zm_jian.png", "effect_zm_0.png"}, 0, 100},
        {305, 0, {"effect_bj_baoji.png", "effect_bj_3.png", "effect_bj_0.png", "effect_bj_5.png"}, 4, 100},
        {-4, 2, {"effect_zm_jian.png"}, 0, 100},
        {12, 6, {"effect_zq_zhenqi.png", "effect_zq_jia.png", "effect_zq_1.png", "effect_zq_2.png"}, 0, 100},
        // The plus of type 13 and the word of type 1 have no frames here.
        {7, 13, {"effect_bj_7.png"}, 4, 100},
        {0, 3, {"effect_ds_duoshan.png"}, 3, 80},
        {5, 9, {}, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FigureEffect* made = figure(c.value, c.type);
        EXPECT_EQ(pieces(made), c.pieces);
        EXPECT_EQ(made->getDir(), c.dir);
        EXPECT_EQ(made->getDistance(), c.distance);
        EXPECT_FALSE(made->isVisible()) << "hidden until it plays";
        // Each piece is 4 wide: the row ends at 0.
        const float width = 4.0f * float(c.pieces.size());
        EXPECT_EQ(made->getContentSize().width, width);
        // For 305 the four pieces make a row 16 wide, so they stand at -16, -12, -8 and -4 and the
        // last one ends at 0.
        for (std::size_t i = 0; i < made->getChildrenCount(); ++i)
            EXPECT_EQ(made->getChildAt(i)->getPositionX(), -width + 4.0f * float(i));
        made->removeFromParent();
    }
}

TEST_F(FloatingFiguresTest, EachMotionEndsOnceAndTellsBothListeners) {
    // An end is accepted within 0.05 s either side of the time given. Type 2, for instance, must
    // still be playing at 0.65 s and be over by 0.75 s.
    const struct {
        int type;
        double endsAfter;
    } cases[] = {
        {9, 0.62},  // plain rise
        {11, 0.62}, // fall
        {3, 0.64},  // slide out and back
        {2, 0.7},   // short burst: once its pieces have faded
        {0, 1.3},   // long burst
        {10, 1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The listener is shared by all cases, so its counts start again for each.
        ends->firsts = ends->seconds = 0;
        // The figure leaves the scene when it ends, and this reference keeps it valid for the
        // checks and the second end() that follow.
        engine::RefPtr<FigureEffect> made(figure(1, c.type));
        stepper.advance(c.endsAfter - 0.05, kStep);
        EXPECT_EQ(ends->firsts, 0);
        EXPECT_TRUE(made->isVisible());
        EXPECT_EQ(made->getParent(), scene);
        stepper.advance(0.1, kStep);
        EXPECT_EQ(ends->firsts, 1);
        EXPECT_EQ(ends->seconds, 1);
        EXPECT_EQ(ends->last, made.get());
        EXPECT_EQ(made->getParent(), nullptr);
        made->end();
        EXPECT_EQ(ends->firsts, 1) << "a second end does nothing";
    }
}

TEST_F(FloatingFiguresTest, ARiseMovesUpByItsDistance) {
    FigureEffect* made = figure(1, 9);
    made->setPosition(10, 20);
    // Stops just short of the end at about 0.62 s, because the figure is removed then. From 20 a
    // full rise of 100 would reach 120, so it must be above 90 by now and never beyond 120.
    stepper.advance(0.6, kStep);
    EXPECT_GT(made->getPositionY(), 90);
    EXPECT_LE(made->getPositionY(), 120);
}

TEST_F(FloatingFiguresTest, LabelsMoveInTheirDirectionAndLeave) {
    const struct {
        int direction;
        engine::Point peak;
    } cases[] = {{0, {0, 40}}, {1, {40, 0}}, {2, {0, -40}}, {3, {-40, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // The last argument is the distance to travel; it returns as the 40 in the expected peaks.
        LabelEffet* label = LabelEffet::createLabelEffect("hit", {255, 0, 0}, 12, 40);
        ASSERT_NE(label, nullptr);
        label->setDirection(c.direction);
        // Only 0 to 3 are directions, so this call must leave the one just set.
        label->setDirection(4);
        EXPECT_EQ(label->getDirection(), c.direction) << "4 is ignored";
        scene->addChild(label);
        label->startAction();
        stepper.advance(0.45, kStep);
        // The text moves inside its node, so the position is read from the inner label and not
        // from the effect itself.
        EXPECT_NEAR(label->getLabel()->getPositionX(), c.peak.x, 0.5f);
        EXPECT_NEAR(label->getLabel()->getPositionY(), c.peak.y, 0.5f);
        // Taken while the label is still in the scene; the check after its removal would otherwise
        // read a freed object.
        engine::RefPtr<LabelEffet> held(label);
        stepper.advance(0.6, kStep);
        EXPECT_EQ(label->getParent(), nullptr);
    }
}

// Adds a combo counter whose end callback goes to the same listener as the figures' callbacks. The
// base fixture has to run first, as it provides the scene and the frames.
class ComboCounterTest : public FloatingFiguresTest {
protected:
    void SetUp() override {
        FloatingFiguresTest::SetUp();
        counter = EvenCut::create();
        ASSERT_NE(counter, nullptr);
        scene->addChild(counter);
        counter->addSelector(ends.get(), &Ends::combo);
    }
    EvenCut* counter = nullptr;
};

TEST_F(ComboCounterTest, TheCountShowsItsUnitsAsTheNumberAndFurtherDigitsToItsLeft) {
    counter->setCutNum(123);
    // This one sprite is used for later counts too: the test reads it again after the change to 4.
    engine::Sprite* number = counter->getNumber();
    EXPECT_EQ(frameOf(number), "effect_lz_3.png");
    ASSERT_EQ(number->getChildrenCount(), 2u);
    EXPECT_EQ(frameOf(number->getChildAt(0)), "effect_lz_2.png");
    // Places are in the units sprite's own space, whose pictures are 4 by 4. The tens are centred
    // at -2 and the hundreds at -6, both at half height.
    EXPECT_EQ(number->getChildAt(0)->getPosition(), engine::Point(-0.5f * 4, 2));
    EXPECT_EQ(frameOf(number->getChildAt(1)), "effect_lz_1.png");
    EXPECT_EQ(number->getChildAt(1)->getPosition(), engine::Point(-1.5f * 4, 2));
    // A new number starts five times its size and has shrunk to normal 0.32 s later.
    EXPECT_EQ(number->getScale(), 5);
    stepper.advance(0.32, kStep);
    EXPECT_EQ(number->getScale(), 1);

    // A new count replaces the digits.
    counter->setCutNum(4);
    EXPECT_EQ(frameOf(number), "effect_lz_4.png");
    EXPECT_EQ(number->getChildrenCount(), 0u);
}

TEST_F(ComboCounterTest, TheCountdownFillsTheBarThenEndsTheCombo) {
    counter->setCutTime(10);
    counter->setCutNum(2);
    // 2.5 s of 10 s is a quarter of the bar.
    counter->update(2.5f);
    EXPECT_FLOAT_EQ(counter->getBar()->getPercentage(), 25);
    EXPECT_TRUE(counter->isVisible());
    // Passes the total, 10.5 s against 10 s, so this single update has to end the combo. It hides
    // the counter and reports -1 once.
    counter->update(8);
    EXPECT_FALSE(counter->isVisible());
    EXPECT_EQ(ends->combos, 1);
    EXPECT_EQ(ends->comboValue, -1);

    // A total of 0 ends on the first update.
    counter->setCutTime(0);
    counter->setCutNum(3);
    counter->update(0.03f);
    EXPECT_FALSE(counter->isVisible());
    EXPECT_EQ(ends->combos, 2);
    EXPECT_EQ(ends->comboValue, -1);
}

TEST_F(ComboCounterTest, TheBuffedBarKeepsTheWholePercentage) {
    counter->setTotalTime(100);
    counter->setCutNum(5);
    // Leaves a fraction on purpose: 37.6 s of 100 s is 37.6 percent, so a cut to whole percent can
    // be seen.
    counter->update(37.6f);
    CustomProgressBar* before = counter->getBar();
    // Swaps the bar for a new one, which starts at the old percentage with its fraction dropped.
    counter->setBuffAddTime(true);
    EXPECT_NE(counter->getBar(), before);
    EXPECT_EQ(frameOf(counter->getBar()->getSprite()), "effect_lz_back0.png");
    EXPECT_FLOAT_EQ(counter->getBar()->getPercentage(), 37);
    EXPECT_TRUE(counter->getBar()->isReverseDirection());
    counter->update(1);
    // The fraction was lost in the new bar's starting value but not in the elapsed time: 37.6 s
    // plus 1 s gives 38.6 percent, not 38.
    EXPECT_NEAR(counter->getBar()->getPercentage(), 38.6f, 0.01f);
}

TEST_F(FloatingFiguresTest, TheSmallerEffectNodesBuildWhatTheyShow) {
    EffectNumber* number = EffectNumber::create(7);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(frameOf(number->getDigit()), "effect_lz_7.png");

    TaskLabel* row = TaskLabel::create({{"Kill ", {255, 0, 0}}, {"wolves", {0, 255, 0}}}, "", 16);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 2u);
    auto* first = static_cast<engine::LabelTTF*>(row->getChildAt(0));
    auto* second = static_cast<engine::LabelTTF*>(row->getChildAt(1));
    EXPECT_EQ(second->getColor(), engine::Colour3B(0, 255, 0));
    // The second text starts where the first ends, so the row is as wide as both together.
    EXPECT_EQ(second->getPositionX(), first->getContentSize().width);
    EXPECT_EQ(row->getContentSize().width, first->getContentSize().width + second->getContentSize().width);
    EXPECT_EQ(row->getAnchorPoint(), engine::Point(0.5f, 0.5f));

    // Written and loaded before the particle nodes below are created.
    texture("fire.png");
    EParticleSoul* soul = EParticleSoul::create();
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(soul->getTotalParticles(), 200u);
    EXPECT_TRUE(soul->isBlendAdditive());
    // The middle of the 480 x 320 window the fixture opens.
    EXPECT_EQ(soul->getPosition(), engine::Point(240, 160));
    ESoulLament* lament = ESoulLament::create();
    ASSERT_NE(lament, nullptr);
    EXPECT_EQ(lament->getChildrenCount(), 9u);
    // The ninth child is checked by itself, as it has 30 particles where a soul created alone has
    // 200.
    EXPECT_EQ(static_cast<EParticleSoul*>(lament->getChildAt(8))->getTotalParticles(), 30u);
}
