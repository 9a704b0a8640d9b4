// Skill effects on the map: the ring of queued hits, flight, batched
// sprites, chained bone animations, the demon pot's copies, the opening
// battle's kept animations and souls, and the dungeon markers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/CBonePreview.h"
#include "manager/effect/ParticleManager.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/SkillPlayManager.h"
#include "manager/ui/CCBLoader.h"
#include "support/BoneAnimations.h"
#include "support/LayoutSource.h"

namespace {

// The reach is the last argument here but the third column of the statement. The effect columns
// steer the skill type the tests expect: with use way 1, an e0 and no e1 gives type 2, an e1 and
// no e0 gives type 3, and use way 4 gives type 5.
std::string skillRow(int id, int useWay, int e0, int e1, int e2, int reach = 0) {
    return "INSERT INTO t_skill (f_id, f_use_way, f_reach, f_effect_id0, f_effect_id1, f_effect_id2) VALUES "
           "(" +
           std::to_string(id) + ", " + std::to_string(useWay) + ", " + std::to_string(reach) + ", " +
           std::to_string(e0) + ", " + std::to_string(e1) + ", " + std::to_string(e2) + ");\n";
}

// A whole row of the bone-animation table.
struct Bone {
    // Tests fill this by position, so the order of the members matters. For example {kNext, 0, 0,
    // 0, 0, 0, 0, 0, 0, 5} reaches the tenth member and sets seconds to 5, not the pool.
    int id;
    // The first three name other animations by id, with 0 for none: the one that follows, the one
    // played beneath and the one played in front. The next is the number of copies of the
    // follower, and the last two are flags.
    int next = 0, under = 0, front = 0, copies = 0, caster = 0, shake = 0;
    int offsetX = 0, offsetY = 0;
    // The length of the timeline. It goes into the layout file and not into the table row.
    float seconds = 1;
    int pool = 8;
};

// Adds bone animations to the world fixture. Tests describe them as Bone rows, let the map play
// them, and then count them through the pool with inUse or among the map's children with onMap.
class MapSkillTest : public WorldTest {
protected:
    void TearDown() override {
        // The effect managers are released before the base tears the world down, so that
        // animations, tags and pools of one test are not met by the next.
        CBonePreview::Release();
        CBoneAnimatManager::dispose();
        CCBLoader::Release();
        WorldTest::TearDown();
    }

    // The rows and their 40 x 20 layouts, each with one timeline named by its id.
    void useBones(const std::vector<Bone>& bones, const std::string& extraSql = std::string()) {
        std::string sql = extraSql;
        for (const Bone& b : bones) {
            const std::string file = "b" + std::to_string(b.id) + ".ccbi";
            // The statement has no column list, so the values must follow the table's column
            // order, which differs from the order of the Bone members: the offsets come before the
            // copies here.
            sql += "INSERT INTO t_skill_resource VALUES (" + std::to_string(b.id) + ", '" + file + "', " +
                   std::to_string(b.next) + ", 'bones/', 0, " + std::to_string(b.under) + ", " +
                   std::to_string(b.front) + ", " + std::to_string(b.offsetX) + ", " +
                   std::to_string(b.offsetY) + ", " + std::to_string(b.copies) + ", " +
                   std::to_string(b.caster) + ", " + std::to_string(b.shake) + ", " + std::to_string(b.pool) +
                   ");\n";
            // The timeline carries the animation's id as its name, and the layout goes under
            // bones/, the folder written into the row above.
            testsupport::writeBoneLayout(temp, "bones/" + file, std::to_string(b.id), b.seconds, false);
        }
        // The skills and the animations go into the database in a single call, so a test that uses
        // bones passes its skill rows as extraSql instead of calling openDb itself.
        openDb(sql);
    }

    // The map's children of that tag: bone animations or empty markers.
    static std::vector<engine::Node*> onMap(GameMap* map, int tag, bool bones) {
        std::vector<engine::Node*> found;
        // A playing bone animation carries a user object and an empty marker does not, which tells
        // the two apart. A marker's tag is the id of the animation due to play there, while a
        // playing animation is tagged kInUse. Only direct children of the map are searched, and
        // the pointers returned hold no reference.
        for (engine::Ref* object : map->getChildren()->data())
            if (auto* child = static_cast<engine::Node*>(object);
                child->getTag() == tag && (child->getUserObject() != nullptr) == bones)
                found.push_back(child);
        return found;
    }

    // Counts the pool's nodes tagged as in use, wherever they are attached. An id that has no pool
    // yet counts as 0.
    static std::size_t inUse(int id) {
        std::size_t n = 0;
        if (engine::Array* array = CBoneAnimatManager::getInstance()->getPool(id))
            for (engine::Ref* object : array->data())
                n += static_cast<engine::Node*>(object)->getTag() == CBoneAnimatManager::kInUse;
        return n;
    }

    // A cast of the skill showing its first effect.
    static engine::RefPtr<Skill> cast(int id, int frameKind = 0) {
        engine::RefPtr<Skill> skill(Skill::create(id));
        // A function that returns a value cannot use the ASSERT macros, so a failed creation is
        // reported here and the null check keeps the next lines from using it.
        EXPECT_NE(skill, nullptr);
        if (skill) {
            // The frame kind is set before the effect is refreshed, so the refresh already sees
            // whether the skill is drawn by a bone animation.
            skill->setFrameKind(frameKind);
            skill->refreshEffect(skill->getEffectId0());
        }
        return skill;
    }
};

} // namespace

// The ring is checked in three stages: where the six hits are laid, when each leaves the queue,
// and when each strikes and leaves the map.
TEST_F(MapSkillTest, ARingSkillLaysSixQueuedHitsThatStrikeInTurn) {
    openDb(skillRow(51033, 4, 11, 0, 13, 5));
    GameMap* map = world(open(80, 60));
    MyPlayer* own = ownPlayer(map, 3, 3);
    // Half of this width is the 20 in the ring's centre below.
    own->setContentSize(engine::Size(40, 90));
    engine::RefPtr<Skill> skill = cast(51033);
    ASSERT_EQ(skill->getType(), 5);
    // The row's reach of 5 becomes a distance of 100, or 20 for each unit.
    ASSERT_EQ(skill->getDistance(), 100);
    map->addSkill(skill.get(), engine::Point(500, 300));

    engine::Array* queue = map->getQueuedSkills();
    ASSERT_EQ(queue->count(), 6u);
    // Around (500 + 20 - 13.5, 300 + 54) at 90 across and 58.5 up and down.
    const engine::Point expected[] = {{416.5f, 354}, {461.5f, 412.5f}, {551.5f, 412.5f},
                                      {596.5f, 354}, {551.5f, 295.5f}, {461.5f, 295.5f}};
    // These references keep the hits alive after the queue and the map have let go of them, so
    // their positions and parents can still be read. The points run clockwise from the leftmost:
    // 506.5 - 90 = 416.5, then 506.5 - 45 = 461.5 at 354 + 58.5 = 412.5, and so on.
    std::vector<engine::RefPtr<Skill>> hits;
    for (std::size_t i = 0; i < 6; ++i) {
        hits.emplace_back(static_cast<Skill*>(queue->objectAtIndex(i)));
        EXPECT_NEAR(hits[i]->getPositionX(), expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(hits[i]->getPositionY(), expected[i].y, 1e-3f) << i;
        EXPECT_EQ(hits[i]->getId(), 51033);
        EXPECT_EQ(hits[i]->getParent(), map);
    }
    EXPECT_EQ(map->getSkills()->count(), 0u) << "a ring does not fly";

    // One leaves the queue every 0.08 s, moved by (-15, -20) and raised.
    for (std::size_t taken = 1; taken <= 6; ++taken) {
        // The first hit is taken almost at once, so its turn waits just 0.01 s. The six are out by
        // 0.01, 0.09, 0.17, 0.25, 0.33 and 0.41 s.
        frames.advance(taken == 1 ? 0.01f : 0.08f, 0.005f);
        EXPECT_EQ(queue->count(), 6 - taken) << taken;
        const Skill* hit = hits[taken - 1].get();
        EXPECT_NEAR(hit->getPositionX(), expected[taken - 1].x - 15, 1e-3f);
        EXPECT_NEAR(hit->getPositionY(), expected[taken - 1].y - 20, 1e-3f);
        EXPECT_EQ(hit->getZOrder(), GameMap::kQueuedHitZ);
    }
    // Each strikes 0.3 s after it was taken and leaves the map.
    EXPECT_NE(hits[5]->getParent(), nullptr);
    // This brings the clock to about 0.61 s. The first hit, taken by 0.01 s, is long past its 0.3
    // s, while the sixth, taken near 0.41 s, is due near 0.71 s and goes in the next advance.
    frames.advance(0.2f, 0.005f);
    EXPECT_EQ(hits[0]->getParent(), nullptr);
    EXPECT_NE(hits[5]->getParent(), nullptr);
    frames.advance(0.11f, 0.005f);
    EXPECT_EQ(hits[5]->getParent(), nullptr);
}

// An effect in the second column and none in the first makes the skill fly. moveSkill is called by
// hand here, so the number of steps does not depend on the frame clock.
TEST_F(MapSkillTest, AFlyingSkillMovesTenPixelsAFrameTowardItsTargetUntilItArrives) {
    openDb(skillRow(7, 1, 0, 12, 13));
    GameMap* map = world(open(80, 60));
    struct Case {
        engine::Point target, perFrame;
    };
    // The target's centre is the aim; its size is 0 here.
    const Case cases[] = {{{800, 300}, {10, 0}}, {{200, 700}, {-6, 8}}, {{500, 0}, {0, -10}}};
    // The step is the direction to the aim scaled to 10 pixels. To (200, 700) the way is (-300,
    // 400), 500 long, which gives (-6, 8) a frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        engine::RefPtr<Skill> skill = cast(7);
        ASSERT_EQ(skill->getType(), 3);
        BaseSprite* target = engine::createNode<BaseSprite>();
        target->setPosition(c.target);
        skill->setTagSprite(target);
        map->addSkill(skill.get(), engine::Point(500, 300));
        EXPECT_TRUE(map->getSkills()->containsObject(skill.get()));
        // Turned toward the aim: the clockwise angle less 90.
        EXPECT_NEAR(skill->getRotation(), Utils::getPointForDegree(c.target - engine::Point(500, 300)) - 90,
                    1e-3);

        map->moveSkill(kStep);
        EXPECT_NEAR(skill->getPositionX(), 500 + c.perFrame.x, 1e-3f);
        EXPECT_NEAR(skill->getPositionY(), 300 + c.perFrame.y, 1e-3f);
        // The move checked above counts as the first. The limit of 100 ends the loop should the
        // skill never arrive.
        int moves = 1;
        while (!skill->getArriveTarget() && moves < 100) {
            map->moveSkill(kStep);
            ++moves;
        }
        // Arrived once the aim lies within the next step.
        const float distance = Utils::getTwoPointDistance(engine::Point(500, 300), c.target);
        // A way of 300 takes about 29 moves and one of 500 about 49, since the skill counts as
        // arrived with up to one step still to go; one move either way allows for rounding.
        EXPECT_NEAR(moves, distance / 10 - 1, 1);
        EXPECT_LE(Utils::getTwoPointDistance(skill->getPosition(), c.target), 10.001f);
        // The skill is taken off the list and the map by hand, so the next case moves its own
        // skill alone.
        map->getSkills()->removeObject(skill.get());
        skill->removeFromParent();
    }
}

// A batch is found by effect id. Skill 8 shows effect 10360, which has one, and skill 9 shows
// effect 11, which has none and must leave the existing batch unchanged.
TEST_F(MapSkillTest, OnlyTheFourBatchedEffectsHaveABatch) {
    const std::string sheet = "images/effect/skill_70016/skill_10360_1.png";
    for (int id : {10360, 10363, 10453, 10443})
        picture("images/effect/skill_70016/skill_" + std::to_string(id) + "_1.png", 16, 16);
    openDb(skillRow(8, 1, 10360, 0, 13) + skillRow(9, 1, 11, 0, 13));
    GameMap* map = world(open(80, 60));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(sheet);
    // The frames are registered by hand on the sheet's own texture; a sprite can join a batch node
    // only if it shares the batch's texture.
    for (const char* name : {"effect_skill_10360_gap.png", "effect_skill_10360_0.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4)), name);

    engine::RefPtr<Skill> batched = cast(8);
    // The position is set before the call because the batched sprite takes it from the skill.
    batched->setPosition(320, 240);
    map->setBacthNode(batched.get());
    engine::SpriteBatchNode* batch = map->getSpriteBacthParent(10360);
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<engine::Node*>(batch->getChildren()->objectAtIndex(0))->getPosition(),
              engine::Point(320, 240));
    EXPECT_FALSE(capture.contains("error not found 10360"));

    // The log is emptied so that the message looked for next can only come from the second skill.
    capture.clear();
    engine::RefPtr<Skill> plain = cast(9);
    map->setBacthNode(plain.get());
    EXPECT_TRUE(capture.contains("error not found 11"));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    std::set<engine::SpriteBatchNode*> batches;
    for (int id : {10360, 10363, 10453, 10443})
        batches.insert(map->getSpriteBacthParent(id));
    // The set merges equal pointers and the null is taken out, so a size of 4 proves four separate
    // batches that all exist.
    batches.erase(nullptr);
    EXPECT_EQ(batches.size(), 4u) << "one batch each";
}

// All three casts are of type 2, placed where they are used. Effect 11 strikes inside addSkill
// itself, effect 10443 stays on the map for 0.3 s first, and a cast of the bone frame kind is
// neither moved nor added.
TEST_F(MapSkillTest, AnInPlaceSkillStrikesAtOnceOrAfterAPauseAndABoneCastDoesNothing) {
    openDb(skillRow(40, 1, 11, 0, 13) + skillRow(41, 1, 10443, 0, 13));
    GameMap* map = world(open(80, 60));
    MyPlayer* own = ownPlayer(map, 20, 20);
    own->setContentSize(engine::Size(40, 90));
    struct Case {
        int skill, frameKind;
        bool placed;
        float strikesAfter;
    };
    const Case cases[] = {{40, 0, true, 0}, {41, 0, true, 0.3f}, {40, Skill::kFrameKindBone, false, 0}};
    for (const Case& c : cases) {
        // The trace number joins the skill and its frame kind, which tells the two cases of skill
        // 40 apart.
        SCOPED_TRACE(c.skill * 10 + c.frameKind);
        engine::RefPtr<Skill> skill = cast(c.skill, c.frameKind);
        ASSERT_EQ(skill->getType(), 2);
        map->addSkill(skill.get(), engine::Point(250, 260));
        EXPECT_EQ(skill->getPosition() == engine::Point(250, 260), c.placed);
        if (!c.placed) {
            EXPECT_EQ(skill->getParent(), nullptr);
            continue;
        }
        // The skill takes over the own player's size, even when it has already struck and left the
        // map.
        EXPECT_EQ(skill->getContentSize(), own->getContentSize());
        if (c.strikesAfter > 0) {
            EXPECT_EQ(skill->getParent(), map);
            EXPECT_EQ(skill->getZOrder(), own->getZOrder());
            // At 0.25 s the skill must still be there; the further 0.1 s takes it to 0.35 s, past
            // the pause.
            frames.advance(c.strikesAfter - 0.05f, kStep);
            EXPECT_EQ(skill->getParent(), map);
            frames.advance(0.1f, kStep);
        }
        EXPECT_EQ(skill->getParent(), nullptr) << "struck and gone";
    }
}

TEST_F(MapSkillTest, AParticleHitPlaysAtTheSkillAndHidesAfterItsTime) {
    // Every row of the particle table gets a layout before the cache is filled below, so that no
    // effect lacks its file.
    for (const ParticleManager::Row& row : ParticleManager::rows())
        testsupport::writeLayoutSource(
            temp, std::string("package/") + ParticleManager::kFolder + row.name + ".ccbi",
            "node CCNode\n  node CCParticleSystemQuad\n");
    openDb(skillRow(50, 1, 10360, 0, 13) + skillRow(51, 1, 357, 0, 13));
    GameMap* map = world(open(80, 60));
    ParticleManager::getInstance()->initParticleCache();
    // The own player's effect and an ultimate one: both come at (-256, -128).
    const struct { int skill, frameKind; } cases[] = {{50, 1}, {51, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        engine::RefPtr<Skill> skill = cast(c.skill, c.frameKind);
        skill->setPosition(300, 200);
        // The z order 7 is passed on: the hit that replaces the cast must have it too.
        map->addChild(skill.get(), 7);
        // The strike is called directly, without addSkill or any waiting. With the skill at (300,
        // 200) and the effect's own (-256, -128), the hit lands at x = 300 - 256 = 44 and y = 200
        // - 2 x 128 - 5 = -61.
        map->skillCallBack(skill.get());
        EXPECT_EQ(skill->getParent(), nullptr) << "the cast leaves the map";
        engine::Node* hit = nullptr;
        for (engine::Ref* child : map->getChildren()->data())
            if (static_cast<engine::Node*>(child)->getPosition() == engine::Point(44, -61))
                hit = static_cast<engine::Node*>(child);
        ASSERT_NE(hit, nullptr) << "at the skill's x plus its own, and twice its own y less 5 above";
        EXPECT_EQ(hit->getZOrder(), 7);
        EXPECT_TRUE(hit->isVisible());
        // The two checks, at 2.15 s and 2.25 s, bracket the moment the hit disappears. It is
        // hidden then, which is all that is asserted.
        frames.advance(2.15f, kStep);
        EXPECT_TRUE(hit->isVisible());
        frames.advance(0.1f, kStep);
        EXPECT_FALSE(hit->isVisible());
    }
}

// Follows one chain through the map: the hit hands over to its front animation, the end of the
// front lays seven markers, and the markers turn one after another into copies of the next
// animation.
TEST_F(MapSkillTest, AFrontAnimationChainsIntoCopiesAtTheFiveOffsetsInTurn) {
    constexpr int kHit = 180001, kFront = 180002, kNext = 180003;
    // The hit names its follower, a front and 7 copies. The follower lasts 5 s so that no copy
    // ends while they are being counted.
    useBones({{kHit, kNext, 0, kFront, 7}, {kFront}, {kNext, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
             skillRow(30, 1, kHit, 0, 13));
    GameMap* map = world(open(80, 60));
    engine::RefPtr<Skill> skill = cast(30, Skill::kFrameKindBone);
    skill->setPosition(600, 400);
    map->addChild(skill.get());
    map->skillCallBack(skill.get());
    EXPECT_EQ(skill->getParent(), nullptr) << "the cast leaves the map";

    // The front plays in the hit's place, centred 5 lower.
    const std::vector<engine::Node*> fronts = onMap(map, CBoneAnimatManager::kInUse, true);
    ASSERT_EQ(fronts.size(), 1u);
    // Held by reference because the front leaves the map below and its tag and user data are read
    // afterwards. Its place is the skill's less half of 40 x 20 and 5 lower: 600 - 20 = 580 and
    // 400 - 10 - 5 = 385.
    engine::RefPtr<engine::Node> front(fronts[0]);
    EXPECT_EQ(front->getPosition(), engine::Point(580, 385));
    EXPECT_EQ(front->getZOrder(), GameMap::kHitZ);
    // With a front named, the hit's own animation does not play at all.
    EXPECT_EQ(inUse(kHit), 0u);

    // Steps frame by frame and stops as soon as the front is gone, so that the markers are read
    // before their copies start to play. The limit of 120 frames keeps a front that never ends
    // from hanging the test.
    for (int n = 0; front->getParent() && n < 120; ++n)
        frames.step(kStep);
    EXPECT_EQ(front->getParent(), nullptr);
    EXPECT_EQ(front->getTag(), CBoneAnimatManager::kIdle);
    // The node goes back to the pool, so nothing of this use may stay attached to it for the next
    // one.
    EXPECT_EQ(front->getUserData(), nullptr);

    // Seven markers round the front's centre, one offset after the other.
    const engine::Point offsets[5] = {{-150, 50}, {-120, -110}, {120, -110}, {150, 50}, {0, 140}};
    const std::vector<engine::Node*> markers = onMap(map, kNext, false);
    ASSERT_EQ(markers.size(), 7u);
    // The front's centre: its corner (580, 385) plus half of 40 x 20.
    const engine::Point base(600, 395);
    int start = -1;
    // The first offset is chosen at random, and each marker strays up to 50 across and 35 up or
    // down. The five offsets lie far enough apart that a marker can match just one of them, so the
    // first marker reveals the start.
    for (int r = 0; r < 5 && start < 0; ++r) {
        const engine::Point d = markers[0]->getPosition() - base - offsets[r];
        if (std::abs(d.x) <= 50 && std::abs(d.y) <= 35)
            start = r;
    }
    ASSERT_GE(start, 0);
    EXPECT_LT(start, 4) << "the start is one of the first four";
    for (int j = 0; j < 7; ++j) {
        // The offsets wrap round after the fifth. A start of 3 gives 3, 4, 0, 1, 2, 3, 4 for the
        // seven markers.
        const engine::Point d = markers[j]->getPosition() - base - offsets[(start + j) % 5];
        EXPECT_LE(std::abs(d.x), 50) << j;
        EXPECT_LE(std::abs(d.y), 35) << j;
    }

    // The copies play one by one, 0.2 s apart.
    std::vector<float> played;
    float clock = 0;
    std::size_t seen = 0;
    // Seven copies 0.2 s apart need 1.2 s from first to last, so 1.6 s sees them all.
    while (clock < 1.6f) {
        frames.step(kStep);
        clock += kStep;
        // The count only rises here because a copy outlasts the loop, so each rise is a copy that
        // began in this frame.
        for (; seen < inUse(kNext); ++seen)
            played.push_back(clock);
    }
    ASSERT_EQ(played.size(), 7u);
    // A start can be seen up to a frame late, hence the tolerance of one step.
    for (std::size_t j = 1; j < played.size(); ++j)
        EXPECT_NEAR(played[j] - played[j - 1], 0.2f, kStep + 1e-3f) << j;
    EXPECT_TRUE(onMap(map, kNext, false).empty()) << "each marker goes when its copy plays";
}

TEST_F(MapSkillTest, AHitWithoutFrontPlaysInPlaceWithItsGroundAndTheChainStopsAtAMissingAnimation) {
    constexpr int kHit = 180010, kGround = 180011;
    // The hit has a ground and neither a front nor a follower. Skill 32 shows effect 999, for
    // which there is no animation row.
    useBones({{kHit, 0, kGround, 0, 0}, {kGround}},
             skillRow(31, 1, kHit, 0, 13) + skillRow(32, 1, 999, 0, 13));
    GameMap* map = world(open(80, 60));
    engine::RefPtr<Skill> skill = cast(31, Skill::kFrameKindBone);
    skill->setPosition(300, 200);
    // The skill was never added to the map; the callback needs just its position and effect.
    map->skillCallBack(skill.get());
    EXPECT_EQ(inUse(kHit), 1u);
    EXPECT_EQ(inUse(kGround), 1u);
    auto* ground =
        static_cast<engine::Node*>(CBoneAnimatManager::getInstance()->getPool(kGround)->objectAtIndex(0));
    // The ground takes z order 0 and the same corner as the hit: 300 - 20 = 280 and 200 - 10 - 5 =
    // 185.
    EXPECT_EQ(ground->getZOrder(), 0);
    EXPECT_EQ(ground->getPosition(), engine::Point(280, 185)) << "beneath the hit";
    // The timelines last 1 s, so both animations have ended by now.
    frames.advance(1.05f, kStep);
    EXPECT_EQ(inUse(kHit), 0u) << "given back when done";
    EXPECT_EQ(inUse(kGround), 0u);
    EXPECT_TRUE(onMap(map, CBoneAnimatManager::kInUse, true).empty());

    // No animation of the effect: nothing shows.
    engine::RefPtr<Skill> missing = cast(32, Skill::kFrameKindBone);
    map->skillCallBack(missing.get());
    EXPECT_TRUE(onMap(map, CBoneAnimatManager::kInUse, true).empty());
}

// Three animations run side by side: one asked to be kept, one passing, and the remembered one,
// which stays although it is not asked to be kept.
TEST_F(MapSkillTest, OpeningBattleAnimationsStayWhileKeptOrRemembered) {
    constexpr int kKept = 50024, kPassing = 50001;
    // The 1 in the first row is its shake flag, and its third value names the ground that plays
    // beneath it.
    useBones({{GameMap::kRememberedAnimation, 0, GameMap::kRememberedGround, 0, 0, 0, 1},
              {GameMap::kRememberedGround},
              {kKept},
              {kPassing}});
    GameMap* map = world(open(80, 60));
    // Stops the actions already running on the map, so that a change of its position below can
    // only come from the shake.
    map->stopAllActions();
    map->addAnalogyAnimation(kKept, engine::Point(200, 200), true);
    map->addAnalogyAnimation(kPassing, engine::Point(300, 200), false);
    map->addAnalogyAnimation(GameMap::kRememberedAnimation, engine::Point(400, 200), false);
    // Only an animation added with the last argument true can be found by its id, so the passing
    // one gives null even while it plays.
    engine::RefPtr<engine::Node> kept(map->getAnalogyID(kKept));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(map->IsAnalogyCycle(kept.get()));
    EXPECT_EQ(map->getAnalogyID(kPassing), nullptr);
    EXPECT_EQ(inUse(GameMap::kRememberedGround), 1u) << "its ground plays beneath it";

    // The remembered animation's shake flag: the light shake after 0.6 s.
    const float y = map->getPositionY();
    // The shake waits 0.6 s and then starts downward, so at 0.67 s the map is below its place. By
    // 1.17 s it is back and the 1 s timelines are over.
    frames.advance(0.67f, kStep);
    EXPECT_LT(map->getPositionY(), y);
    frames.advance(0.5f, kStep);
    EXPECT_NEAR(map->getPositionY(), y, 1e-3f);

    // Done: the passing one leaves, the kept and the two remembered stay.
    EXPECT_EQ(inUse(kPassing), 0u);
    EXPECT_EQ(kept->getParent(), map);
    EXPECT_EQ(inUse(GameMap::kRememberedAnimation), 1u);
    EXPECT_EQ(inUse(GameMap::kRememberedGround), 1u);

    // One call gives back both the remembered animation and its ground; the kept one is untouched
    // and has to be removed by its id.
    map->removeAnalogyRanshao();
    EXPECT_EQ(inUse(GameMap::kRememberedAnimation), 0u);
    EXPECT_EQ(inUse(GameMap::kRememberedGround), 0u);
    map->removeAnalogyID(kKept);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getTag(), CBoneAnimatManager::kIdle);
    EXPECT_FALSE(map->IsAnalogyCycle(kept.get()));

    // The animation is kept a second time to show that a reset also clears the lookup and the list
    // of requests.
    map->addAnalogyAnimation(kKept, engine::Point(200, 200), true);
    map->resetMap();
    EXPECT_EQ(map->getAnalogyID(kKept), nullptr) << "the reset forgets them";
    EXPECT_TRUE(map->getAnalogyRequests().empty());
}

// With a point given, the follower's copies are scattered round it and start in turn. Without one,
// a single copy is placed at the own player.
TEST_F(MapSkillTest, TheDemonPotSpreadsItsCopiesAroundThePointOrPlaysOneAtThePlayer) {
    constexpr int kPot = 180300, kSpread = 180301, kSingle = 180302, kCopy = 180303;
    // A row of one copy travels with its node only when it names a ground.
    useBones({{kSpread, kCopy, 0, 0, 3}, {kSingle, kCopy, kCopy, 0, 1}, {kCopy, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
             skillRow(kPot, 1, kSpread, 0, 0) + skillRow(kPot + 1, 1, kSingle, 0, 0));
    GameMap* map = world(open(80, 60));
    MyPlayer* own = ownPlayer(map, 20, 20);

    engine::RefPtr<Skill> spread = cast(kPot);
    map->showLianyaohu(spread.get(), engine::Point(600, 400));
    const std::vector<engine::Node*> markers = onMap(map, kCopy, false);
    ASSERT_EQ(markers.size(), 3u);
    for (engine::Node* marker : markers) {
        const engine::Point d = marker->getPosition() - engine::Point(600, 400);
        // The range includes its lower end and not its upper: from -350 up to but not including
        // 350 across, and likewise with 180 in height.
        EXPECT_TRUE(d.x >= -350 && d.x < 350 && d.y >= -180 && d.y < 180) << d.x << ", " << d.y;
    }
    // The first copy starts with the first frame, and the others follow at 0.2 s intervals.
    frames.step(kStep);
    EXPECT_EQ(inUse(kCopy), 1u);
    frames.advance(0.2f, kStep);
    EXPECT_EQ(inUse(kCopy), 2u) << "0.2 s apart";
    frames.advance(0.2f, kStep);
    EXPECT_EQ(inUse(kCopy), 3u);

    engine::RefPtr<Skill> single = cast(kPot + 1);
    // The markers of the first cast were used up when their copies played, so the one marker found
    // now belongs to this cast.
    map->showLianyaohu(single.get());
    const std::vector<engine::Node*> one = onMap(map, kCopy, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->getPosition(), own->getPosition());
}

TEST_F(MapSkillTest, ASoulFliesOnTheParticleBatchAndCallsBackAfterThreeSeconds) {
    picture("fire.png", 8, 8);
    GameMap* map = world(open(80, 60));
    // Counts the calls, so that a callback made twice would fail as surely as one that never came.
    struct Listener : engine::Ref {
        int arrived = 0;
        void arrive() { ++arrived; }
    };
    engine::RefPtr<Listener> listener(new Listener());
    // A new Ref already counts one reference and the RefPtr adds its own. Dropping the first
    // leaves the RefPtr as the sole owner here.
    listener->release();
    engine::BezierConfig curve;
    curve.controlPoint_1 = engine::Point(100, 100);
    curve.controlPoint_2 = engine::Point(200, 300);
    curve.endPosition = engine::Point(400, 140);
    engine::RefPtr<engine::Node> from(engine::Node::create());
    map->runSoulAction(from.get(), curve, listener.get(), CSoul::callFuncSelector(&Listener::arrive));

    engine::ParticleBatchNode* batch = nullptr;
    // The batch has no accessor in use here, so it is picked out of the map's children by its
    // type.
    for (engine::Ref* child : map->getChildren()->data())
        if (auto* b = dynamic_cast<engine::ParticleBatchNode*>(child))
            batch = b;
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_NE(batch->getTexture(), nullptr) << "the batch takes the soul's texture";
    // The checks at 2.9 s and 3.1 s bracket the three seconds. With the callback the soul must
    // also have left the batch.
    frames.advance(2.9f, kStep);
    EXPECT_EQ(listener->arrived, 0);
    frames.advance(0.2f, kStep);
    EXPECT_EQ(listener->arrived, 1);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

TEST_F(MapSkillTest, TheMarkedDungeonPlacesItsMarkersByCellAndRowOffset) {
    // The first row is offset by (4, -6) and the gate has no offset, which is why the last of the
    // expected points lacks the 4 and the -6.
    useBones({{GameMap::kDungeonMarker, 0, 0, 0, 0, 0, 0, 4, -6}, {GameMap::kDungeonGate}});
    GameMap* map = world(open(170, 100));
    map->setInstaceBoci(false);
    // Switched off, the call must place nothing, so the four markers found later come from the
    // second call alone.
    EXPECT_TRUE(onMap(map, CBoneAnimatManager::kInUse, true).empty());
    map->setInstaceBoci(true);
    const std::vector<engine::Node*> markers = onMap(map, CBoneAnimatManager::kInUse, true);
    ASSERT_EQ(markers.size(), 4u);
    // Cell size 15, 100 rows; the row's offset less half of 40 x 20.
    const engine::Point expected[] = {{9 * 15 + 4 - 20, 39 * 15 - 6 - 10},
                                      {36 * 15 - 16, 16 * 15 - 16},
                                      {74 * 15 - 16, 2 * 15 - 16},
                                      {159 * 15 - 20, 80 * 15 - 10}};
    // The first marker, in column 9 and 39 rows up, has its corner at 135 + 4 - 20 = 119 and 585 -
    // 6 - 10 = 569. The gate, at column 159 and 80 rows up, is at 2385 - 20 = 2365 and 1200 - 10 =
    // 1190.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(markers[i]->getPosition(), expected[i]) << i;
    // The markers are tagged as in use like pooled animations, yet no pool for their id exists, so
    // inUse would not count them.
    EXPECT_EQ(CBoneAnimatManager::getInstance()->getPool(GameMap::kDungeonMarker), nullptr)
        << "built outside the pool";
}

TEST_F(MapSkillTest, TheGreyLayerCoversTheMapAtZeroOrHides) {
    GameMap* map = world(open(80, 60));
    map->showHuise(true);
    engine::ColourLayer* grey = map->getGreyLayer();
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->isVisible());
    EXPECT_EQ(grey->getParent(), map);
    EXPECT_EQ(grey->getZOrder(), 0);
    EXPECT_EQ(grey->getContentSize(), map->getContentSize());
    // Switching the grey off hides the layer without giving it up, so the pointer taken above is
    // still good.
    map->showHuise(false);
    EXPECT_FALSE(grey->isVisible());
}

// A skill marked as a preview follows the same callback, but its hit is attached to the preview
// stage instead of the map and is entered in the play manager's list for as long as it plays.
TEST_F(MapSkillTest, APreviewHitPlaysOnThePreviewStageWhereTheSkillWindowTracksIt) {
    constexpr int kLowered = 180151;
    useBones({{kLowered}}, skillRow(42, 1, kLowered, 0, 13));
    world(open(80, 60));
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    scene->addChild(stage.get());
    // The stage has to be set before the strike, since the hit asks for it when it is placed.
    CBonePreview::getInstance()->previewLyh(70016, stage.get(), {});
    ASSERT_EQ(CBonePreview::getInstance()->getPreviewNode(), stage.get());
    SkillPlayManager::getInstance()->registerType(0);

    engine::RefPtr<Skill> skill = cast(42, Skill::kFrameKindBone);
    skill->setPreview(true);
    skill->setPosition(300, 200);
    GameMap::getInstance()->skillCallBack(skill.get());
    // The animation is taken from its pool and held by reference, because it leaves the stage at
    // the end. Its corner is 300 - 20 = 280 across and 200 - 10 - 5 - 2 = 183 up.
    engine::RefPtr<engine::Node> bone(
        static_cast<engine::Node*>(CBoneAnimatManager::getInstance()->getPool(kLowered)->objectAtIndex(0)));
    EXPECT_EQ(bone->getParent(), stage.get());
    EXPECT_EQ(bone->getZOrder(), GameMap::kHitZ);
    // Centred, 5 lower, and a tenth of its 20 height lower still.
    EXPECT_EQ(bone->getPosition(), engine::Point(280, 183));
    EXPECT_TRUE(SkillPlayManager::getInstance()->getNodes()->containsObject(bone.get()));

    // Just past the 1 s timeline, the hit must be gone from both the stage and the list.
    frames.advance(1.05f, kStep);
    EXPECT_EQ(bone->getParent(), nullptr);
    EXPECT_FALSE(SkillPlayManager::getInstance()->getNodes()->containsObject(bone.get()));
}
