/*
 * Checks how effect nodes are cached, placed and reused: particle nodes by id, the single player
 * effect and shine, and the frame effects. A cached particle node is busy while it is marked as
 * shown and free once that mark is cleared by its user, whereas frame effects free themselves when
 * their frames have run. The first call of cache() fills the cache from the layouts on disk, so
 * SetUp() writes them beforehand and does not touch the cache itself.
 */
#include <cstdio>
#include <set>

#include "common/utils/Utils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/Sprite.h"
#include "game_bones/BoneFixture.h"
#include "manager/effect/CBacthEffect.h"
#include "manager/effect/ParticleManager.h"
#include "manager/effect/SkillEffect.h"

namespace {

class ParticleCacheTest : public BoneTest {
protected:
    // Every effect layout of the table: a node at (5, 6) holding one particle system.
    void SetUp() override {
        BoneTest::SetUp();
        // The loop covers the whole table, so filling the cache finds a layout for each id it asks
        // for.
        for (const ParticleManager::Row& row : ParticleManager::rows())
            testsupport::writeLayoutSource(
                temp, std::string("package/") + ParticleManager::kFolder + row.name + ".ccbi",
                "node CCNode\n  position position 5 6\n  node CCParticleSystemQuad\n");
    }
    void TearDown() override {
        // The cached nodes are let go before the base fixture takes down what they were built on.
        ParticleManager::purgeInstance();
        BoneTest::TearDown();
    }
    static ParticleManager* cache() { return ParticleManager::getInstance(); }
    static bool cached(PARTICLEID id, engine::Node* node) {
        // An id without a cache may have no array, which counts as not cached.
        engine::Array* array = cache()->getCache(id);
        return array && array->containsObject(node);
    }
    // What a user does to take an effect: show it.
    static void show(engine::Node* node) {
        Utils::resetParticleSystem(node);
        Utils::setParticleUseState(node, true);
    }
};

} // namespace

TEST_F(ParticleCacheTest, NewNodesArePlacedByTheTableOffset) {
    struct Case {
        PARTICLEID id;
        engine::Point position;
    };
    const Case cases[] = {
        {1, {-256, -163.84f}},
        {300, {-256, -353.28f}},
        {10360, {-256, -128}},
        // Left where their layout puts them.
        {358, {5, 6}},
        {10395, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* node = cache()->initParticle(c.id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), c.position);
    }
    // An id that is not in the table gives null from both calls.
    EXPECT_EQ(cache()->initParticle(999), nullptr);
    EXPECT_EQ(cache()->getParticle(999), nullptr);
    // getParticle places those five too.
    EXPECT_EQ(cache()->getParticle(358)->getPosition(), engine::Point(-256, -256));
    // The layout of 357 is removed after the cache was filled. initParticle() loads from disk each
    // time, so the cached nodes of 357 do not help it.
    std::remove(temp.file(std::string("package/") + ParticleManager::kFolder + "loading.ccbi").c_str());
    EXPECT_EQ(cache()->initParticle(357), nullptr) << "no layout";
}

TEST_F(ParticleCacheTest, CachedNodesAreHandedOutWhileFreeAndOthersBuiltAnew) {
    // 350 has no cache: two requests, two nodes.
    engine::Node* win = cache()->getParticle(350);
    ASSERT_NE(win, nullptr);
    EXPECT_NE(cache()->getParticle(350), win);
    // 10446 only through getParticle.
    EXPECT_EQ(cache()->getParticleWithCache(10446), nullptr);
    EXPECT_NE(cache()->getParticle(10446), nullptr);

    // Not shown: the first cached node every time.
    engine::Node* first = cache()->getParticleWithCache(357);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), engine::Point(-256, -256));
    EXPECT_EQ(cache()->getParticle(357), first);
    EXPECT_EQ(cache()->getParticle(357), first);

    std::vector<engine::Node*> taken;
    // The cache for 357 holds three nodes, so four requests use them up and force one new build.
    for (int i = 0; i < 4; ++i) {
        engine::Node* node = cache()->getParticle(357);
        ASSERT_NE(node, nullptr);
        taken.push_back(node);
        // Showing must come before the next request; an unmarked node would be handed out again,
        // as above.
        show(node);
    }
    EXPECT_TRUE(cached(357, taken[0]) && cached(357, taken[1]) && cached(357, taken[2]));
    EXPECT_EQ(std::set<engine::Node*>(taken.begin(), taken.end()).size(), 4u);
    EXPECT_FALSE(cached(357, taken[3])) << "a new node stays out of the cache";
    EXPECT_EQ(cache()->getParticleWithCache(357), nullptr) << "every cached node is in use";

    // Hidden again: free for the next user.
    Utils::setParticleUseState(taken[1], false);
    // Only taken[1] is free, so it must be the one returned. This call also moves it, from
    // -256,-256 to -256,-128.
    EXPECT_EQ(cache()->getUltimateParticle(357), taken[1]);
    EXPECT_EQ(taken[1]->getPosition(), engine::Point(-256, -128));
}

TEST_F(ParticleCacheTest, MapEntryDetachesThePreviousNodesAndBuildsAnew) {
    capture.clear();
    // The refill below drops the cache's own reference, so the test holds one to be able to
    // inspect the old node.
    engine::RefPtr<engine::Node> shown = cache()->getParticle(357);
    // Filling the cache logs each id with its index; index 0 is 10393 and index 13 is 357.
    EXPECT_TRUE(capture.contains("Count 0 =  10393"));
    EXPECT_TRUE(capture.contains("Count 13 =  357"));
    parent->addChild(shown.get());
    show(shown.get());

    cache()->initParticleCache();
    EXPECT_EQ(shown->getParent(), nullptr);
    // The old node loses its children as well as its parent, so nothing of it goes on drawing.
    EXPECT_EQ(shown->getChildrenCount(), 0u);
    EXPECT_FALSE(cached(357, shown.get()));
    ASSERT_NE(cache()->getCache(357), nullptr);
    EXPECT_EQ(cache()->getCache(357)->count(), 3u);
    EXPECT_EQ(cache()->getCache(10363)->count(), 12u);
}

TEST_F(ParticleCacheTest, MapEntryFreesTheNodesItBuiltBeforeTheirTimelinesAndAll) {
    // Effects that play a timeline of their own as soon as they are built, never handed out.
    for (const ParticleManager::Row& row : ParticleManager::rows())
        testsupport::writeLayoutSource(
            temp, std::string("package/") + ParticleManager::kFolder + row.name + ".ccbi",
            "timeline 0 \"Default Timeline\" 1 autoplay\n"
            "node CCNode\n  position position 5 6\n  key 0 0.5 position position 9 9\n"
            "  node CCParticleSystemQuad\n");
    // Fills the cache from the layouts just rewritten, so the baseline already includes one full
    // set of nodes.
    cache();
    // Objects waiting in the autorelease pool would inflate the baseline and could hide a leak.
    engine::AutoreleasePool::instance().drain();
    const std::size_t live = engine::Ref::liveCount();
    // Each refill has to free as many objects as it builds. A timeline still holding its node
    // would add to the count on every one of the three rounds.
    for (int entry = 0; entry < 3; ++entry) {
        cache()->initParticleCache();
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(engine::Ref::liveCount(), live);
}

TEST_F(ParticleCacheTest, PlayerEffectAndShineAreOneNodeUntilReset) {
    engine::RefPtr<engine::Node> effect = cache()->getMyPlayerEffect(10360);
    ASSERT_NE(effect, nullptr);
    // Moved away so that the next call is seen to place the node again.
    effect->setPosition(1, 1);
    // There is one slot for the player effect: while it is filled, another id still returns the
    // node built for 10360.
    EXPECT_EQ(cache()->getMyPlayerEffect(10363), effect.get());
    EXPECT_EQ(effect->getPosition(), engine::Point(-256, -128));
    parent->addChild(effect.get());
    cache()->resetPlayerEffect();
    EXPECT_EQ(effect->getParent(), nullptr);
    // The old node is still referenced, so a different address proves that a new one was built.
    EXPECT_NE(cache()->getMyPlayerEffect(10363), effect.get());

    cache()->initSoulCache();
    engine::RefPtr<engine::Node> shine = cache()->getLianYaoHuShanGuang();
    ASSERT_NE(shine, nullptr);
    // isParticleUsed() answers true for a node that is free to take, the reverse of what its name
    // suggests.
    EXPECT_TRUE(Utils::isParticleUsed(shine.get())) << "free";
    parent->addChild(shine.get());
    // A repeated call detaches the previous shine and builds another, just as the refill does for
    // the cached nodes.
    cache()->initSoulCache();
    EXPECT_EQ(shine->getParent(), nullptr);
    EXPECT_NE(cache()->getLianYaoHuShanGuang(), shine.get());
}

TEST_F(ParticleCacheTest, FrameEffectsAreBusyWhileTheirFramesRun) {
    // The length 3 in this table counts for getEffect() only; getBacthEffect() goes by the frames
    // present and finds 8.
    openDb("INSERT INTO t_action_len VALUES (10360, 3);");
    // This name shares the prefix but has no number, and must not be counted as a ninth frame.
    addFrame("effect_skill_10360_gap.png");
    for (int i = 0; i < 8; ++i)
        addFrame("effect_skill_10360_" + std::to_string(i) + ".png");

    CBacthEffect* batch = cache()->getBacthEffect(10360);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getAnimation()->getFrameCount(), 8u);
    engine::Sprite* sprite = batch->getSprite(0.2f);
    ASSERT_NE(sprite, nullptr);
    // Its users draw it in a batch on the stage.
    scene->addChild(sprite);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.5f);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(batch->getStatus());
    EXPECT_NE(cache()->getBacthEffect(10360), batch) << "busy";
    // The 0.2 second delay plus 8 frames of 0.11 is 1.08 seconds; the extra 0.05 takes the clock
    // past the end.
    frames.advance(0.2f + 8 * 0.11f + 0.05f, kStep);
    EXPECT_TRUE(batch->getStatus());
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(cache()->getBacthEffect(10360), batch);

    capture.clear();
    // An unknown id gives an object with an empty animation and a log line, not null as
    // getParticle() does, so callers cannot detect it by a null check.
    CBacthEffect* unknown = cache()->getBacthEffect(777);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(capture.contains("error not found 777"));
    EXPECT_EQ(unknown->getAnimation()->getFrameCount(), 0u);

    SkillEffect* effect = cache()->getEffect(10360);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getAnimation()->getFrameCount(), 3u);
    // Source and destination factors of one add the effect's colours to what lies behind it.
    EXPECT_EQ(effect->getBlendFunc(), (engine::BlendFunc{engine::GL_FACTOR_ONE, engine::GL_FACTOR_ONE}));
    // Actions advance only for a node on the running scene, so the effect has to be added before
    // its frames can finish.
    scene->addChild(effect);
    effect->play();
    EXPECT_FALSE(effect->getStatus());
    EXPECT_NE(cache()->getEffect(10360), effect);
    // Three frames of 0.11 take 0.33 seconds. After that the effect is free and hidden, and the
    // next request returns the same object.
    frames.advance(3 * 0.11f + 0.05f, kStep);
    EXPECT_TRUE(effect->getStatus());
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(cache()->getEffect(10360), effect);
}
