/*
 * Drives NPCs on a test scene and checks what they show and how they answer touches: figure,
 * labels, quest mark, attached animations and sitting glow. Tests build an NPC from a record
 * through npcOnStage(), feed it frames, database rows or layout files beforehand, and step frames
 * where a change needs time. The layouts for the particle effects are written before each test,
 * and the particle cache is purged after it, so no cached node passes from one test to the next.
 */
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/task/TaskData.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Touch.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/effect/ParticleManager.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "support/BoneAnimations.h"
#include "support/LayoutSource.h"

namespace {

using engine::RefPtr;

class NpcTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // Each effect in the particle table gets a minimal layout, a root node with one particle
        // system, so quest marks and the glow can be loaded without the game's own resources.
        for (const ParticleManager::Row& row : ParticleManager::rows())
            testsupport::writeLayoutSource(
                temp, std::string("package/") + ParticleManager::kFolder + row.name + ".ccbi",
                "node CCNode\n  node CCParticleSystemQuad\n");
    }
    void TearDown() override {
        ParticleManager::purgeInstance();
        SpriteTest::TearDown();
    }

    // The default id 7 matters to the quest test, whose task row names NPC 7 as its giver.
    NPC* npcOnStage(int figure, int id = 7) {
        NpcItem* item = NpcItem::createNPCItem();
        item->m_nNpcID = id;
        item->m_nFigureID = figure;
        item->m_strName = "Elder";
        item->m_strTitle = "Keeper";
        NPC* npc = NPC::createNPC(item);
        scene->addChild(npc);
        return npc;
    }
    static RefPtr<engine::Touch> touchAt(NPC* npc, engine::Point local) {
        const engine::Point world = npc->convertToWorldSpace(local);
        RefPtr<engine::Touch> touch(new engine::Touch());
        // The RefPtr took a reference of its own, so the one from new is given up here; otherwise
        // the touch would never be freed.
        touch->release();
        // Touch positions count down from the top of the 640 high view while world positions count
        // up from the bottom, so a world height of 150 is passed as 490.
        touch->setTouchInfo(0, world.x, 640 - world.y);
        return touch;
    }
};

class Clicks : public engine::Ref {
public:
    void clicked(engine::Ref* sprite) {
        ++count;
        last = sprite;
    }
    int count = 0;
    engine::Ref* last = nullptr;
};

} // namespace

// The record supplies figure, name and title when the NPC is created, and later setters do not
// replace them. A null record gives no NPC.
TEST_F(NpcTest, TakesItsFigureNameAndTitleFromTheRecordOnce) {
    EXPECT_EQ(NPC::createNPC(nullptr), nullptr);
    addFrame("4001-03_0_00_00_00_4_4_0.png");
    NPC* npc = npcOnStage(4001);
    EXPECT_EQ(npc->getID(), 7);
    EXPECT_EQ(npc->getGrade(), -1);
    EXPECT_EQ(npc->getContentSize(), engine::Size(60, 120));
    EXPECT_EQ(npc->getAction()->getPosition(), engine::Point(30, 30));
    // Only frame 0 was added, so the log names frame 1 as the one not found; the animation still
    // runs with the single frame it has.
    EXPECT_TRUE(capture.contains("4001-03_0_00_00_00_4_4_1.png"));
    frames.step(kStep);
    EXPECT_EQ(shownFrame(npc->getAction()), "4001-03_0_00_00_00_4_4_0.png");

    engine::LabelTTF* name = npc->getNameLabel();
    engine::LabelTTF* title = npc->getTitleLabel();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Keeper");
    EXPECT_EQ(title->getColor(), engine::Colour3B(0, 255, 90));
    // The labels stack upward from the top of the 120 high body. With labels 20 high, the name
    // sits at 120 + 40 = 160 and the title at 180.
    EXPECT_FLOAT_EQ(name->getPositionY(), 120 + 2 * name->getContentSize().height);
    EXPECT_FLOAT_EQ(title->getPositionY(), name->getPositionY() + title->getContentSize().height);

    npc->setName("Other");
    npc->setTitle("Other");
    EXPECT_EQ(npc->getName(), "Elder");
    EXPECT_EQ(npc->getNameLabel(), name);
    EXPECT_EQ(name->getString(), "Elder");
    EXPECT_EQ(title->getString(), "Keeper");
    // An NPC neither walks, fights nor dies.
    EXPECT_FALSE(npc->setDeath());
    EXPECT_FALSE(npc->setWalk());
    EXPECT_EQ(npc->getState(), SPRITE_STATE_STAND);
}

// The status is worked out from the task table and the accepted tasks. The mark appears, stays or
// goes with it, and the visible flag is kept apart from the status.
TEST_F(NpcTest, TheQuestMarkFollowsTheStatusAndTheVisibleFlag) {
    // A main-line task given by NPC 7 and handed in at NPC 8.
    openDb("INSERT INTO t_task (f_id, f_task_id, f_type, f_functionType, f_isRepeat, f_receptionLevel, "
           "f_receptionUpLevel, f_beginNpc, f_endNpc, f_targetGoods, f_targetMonster, f_targetNpc, "
           "f_targetAction, f_targetHorse, f_premiseTask, f_loopMaxCount, f_goods, f_name_i18n) VALUES "
           "(1, 900, 1, 0, 0, 0, 0, 7, 8, '', '', '', '', '', 0, 0, '', 'Errand');");
    // With the default id 7 this NPC gives task 900 but does not take it back, so accepting the
    // task leaves it without a status.
    NPC* npc = npcOnStage(4001);
    npc->updateTaskStatus();
    engine::Node* mark = npc->getTaskEffect();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getParent(), npc);
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_ACCEPTABLE);
    // Lifted from where the particle cache places a free mark, (-256, -256).
    EXPECT_EQ(mark->getPosition(), engine::Point(30 - 256, -256 + npc->getNameLabel()->getPositionY() + 70));

    // The same status again keeps the very mark where it is.
    const engine::Point placed = mark->getPosition();
    // The lift is added to the mark's current position, so applying it on each update would move
    // the mark higher every time.
    npc->updateTaskStatus();
    EXPECT_EQ(npc->getTaskEffect(), mark);
    EXPECT_EQ(mark->getParent(), npc);
    EXPECT_EQ(mark->getPosition(), placed) << "not lifted a second time";

    // Once accepted the task is handed in elsewhere: no status, the mark goes.
    DataManager::getInstance()->getTaskData()->addAccept(900, 0);
    npc->updateTaskStatus();
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_NONE);
    EXPECT_EQ(npc->getTaskEffect(), nullptr);
    EXPECT_EQ(mark->getParent(), nullptr);

    // There is no mark to hide at this point. The flag is remembered, and the mark made for the
    // next status starts out hidden.
    npc->hideTaskEffect();
    npc->setTaskStatus(NPC_TASK_FINISHED);
    ASSERT_NE(npc->getTaskEffect(), nullptr);
    EXPECT_FALSE(npc->getTaskEffect()->isVisible());
    npc->showTaskEffect();
    EXPECT_TRUE(npc->getTaskEffect()->isVisible());
}

// The edges do not count as inside: in an area 270 wide, x 269.5 hits while 0 and 270 miss. A
// touch is claimed only when it hits, a callback is set and the NPC is visible.
TEST_F(NpcTest, TouchesStrictlyInsideTheTruncatedAreaClickWithACallback) {
    NPC* npc = npcOnStage(777951);
    npc->setPosition(100, 50);
    EXPECT_EQ(npc->getContentSize(), engine::Size(270, 200));
    // No click callback yet: a hit is not swallowed.
    EXPECT_FALSE(npc->ccTouchBegan(touchAt(npc, {100, 100}).get(), nullptr));

    RefPtr<Clicks> clicks(new Clicks());
    clicks->release();
    // The cast turns a method of Clicks into the general callback type; this holds only because
    // the target passed beside it is a Clicks.
    npc->setSelector(clicks.get(), static_cast<SpriteCallback>(&Clicks::clicked), nullptr);
    const struct {
        engine::Point local;
        bool hit;
    } cases[] = {{{269.5f, 100}, true}, {{270, 100}, false}, {{0, 100}, false},
                 {{100, 199.5f}, true}, {{100, 200}, false}, {{100, -1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(npc->ccTouchBegan(touchAt(npc, c.local).get(), nullptr), c.hit)
            << c.local.x << "," << c.local.y;
    // Two of the six points hit. The earlier hit, made before the callback was set, is not
    // counted.
    EXPECT_EQ(clicks->count, 2);
    EXPECT_EQ(clicks->last, npc);
    EXPECT_TRUE(capture.contains("NOC000000----"));

    // The point lies inside the area, so only the hidden state can be what refuses the touch.
    npc->setVisible(false);
    EXPECT_FALSE(npc->ccTouchBegan(touchAt(npc, {100, 100}).get(), nullptr));
    EXPECT_EQ(clicks->count, 2);

    // Registered on the stage at priority 2, swallowing; off it no longer.
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    auto* handler = dynamic_cast<engine::TargetedTouchHandler*>(
        dispatcher->findHandler(static_cast<engine::TargetedTouchDelegate*>(npc)));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getPriority(), 2);
    EXPECT_TRUE(handler->isSwallowsTouches());
    // Keeps the NPC alive after the scene lets go of it, so the missing handler below comes from
    // leaving the stage and not from destruction.
    RefPtr<NPC> kept(npc);
    npc->removeFromParent();
    EXPECT_EQ(dispatcher->findHandler(static_cast<engine::TargetedTouchDelegate*>(npc)), nullptr);
}

// An NPC remembers one attached animation, which stays after its timeline ends until it is removed
// by a call. Others, including the ground part under the remembered one, remove themselves when
// done.
TEST_F(NpcTest, TheRememberedAnimationOutlivesItsTimelineUntilItIsRemoved) {
    // 50027 with a ground animation beneath it, and a passing one; 40 x 20 each.
    std::string rows;
    // Each pair holds an animation id and the id of the one drawn beneath it, 0 for none; the row
    // and the layout file are made from the same id so that they match.
    for (const auto& [id, under] : {std::pair{50027, 50028}, {50028, 0}, {50029, 0}}) {
        const std::string file = "b" + std::to_string(id) + ".ccbi";
        rows += "INSERT INTO t_skill_resource VALUES (" + std::to_string(id) + ", '" + file +
                "', 0, 'bones/', 0, " + std::to_string(under) + ", 0, 0, 0, 0, 0, 0, 4);\n";
        testsupport::writeBoneLayout(temp, "bones/" + file, std::to_string(id), 1, false);
    }
    openDb(rows);
    NPC* npc = npcOnStage(4001);
    npc->addAnalogyAnimation(50027);
    // Held by a RefPtr so that its parent can still be checked after the NPC has dropped it.
    RefPtr<engine::Node> remembered(npc->getAnimationNode());
    ASSERT_NE(remembered, nullptr);
    // The picture is 40 x 20, so centring it on (30, 80) puts its corner at (10, 70), and the drop
    // of 5 gives (10, 65).
    EXPECT_EQ(remembered->getParent(), npc);
    // Centred on (30, 80) and 5 lower.
    EXPECT_EQ(remembered->getPosition(), engine::Point(10, 65));
    npc->addAnalogyAnimation(50029);
    std::vector<RefPtr<engine::Node>> others;
    // The user object tells the animation nodes from the NPC's other children, such as its labels.
    for (engine::Ref* child : npc->getChildren()->data())
        if (auto* node = static_cast<engine::Node*>(child); node->getUserObject() && node != remembered.get())
            others.emplace_back(node);
    ASSERT_EQ(others.size(), 2u) << "the ground of 50027 and 50029";
    for (const RefPtr<engine::Node>& other : others)
        EXPECT_EQ(other->getTag(), 1);

    frames.advance(1.1f, kStep);
    for (const RefPtr<engine::Node>& other : others)
        EXPECT_EQ(other->getParent(), nullptr) << "removed when done";
    EXPECT_EQ(remembered->getParent(), npc) << "stays when done";
    EXPECT_EQ(npc->getAnimationNode(), remembered.get());
    // Removes the remembered node and also clears the NPC's pointer to it, so no stale node is
    // left to be returned.
    npc->magicCallBackDown1();
    EXPECT_EQ(remembered->getParent(), nullptr);
    EXPECT_EQ(npc->getAnimationNode(), nullptr);
}

// Sitting shows a frame of figure 777857 although the NPC itself has figure 4001, and adds a glow
// found by its tag.
TEST_F(NpcTest, MeditationGlowLastsUntilTheNextAction) {
    addFrame("777857-01_1_03_00_00_3_0_1_0.png");
    NPC* npc = npcOnStage(4001);
    npc->sit();
    frames.step(kStep);
    EXPECT_EQ(shownFrame(npc->getAction()), "777857-01_1_03_00_00_3_0_1_0.png");
    engine::Node* glow = npc->getChildByTag(NPC::kSitGlowTag);
    ASSERT_NE(glow, nullptr);
    // The glow sits at the middle of the 60 x 120 body.
    EXPECT_EQ(glow->getPosition(), engine::Point(30, 60));
    npc->setAction(true);
    EXPECT_EQ(npc->getChildByTag(NPC::kSitGlowTag), nullptr);
}
