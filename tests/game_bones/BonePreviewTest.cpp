/*
 * Plays skill previews on a bare stage node and checks the player, weapon and targets placed
 * there. previewMagic() reads the skill's row, stands the figures at its points and adds the
 * weapon; monsterHurt() then plays the hit and, for a fatal skill, schedules the deaths. clear()
 * removes targets, schedule and weapon but leaves the player, which resetPreviewNode() takes off
 * the stage. The preview is a single shared instance, so it is released after each test.
 */
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game_bones/BoneFixture.h"
#include "manager/effect/CBonePreview.h"
#include "manager/effect/EffectLayer.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"

namespace {

// Columns: skill, stand point, extra, count, four point texts, four
// directions, repeat time, player direction, hit factor, fatal, hit time.
constexpr const char* kPreviewRows =
    "INSERT INTO t_skill_preview VALUES (51011, '100,50', 7, 3, '300,60', 'bad', ',5', '', 2, 3, 4, 0, 5, 2, "
    "10, 0, 0);\n"
    "INSERT INTO t_skill_preview VALUES (51012, '100,50', 0, 2, '300,60', '20,40', '', '', 1, 1, 0, 0, 5, 2, "
    "10, 1, 0);\n"
    "INSERT INTO t_skill_preview VALUES (180151, '100,50', 0, 2, '300,60', '20,40', '', '', 1, 1, 0, 0, 5, "
    "2, "
    "10, 0, 0);\n";

class BonePreviewTest : public BoneTest {
protected:
    void SetUp() override {
        BoneTest::SetUp();
        openDb(kPreviewRows);
        stage = engine::Node::create();
        scene->addChild(stage.get());
        weapon = CMagicWeapon::createMagicWeapon();
    }
    void TearDown() override {
        // The preview is released first, while the stage and weapon handed to it still exist.
        CBonePreview::Release();
        stage = nullptr;
        weapon = nullptr;
        BoneTest::TearDown();
    }
    static CBonePreview* preview() { return CBonePreview::getInstance(); }
    void play(int skillId) { preview()->previewMagic(skillId, stage.get(), weapon.get(), {}, {}); }
    std::vector<engine::Node*> targets() const {
        std::vector<engine::Node*> out;
        // The array holds plain Ref pointers; the cast relies on the preview putting only nodes in
        // it.
        for (engine::Ref* object : preview()->getTarget()->data())
            out.push_back(static_cast<engine::Node*>(object));
        return out;
    }
    static bool deathScheduled() {
        // Schedules are found by key and target together, so both the text and the preview
        // instance must match those used when the death was scheduled.
        return engine::Director::getInstance()->getScheduler()->isScheduled("monsterDeath", preview());
    }

    engine::RefPtr<engine::Node> stage;
    engine::RefPtr<CMagicWeapon> weapon;
};

} // namespace

TEST_F(BonePreviewTest, TargetsStandAtTheirPointsAndAPointWithoutLeadingNumberKeepsThePrevious) {
    play(51011);
    MyPlayer* player = preview()->getPreviewPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->getPreview());
    EXPECT_EQ(player->getParent(), stage.get());
    EXPECT_EQ(player->getPosition(), engine::Point(100, 50));
    EXPECT_EQ(weapon->getParent(), stage.get());
    EXPECT_EQ(weapon->getPosition(), engine::Point(100, 50));
    EXPECT_EQ(preview()->getExtra(), 7);

    // The count is 3 and the point texts are "300,60", "bad" and ",5". The last two have no
    // leading number, so all three targets stand at 300,60.
    const std::vector<engine::Node*> stood = targets();
    ASSERT_EQ(stood.size(), 3u);
    for (engine::Node* target : stood) {
        auto* monster = dynamic_cast<GeneralMonster*>(target);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->getModeID(), CBonePreview::kTargetModel);
        EXPECT_EQ(monster->getHp(), 15000);
        EXPECT_EQ(monster->getPosition(), engine::Point(300, 60));
        EXPECT_EQ(monster->getParent(), stage.get());
    }
    EXPECT_EQ(preview()->getPoint(), engine::Point(300, 60));

    // The player-figure skill stands players; a repeat keeps one player on the stage.
    preview()->clear();
    play(CBonePreview::kPlayerTargetSkill);
    ASSERT_EQ(targets().size(), 2u);
    EXPECT_NE(dynamic_cast<MyPlayer*>(targets()[1]), nullptr);
    EXPECT_EQ(targets()[1]->getPosition(), engine::Point(20, 40));
    // The four children are the player, the weapon and two targets; a second preview player would
    // make five.
    EXPECT_EQ(stage->getChildrenCount(), 4u);
}

TEST_F(BonePreviewTest, FatalHitKnocksTheMonstersBackAndEndsThemWithinAFewTenthsOfASecond) {
    play(51012);
    engine::Node* right = targets()[0];
    engine::Node* left = targets()[1];
    preview()->monsterHurt(engine::Integer::create(100));
    EXPECT_TRUE(deathScheduled());
    // Early enough to catch the knock-back on its way. Each monster moves away from the player at
    // 100,50: the one at 300,60 goes right and up, the one at 20,40 left and down.
    frames.advance(0.03f, kStep);
    EXPECT_GT(right->getPosition().x, 300);
    EXPECT_GT(right->getPosition().y, 60);
    EXPECT_LT(left->getPosition().x, 20);
    EXPECT_LT(left->getPosition().y, 40);
    // 0.08 seconds after the hit both are back at their points, before the death check below.
    frames.advance(0.05f, kStep);
    EXPECT_EQ(right->getPosition(), engine::Point(300, 60));
    EXPECT_EQ(left->getPosition(), engine::Point(20, 40));
    frames.advance(0.3f, kStep);
    EXPECT_FALSE(deathScheduled()) << "the deaths ran once";
    for (engine::Node* target : {right, left})
        EXPECT_EQ(static_cast<GeneralMonster*>(target)->getState(), SPRITE_STATE_DEATH);

    // A hit that is not fatal schedules nothing.
    play(51011);
    // Row 51011 has fatal 0, where 51012 has 1; the damage passed in is the same 100, so the row
    // decides.
    preview()->monsterHurt(engine::Integer::create(100));
    EXPECT_FALSE(deathScheduled());
}

TEST_F(BonePreviewTest, ClearLeavesNoTargetScheduleOrWeapon) {
    play(51012);
    const std::vector<engine::Node*> stood = targets();
    // clear() may drop the last reference to a target, so these references keep the nodes alive
    // for the parent checks.
    std::vector<engine::RefPtr<engine::Node>> old(stood.begin(), stood.end());
    // Leaves a death pending, so that clear() has a schedule to cancel and not just nodes to
    // remove.
    preview()->monsterHurt(engine::Integer::create(1));
    preview()->clear();
    EXPECT_TRUE(targets().empty());
    for (const auto& target : old)
        EXPECT_EQ(target->getParent(), nullptr);
    EXPECT_FALSE(deathScheduled());
    EXPECT_EQ(weapon->getParent(), nullptr);
    EXPECT_EQ(preview()->getPreviewPlayer()->getParent(), stage.get());
}

TEST_F(BonePreviewTest, ResetPreviewNodeTakesThePlayerOffTheStageAndKeepsIt) {
    EXPECT_EQ(preview()->getHPEffect(), nullptr) << "no stage yet";
    play(51011);
    EffectLayer* hits = preview()->getHPEffect();
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(hits->getParent(), stage.get());
    EXPECT_EQ(hits->getZOrder(), 1);

    engine::RefPtr<MyPlayer> player = preview()->getPreviewPlayer();
    // Hidden on purpose: resetPreviewNode() has to make the player visible again, or the next
    // preview would start without a visible figure.
    player->setVisible(false);
    preview()->clear();
    preview()->resetPreviewNode();
    EXPECT_EQ(player->getParent(), nullptr);
    // Checks the stage's side of the link as well as the player's parent pointer.
    EXPECT_FALSE(stage->getChildren()->containsObject(player.get()));
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(preview()->getPreviewNode(), nullptr);
    EXPECT_EQ(preview()->getPreviewPlayer(), player.get()) << "kept for the next preview";

    // A furnace preview on a new stage; any other skill does nothing.
    preview()->previewLyh(51011, stage.get(), {});
    // 51011 has a row in the table and is still ignored here, while 70016 has none and is
    // accepted: the skill id decides, not the table.
    EXPECT_EQ(preview()->getPreviewNode(), nullptr);
    preview()->previewLyh(70016, stage.get(), {});
    EXPECT_EQ(preview()->getPreviewNode(), stage.get());
    // The player kept through the reset is put back on the stage instead of a new one.
    EXPECT_EQ(player->getParent(), stage.get());
}
