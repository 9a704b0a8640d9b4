/*
 * Takes bone-animation nodes through their life in the pool: request, use, return, tick, stop and
 * reset. The tag carries the state: the user sets kInUse after a request and kIdle when done, and
 * getBoneAnimat() passes over nodes in use. The pool does not mark a node itself, so a caller that
 * forgets to gets the same node twice. Rows must be in the database before an id is requested.
 */
#include "db/DBTables.h"
#include "game_bones/BoneFixture.h"
#include "manager/effect/EffectLayer.h"

namespace {
// Only id and file are given; with the defaults for the other fields the pool holds at most two
// nodes of this id.
const testsupport::BoneRow kRing{7, "ring.ccbi"};
} // namespace

TEST_F(BoneTest, PoolHandsOutIdleNodesUpToItsSize) {
    useBones({kRing});
    // Not marked in use: the same node again.
    engine::Node* first = pool()->getBoneAnimat(7, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), 0);
    EXPECT_EQ(pool()->getBoneAnimat(7, true), first);

    // take() marks the node at once, so the second call cannot get it again and a second node is
    // built, which fills the pool.
    engine::RefPtr<engine::Node> a = take(7);
    engine::RefPtr<engine::Node> b = take(7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a.get(), first);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(pool()->getBoneAnimat(7, true), nullptr) << "both of the two are busy";

    giveBack(a.get());
    giveBack(b.get());
    engine::Node* again = pool()->getBoneAnimat(7, true);
    EXPECT_TRUE(again == a.get() || again == b.get());
    // Giving back changes only tag and parent; both nodes stay in the array for reuse.
    EXPECT_EQ(pooled(7), 2u);
}

TEST_F(BoneTest, TickKeepsRunningAnimationsAndDropsFinishedOnes) {
    useBones({kRing});
    // Holding a reference keeps the dropped node's address occupied, so the later comparison with
    // the fresh node cannot match by chance.
    engine::RefPtr<engine::Node> running = take(7);
    ASSERT_NE(running, nullptr);
    pool()->tick();
    EXPECT_EQ(pooled(7), 1u);
    EXPECT_EQ(running->getParent(), parent.get());

    giveBack(running.get());
    pool()->tick();
    EXPECT_EQ(pooled(7), 0u);
    engine::Node* fresh = pool()->getBoneAnimat(7, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, running.get());
}

TEST_F(BoneTest, StopAndResetTakeNodesOffTheirParents) {
    // Both ids share one layout file, so stopping 7 while 8 stays on its parent shows that nodes
    // are kept by id, not by file.
    useBones({kRing, {8, "ring.ccbi"}});
    // An id without a pool array.
    pool()->stopBoneAnimat(9);
    pool()->stopBoneAnimat(0);

    engine::RefPtr<engine::Node> seven = take(7);
    engine::RefPtr<engine::Node> eight = take(8);
    pool()->stopBoneAnimat(7);
    EXPECT_EQ(seven->getParent(), nullptr);
    EXPECT_EQ(seven->getTag(), 0);
    EXPECT_EQ(pooled(7), 0u);
    EXPECT_EQ(eight->getParent(), parent.get()) << "other ids keep theirs";

    pool()->reSet();
    EXPECT_EQ(eight->getParent(), nullptr);
    EXPECT_EQ(eight->getTag(), 0);
    EXPECT_EQ(pooled(8), 0u);
    EXPECT_NE(pool()->getPool(8), nullptr) << "the arrays stay";
    // reSet() empties the arrays but keeps them; releseAll() removes the arrays too, so getPool()
    // turns null.
    pool()->releseAll();
    EXPECT_EQ(pool()->getPool(8), nullptr);
}

TEST_F(BoneTest, RowTravelsWithNodesThatNeedIt) {
    // A non-zero under or front attaches the row, and so does a copies value of 2; a copies value
    // of 1 does not.
    struct Case {
        int under, front, copies;
        bool attached;
    };
    const Case cases[] = {
        {0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, false}, {0, 0, 2, true},
    };
    std::vector<testsupport::BoneRow> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        rows.push_back({20 + i, "ring.ccbi", "bones/", 2, cases[i].under, cases[i].front, cases[i].copies});
    useBones(rows);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        engine::Node* node = pool()->getBoneAnimat(20 + i, true);
        ASSERT_NE(node, nullptr);
        const auto* row = static_cast<const T_RESOURCE*>(node->getUserData());
        EXPECT_EQ(row != nullptr, cases[i].attached);
        if (row) {
            EXPECT_EQ(row->f_id, 20 + i);
        }
    }
}

TEST_F(BoneTest, PortalAnimationIsBuiltOnlyOutsideThePool) {
    useBones({kRing, {CBoneAnimatManager::kTransferAnimat, "portal.ccbi"}});
    EXPECT_EQ(pool()->getBoneAnimat(CBoneAnimatManager::kTransferAnimat, true), nullptr);
    EXPECT_EQ(pool()->getBoneAnimat(CBoneAnimatManager::kTransferAnimat, false), nullptr);
    // The portal id is refused by getBoneAnimat() with either flag. This call builds it and leaves
    // no pool array behind.
    engine::Node* portal = pool()->getBoneAnimat_Transfer(CBoneAnimatManager::kTransferAnimat);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(pool()->getPool(CBoneAnimatManager::kTransferAnimat), nullptr);
    // Outside the pool every request builds anew.
    engine::Node* loose = pool()->getBoneAnimat(7, false);
    ASSERT_NE(loose, nullptr);
    EXPECT_NE(pool()->getBoneAnimat(7, false), loose);
    EXPECT_EQ(pool()->getPool(7), nullptr);
}

TEST_F(BoneTest, MissingRowsLayoutsAndPathsOutsideTheResourcesGiveNull) {
    useBones({kRing});
    // Opening the database again writes no layouts, so 33 has a row but no file, while the layout
    // for ring.ccbi is still there from useBones().
    openDb(testsupport::boneRowSql(kRing) + testsupport::boneRowSql({30, "ring.ccbi", "../bones/"}) +
           testsupport::boneRowSql({31, "ring.ccbi", "/tmp/bones/"}) +
           testsupport::boneRowSql({32, "../../ring.ccbi", "bones/a/"}) +
           testsupport::boneRowSql({33, "none.ccbi"}));
    EXPECT_NE(pool()->getBoneAnimat(7, true), nullptr);
    // The three bad paths differ: 30 climbs out in the folder, 31 has an absolute folder, and 32
    // climbs in the file name.
    for (int id : {30, 31, 32}) {
        SCOPED_TRACE(id);
        // Cleared for each id, or the message for an earlier id would satisfy the check below.
        capture.clear();
        EXPECT_EQ(pool()->getBoneAnimat(id, true), nullptr);
        EXPECT_EQ(pool()->getBoneAnimat_Transfer(id), nullptr);
        EXPECT_TRUE(capture.contains("not a resource path")) << "reported";
    }
    EXPECT_EQ(pool()->getBoneAnimat(33, true), nullptr) << "no layout";
    EXPECT_EQ(pool()->getBoneAnimat(34, true), nullptr) << "no row";
    EXPECT_EQ(pooled(33), 0u);
}

TEST_F(BoneTest, TheEffectLayerPlaysAPooledAnimationOnceAndGivesItBack) {
    useBones({{170017, "quest.ccbi"}});
    EffectLayer* layer = EffectLayer::getInstance();
    scene->addChild(layer);
    layer->addBoneAnimation(170017, engine::Point(480, 512));
    // The layer returns no node, so it is fetched from the pool array. A missing array gives null
    // here, which fails the assertion instead of crashing the test.
    engine::RefPtr<engine::Node> bone =
        pool()->getPool(170017) ? static_cast<engine::Node*>(pool()->getPool(170017)->objectAtIndex(0))
                                : nullptr;
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->getParent(), layer);
    EXPECT_EQ(bone->getTag(), CBoneAnimatManager::kInUse);
    // Centred on the point by its 40 x 20 size.
    EXPECT_EQ(bone->getPosition(), engine::Point(460, 502));

    // Once the timeline has completed, the layer itself marks the node idle and detaches it, so
    // the next request gets the same node.
    frames.advance(1.1, kStep);
    EXPECT_EQ(bone->getTag(), CBoneAnimatManager::kIdle);
    EXPECT_EQ(bone->getParent(), nullptr);
    EXPECT_EQ(pool()->getBoneAnimat(170017, true), bone.get());

    // A node without a timeline is ignored.
    engine::Node* plain = engine::Node::create();
    layer->setNodeMagic(plain, engine::Point(), 1);
    EXPECT_EQ(plain->getParent(), nullptr);
}
