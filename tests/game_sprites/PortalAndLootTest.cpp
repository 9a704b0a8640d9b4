/*
 * Builds portals and dropped goods in a test scene and checks what a player would see and touch. A
 * portal gets its labels from a database row and its animation from a layout file, so both must be
 * in place before it is created. A drop is driven through its touch callback with touches built
 * from its own coordinates, and the result is read from the callback's record, the scene tree and
 * the touch dispatcher.
 */
#include <vector>

#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Touch.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/sprite/DropGoods.h"
#include "manager/sprite/TransferPoint.h"
#include "support/BoneAnimations.h"

using engine::RefPtr;

namespace {

class PortalTest : public SpriteTest {
protected:
    // The portal animation 40 x 20, offset (100, 50) by its resource row, and
    // the target map 12.
    void useMapAndPortal(bool withLayout) {
        // The resource row below is inserted in either case, so without the layout the row names a
        // file that does not exist.
        if (withLayout)
            testsupport::writeBoneLayout(temp, "bones/portal.ccbi", "190008", 1, false);
        openDb("INSERT INTO t_skill_resource VALUES (190008, 'portal.ccbi', 0, 'bones/', 0, 0, 0, 100, 50, "
               "0, 0, "
               "0, 2);\n"
               "INSERT INTO t_map_client VALUES (12, 'Fen Valley', 30, 'South Marches');\n");
    }
    TransferPoint* portal(bool labels) {
        TransOutItem* item = TransOutItem::create();
        // This id must match the t_map_client row, which supplies the name and area the portal
        // shows.
        item->m_nTargetScene = 12;
        TransferPoint* point = TransferPoint::createTransFerPoint(item, labels);
        scene->addChild(point);
        return point;
    }
    // Keeps child order, so index 0 is the map name and index 1 the area. The pointers are
    // borrowed from the node.
    static std::vector<engine::LabelTTF*> labels(engine::Node* node) {
        std::vector<engine::LabelTTF*> found;
        for (engine::Ref* child : node->getChildren()->data())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                found.push_back(label);
        return found;
    }
};

} // namespace

TEST_F(PortalTest, ShowsTheTargetMapBobbingAboveItsAnimation) {
    useMapAndPortal(true);
    TransferPoint* point = portal(true);
    EXPECT_EQ(point->getTargetName(), "Fen Valley");
    EXPECT_EQ(point->getTargetArea(), "South Marches");
    const std::vector<engine::LabelTTF*> shown = labels(point);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getString(), "Fen Valley");
    EXPECT_EQ(shown[0]->getColor(), engine::Colour3B(255, 255, 254));
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(0, 30));
    EXPECT_EQ(shown[1]->getString(), "South Marches");
    // The area stands on top of the name: its height is the name's height added to the name's
    // starting height of 30.
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), shown[0]->getContentSize().height + 30);

    engine::Node* animation = point->getChildByTag(TransferPoint::kAnimationTag);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation, point->getAnimation());
    // The offset less half the animation's size: 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40.
    EXPECT_EQ(animation->getPosition(), engine::Point(80, 40));
    EXPECT_EQ(CBoneAnimatManager::getInstance()->getPool(190008), nullptr) << "built outside the pool";

    // Up 40 in 3 s, down again in the next 3.
    frames.advance(3, kStep);
    // 30 + 40 = 70, with half a unit of tolerance because time moves in discrete steps.
    EXPECT_NEAR(shown[0]->getPositionY(), 70, 0.5f);
    frames.advance(3, kStep);
    EXPECT_NEAR(shown[0]->getPositionY(), 30, 0.5f);
}

TEST_F(PortalTest, LabelsOnlyWhenAskedAndWithoutAnAnimationStill) {
    useMapAndPortal(false);
    TransferPoint* bare = portal(true);
    EXPECT_EQ(bare->getAnimation(), nullptr);
    EXPECT_EQ(labels(bare).size(), 2u);

    // The layout appears only now, so the second portal also shows that the earlier failed load
    // does not stick.
    testsupport::writeBoneLayout(temp, "bones/portal.ccbi", "190008", 1, false);
    TransferPoint* quiet = portal(false);
    EXPECT_TRUE(labels(quiet).empty());
    EXPECT_NE(quiet->getAnimation(), nullptr);
}

namespace {

class PickUps : public engine::Ref {
public:
    void picked(engine::Ref* text) {
        // An argument that is not a String is recorded as "?", which fails the later comparison
        // instead of crashing here.
        auto* kind = dynamic_cast<engine::String*>(text);
        got.push_back(kind ? kind->getString() : "?");
    }
    std::vector<std::string> got;
};

// Place the node in the scene first, since its parents' transforms decide the world point. Touches
// count y from the top of a 640 high screen, so a world y of 200 is sent as 440.
RefPtr<engine::Touch> touchAt(engine::Node* node, engine::Point local) {
    const engine::Point world = node->convertToWorldSpace(local);
    RefPtr<engine::Touch> touch(new engine::Touch());
    // The RefPtr holds its own reference, so the one from new is given back here.
    touch->release();
    touch->setTouchInfo(0, world.x, 640 - world.y);
    return touch;
}

} // namespace

TEST_F(PortalTest, ADropTouchedInsideIsPickedUpAndRemovedWithOrWithoutACallback) {
    // Must run before the frame is added, since creation fails only while the picture is absent.
    EXPECT_EQ(DropGoods::create(3, nullptr, nullptr), nullptr) << "no picture";
    addFrame("drap_effect_3.png");

    RefPtr<PickUps> pickUps(new PickUps());
    pickUps->release();
    DropGoods* drop =
        DropGoods::create(3, pickUps.get(), static_cast<DropGoods::PickUpCallback>(&PickUps::picked));
    ASSERT_NE(drop, nullptr);
    scene->addChild(drop);
    drop->setPosition(200, 200);
    // Ahead of the map's figures (2) and the windows (0), swallowing.
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    auto* handler = dynamic_cast<engine::TargetedTouchHandler*>(
        dispatcher->findHandler(static_cast<engine::TargetedTouchDelegate*>(drop)));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getPriority(), -1);
    EXPECT_TRUE(handler->isSwallowsTouches());
    EXPECT_EQ(drop->getContentSize(), engine::Size(4, 4));
    // The frame is 4 x 4 and its right edge is outside: x = 4 misses, and the drop stays in the
    // scene.
    EXPECT_FALSE(drop->ccTouchBegan(touchAt(drop, {4, 2}).get(), nullptr));
    EXPECT_EQ(drop->getParent(), scene.get());
    EXPECT_TRUE(drop->ccTouchBegan(touchAt(drop, {2, 2}).get(), nullptr));
    // A single entry shows that the missed touch did not reach the callback and the hit reached it
    // once.
    EXPECT_EQ(pickUps->got, std::vector<std::string>{"10"});
    EXPECT_EQ(drop->getParent(), nullptr);
    EXPECT_EQ(dispatcher->findHandler(static_cast<engine::TargetedTouchDelegate*>(drop)), nullptr)
        << "a removed drop takes no more touches";

    // Held by a RefPtr so that its parent can still be read after the scene lets go of it.
    RefPtr<DropGoods> silent(DropGoods::create(3, nullptr, nullptr));
    scene->addChild(silent.get());
    EXPECT_TRUE(silent->ccTouchBegan(touchAt(silent.get(), {2, 2}).get(), nullptr));
    EXPECT_EQ(silent->getParent(), nullptr);
}
