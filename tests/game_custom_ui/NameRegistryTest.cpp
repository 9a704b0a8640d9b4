/*
 * Tests the registry that links names and nodes, the search for the node under a point, and the
 * debug overlay kept by a singleton. The search tests build small trees of overlapping nodes,
 * where the result depends on z order and on which node is removed next. The registry and the
 * overlay holder outlive a test unless released, so the fixture releases both before the base
 * tears down.
 */
#include "CustomUiFixture.h"
#include "common/custom/ui/CLTextureJoin.h"
#include "common/custom/ui/UIInfo.h"
#include "common/custom/ui/UINameMgr.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {

class NameRegistryTest : public CustomUiTest {
protected:
    void TearDown() override {
        UINameMgr::Release();
        UIInfo::Release();
        CustomUiTest::TearDown();
    }
    // A plain node covering (x, y) to (x + w, y + h) of its parent.
    static engine::Node* box(engine::Node* parent, float x, float y, float w, float h, int z) {
        engine::Node* node = engine::Node::create();
        node->setPosition(x, y);
        node->setContentSize(engine::Size(w, h));
        parent->addChild(node, z);
        return node;
    }
};

TEST_F(NameRegistryTest, NamesAndNodesFindEachOther) {
    UINameMgr* names = UINameMgr::GetMe();
    EXPECT_EQ(names, UINameMgr::GetMe());
    engine::Node* node = engine::Node::create();
    EXPECT_EQ(names->GetName(node), "");
    EXPECT_EQ(names->GetNode("bag"), nullptr);

    EXPECT_TRUE(names->Insert("bag", node));
    EXPECT_TRUE(names->Insert("inventory", node));
    // Both names lead to the node, but the reverse lookup gives the one inserted last.
    EXPECT_EQ(names->GetName(node), "inventory");
    EXPECT_EQ(names->GetNode("bag"), node);
    EXPECT_EQ(names->GetNode("inventory"), node);

    engine::Node* other = engine::Node::create();
    // Reusing a name points it at the new node. The old node keeps its other name, so its reverse
    // lookup is unchanged.
    names->Insert("bag", other);
    EXPECT_EQ(names->GetNode("bag"), other);
    EXPECT_EQ(names->GetName(node), "inventory");
}

TEST_F(NameRegistryTest, NodeUnderThePointIsFoundDownwardsPassingTheBackButton) {
    engine::Node* root = box(scene, 0, 0, 480, 320, 0);
    // Behind the front node, at the same place: children below z 0 are asked first.
    engine::Node* back = box(root, 10, 10, 100, 100, -1);
    engine::Node* front = box(root, 10, 10, 100, 100, 2);
    engine::Node* inner = box(front, 20, 20, 10, 10, 0);
    // This point lies outside both children, so the search ends at the root itself.
    EXPECT_EQ(GetNodeByMouse(root, engine::Point(400, 300)), root);
    EXPECT_EQ(GetNodeByMouse(root, engine::Point(35, 35)), back);
    root->removeChild(back, true);
    // The inner node starts at 10 + 20 = 30 and ends at 40 in the root's coordinates, so (35, 35)
    // is inside it and (50, 50) is in the front node alone.
    EXPECT_EQ(GetNodeByMouse(root, engine::Point(35, 35)), inner);
    EXPECT_EQ(GetNodeByMouse(root, engine::Point(50, 50)), front);

    // A control button first among the children at z 0 or more is passed over.
    engine::ControlButton* button = engine::ControlButton::create("Back", "Arial", 20);
    // With the anchor ignored, the position is the lower-left corner and the button covers the
    // same square as the front node. Its z of 1 puts it before the front node's 2, which makes it
    // the first child at z 0 or more.
    button->ignoreAnchorPointForPosition(true);
    button->setContentSize(engine::Size(100, 100));
    button->setPosition(10, 10);
    root->addChild(button, 1);
    EXPECT_EQ(GetNodeByMouse(root, engine::Point(50, 50)), front);
    root->removeChild(front, true);
    // The button is now the only child under the point, and being passed over it leaves the root
    // as the answer.
    EXPECT_EQ(GetNodeByMouse(root, engine::Point(50, 50)), root);

    // The same button counts as the back button at index 0 but not at index 1, so the index
    // matters as well as the type.
    EXPECT_TRUE(IsBackButton(button, 0));
    EXPECT_FALSE(IsBackButton(button, 1));
    EXPECT_FALSE(IsBaseControl(button));
}

TEST_F(NameRegistryTest, StartPointIsTheWorldPositionLessTheAnchorOffset) {
    EXPECT_EQ(GetNodeStartPoint(nullptr), engine::Point(0, 0));
    // Its position seen from itself is (10, 5) + (10, 5) - (20, 10): exactly the origin.
    engine::Node* origin = box(scene, 10, 5, 40, 20, 0);
    origin->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Less the anchor offset of (20, 10) this would be (-20, -10), but a world position of exactly
    // (0, 0) is returned as it is.
    EXPECT_EQ(GetNodeStartPoint(origin), engine::Point(0, 0));
    engine::Node* placed = box(scene, 30, 40, 40, 20, 0);
    placed->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Worked through as above this is (30, 40) + (30, 40) - (20, 10) = (40, 70), so the start
    // point is (20, 60).
    const engine::Point world = placed->convertToWorldSpace(placed->getPosition());
    EXPECT_EQ(GetNodeStartPoint(placed), engine::Point(world.x - 20, world.y - 10));
}

TEST_F(NameRegistryTest, OverlayIsARedSquareThatGoesWithTheSingleton) {
    const std::size_t live = engine::Ref::liveCount();
    UIInfo* info = UIInfo::GetMe();
    engine::ColourLayer* overlay = info->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getColor(), engine::Colour3B(255, 0, 0));
    EXPECT_EQ(overlay->getOpacity(), 128);
    EXPECT_EQ(overlay->getPosition(), engine::Point(100, 100));
    EXPECT_EQ(overlay->getContentSize(), engine::Size(100, 100));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getParent(), nullptr);
    info->Update(overlay);

    // Without draining, objects waiting for release would still be counted, and the comparisons
    // with the starting count would not show what the singleton itself holds.
    testsupport::FrameStepper::drainPool();
    EXPECT_GT(engine::Ref::liveCount(), live);
    UIInfo::Release();
    EXPECT_EQ(g_pUIInfo, nullptr);
    EXPECT_EQ(engine::Ref::liveCount(), live);

    CLTextureJoin join;
    EXPECT_TRUE(join.init());
}

} // namespace
