/*
 * Builds figures from bone animations and checks which child shows for a state and direction, when
 * its sprite is mirrored, and what becomes of the nodes afterwards. The fixture supplies a
 * database row and a layout for each id, create() turns the ids into hidden children, and
 * runBoneAction() shows one of them. Results are read from the children's visibility, the flip
 * flag and the stored last pair.
 */
#include "manager/sprite/weapon/BoneAction.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "game_bones/BoneFixture.h"

namespace {

class BoneActionTest : public BoneTest {
protected:
    // Animations 41 to 45, each a layout whose one child is a sprite.
    void SetUp() override {
        BoneTest::SetUp();
        std::vector<testsupport::BoneRow> rows;
        for (int id = 41; id <= 45; ++id)
            rows.push_back({id, "dir" + std::to_string(id) + ".ccbi"});
        // useBones() hands each id to its layout as text, which is why animation 43 later reports
        // a running sequence named "43".
        useBones(rows, "", "  node CCSprite\n");
    }
    static engine::Node* child(BoneAction* figure, std::size_t i) {
        return static_cast<engine::Node*>(figure->getChildren()->objectAtIndex(i));
    }
    static std::vector<bool> shown(BoneAction* figure) {
        std::vector<bool> out;
        for (std::size_t i = 0; i < figure->getChildrenCount(); ++i)
            out.push_back(child(figure, i)->isVisible());
        return out;
    }
    static engine::Sprite* spriteOf(engine::Node* animation) {
        return static_cast<engine::Sprite*>(animation->getChildren()->objectAtIndex(0));
    }
};

} // namespace

TEST_F(BoneActionTest, ShowsTheAnimationOfTheDirectionMirroredForTheLeftSide) {
    BoneAction* figure = BoneAction::create({41, 42, 43, 44, 45});
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->getChildrenCount(), 5u);
    EXPECT_EQ(child(figure, 0)->getTag(), CBoneAnimatManager::kInUse);
    EXPECT_EQ(shown(figure), std::vector<bool>(5, false));
    figure->setContentSize(engine::Size(10, 10));
    EXPECT_EQ(figure->getContentSize(), engine::Size(512, 512));

    // Direction 6 shows index 2, the child direction 2 also uses, but flipped. Ids start at 41, so
    // index 2 is animation 43.
    figure->runBoneAction(5, 6);
    EXPECT_EQ(shown(figure), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(spriteOf(child(figure, 2))->isFlipX());
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(child(figure, 2)->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRunningSequenceName(), "43");

    // The same pair again does nothing, even to a child hidden meanwhile.
    child(figure, 2)->setVisible(false);
    figure->runBoneAction(5, 6);
    EXPECT_FALSE(child(figure, 2)->isVisible());

    figure->runBoneAction(5, 2);
    EXPECT_TRUE(child(figure, 2)->isVisible());
    EXPECT_FALSE(spriteOf(child(figure, 2))->isFlipX());

    // Death plays nothing and keeps the last pair.
    figure->runBoneAction(0, 3);
    EXPECT_FALSE(child(figure, 3)->isVisible());
    EXPECT_EQ(figure->getLastState(), 5);
    EXPECT_EQ(figure->getLastDirection(), 2);
}

TEST_F(BoneActionTest, DirectionBeyondTheAnimationsOnlyStoresThePair) {
    BoneAction* figure = BoneAction::create({41, 42, 43});
    // Three animations fill indexes 0 to 2, so direction 4 has no child to show.
    figure->runBoneAction(4, 4);
    EXPECT_EQ(figure->getLastState(), 4);
    EXPECT_EQ(figure->getLastDirection(), 4);
    EXPECT_EQ(shown(figure), std::vector<bool>(3, false));
}

TEST_F(BoneActionTest, MissingAnimationsAreReportedAndTheRestGoBackToThePoolWithTheFigure) {
    engine::RefPtr<BoneAction> figure = BoneAction::create({41, 99, 42});
    EXPECT_TRUE(capture.contains("not found BoneAnimat by WindowID:99"));
    EXPECT_EQ(figure->getAnimationIds(), (std::vector<int>{41, 42}));
    // The skipped 99 leaves no gap: index 1 is animation 42. The reference keeps the node readable
    // after its figure is gone.
    engine::RefPtr<engine::Node> held = child(figure.get(), 1);
    figure->runBoneAction(4, 1);
    EXPECT_TRUE(held->isVisible());

    figure = nullptr;
    // Clearing the pointer drops only the test's reference; the drain drops what the autorelease
    // pool still holds.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(held->getTag(), CBoneAnimatManager::kIdle);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(pool()->getBoneAnimat(42, true), held.get()) << "handed out again";
}
