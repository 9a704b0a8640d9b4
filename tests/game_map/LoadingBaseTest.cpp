/*
 * Drives BaseLoading with small sprite sheets written into the test package and checks its
 * counting, its order and its hold on the finish target. A sheet is a picture plus a plist; the
 * loading asks for it, completeAsyncLoads brings the answer in, and the frame then shows up in the
 * sprite frame cache. Because the tests pump the texture cache themselves, they can look at the
 * state between two loads or drop the loading while one is still pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "graphics/SheetFixtures.h"
#include "manager/scene/Loading/BaseLoading.h"

using engine::RefPtr;

namespace {

// A finish target with an empty callback; the tests look at nothing but its retain count.
class Hook : public engine::Ref {
public:
    void done(engine::Ref*) {}
};

// Records, at each finished load, which sheet pictures are loaded already.
class WatchedLoading : public BaseLoading {
public:
    // The snapshot is taken before the base class handles the load, so whatever that handling
    // starts next cannot show up in this entry.
    void loadAssetAsyncCallBack(engine::Ref* object) override {
        std::string loaded;
        // The fixed order makes the string independent of loading order: with only a and c loaded
        // it reads "ac".
        for (const char* name : {"a", "b", "c", "d", "e"})
            if (engine::TextureCache::getInstance()->textureForKey(std::string(name) + ".png"))
                loaded += name;
        seen.push_back(loaded);
        BaseLoading::loadAssetAsyncCallBack(object);
    }
    std::vector<std::string> seen;
};

} // namespace

class LoadingBaseTest : public WorldTest {
protected:
    // A sheet of one frame named after it, with its picture.
    void sheet(const std::string& name) {
        picture(name + ".png", 4, 4);
        // The plist names the picture, so both must carry the same base name.
        temp.write("package/" + name + ".plist",
                   sheets::sheet(2, {sheets::Frame{name + "_frame.png", 0, 0, 4, 4, false, 0, 0, 4, 4, {}}},
                                 name + ".png"));
    }
    static bool hasFrame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name + "_frame.png") != nullptr;
    }
};

TEST_F(LoadingBaseTest, ChainsLoadOneSheetAtATimeUntilBothCountsMeet) {
    const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    for (const std::string& name : names)
        sheet(name);
    RefPtr<WatchedLoading> loading(engine::createNode<WatchedLoading>());
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->isAsyncLoadAssetsFinish());

    const char* first[] = {"a.plist", "b.plist", "c.plist"};
    const char* second[] = {"d.plist", "e.plist"};
    loading->loadSpriteSheetAssetAsync(first, 3, 1, true);
    loading->loadSpriteSheetAssetAsync(second, 2, 1, false);
    EXPECT_EQ(loading->getAssetsCount(), 5);
    // Five sheets are asked for, yet one load is pending: the second chain waits behind the first.
    EXPECT_EQ(engine::TextureCache::getInstance()->pendingAsyncLoads(), 1u);
    // The cap of ten passes turns a stalled chain into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && loading->getAsyncCallBackCount() < 5; ++i)
        engine::TextureCache::getInstance()->completeAsyncLoads();
    // Each sheet starts only when the one before it has finished.
    EXPECT_EQ(loading->seen, (std::vector<std::string>{"a", "ab", "abc", "abcd", "abcde"}));
    for (const std::string& name : names)
        EXPECT_TRUE(hasFrame(name)) << name;
    EXPECT_EQ(engine::TextureCache::getInstance()->pendingAsyncLoads(), 0u);
    EXPECT_EQ(loading->getAsyncCallBackCount(), 5);
    EXPECT_EQ(loading->getAssetsCount(), 5);
    EXPECT_TRUE(loading->isAsyncLoadAssetsFinish());

    // Prepared names are only counted.
    loading->prepareAssetCount(first, 2, 7);
    EXPECT_EQ(loading->getPreparedNames(), (std::vector<std::string>{"a.plist", "b.plist"}));
    // Two more sheets are expected than have come back, so the finished state is lost again.
    EXPECT_FALSE(loading->isAsyncLoadAssetsFinish());
}

TEST_F(LoadingBaseTest, InitNeedsATargetAndACallbackAndKeepsTheTarget) {
    RefPtr<BaseLoading> refused(new BaseLoading());
    // RefPtr took its own reference, so the one from new is given back and the pointer is the sole
    // owner.
    refused->release();
    EXPECT_FALSE(refused->init(nullptr, static_cast<BaseLoading::FinishCallback>(&Hook::done)));
    auto* hook = new Hook();
    EXPECT_FALSE(refused->init(hook, nullptr));
    {
        RefPtr<BaseLoading> loading(new BaseLoading());
        loading->release();
        EXPECT_TRUE(loading->init(hook, static_cast<BaseLoading::FinishCallback>(&Hook::done)));
        // One reference from new and one from the loading; a refused init that had retained the
        // hook would make it 3.
        EXPECT_EQ(hook->retainCount(), 2u);
        // Again with the target it already holds: still held once, never freed on the way.
        EXPECT_TRUE(loading->init(hook, static_cast<BaseLoading::FinishCallback>(&Hook::done)));
        EXPECT_EQ(hook->retainCount(), 2u);
        // Another target takes the place of the first.
        RefPtr<Hook> other(new Hook());
        other->release();
        EXPECT_TRUE(loading->init(other.get(), static_cast<BaseLoading::FinishCallback>(&Hook::done)));
        EXPECT_EQ(hook->retainCount(), 1u);
        EXPECT_EQ(other->retainCount(), 2u);
        EXPECT_EQ(loading->getFinishTarget(), other.get());
        loading->init(hook, static_cast<BaseLoading::FinishCallback>(&Hook::done));
        EXPECT_EQ(other->retainCount(), 1u);
    }
    // The loading gave its reference back when the block ended, which leaves the one from new for
    // the release below.
    EXPECT_EQ(hook->retainCount(), 1u);
    hook->release();
}

TEST_F(LoadingBaseTest, ALoadFinishingAfterItsLoadingSceneOnlyAddsItsFrames) {
    sheet("late");
    {
        RefPtr<BaseLoading> loading(engine::createNode<BaseLoading>());
        const char* names[] = {"late.plist"};
        loading->loadSpriteSheetAssetAsync(names, 1, 1);
    }
    engine::TextureCache::getInstance()->completeAsyncLoads();
    EXPECT_TRUE(hasFrame("late"));
}
