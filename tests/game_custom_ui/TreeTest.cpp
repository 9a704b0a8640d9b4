/*
 * Checks a two-level tree list built from a plist, where each parent button has a panel of child
 * buttons that opens beneath it. The fixture writes the plist and reads the tree back through two
 * arrays, parent buttons and child panels, paired by index. Layout is checked straight after
 * creation, without a scene. Clicks are then followed as a list of parent heights and open flags,
 * first through a real touch and afterwards by calling the tree's callbacks directly.
 */
#include "CustomUiFixture.h"
#include "common/custom/ui/CustomTree.h"
#include "engine/base/Value.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "support/TouchInjector.h"

namespace {

class TreeTest : public CustomUiTest {
protected:
    // Parents with their children, in the order the file lists them (not sorted).
    std::string treeFile() {
        // A reader that sorted the keys would put Armour first and Boots ahead of Helm, and the
        // title checks would fail.
        return put("tree.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
  <key>Weapons</key><dict><key>z</key><string>Sword</string><key>a</key><string>Axe</string></dict>
  <key>Armour</key><dict><key>k</key><string>Helm</string><key>b</key><string>Mail</string>
                         <key>a</key><string>Boots</string></dict>
  <key>Rings</key><dict><key>r</key><string>Gold</string></dict>
</dict></dict></plist>)");
    }

    // The cast gives null for an element of another type and the callers dereference the result,
    // so the index must be below the count.
    engine::ControlButton* parent(CustomTree* tree, std::size_t i) {
        return dynamic_cast<engine::ControlButton*>(tree->getParentButtons()->objectAtIndex(i));
    }
    engine::Layer* panel(CustomTree* tree, std::size_t i) {
        return dynamic_cast<engine::Layer*>(tree->getChildPanels()->objectAtIndex(i));
    }
    // The content size ignores scale, so a closed panel, which is scaled to 0, still reports its
    // full height.
    static float height(engine::Node* node) { return node->getContentSize().height; }
    static std::string title(engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        // A null node, a node that is no button and a button without a title all read as an empty
        // string, so a wrong child tag shows up as a failed comparison and not as a crash.
        return button && button->getCurrentTitle() ? button->getCurrentTitle()->getString() : "";
    }
    // Each parent's y and whether its panel is open.
    std::vector<std::pair<float, bool>> state(CustomTree* tree) {
        std::vector<std::pair<float, bool>> out;
        for (std::size_t i = 0; i < tree->getParentButtons()->count(); ++i) {
            engine::Layer* p = panel(tree, i);
            // These two checks run on every call: a panel always shares the y of its parent
            // button, and a closed one is both invisible and scaled to 0.
            EXPECT_EQ(p->getPositionY(), parent(tree, i)->getPositionY());
            EXPECT_EQ(p->getScale(), p->isVisible() ? 1.0f : 0.0f);
            out.emplace_back(parent(tree, i)->getPositionY(), p->isVisible());
        }
        return out;
    }
};

TEST_F(TreeTest, BuildsParentsAndHiddenChildPanelsInTheFilesOrder) {
    CustomTree* tree = CustomTree::createWithPlist(treeFile());
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->getParentButtons()->count(), 3u);
    ASSERT_EQ(tree->getChildPanels()->count(), 3u);
    EXPECT_EQ(tree->getScrollView()->getParent(), tree);
    EXPECT_EQ(tree->getScrollView()->getContainer(), tree->getContainer());
    EXPECT_EQ(tree->getScrollView()->getViewSize(), engine::Size(500, 350));
    EXPECT_EQ(tree->getScrollView()->getDirection(), engine::ScrollViewDirection::Vertical);
    EXPECT_EQ(tree->getContainer()->getContentSize(), engine::Size(500, 350));

    const float h = height(parent(tree, 0));
    // With a height of 0 all the parents would coincide and the position checks below would prove
    // nothing.
    ASSERT_GT(h, 0);
    // Buttons are anchored at half their height, so the first one, placed at y 350, would stick
    // out over the top of the view. Lowering their common node by half a button fits it: with h =
    // 40 the centre is at 330 and the top edge at 350.
    EXPECT_EQ(parent(tree, 0)->getParent()->getPositionY(), -h / 2);
    const char* titles[] = {"Weapons", "Armour", "Rings"};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::ControlButton* p = parent(tree, i);
        EXPECT_EQ(title(p), titles[i]);
        EXPECT_EQ(p->getTag(), int(i));
        // Each parent is one button height lower than the one before: with h = 40 they stand at
        // 350, 310 and 270.
        EXPECT_EQ(p->getPosition(), engine::Point(0, 350 - i * h));
        EXPECT_EQ(p->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(panel(tree, i)->getPosition(), engine::Point(25, p->getPositionY()));
        EXPECT_FALSE(panel(tree, i)->isVisible());
    }
    engine::Layer* armour = panel(tree, 1);
    ASSERT_EQ(armour->getChildrenCount(), 3u);
    // The children of the parent with index 1 are tagged from 10 in file order, so the first is 10
    // and the third is 12.
    EXPECT_EQ(title(armour->getChildByTag(10)), "Helm");
    EXPECT_EQ(title(armour->getChildByTag(12)), "Boots");
    EXPECT_EQ(armour->getChildByTag(12)->getPositionY(), 2 * height(armour->getChildByTag(12)));
    EXPECT_EQ(armour->getContentSize().height, 3 * height(armour->getChildByTag(10)));
    // Anchored at its top left corner, the panel hangs down from its parent's y when it opens.
    EXPECT_EQ(armour->getAnchorPoint(), engine::Point(0, 1));
}

TEST_F(TreeTest, FileWithoutFramesGivesAnEmptyTreeAndAMissingFileNone) {
    CustomTree* tree = CustomTree::createWithPlist(
        put("other.plist", "<plist version=\"1.0\"><dict><key>other</key><string>x</string></dict></plist>"));
    ASSERT_NE(tree, nullptr);
    // The tree still gets its scroll view, its container and the node for the buttons. Only that
    // node stays empty.
    EXPECT_EQ(tree->getParentButtons()->count(), 0u);
    ASSERT_EQ(tree->getContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(tree->getContainer()->getChildAt(0)->getChildrenCount(), 0u);
    EXPECT_EQ(tree->getScrollView()->getContainer(), tree->getContainer());

    // An unreadable file gives a null pointer and not an empty tree, so callers have to check the
    // result.
    EXPECT_EQ(CustomTree::createWithPlist("missing.plist"), nullptr);
}

TEST_F(TreeTest, ClickingParentsOpensOnePanelAtATime) {
    CustomTree* tree = CustomTree::createWithPlist(treeFile());
    ASSERT_NE(tree, nullptr);
    // The first click goes through touch dispatch, so the tree joins the scene and runs a frame
    // beforehand.
    scene->addChild(tree);
    frame();
    const float h = height(parent(tree, 0));
    const float weapons = height(panel(tree, 0)), armour = height(panel(tree, 1));
    const std::vector<std::pair<float, bool>> closed = {{350, false}, {350 - h, false}, {350 - 2 * h, false}};
    EXPECT_EQ(state(tree), closed);

    // A tap on "Armour" opens its panel and pushes "Rings" down by the panel's height.
    engine::ControlButton* armourButton = parent(tree, 1);
    const engine::Size size = armourButton->getContentSize();
    // The centre of the button is converted from its own space, so the tap finds it whatever
    // offsets its parent nodes add.
    testsupport::tap(armourButton->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    frame();
    // With h = 40 and a panel 120 high, Rings drops from 270 to 270 - 120 = 150, while Armour
    // itself stays at 310.
    EXPECT_EQ(state(tree), (std::vector<std::pair<float, bool>>{
                               {350, false}, {350 - h, true}, {350 - 2 * h - armour, false}}));

    // Opening "Weapons" closes "Armour" and moves both parents below it.
    tree->onClickParenControlButtonCallBack(parent(tree, 0), engine::kControlEventTouchUpInside);
    // Only the height of the newly opened panel counts, so the shift made for Armour has to be
    // undone first. With h = 40 and a Weapons panel of 80, Armour stands at 310 - 80 = 230 and
    // Rings at 190.
    EXPECT_EQ(state(tree), (std::vector<std::pair<float, bool>>{
                               {350, true}, {350 - h - weapons, false}, {350 - 2 * h - weapons, false}}));

    // Clicking the open parent closes it: every parent goes back.
    tree->onClickParenControlButtonCallBack(parent(tree, 0), engine::kControlEventTouchUpInside);
    EXPECT_EQ(state(tree), closed);

    tree->onClickChildControlButtonCallBack(panel(tree, 1)->getChildByTag(12),
                                            engine::kControlEventTouchUpInside);
    // The texts are matched letter for letter against the log, including their spelling.
    EXPECT_TRUE(logged("Child clcik Boots"));
    EXPECT_TRUE(logged("click tag = 12"));
}

} // namespace
