// Casts of a skill: their type from the effect ids, their frame animation,
// their target, and the preview's tracking of bone nodes.
#include <string>

#include "SpriteFixture.h"
#include "engine/base/Log.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/SkillPlayManager.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/Player.h"

namespace {

// Each row ends in a semicolon and a line break, so rows can be joined with + into the one script
// that openDb takes.
std::string skillRow(int id, int useWay, int e0, int e1, int e2, int reach = 0) {
    return "INSERT INTO t_skill (f_id, f_use_way, f_reach, f_effect_id0, f_effect_id1, f_effect_id2) VALUES "
           "(" +
           std::to_string(id) + ", " + std::to_string(useWay) + ", " + std::to_string(reach) + ", " +
           std::to_string(e0) + ", " + std::to_string(e1) + ", " + std::to_string(e2) + ");\n";
}

class SkillSpriteTest : public SpriteTest {};

} // namespace

TEST_F(SkillSpriteTest, TheTypeFollowsWhichEffectsAreSetAndTheUseKind) {
    struct Case {
        bool e0, e1, e2;
        int type, typeUseWay4;
    };
    // The last two columns are the expected types for use kinds 1 and 4. The first effect alone
    // gives 0 for kind 1 but 6 for kind 4; all three effects give 4 and 0.
    const Case cases[] = {
        {true, false, true, 2, 2},  {true, false, false, 0, 6},  {true, true, true, 4, 0},
        {true, true, false, 0, 0},  {false, true, true, 3, 0},   {false, true, false, 0, 0},
        {false, false, true, 1, 1}, {false, false, false, 0, 0},
    };
    std::string rows;
    // Each case takes two ids, the even one for use kind 1 and the next for kind 4. Eight cases
    // fill 1000 to 1015, clear of 51033 and of 4242, which must stay without a record.
    int id = 1000;
    for (const Case& c : cases) {
        rows += skillRow(id, 1, c.e0 ? 11 : 0, c.e1 ? 12 : 0, c.e2 ? 13 : 0);
        rows += skillRow(id + 1, 4, c.e0 ? 11 : 0, c.e1 ? 12 : 0, c.e2 ? 13 : 0);
        id += 2;
    }
    // Only skill 51033 of use kind 4 with the first and third effects has type 5.
    rows += skillRow(51033, 4, 11, 0, 13, 3);
    openDb(rows);
    // Starting over at 1000 makes this loop meet the rows in the order the first loop wrote them.
    id = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        Skill* other = Skill::create(id);
        Skill* four = Skill::create(id + 1);
        ASSERT_TRUE(other && four);
        EXPECT_EQ(other->getType(), c.type);
        EXPECT_EQ(four->getType(), c.typeUseWay4);
        id += 2;
    }
    Skill* special = Skill::create(51033);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->getType(), 5);
    // The reach of 3 in the row comes back as a distance of 60, so the getter does not return the
    // stored number as it is.
    EXPECT_EQ(special->getDistance(), 60.0f);
    EXPECT_EQ(special->getEffectId2(), 13);
    EXPECT_EQ(Skill::create(4242), nullptr) << "no record, no cast";
}

TEST_F(SkillSpriteTest, RefreshEffectBuildsTheFramesThatExist) {
    // Only effect 11 gets a length row. Twelve frames are registered for both 11 and 99, more than
    // either lookup wants, so the counts of 3 and 10 come from the length and not from a lack of
    // frames.
    openDb(skillRow(7, 1, 11, 0, 0) + "INSERT INTO t_action_len (f_id, f_len) VALUES (11, 3);\n");
    for (int i = 0; i < 12; ++i) {
        addFrame("effect_skill_11_" + std::to_string(i) + ".png");
        addFrame("effect_skill_99_" + std::to_string(i) + ".png");
    }
    Skill* skill = Skill::create(7);
    ASSERT_NE(skill, nullptr);
    skill->refreshEffect(11);
    ASSERT_NE(skill->getAnimation(), nullptr);
    EXPECT_EQ(skill->getAnimation()->getFrames()->count(), 3u) << "the effect's own frame count";
    EXPECT_EQ(skill->getCurrentEffect(), 11);
    EXPECT_EQ(skill->getContentSize().width, 4.0f);
    skill->refreshEffect(99);
    EXPECT_EQ(skill->getAnimation()->getFrames()->count(), 10u) << "an unknown effect looks up 10 frames";
    EXPECT_EQ(skill->getCurrentEffect(), 99);
    // Effect 55 has neither a length row nor frames: its lookups find nothing, and the animation
    // exists but is empty.
    skill->refreshEffect(55);
    EXPECT_EQ(skill->getAnimation()->getFrames()->count(), 0u) << "missing frames are skipped";
}

TEST_F(SkillSpriteTest, PlaysStartsTheAnimationOnceAndPlayEndsTheCast) {
    openDb(skillRow(7, 1, 11, 0, 0));
    for (int i = 0; i < 10; ++i)
        addFrame("effect_skill_11_" + std::to_string(i) + ".png");
    // The reference keeps the cast alive after it leaves the scene, so that its parent can still
    // be asked for at the end.
    engine::RefPtr<Skill> skill = Skill::create(7);
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->plays()) << "no animation yet";
    skill->refreshEffect(11);
    scene->addChild(skill.get());
    ASSERT_TRUE(skill->plays());
    engine::Action* first = skill->getAction()->getActionByTag(Skill::kPlayActionTag);
    ASSERT_NE(first, nullptr);
    // This step and the later one add up to 0.9 s, past the 0.8 s that the animation lasts.
    frames.step(0.1f);
    EXPECT_TRUE(skill->plays());
    EXPECT_EQ(skill->getAction()->getActionByTag(Skill::kPlayActionTag), first) << "not restarted";
    // Ten frames of 0.08 s, then the cast leaves the map.
    frames.step(0.8f);
    EXPECT_EQ(skill->getParent(), nullptr);
}

TEST_F(SkillSpriteTest, TheTargetKindComesFromMonstersAndPlayersOnly) {
    openDb(skillRow(7, 1, 11, 0, 0));
    Skill* skill = Skill::create(7);
    ASSERT_NE(skill, nullptr);
    auto* monster = engine::createNode<GeneralMonster>();
    monster->setID(50);
    skill->setTagSprite(monster);
    EXPECT_EQ(skill->getTagType(), 2);
    EXPECT_EQ(skill->getTagID(), 50);
    Player* player = Player::createPlayer();
    player->setID(7);
    skill->setTagSprite(player);
    EXPECT_EQ(skill->getTagType(), 1);
    auto* neither = engine::createNode<BaseSprite>();
    neither->setID(9);
    // The type stays 1 from the player set before, while the id and the target itself do change.
    skill->setTagSprite(neither);
    EXPECT_EQ(skill->getTagType(), 1) << "kept";
    EXPECT_EQ(skill->getTagID(), 9);
    EXPECT_EQ(skill->getTagSprite(), neither);
    // One reference is left from the creation, as no frame has run to drain the pool; the other is
    // the cast's.
    EXPECT_EQ(neither->retainCount(), 2u) << "retained by the cast";
}

TEST_F(SkillSpriteTest, PreviewNodesAreTrackedOnlyWhileAPreviewRuns) {
    // Outside a preview the node goes at once, and the manager with it.
    engine::Node* stray = engine::Node::create();
    stray->setTag(1);
    scene->addChild(stray);
    SkillPlayManager::getInstance()->addSkillPlayNode(stray);
    EXPECT_EQ(stray->getParent(), nullptr);
    EXPECT_EQ(stray->getTag(), 0);
    EXPECT_FALSE(SkillPlayManager::hasInstance());

    // The manager destroyed itself above, so this call makes a new one, with no preview
    // registered.
    SkillPlayManager* manager = SkillPlayManager::getInstance();
    EXPECT_EQ(manager->getPreviewType(), SkillPlayManager::kNoPreview);
    // A finished node that was never tracked must be accepted, even before a preview starts.
    manager->callBackSkillplay(stray);
    manager->registerType(0);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    scene->addChild(first);
    scene->addChild(second);
    manager->addSkillPlayNode(first);
    manager->addSkillPlayNode(second);
    manager->addSkillPlayNode(nullptr);
    manager->callBackSkillplay(first);
    // Two nodes were added and one reported back; the null left no entry, so only the second
    // remains.
    ASSERT_EQ(manager->getNodes()->count(), 1u);
    EXPECT_EQ(manager->getHPNewEffect(), nullptr);
    // Destroying the manager takes the nodes it still tracks off their parents, which is why the
    // second leaves the scene and the first stays.
    SkillPlayManager::destroyInstance();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_NE(first->getParent(), nullptr) << "no longer tracked";
    EXPECT_FALSE(SkillPlayManager::hasInstance());
}
