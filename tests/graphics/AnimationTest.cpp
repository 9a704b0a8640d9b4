/*
 * Checks how frame animations advance on a running scene. The fixture cuts frames from one picture
 * and builds fresh animations from them; the tests step the clock by hand and ask the sprite which
 * frame it displays. Time moves only through the stepper, so the expected frames follow from the
 * sum of the steps. The cache test needs no clock and looks at lookup, removal and reset by name.
 */
#include <memory>

#include "GraphicsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

using namespace engine;

class AnimationTest : public GraphicsTest {
protected:
    // Cuts three 16 x 16 frames at x 0, 16 and 32 from the 64 x 16 strip. They are held in RefPtrs
    // because every animation in a test is built from the same frame objects.
    void SetUp() override {
        GraphicsTest::SetUp();
        useWindow(480, 320);
        png("walk.png", 64, 16);
        Texture2D* t = TextureCache::getInstance()->addImage("walk.png");
        for (int i = 0; i < 3; ++i)
            frames[i] = SpriteFrame::createWithTexture(t, Rect(16.0f * i, 0, 16, 16));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene.get());
        stepper.step(0); // the scene enters
    }
    Animation* walk(float delay) {
        Array* list = Array::create();
        for (auto& f : frames)
            list->addObject(f.get());
        return Animation::createWithSpriteFrames(list, delay);
    }
    // Gives the index of the fixture frame that the sprite displays, or -1 if it shows none of the
    // three.
    int shown(Sprite* s) const {
        for (int i = 0; i < 3; ++i)
            if (s->isFrameDisplayed(frames[i].get()))
                return i;
        return -1;
    }

    RefPtr<SpriteFrame> frames[3];
    RefPtr<Scene> scene;
    testsupport::FrameStepper stepper;
};

TEST_F(AnimationTest, EachFrameShowsAtItsStartAndAPlayedOnceAnimationStaysOnTheLast) {
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    Animate* animate = Animate::create(walk(0.1f));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);

    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        stepper.step(0.05f);
        seen.push_back(shown(sprite));
    }
    // Frames start at 0, 0.1 and 0.2 s. After steps of 0.05 s the times are 0.05 (frame 0), 0.1
    // and 0.15 (frame 1), then 0.2 onwards (frame 2). The last two samples lie past the 0.3 s end,
    // when the action has already been removed.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);

    // Steps of exactly one delay land on each frame in turn.
    sprite->runAction(Animate::create(walk(0.1f)));
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        stepper.step(0.1f);
        seen.push_back(shown(sprite));
    }
    // The first sample is taken at 0.1 s, where frame 1 begins, so frame 0 is never seen. The end
    // at 0.3 s stays on frame 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
}

TEST_F(AnimationTest, DelayFramesAndRestoreAreSettings) {
    Animation* animation = walk(0.1f);
    EXPECT_EQ(animation->getFrameCount(), 3u);
    EXPECT_EQ(animation->getFrameAt(1), frames[1].get());
    EXPECT_EQ(animation->getFrames()->objectAtIndex(2), frames[2].get());
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
    animation->setDelayPerUnit(0.2f);
    EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), 0.6f);

    // Whole-picture frames; a missing picture adds none.
    Animation* pictures = Animation::create();
    pictures->addSpriteFrameWithFileName("walk.png");
    pictures->addSpriteFrameWithFileName("absent.png");
    ASSERT_EQ(pictures->getFrameCount(), 1u);
    EXPECT_EQ(pictures->getFrameAt(0)->getRect(), Rect(0, 0, 64, 16));

    // With restore on, the sprite gets its own frame back at the end; reversed, the frames run backwards.
    Sprite* sprite = Sprite::createWithSpriteFrame(frames[2].get());
    scene->addChild(sprite);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation)->reverse());
    stepper.step(0.05f);
    EXPECT_EQ(shown(sprite), 2);
    stepper.step(0.2f);
    EXPECT_EQ(shown(sprite), 1);
    // The time is now 0.65 s, past the 0.6 s length. The reversed run ends on frame 0, so seeing 2
    // proves that the original frame was put back.
    stepper.step(0.4f);
    EXPECT_EQ(shown(sprite), 2);
}

TEST_F(AnimationTest, CacheFindsAnimationsByName) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* animation = walk(0.1f);
    cache->addAnimation(animation, "walk");
    EXPECT_EQ(cache->animationByName("walk"), animation);
    EXPECT_EQ(cache->animationByName("run"), nullptr);
    cache->removeAnimationByName("walk");
    // Removing a name that is no longer there does nothing.
    cache->removeAnimationByName("walk");
    EXPECT_EQ(cache->animationByName("walk"), nullptr);
    // Added again so that the reset has an entry to clear.
    cache->addAnimation(animation, "walk");
    resetGraphics();
    EXPECT_EQ(cache->animationCount(), 0u);
}
