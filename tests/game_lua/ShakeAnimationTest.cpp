/*
 * Drives two engine features frame by frame: shakes reported through the JNI entry point, and bone
 * animations hung on a node under a tag. A shake is only noted when reported, and event 403
 * reaches the registered counter once frames are stepped. An animation id is looked up in a
 * database row that names a layout file, so the second fixture writes both into a temporary
 * package before any test runs. Both fixtures build on the engine fixture and release the
 * singletons they touched before the engine itself is torn down.
 */
#include <jni.h>

#include <thread>

#include "common/Animation/AnimationInterface.h"
#include "common/Event/EventInterface.h"
#include "common/utils/CCShakeInterface.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/ui/CCBLoader.h"
#include "support/BoneAnimations.h"
#include "support/EngineReset.h"
#include "support/FixtureDb.h"
#include "support/FrameStepper.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

// The tests pass null for both arguments, so the entry point has to work without using either.
extern "C" JNIEXPORT void JNICALL Java_com_brannoweth_tool_ShakeHandler_shake(JNIEnv*, jclass);

namespace {

class ShakeCounter : public engine::Ref {
public:
    // The count is a plain int without a lock, which works because the event is raised on the
    // thread that steps the frames, not on the one that reports the shake.
    int onShake(Events::EventInfo&) {
        ++count;
        return 1;
    }
    int count = 0;
};

class ShakeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events::EventInterface::Release();
        Events::EventInterface::PushCallbackEvent(403, &counter,
                                                  static_cast<Events::EVENT_EXE>(&ShakeCounter::onShake));
    }
    // The counter is a member of the fixture, so the event interface that was given its address is
    // released here, while the counter still exists.
    void TearDown() override {
        CCShakeInterface::release();
        Events::EventInterface::Release();
        EngineTest::TearDown();
    }
    ShakeCounter counter;
    testsupport::FrameStepper frames;
};

} // namespace

TEST_F(ShakeTest, ShakesBeforeATickRaiseOneEventOnTheGLThread) {
    engine::LogCapture log;
    // The host reports from its own thread.
    std::thread host([] {
        Java_com_brannoweth_tool_ShakeHandler_shake(nullptr, nullptr);
        Java_com_brannoweth_tool_ShakeHandler_shake(nullptr, nullptr);
    });
    // Joining first means both reports are complete when the count is read: a zero then shows that
    // the event waits for a frame, not that the thread was late.
    host.join();
    EXPECT_EQ(counter.count, 0);
    EXPECT_TRUE(log.contains("shake\t\tcallback"));
    frames.step(1.0f / 60);
    // Four frames pass before the check, so a second event caused by the second report would have
    // been counted by now.
    frames.steps(3, 1.0f / 60);
    EXPECT_EQ(counter.count, 1);

    // Each later start yields one more event.
    CCShakeInterface::shareInstance()->doShake();
    frames.steps(3, 1.0f / 60);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(ShakeTest, ReleaseForgetsTheSingletonAndItsPendingCheck) {
    CCShakeInterface* first = CCShakeInterface::shareInstance();
    first->start();
    CCShakeInterface::release();
    // The check started above is still pending at the release. These frames would run it if it had
    // outlived the singleton.
    frames.steps(2, 1.0f / 60);
    EXPECT_EQ(counter.count, 0);
    EXPECT_NE(CCShakeInterface::shareInstance(), nullptr);
}

namespace {

class AnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::useGameFolders(temp);
        // Animation 7: a layout of 40 x 20 with an auto-play timeline; 190008
        // is refused by the pool itself.
        testsupport::writeBoneLayout(temp, "bones/bone.ccbi", "intro", 1, withAutoPlay);
        // Both ids point to the same layout file, so when 190008 adds nothing the cause is the id,
        // not a missing row or file.
        testsupport::FixtureDb::build(
            testsupport::packagedGameDb(temp),
            testsupport::boneRowSql({7, "bone.ccbi"}) +
                testsupport::boneRowSql({CBoneAnimatManager::kTransferAnimat, "bone.ccbi"}));
        parent = engine::Node::create();
        // The node comes from create() autoreleased. This reference keeps it alive through pool
        // drains until TearDown gives it back.
        parent->retain();
        parent->setContentSize(engine::Size(100, 60));
    }
    void TearDown() override {
        parent->release();
        CBoneAnimatManager::dispose();
        CCBLoader::Release();
        AnimationInterface::Release();
        DBManager::purgeSharedDBManager();
        testsupport::leaveGameFolders();
        EngineTest::TearDown();
    }

    // Counts direct children, since getChildByTag returns a single node and could not reveal a
    // duplicate holder.
    int holders(int tag) const {
        int n = 0;
        for (std::size_t i = 0; i < parent->getChildrenCount(); ++i)
            n += static_cast<engine::Node*>(parent->getChildren()->objectAtIndex(i))->getTag() == tag;
        return n;
    }

    // SetUp reads this, so changing it in a test body comes too late to affect the layout.
    bool withAutoPlay = true;
    testsupport::TempDir temp;
    engine::Node* parent = nullptr;
};

class Completion : public engine::Ref {
public:
    void done(engine::Node*) {}
};

} // namespace

TEST_F(AnimationTest, RunTwiceLeavesOneCentredHolderAndStopTakesItOff) {
    AnimationInterface::runBoneAnimation(parent, 7, 5, true);
    AnimationInterface::runBoneAnimation(parent, 7, 5, true);
    ASSERT_EQ(holders(5), 1);
    engine::Node* holder = parent->getChildByTag(5);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* animation = static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(0));
    EXPECT_EQ(animation->getTag(), 1);
    // The parent's centre is (50, 30) and half the layout is (20, 10), which puts the holder's
    // corner at (30, 20).
    EXPECT_EQ(holder->getPosition(), engine::Point(30, 20));
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject());
    ASSERT_NE(manager, nullptr);
    // No call here names a timeline: "intro" runs because the layout marks it for auto-play.
    EXPECT_EQ(manager->getRunningSequenceName(), "intro");

    // Without the centre flag the animation is centred on the node's origin.
    AnimationInterface::runBoneAnimation(parent, 7, 6, false);
    EXPECT_EQ(parent->getChildByTag(6)->getPosition(), engine::Point(-20, -10));

    AnimationInterface::stopBoneAnimation(parent, 5);
    // No child has tag 99, so this stop must change nothing; the holder with tag 6 has to survive
    // both calls.
    AnimationInterface::stopBoneAnimation(parent, 99);
    EXPECT_EQ(holders(5), 0);
    EXPECT_EQ(holders(6), 1);
}

TEST_F(AnimationTest, RefusedIdsAndNullNodesAddNothing) {
    Completion target;
    AnimationInterface::runBoneAnimation(parent, CBoneAnimatManager::kTransferAnimat, 5, true, &target,
                                         engine::callFuncNSelector(&Completion::done));
    // Id 8 has no row in the database, unlike the id above, which has one and is refused all the
    // same.
    AnimationInterface::runBoneAnimation(parent, 8, 5, true);
    AnimationInterface::runBoneAnimation(nullptr, 7, 5, true);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(AnimationTest, GetCCBAnimationKeepsTheRootAndItsTimelines) {
    AnimationInterface::CCBAnimationRet* record =
        AnimationInterface::GetMe()->GetCCBAnimation(temp.file("package/bones/bone.ccbi").c_str(), nullptr);
    ASSERT_NE(record->getNode(), nullptr);
    ASSERT_NE(record->getAnimationManager(), nullptr);
    record->retain();
    // The drain drops the pool's references. The manager used next is alive only if the record
    // holds its own reference to it.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(record->getAnimationManager()->getSequenceId("intro"), 0);
    record->release();

    engine::LogCapture log;
    AnimationInterface::CCBAnimationRet* missing =
        AnimationInterface::GetMe()->GetCCBAnimation(temp.file("none.ccbi").c_str(), nullptr);
    // A file that cannot be loaded still yields a record, so callers test the node and not the
    // record for null. A null path behaves the same way.
    EXPECT_EQ(missing->getNode(), nullptr);
    EXPECT_TRUE(log.contains("Classes/common/Animation/AnimationInterface function:GetCCBAnimation line:51"));
    EXPECT_EQ(AnimationInterface::GetMe()->GetCCBAnimation(nullptr, nullptr)->getNode(), nullptr);
}
