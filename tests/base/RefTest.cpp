#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

using namespace engine;

namespace {
struct Probe : Ref {
    explicit Probe(bool* flag) : deleted(flag) {}
    ~Probe() override { *deleted = true; }
    bool* deleted;
};
} // namespace

TEST(Ref, CountsAndDeletesAtZero) {
    bool gone = false;
    auto* p = new Probe(&gone);
    EXPECT_EQ(p->retainCount(), 1u);
    p->retain();
    EXPECT_EQ(p->retainCount(), 2u);
    p->release();
    EXPECT_FALSE(gone);
    p->release();
    EXPECT_TRUE(gone);
}

TEST(Ref, PoolReleasesEachEntryOnDrainAndDefersNewOnes) {
    bool gone = false;
    auto* p = new Probe(&gone);
    p->retain();
    p->retain();
    p->autorelease();
    p->autorelease(); // twice in the pool: two releases
    EXPECT_EQ(AutoreleasePool::instance().pendingCount(), 2u);
    AutoreleasePool::instance().drain();
    EXPECT_FALSE(gone);
    EXPECT_EQ(p->retainCount(), 1u);
    p->autorelease();
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(gone);
    EXPECT_EQ(AutoreleasePool::instance().pendingCount(), 0u);
}

TEST(Ref, RefPtrOwnsAndSelfAssignmentKeepsObject) {
    bool gone = false;
    auto* p = new Probe(&gone);
    {
        RefPtr<Probe> a(p);
        p->release(); // a is the only owner
        RefPtr<Probe> b = a;
        EXPECT_EQ(p->retainCount(), 2u);
        a = b.get();
        b = a;
        EXPECT_FALSE(gone);
        EXPECT_EQ(p->retainCount(), 2u);
    }
    EXPECT_TRUE(gone);
}

TEST(Ref, LiveCountFollowsObjects) {
    std::size_t before = Ref::liveCount();
    bool gone = false;
    auto* p = new Probe(&gone);
    EXPECT_EQ(Ref::liveCount(), before + 1);
    p->release();
    EXPECT_EQ(Ref::liveCount(), before);
}

#include <thread>

#include "engine/base/PostQueue.h"

TEST(PostQueue, RunsPostsFromOtherThreadsInOrderAndDefersPostsMadeWhileDraining) {
    std::vector<int> seen;
    std::thread t([&] {
        engine::PostQueue::instance().post([&] { seen.push_back(1); });
        engine::PostQueue::instance().post([&] {
            seen.push_back(2);
            engine::PostQueue::instance().post([&] { seen.push_back(3); });
        });
    });
    t.join();
    EXPECT_EQ(engine::PostQueue::instance().drain(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    engine::PostQueue::instance().drain();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}
