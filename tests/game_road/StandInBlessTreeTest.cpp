// The stand-in world's blessing tree: the opening answer, a shake's drop into
// the store with the badge, and the sort.
#include <gtest/gtest.h>

#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "StandInWire.h"

using namespace standintest;

// Opens the tree, shakes it twice and sorts the store on one connection, checking the messages in
// the order they are read. The same tree and store objects take each new answer, so the checks
// after the loop read the store as the second shake left it.
TEST(StandInBlessTree, OpensShakesIntoTheStoreAndSorts) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "tree");

    Packets::CGBlessTreeUI open;
    client.send(open);
    Packets::GCBlessTreeUI tree;
    ASSERT_TRUE(client.receiveNextAs(tree));
    EXPECT_EQ(tree.m_nKind, 0);
    EXPECT_EQ(tree.m_nFreeShakes, 3);
    EXPECT_TRUE(tree.m_results.m_vecItems.empty());
    Packets::GCBlessPackage store;
    ASSERT_TRUE(client.receiveAs(store));
    EXPECT_TRUE(store.m_list.m_list.empty());

    // The shake's number doubles as the expected total. Shake 1 leaves one item, last index 3160
    // and badge 2; shake 2 leaves two items, last index 3161 and badge 1. The new count stays 1
    // while the results grow.
    for (int shake = 1; shake <= 2; ++shake) {
        Packets::CGBlessTreeShake ask;
        client.send(ask);
        ASSERT_TRUE(client.receiveAs(tree));
        EXPECT_EQ(tree.m_nKind, 1);
        EXPECT_EQ(tree.m_results.m_nNewCount, 1);
        EXPECT_EQ(tree.m_results.m_vecItems.size(), static_cast<std::size_t>(shake));
        ASSERT_TRUE(client.receiveAs(store));
        ASSERT_EQ(store.m_list.m_list.size(), static_cast<std::size_t>(shake));
        EXPECT_EQ(store.m_list.m_list.back().m_nIndex, 3160 + shake - 1);
        Packets::GCBlessTreeNum badge;
        ASSERT_TRUE(client.receiveAs(badge));
        EXPECT_EQ(badge.m_nCount, 3 - shake);
    }
    EXPECT_EQ(store.m_list.m_list[0].m_nId, standin::StandInWorld::kHerb);
    EXPECT_EQ(store.m_list.m_list[1].m_nId, standin::StandInWorld::kPotion);

    Packets::CGBlessPackageSort sort;
    client.send(sort);
    ASSERT_TRUE(client.receiveAs(store));
    // Both items must survive the sort, with the herb first and the indexes starting at 3160
    // again.
    ASSERT_EQ(store.m_list.m_list.size(), 2u);
    EXPECT_EQ(store.m_list.m_list[0].m_nId, standin::StandInWorld::kHerb);
    EXPECT_EQ(store.m_list.m_list[0].m_nIndex, 3160);
}
