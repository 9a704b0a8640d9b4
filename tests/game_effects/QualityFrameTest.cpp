/*
 * Checks EffectEquipColor, which turns a quality number into a looping frame animation and a text
 * colour, and can carry an overlay. The tests register sprite frames by name, set a quality, then
 * take the running action apart with playing() to see which frames were picked. Frames have to be
 * registered before setEquipColor() is called, because names it cannot find are left out of the
 * animation. In the cases tried, numbers outside 1 to 5 read back as 0.
 */
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "manager/effect/EffectEquipColor.h"

using engine::RefPtr;

namespace {

const char kTransparent[] = "20130603/Resources/gap_transparent1x1.png";

class QualityFrameTest : public EffectsTest {
protected:
    // The animation the frame plays forever, or null when it plays none.
    static engine::Animation* playing(EffectEquipColor* frame) {
        std::vector<engine::Action*> actions = frame->getActionManager()->actionsOfTarget(frame);
        if (actions.empty())
            return nullptr;
        // More than one action would mean that an earlier animation was not stopped. This records
        // a failure but goes on with the first action.
        EXPECT_EQ(actions.size(), 1u);
        // An action of another kind gives null here or at the next cast, so callers cannot tell it
        // from no animation; their null checks cover both.
        auto* forever = dynamic_cast<engine::RepeatForever*>(actions.front());
        if (!forever)
            return nullptr;
        auto* animate = dynamic_cast<engine::Animate*>(forever->getInnerAction());
        return animate ? animate->getAnimation() : nullptr;
    }
};

} // namespace

TEST_F(QualityFrameTest, EachQualityPlaysItsFramesAndHasItsColour) {
    // Qualities 0 and 1 play this picture, so without the file they would have no animation to
    // check.
    png(kTransparent, 1, 1);
    // Kept in number order, since the loop below compares frame by frame through these pointers.
    std::vector<engine::SpriteFrame*> purple, gold;
    for (int i = 1; i <= 6; ++i) {
        purple.push_back(frame("ui_item_Purple_0" + std::to_string(i) + ".png"));
        gold.push_back(frame("ui_item_gold_0" + std::to_string(i) + ".png"));
    }
    engine::SpriteFrame* blue = frame("ui_item_blue.png");
    engine::SpriteFrame* green = frame("ui_item_green.png");

    struct Case {
        int colour;
        int quality;
        std::vector<engine::SpriteFrame*> frames; // empty: the transparent picture
        engine::Colour3B text;
    };
    // Blue is 254, not 255; a comparison with pure white would fail.
    const engine::Colour3B white(255, 255, 254);
    // `colour` is what is asked for and `quality` what is read back: 5 stays 5, while 6, 7 and -1
    // become 0.
    const Case cases[] = {
        {0, 0, {}, white},
        {1, 1, {}, white},
        {2, 2, {blue}, engine::Colour3B(0, 139, 237)},
        {3, 3, {green}, engine::Colour3B(0, 221, 36)},
        {4, 4, purple, engine::Colour3B(138, 0, 255)},
        {5, 5, gold, engine::Colour3B(231, 207, 0)},
        {6, 0, {}, white},
        {7, 0, {}, white},
        {-1, 0, {}, white},
    };
    RefPtr<EffectEquipColor> effect(EffectEquipColor::createEffectEquipColor());
    // A new effect reports quality 1 before any call, unlike the 0 it gives for a number it does
    // not know.
    EXPECT_EQ(effect->getEquipColor(), 1);
    EXPECT_EQ(effect->getFontColor(), white) << "before any quality is set";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        effect->setEquipColor(c.colour);
        EXPECT_EQ(effect->getEquipColor(), c.quality);
        EXPECT_EQ(effect->getFontColor(), c.text);
        engine::Animation* animation = playing(effect.get());
        ASSERT_NE(animation, nullptr);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.12f);
        if (c.frames.empty()) {
            ASSERT_EQ(animation->getFrameCount(), 1u);
            // Compared by texture, as no sprite frame was registered for this picture.
            EXPECT_EQ(animation->getFrameAt(0)->getTexture(),
                      engine::TextureCache::getInstance()->addImage(kTransparent));
            continue;
        }
        // The counts must match before the loop uses the same index on both sides.
        ASSERT_EQ(animation->getFrameCount(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(animation->getFrameAt(i), c.frames[i]);
    }
}

TEST_F(QualityFrameTest, FramesMissingFromTheCacheAreLeftOut) {
    engine::SpriteFrame* first = frame("ui_item_gold_01.png");
    engine::SpriteFrame* last = frame("ui_item_gold_06.png");
    frame("ui_item_blue.png");
    RefPtr<EffectEquipColor> effect(EffectEquipColor::createEffectEquipColor());

    effect->setEquipColor(5);
    engine::Animation* animation = playing(effect.get());
    ASSERT_NE(animation, nullptr);
    // Frames 02 to 05 are missing, so 01 and 06 close up and keep their order.
    ASSERT_EQ(animation->getFrameCount(), 2u);
    EXPECT_EQ(animation->getFrameAt(0), first);
    EXPECT_EQ(animation->getFrameAt(1), last);

    // With no frame at all the earlier animation stops and none takes its place.
    effect->setEquipColor(3);
    EXPECT_EQ(effect->numberOfRunningActions(), 0u);
    // Starts an animation again, so that the zero below proves it was stopped and not merely
    // absent.
    effect->setEquipColor(2);
    EXPECT_NE(playing(effect.get()), nullptr);
    effect->setEquipColor(0);
    EXPECT_EQ(effect->numberOfRunningActions(), 0u) << "no transparent picture in the package";
}

TEST_F(QualityFrameTest, UnavailableOverlayComesAndGoes) {
    frame("ui_item_red.png");
    RefPtr<EffectEquipColor> effect(EffectEquipColor::createEffectEquipColor());

    effect->setIsAvailable(false);
    effect->setIsAvailable(false);
    // The count shows that the second call added nothing; the tag alone would still find an
    // overlay if there were two.
    ASSERT_EQ(effect->getChildrenCount(), 1u) << "one overlay, however often it is asked for";
    engine::Node* overlay = effect->getChildByTag(110);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getZOrder(), 10);

    effect->setIsAvailable(true);
    // Making it available again removes the overlay from the children, rather than hiding it.
    EXPECT_EQ(effect->getChildByTag(110), nullptr);
    EXPECT_EQ(effect->getChildrenCount(), 0u);
}

TEST_F(QualityFrameTest, LowDefinitionScalesTheFrameDown) {
    RefPtr<EffectEquipColor> high(EffectEquipColor::createEffectEquipColor());
    EXPECT_FLOAT_EQ(high->getScale(), 1.0f);
    // Cleared before `low` is created, as its scale is read straight after creation with no call
    // in between. `high` was made and checked while the flag still had its earlier value.
    CustomAssetManager::sharedAssetManager()->m_bIsHD = false;
    RefPtr<EffectEquipColor> low(EffectEquipColor::createEffectEquipColor());
    EXPECT_FLOAT_EQ(low->getScale(), 0.8f);
}
