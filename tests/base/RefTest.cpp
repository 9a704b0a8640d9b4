/*
 * Checks the lifetime rules of reference-counted objects: plain counts, the autorelease pool,
 * owning pointers and weak references. A probe object raises a flag in its destructor, so a test
 * can see exactly when an object dies. The post queue, which hands work from other threads to
 * whoever drains it, is tested here too.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

using namespace engine;

namespace {
struct Probe : Ref {
    // The flag is written on destruction and so must outlive the object; the tests declare it
    // before anything that owns the probe.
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
    // The pool keeps one entry per autorelease, even for the same object. The count is 3 here, so
    // draining both entries leaves 1.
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
        // Gives up the count from new; the pointer took one of its own.
        p->release(); // a is the only owner
        RefPtr<Probe> b = a;
        EXPECT_EQ(p->retainCount(), 2u);
        // Assigns the object already held. The count must stay at 2 and never pass through zero.
        a = b.get();
        b = a;
        EXPECT_FALSE(gone);
        EXPECT_EQ(p->retainCount(), 2u);
    }
    EXPECT_TRUE(gone);
}

TEST(Ref, RefPtrAdoptAndMovesTakeOverAReferenceWithoutCounting) {
    bool gone = false;
    {
        // Adopting takes over the count from new. An ordinary RefPtr would add a second one, and
        // the probe would never be deleted.
        RefPtr<Probe> held = RefPtr<Probe>::adopt(new Probe(&gone));
        EXPECT_EQ(held->retainCount(), 1u);
        RefPtr<Probe> moved = std::move(held);
        EXPECT_FALSE(held);
        EXPECT_EQ(moved->retainCount(), 1u);
        RefPtr<Ref> base = std::move(moved); // a pointer to the base takes the same reference over
        EXPECT_FALSE(moved);
        EXPECT_EQ(base->retainCount(), 1u);
        EXPECT_FALSE(gone);
    }
    EXPECT_TRUE(gone);
}

TEST(Ref, LiveCountFollowsObjects) {
    // Compared against a starting value, as other objects may be alive in the process.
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
    // Joining first guarantees that both posts are queued before the drain. The posted functions
    // run on the draining thread, so seen needs no lock.
    t.join();
    // Two, not three: the post made while draining waits for the next drain, so a function that
    // keeps reposting itself cannot hold up a drain forever.
    EXPECT_EQ(engine::PostQueue::instance().drain(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    engine::PostQueue::instance().drain();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(WeakRef, ReadsTheObjectUntilItsLastReleaseAlsoInsideAPoolDrain) {
    bool gone = false;
    auto* p = new Probe(&gone);
    WeakRef<Probe> weak(p);
    WeakRef<Probe> moved;
    {
        WeakRef<Probe> copy = weak;
        // Moving empties the source, and the source's destruction at the end of the block must
        // leave the moved reference intact.
        moved = std::move(copy);
        EXPECT_EQ(copy.get(), nullptr);
    }
    EXPECT_EQ(weak.get(), p);
    EXPECT_EQ(moved.get(), p);
    EXPECT_EQ(p->retainCount(), 1u); // weak references take no count

    p->autorelease();
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(gone);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(moved.get(), nullptr);
    EXPECT_FALSE(weak);

    // A destroyed object's references still copy and reset safely.
    WeakRef<Probe> late = weak;
    EXPECT_EQ(late.get(), nullptr);
    late.reset();
}

// An object that reads a weak reference to itself from its own destructor.
struct SelfWatcher : Ref {
    SelfWatcher(const WeakRef<Ref>* weak, Ref** seen) : weak(weak), seen(seen) {}
    // Runs before the base class destructor, so the weak reference must already read null when
    // destruction begins, not just when it ends.
    ~SelfWatcher() override { *seen = weak->get(); }
    const WeakRef<Ref>* weak;
    Ref** seen;
};

TEST(WeakRef, IsNullWhileTheObjectIsBeingDestroyedAndCopiesChangeNothing) {
    const std::size_t live = Ref::liveCount();
    WeakRef<Ref> weak;
    int notRead = 0;
    // A non-null marker that is never dereferenced. Finding null afterwards proves that the
    // destructor ran and read null.
    Ref* seenInDestructor = reinterpret_cast<Ref*>(&notRead);
    auto* object = new SelfWatcher(&weak, &seenInDestructor);
    weak = object;
    for (int i = 0; i < 3; ++i) {
        WeakRef<Ref> copy(weak);
        WeakRef<Ref> other;
        other = copy;
        EXPECT_EQ(other.get(), object);
    }
    // Only the watched object was added: weak references and their copies do not show up in the
    // live count.
    EXPECT_EQ(Ref::liveCount(), live + 1);
    EXPECT_EQ(object->retainCount(), 1u);
    object->release();
    EXPECT_EQ(seenInDestructor, nullptr);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(Ref::liveCount(), live);
}
