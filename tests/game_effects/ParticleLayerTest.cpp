/*
 * Checks how particle layers choose, load and show their descriptions, and how a selection frame
 * sends two trails round its border. particleFile() puts a description in place first, unless a
 * test wants it missing or broken. The two kinds of layer load at different times: a trail reads
 * its file on entering the scene, while an effect layer reads it at creation but gains its child
 * only through setBlendAdditive(). Layers held in a RefPtr stay alive while they have no parent.
 */
#include <string>

#include "EffectsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "manager/sprite/EffectPartice.h"
#include "manager/sprite/RemoteSkillPartice.h"
#include "manager/sprite/UISelectParticle.h"

using engine::Point;
using engine::RefPtr;
using engine::Size;

namespace {

const char kGuideTrail[] = "20130323/effpic/xinshou.plist";

class ParticleLayerTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        scene = runScene();
    }
    engine::Scene* scene = nullptr;
};

// Looks at direct children only. The cast gives null for another type, so comparing this count
// with getChildrenCount() shows whether anything else was left behind.
std::size_t trailsIn(const engine::Node* node) {
    std::size_t count = 0;
    for (engine::Ref* child : node->getChildren()->data())
        count += dynamic_cast<RemoteSkillPartice*>(child) != nullptr;
    return count;
}

} // namespace

TEST_F(ParticleLayerTest, EffectIdsChooseTheirDescription) {
    const struct {
        int id;
        int file;
    } cases[] = {{10446, 10446}, {10478, 10478}, {10480, 10480}, {10481, 10481}, {10447, 10480}, {0, 10480}};
    for (const auto& c : cases) {
        // No description is written in this test: the name is settled at creation, before any file
        // is read.
        RefPtr<RemoteSkillPartice> layer(RemoteSkillPartice::createRemoteSkillPartice(c.id));
        EXPECT_EQ(layer->getFileName(),
                  "20130323/effpic/psys_effect_skill_" + std::to_string(c.file) + ".plist")
            << c.id;
    }
    RefPtr<RemoteSkillPartice> guide(RemoteSkillPartice::createRemoteSkillPartice());
    EXPECT_EQ(guide->getFileName(), kGuideTrail);
}

TEST_F(ParticleLayerTest, TrailIsReadWhenTheLayerEnters) {
    // Id 10447 falls back to this file, so the name differs from the id used below.
    particleFile("20130323/effpic/psys_effect_skill_10480.plist");
    RefPtr<RemoteSkillPartice> layer(RemoteSkillPartice::createRemoteSkillPartice(10447));
    // Values other than zero, so that the reset on entering can be seen.
    layer->setColor(engine::Colour3B(9, 9, 9));
    layer->setOpacity(200);
    EXPECT_EQ(layer->getParticleSystem(), nullptr);

    scene->addChild(layer.get());
    EXPECT_EQ(layer->getColor(), engine::Colour3B(0, 0, 0));
    EXPECT_EQ(layer->getOpacity(), 0) << "transparent once on stage";
    engine::ParticleSystem* system = layer->getParticleSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getParent(), layer.get());
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 100);
    EXPECT_EQ(system->getAnchorPoint(), Point(0.5f, 0.5f));

    // Entering again keeps the one trail.
    layer->removeFromParentAndCleanup(false);
    scene->addChild(layer.get());
    EXPECT_EQ(layer->getParticleSystem(), system);
    EXPECT_EQ(layer->getChildrenCount(), 1u);

    // Lets one second pass (10 x 0.1), so that the zero below comes from the restart and not from
    // a system that never ran.
    stepper.steps(10, 0.1f);
    layer->restartCallback(nullptr);
    EXPECT_DOUBLE_EQ(system->getElapsed(), 0);
}

TEST_F(ParticleLayerTest, UnreadableDescriptionLeavesNoSystem) {
    put("20130323/effpic/psys_effect_skill_10446.plist", "not a property list");
    for (int id : {10446, 10478}) { // broken, missing
        RefPtr<RemoteSkillPartice> layer(RemoteSkillPartice::createRemoteSkillPartice(id));
        scene->addChild(layer.get());
        EXPECT_EQ(layer->getParticleSystem(), nullptr);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        // Both calls find no system to work on; they must return without adding a child.
        layer->restartCallback(nullptr);
        layer->setBlendAdditive(true);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
    RefPtr<EffectPartice> effect(EffectPartice::createEffectPartice("images/none.plist"));
    // A missing file still gives a layer, only one without a system.
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParticleSystem(), nullptr);
    effect->setBlendAdditive(false);
    EXPECT_EQ(effect->getChildrenCount(), 0u);
}

TEST_F(ParticleLayerTest, EffectLayerShowsItsSystemOnceSwitched) {
    particleFile("images/glow.plist");
    RefPtr<EffectPartice> effect(EffectPartice::createEffectPartice("images/glow.plist"));
    engine::ParticleSystem* system = effect->getParticleSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(effect->getFileName(), "images/glow.plist");
    scene->addChild(effect.get());
    EXPECT_EQ(effect->getChildrenCount(), 0u) << "read at creation, shown only when switched";
    // Two calls in a row: the system must be added as a child once, and the last value must win.
    effect->setBlendAdditive(false);
    effect->setBlendAdditive(true);
    EXPECT_EQ(effect->getChildrenCount(), 1u);
    EXPECT_TRUE(system->isBlendAdditive());
}

TEST_F(ParticleLayerTest, SelectionTrailsRunTheBorderOnOppositeCorners) {
    particleFile(kGuideTrail);
    UISelectParticle* frame = UISelectParticle::create(Size(200, 100));
    scene->addChild(frame);
    EXPECT_EQ(frame->getContentSize(), Size(200, 100));
    RemoteSkillPartice* first = frame->getFirstTrail();
    RemoteSkillPartice* second = frame->getSecondTrail();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->getParticleSystem(), nullptr);

    // The circuit: 2 s along a long side, 1 s along a short one, 6 s in all.
    auto* forever =
        dynamic_cast<engine::RepeatForever*>(first->getActionManager()->actionsOfTarget(first)[0]);
    // The casts peel the action apart: an endless repeat around a sequence of four moves. Each
    // assertion guards the pointer that the next step uses.
    ASSERT_NE(forever, nullptr);
    auto* circuit = dynamic_cast<engine::Sequence*>(forever->getInnerAction());
    ASSERT_NE(circuit, nullptr);
    ASSERT_EQ(circuit->getActionCount(), 4u);
    EXPECT_FLOAT_EQ(circuit->getActionAt(0)->getDuration(), 2);
    EXPECT_FLOAT_EQ(circuit->getActionAt(1)->getDuration(), 1);
    // Two long sides and two short ones: 2 + 1 + 2 + 1.
    EXPECT_FLOAT_EQ(circuit->getDuration(), 6);

    // The first trail goes top left, top right, bottom right, bottom left. The rows at 6 and 8
    // seconds lie in the second lap and show that it starts where the first ended.
    const struct {
        double at;
        Point first;
    } corners[] = {{0, Point(0, 100)}, {2, Point(200, 100)}, {3, Point(200, 0)},
                   {5, Point(0, 0)},   {6, Point(0, 100)},   {8, Point(200, 100)}};
    double now = 0;
    for (const auto& c : corners) {
        // Times in the table are absolute, so only the difference is played: from 3 to 5 seconds
        // it advances by 2.
        stepper.advance(c.at - now, 0.05f);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(first->getPositionX(), c.first.x, 1e-2);
        EXPECT_NEAR(first->getPositionY(), c.first.y, 1e-2);
        // Always on the opposite corner.
        EXPECT_NEAR(second->getPositionX(), 200 - c.first.x, 1e-2);
        EXPECT_NEAR(second->getPositionY(), 100 - c.first.y, 1e-2);
    }

    frame->setParticleSize(Size(50, 30));
    // A resize must not pile up trails: there are still two, and they are the only children.
    EXPECT_EQ(trailsIn(frame), 2u);
    EXPECT_EQ(frame->getChildrenCount(), 2u);
    EXPECT_EQ(frame->getContentSize(), Size(50, 30));
    // Trails are asked for again after the resize; the pointers taken earlier are not used past
    // this point. They start at (0, height) and (width, 0).
    EXPECT_EQ(frame->getFirstTrail()->getPosition(), Point(0, 30));
    EXPECT_EQ(frame->getSecondTrail()->getPosition(), Point(50, 0));
    frame->setParticleSize(Size(80, 80));
    EXPECT_EQ(trailsIn(frame), 2u);
}
