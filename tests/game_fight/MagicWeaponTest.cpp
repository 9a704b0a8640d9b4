// The magic-weapon companion: its art by level and direction, the hiding
// while its skills play, the timed hits and what becomes of them when the
// companion leaves the stage.
#include <string>
#include <typeinfo>

#include "FightFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/graphics/Sprite.h"
#include "manager/effect/CBonePreview.h"
#include "manager/sprite/CMagicWeapon.h"
#include "support/ImageFixtures.h"

namespace {

// Writes one row of the skill table. Only the id and the three effect ids vary, and a 0 means no
// effect in that place: skillRow(9200, 0, 0, 13) has just the third.
std::string skillRow(int id, int e0, int e1, int e2) {
    return "INSERT INTO t_skill (f_id, f_use_way, f_reach, f_effect_id0, f_effect_id1, f_effect_id2) VALUES "
           "(" +
           std::to_string(id) + ", 1, 0, " + std::to_string(e0) + ", " + std::to_string(e1) + ", " +
           std::to_string(e2) + ");\n";
}

// The skills the companion casts here: 9100 in place (type 0), 9200 at the
// target (type 1) and the timed ones (type 2), 180143 with its barrage.
const std::string kSkills = skillRow(9100, 11, 0, 0) + skillRow(9200, 0, 0, 13) +
                            skillRow(180111, 11, 0, 13) + skillRow(180161, 11, 0, 13) +
                            skillRow(180122, 11, 0, 13) + skillRow(180143, 11, 0, 13);

} // namespace

class MagicWeaponTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // The skills have to be in the database before a companion is ordered to cast one.
        openDb(kSkills);
    }

    // A companion of the owner, on the map at a cell.
    CMagicWeapon* weapon(int id, int owner, int level = 1) {
        // The companion is entered in both the registry and the map, as in play. The cell (3, 3)
        // is given to each of them and has to agree. The level defaults to 1, the lowest art tier.
        CMagicWeapon* made = CMagicWeapon::createMagicWeapon();
        made->initMagicWeapon(id, owner, "sword", 11, level, 3, 3, 100);
        registry->addMagic(made);
        map->addMagic(made, engine::Point(3, 3));
        return made;
    }
    // An order to hit monster 50; its effects come 0.5 s later.
    static void order(CMagicWeapon* magic, int skillId) {
        // A failed ASSERT leaves this helper but not the calling test, which would then go on
        // without an accepted order.
        ASSERT_TRUE(magic->attack(nullptr, ints({kMonster}), ints({2}), skillId, 1, false));
    }
    // Counts the fixture's recorded calls that begin with this text. rfind with position 0 matches
    // at the start of the line alone, and the comparison adds 1 or 0.
    int hits() const {
        int count = 0;
        for (const std::string& line : calls)
            count += line.rfind("monster 50 hit effect", 0) == 0;
        return count;
    }
    // The plain sprites on the map: the barrage's.
    int volley() const {
        // Compares exact types, because a dynamic_cast would also count map children of classes
        // derived from Sprite.
        int count = 0;
        for (engine::Ref* child : map->getChildren()->data())
            count += typeid(*child) == typeid(engine::Sprite);
        return count;
    }
    // The timer is a tagged action on one of the companion's children and not on the companion
    // itself, so the children are searched.
    bool hideTimer(CMagicWeapon* magic) const {
        for (engine::Ref* child : magic->getChildren()->data())
            if (static_cast<engine::Node*>(child)->getActionByTag(CMagicWeapon::kHideTimerTag))
                return true;
        return false;
    }
};

TEST_F(MagicWeaponTest, TheArtTierFollowsTheLevelAndOnlyFacingRightOrLeftIsDrawn) {
    // The levels sit on both sides of each step: 7 is still tier 1, 8 to 14 are tier 2 and 15
    // begins tier 3.
    for (auto [level, tier] : {std::pair{7, 1}, {8, 2}, {14, 2}, {15, 3}})
        EXPECT_EQ(CMagicWeapon::artTier(level), tier) << level;

    // Registered before the companion is made, as the animations are put together from the frames
    // known at that moment.
    engine::SpriteFrame* stand = addFrame("11-07_0_00_2_00_4_2_0.png");
    CMagicWeapon* magic = weapon(400, kOwn, 8);
    auto* standing = magic->getActionDic()->objectForKeyAs<engine::IntDictionary>(SPRITE_STATE_STAND);
    ASSERT_NE(standing, nullptr);
    auto* animation = standing->objectForKeyAs<engine::Animation>(SPRITE_DIRECTION_RIGHT);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrameAt(0), stand) << "level 8 draws tier 2";

    engine::Sprite* body = magic->getAction();
    // Left has no pictures of its own: the body plays the right-facing ones mirrored. The single
    // running action shows that the walk replaced the standing animation and was not added to it.
    magic->setStateAndLoop(SPRITE_DIRECTION_LEFT, SPRITE_STATE_WALK, true, true);
    EXPECT_TRUE(body->isFlipX());
    EXPECT_EQ(body->numberOfRunningActions(), 1u);
    magic->setStateAndLoop(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_WALK, true, true);
    EXPECT_FALSE(body->isFlipX());
    // Another direction is stored but plays nothing new: the walk runs on.
    engine::Action* walking = body->getActionByTag(engine::kActionTagInvalid);
    // The direction is stored as down, yet the picture stays. Comparing the action's pointer shows
    // that the walk was not even restarted.
    magic->setStateAndLoop(SPRITE_DIRECTION_DOWN, SPRITE_STATE_STAND, true, true);
    EXPECT_EQ(magic->getDirection(), SPRITE_DIRECTION_DOWN);
    EXPECT_FALSE(body->isFlipX());
    EXPECT_EQ(body->getActionByTag(engine::kActionTagInvalid), walking);
    EXPECT_FALSE(magic->ccTouchBegan(nullptr, nullptr)) << "touches pass through a companion";
}

TEST_F(MagicWeaponTest, TheSheetsOfTheLevelsTierLoadAndTheWeaponStandsInTheirFrames) {
    const std::string standing = "11-07_0_00_2_00_4_2_0.png";
    // The sheet is on disk but not loaded when the companion is created, so its first attempt to
    // build the animation finds no frames.
    ASSERT_TRUE(testsupport::writeSheet(temp.file("package/images/Magic/11_2_1.plist"), {standing}));
    CMagicWeapon* magic = weapon(400, kOwn, 8);
    EXPECT_TRUE(capture.contains("have a kong --- 4,2")) << "built before the sheets are there";
    // Finishes the pending loads at once. The following frame lets the companion rebuild its
    // animation and show the new picture.
    engine::TextureCache::getInstance()->completeAsyncLoads();
    frames.step(kStep);
    EXPECT_EQ(shownFrame(magic->getAction()), standing);
    EXPECT_EQ(magic->getState(), SPRITE_STATE_STAND);
}

TEST_F(MagicWeaponTest, TwoAttacksWithinTheHideTimeHideOnceAndKeepTheFirstTimer) {
    // Runs the same timeline for a skill cast in place and for one cast at the target, as both
    // hide the companion.
    for (int skillId : {9100, 9200}) {
        SCOPED_TRACE(skillId);
        CMagicWeapon* magic = weapon(skillId, kOwn);
        order(magic, skillId);
        // Counted from the first order, the effects come at 0.5 s and 1.5 s. The first timer ends
        // at 0.5 + 2.7 = 3.2 s, so the companion is hidden at 3.1 s and back at 3.3 s. A restarted
        // timer would have run until 4.2 s.
        frames.advance(0.5, kStep);
        EXPECT_FALSE(magic->isVisible());
        EXPECT_TRUE(hideTimer(magic));
        frames.advance(0.5, kStep);
        order(magic, skillId);
        frames.advance(0.5, kStep);
        // Shown 2.7 s after the first effect, not after the second.
        frames.advance(1.6, kStep);
        EXPECT_FALSE(magic->isVisible());
        frames.advance(0.2, kStep);
        EXPECT_TRUE(magic->isVisible());
        EXPECT_FALSE(hideTimer(magic));
    }
    // The total covers both rounds: 9200 hits once for each of its two orders, while 9100, cast in
    // place, adds nothing.
    EXPECT_EQ(hits(), 2) << "the skill at the target hits on each attack";
}

TEST_F(MagicWeaponTest, TheFourHitSkillDeliversAtItsTimesAndOnlyTheLastFreesTheHit) {
    CMagicWeapon* magic = weapon(400, kOwn);
    order(magic, 180111);
    frames.advance(0.5, kStep);
    ASSERT_EQ(magic->getPendingHits().size(), 1u);
    // This extra reference lets the test watch the count after the companion has let the hit go. A
    // count of 1 then means that the test is the last holder.
    engine::RefPtr<CMagicWeapon::MagicDate> hit = magic->getPendingHits().front();
    EXPECT_FALSE(magic->isVisible());
    // From the effect on, the checks fall at 0.65 s with no hit, then at 0.75, 1.25, 1.75 and 2.25
    // s with one more hit each time.
    frames.advance(0.65, kStep);
    EXPECT_EQ(hits(), 0);
    frames.advance(0.1, kStep);
    EXPECT_EQ(hits(), 1);
    EXPECT_TRUE(magic->getPendingHits().empty()) << "a partial hit leaves the set";
    frames.advance(0.5, kStep);
    EXPECT_EQ(hits(), 2);
    frames.advance(0.5, kStep);
    EXPECT_EQ(hits(), 3);
    // The hit has left the pending set by now, so the additional reference must be the one kept
    // for the last delivery.
    EXPECT_GT(hit->retainCount(), 1u) << "still held for the last hit";
    frames.advance(0.5, kStep);
    EXPECT_EQ(hits(), 4);
    EXPECT_EQ(hit->retainCount(), 1u) << "the last hit let it go";
    // Shown again 2 s after the last hit.
    frames.advance(1.9, kStep);
    EXPECT_FALSE(magic->isVisible());
    frames.advance(0.2, kStep);
    EXPECT_TRUE(magic->isVisible());
    EXPECT_EQ(hits(), 4);
}

TEST_F(MagicWeaponTest, OnlyTheOwnCompanionSoundsItsSkillAfterTheSkillsSoundDelay) {
    engine::RecordingAudioBackend& sound = *engine::AudioEngine::getInstance()->recorder();
    // Counts the plays of this one sound file, so other sounds do not disturb the result.
    auto played = [&sound] {
        int count = 0;
        for (const engine::AudioCall& call : sound.calls())
            count += call.name == "playEffect" && call.file == "radio/sound/dao_1.mp3";
        return count;
    };
    // Both companions cast the same skill at the same moment. If the owner were not checked, the
    // sound would be counted twice.
    order(weapon(401, kOther), 180111);
    order(weapon(400, kOwn), 180111);
    // The effect 0.5 s after the order, the sound of 180111 0.5 s after that.
    frames.advance(0.95f, kStep);
    EXPECT_EQ(played(), 0);
    frames.advance(0.1f, kStep);
    EXPECT_EQ(played(), 1);
    frames.advance(1, kStep);
    EXPECT_EQ(played(), 1) << "once, and not for the other player's";
}

TEST_F(MagicWeaponTest, APreviewCastsWithoutTheTargetListsAnOrderNeeds) {
    CMagicWeapon* ordered = weapon(400, kOwn);
    // A real order is refused for a missing list as well as for an empty one, and must leave
    // neither a pending hit nor a hidden companion.
    EXPECT_FALSE(ordered->attack(nullptr, nullptr, ints({2}), 180161, 1, false));
    EXPECT_FALSE(ordered->attack(nullptr, ints({}), ints({2}), 180161, 1, false));
    CMagicWeapon* shown = weapon(401, kOwn);
    // The last argument marks a preview, which accepts the missing lists and goes through the same
    // hiding and timing.
    shown->attack(nullptr, nullptr, nullptr, 180161, 1, true);
    EXPECT_TRUE(shown->getPreview());
    frames.advance(0.55f, kStep);
    EXPECT_TRUE(ordered->isVisible());
    EXPECT_TRUE(ordered->getPendingHits().empty());
    EXPECT_FALSE(shown->isVisible());
    ASSERT_EQ(shown->getPendingHits().size(), 1u);
    // The preview's hit carries a target list that exists but is empty, so code walking through it
    // needs no special case.
    EXPECT_EQ(shown->getPendingHits().front()->getFirst()->count(), 0u);
    // The final hit plays on the preview's targets, not on the map's monster.
    frames.advance(1.5f, kStep);
    EXPECT_TRUE(shown->getPendingHits().empty());
    frames.advance(2, kStep);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(hits(), 0);
    // The preview object is shared, so it is released here and does not live on into the next
    // test.
    CBonePreview::Release();
}

TEST_F(MagicWeaponTest, AHitEndingInTheShowAgainLeavesTheSetThen) {
    CMagicWeapon* magic = weapon(400, kOwn);
    order(magic, 180122);
    frames.advance(0.5, kStep);
    // This skill hits together with its effect, yet the hit stays pending. It is let go when the
    // companion shows again, 2.7 s after the effect, which the 2.8 s below pass.
    EXPECT_EQ(hits(), 1) << "hit at once";
    ASSERT_EQ(magic->getPendingHits().size(), 1u);
    engine::RefPtr<CMagicWeapon::MagicDate> hit = magic->getPendingHits().front();
    frames.advance(2.8, kStep);
    EXPECT_TRUE(magic->isVisible());
    EXPECT_TRUE(magic->getPendingHits().empty());
    EXPECT_EQ(hit->retainCount(), 1u);
}

TEST_F(MagicWeaponTest, TheBarrageSkillHitsWhenItsVolleyLandsOnTheFirstTarget) {
    // The volley's sprites need this picture, and the monster is moved away so that they have a
    // distance to fly.
    picture(CMagicWeapon::kBarrageImage, 8, 8);
    monster->setPosition(600, 200);
    CMagicWeapon* magic = weapon(400, kOwn);
    order(magic, 180143);
    // 0.5 s until the effect and 0.75 s more until the volley is in the air. The hit must wait for
    // the landing, which falls within the next 0.7 s.
    frames.advance(0.5 + 0.75, kStep);
    EXPECT_EQ(volley(), CMagicWeapon::kBarrageSprites) << "the volley flies on the map";
    EXPECT_EQ(hits(), 0);
    frames.advance(0.7, kStep);
    EXPECT_EQ(hits(), 1) << "the hit lands with the volley";
}

TEST_F(MagicWeaponTest, LeavingTheStageDuringAPendingHitDeliversNothingLater) {
    CMagicWeapon* magic = weapon(400, kOwn);
    // Keeps the companion alive while it is off the map, so it can be examined and put back.
    engine::RefPtr<CMagicWeapon> keep(magic);
    order(magic, 180161);
    frames.advance(0.5, kStep);
    ASSERT_EQ(magic->getPendingHits().size(), 1u);
    engine::RefPtr<CMagicWeapon::MagicDate> hit = magic->getPendingHits().front();
    frames.advance(0.5, kStep);
    // Passing false asks for a removal without cleanup, so the companion has to drop its pending
    // hits and its hidden state by itself when it leaves.
    magic->removeFromParentAndCleanup(false);
    EXPECT_TRUE(magic->getPendingHits().empty());
    EXPECT_EQ(hit->retainCount(), 1u) << "no delivery holds the hit";
    EXPECT_TRUE(magic->isVisible()) << "not left hidden without its timer";
    // Back on the map, a delivery that had survived would run on and strike within these 3 s.
    map->addChild(magic);
    frames.advance(3, kStep);
    EXPECT_EQ(hits(), 0);
}

TEST_F(MagicWeaponTest, WithOtherPlayersHiddenOnlyTheOwnCompanionShowsAgain) {
    CMagicWeapon* mine = weapon(400, kOwn);
    CMagicWeapon* theirs = weapon(401, kOther);
    registry->setShowOrHideOtherPlayer(false);
    for (CMagicWeapon* magic : {mine, theirs}) {
        // Hides both by hand and calls the function that ends the hiding, so no skill or timer is
        // needed to compare the two owners.
        magic->setVisible(false);
        magic->visibleCallBack();
    }
    EXPECT_TRUE(mine->isVisible());
    EXPECT_FALSE(theirs->isVisible());
    registry->setShowOrHideOtherPlayer(true);
    // The setting is read at the moment of the call, so the same companion shows again once other
    // players may be seen.
    theirs->visibleCallBack();
    EXPECT_TRUE(theirs->isVisible());
}
