// Monsters on the map: their types, rebirth from the pool, touch, the numbers
// their hits show and their knock-backs.
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FightFixture.h"
#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CustomData.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/map/NetMonsterData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/FigureEffect.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/BoneAnimations.h"
#include "support/TipsLayouts.h"
#include "support/TouchInjector.h"

namespace {

// The avatar id is the first part of the frame names built in SetUp, so the frames and the model
// rows must agree on it.
constexpr int kAvatar = 1;
// The rows of the first three skills differ in nothing but the id, so the way a hit is split into
// numbers follows from the id itself. Changing an id can therefore change the figures that the hit
// test expects.
constexpr int kPlainSkill = 51011;
constexpr int kSlotTwoSkill = 51012;
constexpr int kGroupSkill = 51013;
constexpr int kHitEffectSkill = 180153;
constexpr int kBoneEffect = 13;

std::string modelRow(int model, int type) {
    return "INSERT INTO t_monster_model (f_id, f_type, f_head_icon_id, f_avatar_id, f_name_i18n, f_shadow) "
           "VALUES (" +
           std::to_string(model) + ", " + std::to_string(type) + ", 1, " + std::to_string(kAvatar) +
           ", 'Wolf', 0);\n";
}

// The third effect id is the one that varies: the hit-effect skill names a bone animation there,
// the other skills have 0.
std::string skillRow(int id, int e2) {
    return "INSERT INTO t_skill (f_id, f_use_way, f_effect_id0, f_effect_id1, f_effect_id2) VALUES (" +
           std::to_string(id) + ", 1, 0, 0, " + std::to_string(e2) + ");\n";
}

// By default the monster is at full health. The sign of the id matters: a positive id is a server
// monster, a negative one a scripted figure that gets no peg and takes no touch.
NetMonsterData* record(int id, int model, int hp = 100, int maxHp = 100) {
    NetMonsterData* r = NetMonsterData::create();
    r->m_nMonsterID = id;
    r->m_nModelID = model;
    r->m_nHp = hp;
    r->m_nMaxHp = maxHp;
    return r;
}

// Receives the monster's click and swipe callbacks.
class TouchCatcher : public engine::Ref {
public:
    // Stores the bare pointer without keeping the monster alive, which is enough for comparing it
    // while the fixture holds the monster.
    void clicked(engine::Ref* monster) { clicks.push_back(monster); }
    void moved(engine::Ref* pair) {
        auto* data = dynamic_cast<CustomData*>(pair);
        // A failed assertion leaves this callback and not the test, and no swipe is recorded then.
        ASSERT_NE(data, nullptr);
        swipes.emplace_back(data->getBeginPoint(), data->getEndPoint());
    }
    std::vector<engine::Ref*> clicks;
    std::vector<std::pair<engine::Point, engine::Point>> swipes;
};

} // namespace

// Gives each test a map, a database with one model per tested type and the frames those models
// need. Monsters and figures that a test has seen are retained until the fixture goes, so their
// raw pointers stay valid and distinct.
class MonsterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        resetHud();
        testsupport::writeTipsLayouts(temp);
        map = world(open(80, 40));
        picture(GeneralMonster::kMutationIcon, 4, 4);
        addFrame(GeneralMonster::kBarFrame);
        addFrame(GeneralMonster::kBarBackgroundFrame);
        // Adds 5 x 4 x 8 = 160 frames, with names such as 1-02_0_00_00_00_5_3_0.png, whose last
        // three numbers are state, direction and index. Directions 5 and 7 are left out on
        // purpose, since they are drawn from 3 and 1 mirrored.
        for (int state : {0, 1, 4, 5, 6})
            for (int direction : {1, 3, 4, 8})
                for (int index = 0; index < 8; ++index)
                    addFrame(std::to_string(kAvatar) + "-02_0_00_00_00_" + std::to_string(state) + "_" +
                             std::to_string(direction) + "_" + std::to_string(index) + ".png");
        // The bone layouts are written to disk here, and their rows join the others so that the
        // database is opened once with everything in it.
        std::string rows = installBones();
        // This size becomes the content size of the monsters, so the 60 by 80 and the label height
        // 80 in the tests depend on it.
        rows += "INSERT INTO t_image_size (f_id, f_width, f_height) VALUES (1, 60, 80);\n";
        for (int type : {0, 2, 3, 5, 6, 12, 14, 32, 45, 50})
            rows += modelRow(modelOf(type), type);
        rows += skillRow(kPlainSkill, 0) + skillRow(kSlotTwoSkill, 0) + skillRow(kGroupSkill, 0) +
                skillRow(kHitEffectSkill, kBoneEffect);
        openDb(rows);
    }
    void TearDown() override {
        CBoneAnimatManager::dispose();
        resetHud();
        WorldTest::TearDown();
    }
    static void resetHud() {
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        // The drain comes last, so that objects which the two calls before it leave in the pool
        // are released now and not in the middle of the next test.
        engine::AutoreleasePool::instance().drain();
    }
    // Keeps model ids apart from types while still readable: type 12 has model 1012. SetUp makes
    // rows for the listed types only, so a new type has to be added there first.
    static int modelOf(int type) { return 1000 + type; }

    // Bone animations: a row and a 40 x 20 layout with one timeline of one
    // second, named by the id the pool is asked for.
    std::string installBones() {
        std::string rows;
        for (int id : {kBoneEffect, 190009, 190011}) {
            const std::string file = "bone" + std::to_string(id) + ".ccbi";
            testsupport::writeBoneLayout(temp, "bones/" + file, std::to_string(id), 1, false);
            rows += testsupport::boneRowSql({id, file});
        }
        return rows;
    }

    // A monster of the type, reborn for server id `id` and standing on the map.
    GeneralMonster* onMap(int type, int id, const engine::Point& cell = engine::Point(20, 20), int hp = 100) {
        GeneralMonster* monster = GeneralMonster::createGeneralMonster(modelOf(type));
        // The extra reference keeps the monster alive for the whole test, whatever the map does
        // with it.
        held.emplace_back(monster);
        // The monster takes its id and health from the record before it goes onto the map.
        monster->initGeneralMonster(record(id, modelOf(type), hp, 100));
        map->addGeneralMonster(monster, cell);
        return monster;
    }

    // The figures the effect layer received since the last call: (kind, value).
    std::vector<std::pair<int, int>> newFigures() {
        std::vector<std::pair<int, int>> out;
        // A figure counts as new when its pointer is not yet in the set; children of other classes
        // are skipped before the set is touched. Each new figure is also retained, because a freed
        // one could leave its address to a later figure, which would then be taken for an old one
        // and lost.
        for (engine::Ref* child : EffectLayer::getInstance()->getChildren()->data())
            if (auto* figure = dynamic_cast<FigureEffect*>(child); figure && seen.insert(figure).second) {
                seenHeld.emplace_back(figure);
                out.emplace_back(figure->getType(), figure->getValue());
            }
        return out;
    }

    GameMap* map = nullptr;
    std::vector<engine::RefPtr<GeneralMonster>> held;
    std::set<const FigureEffect*> seen;
    std::vector<engine::RefPtr<FigureEffect>> seenHeld;
};

TEST_F(MonsterTest, TypesDecideBarFacingPlatesKnockBackAndPegs) {
    struct Case {
        int type;
        bool bar, facesDown;
        float lift;
        bool keepsName, knockedBack, peg;
    };
    const Case cases[] = {
        {0, true, false, 0, false, true, false}, {2, true, false, 0, false, false, true},
        {3, true, false, 0, false, false, true}, {5, true, false, 170, true, false, false},
        {6, false, true, 0, false, true, false}, {12, true, false, 0, false, true, true},
        {14, true, true, 0, true, true, false},  {32, true, false, 0, false, false, false},
        {45, true, true, 0, false, true, false}, {50, false, false, 0, false, false, false},
    };
    // Measures the gap between the label and the top of a plain monster once. The expected height
    // for the other types is then 80 plus the type's lift plus this gap, so the test does not
    // depend on the font.
    const float labelOffset = [&] {
        GeneralMonster* plain = onMap(0, 1);
        plain->setNameAndPos("x", 1.0f);
        return plain->getNameLabel()->getPositionY() - plain->getContentSize().height;
    }();
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        GeneralMonster* monster = onMap(c.type, ++id);
        EXPECT_EQ(monster->getContentSize(), engine::Size(60, 80));
        EXPECT_EQ(monster->getHaemalStrand() != nullptr, c.bar);
        // A type without a bar must accept the call and still report 0.
        monster->setHaemalStrand(40);
        EXPECT_EQ(monster->getHaemalStrandPercent(), c.bar ? 40.0f : 0.0f);

        // The monster is first sent walking up and to the right, so that a type which has to stand
        // facing down shows it by leaving both settings when the action starts.
        monster->setDirectionAndState(SPRITE_DIRECTION_UP_RIGHT, SPRITE_STATE_WALK);
        EXPECT_TRUE(monster->setAction(true));
        EXPECT_EQ(monster->getState() == SPRITE_STATE_STAND &&
                      monster->getDirection() == SPRITE_DIRECTION_DOWN,
                  c.facesDown);

        monster->setNameAndPos("x", 1.0f);
        EXPECT_FLOAT_EQ(monster->getNameLabel()->getPositionY(), 80 + c.lift + labelOffset);
        // Showing and hiding the bar hides the name too, except for types 5 and 14, whose name
        // stays.
        monster->showHaemalStrand();
        monster->hideHaemalStrand();
        EXPECT_EQ(monster->getNameLabel()->isVisible(), c.keepsName);

        EXPECT_EQ(monster->getPeg() != nullptr, c.peg);
        if (c.peg) {
            EXPECT_EQ(monster->getPeg()->getZOrder(), -2);
        }

        const engine::Point before = monster->getPosition();
        // The attacker stands 30 to the left, so a push goes to the right. After 0.4 seconds push
        // and return are both over, and since the return is shorter than the push, the position
        // still differs for types that are knocked back.
        monster->attackedFoEffect(Skill::create(kPlainSkill), before - engine::Point(30, 0));
        frames.advance(0.4, kStep);
        EXPECT_EQ(monster->getPosition() != before, c.knockedBack);
        EXPECT_EQ(monster->getAttackBackNum(), c.knockedBack ? 1 : 0);
    }
    // A scripted figure (negative id) of a pegged type gets none.
    EXPECT_EQ(onMap(2, -5)->getPeg(), nullptr);
}

TEST_F(MonsterTest, ARebornPooledMonsterKeepsNothingOfItsLastLife) {
    GeneralMonster* monster = onMap(2, 7);
    // The old peg is retained so that a new one cannot be created at its address; the comparison
    // at the end would otherwise prove nothing.
    const engine::RefPtr<engine::Node> pegBefore(monster->getPeg());
    ASSERT_NE(pegBefore.get(), nullptr);
    // Effect, knock-back count, walk opacity and peg are all set up in the first life, so that
    // each has something to lose when the monster is freed and reborn. Type 2 is used because it
    // has a peg.
    monster->attackedFoEffect(Skill::create(kHitEffectSkill), monster->getPosition());
    ASSERT_NE(monster->getHitEffect(), nullptr);
    monster->setAttackBackNum(3);
    monster->walkTo(monster->getPosition() + engine::Point(15, 0), true);
    ASSERT_EQ(monster->getAction()->getOpacity(), 100);

    monster->setIsFree(true);
    EXPECT_EQ(monster->getHitEffect(), nullptr);
    EXPECT_EQ(monster->getPeg(), nullptr);
    EXPECT_EQ(monster->getChildByTag(1), nullptr) << "no pooled animation left on it";

    // The seed is set twice to make the random facing predictable. The first draw works out the
    // expected direction, and the second seed lets the rebirth draw the same number. This holds as
    // long as the rebirth takes no other random number before that one.
    srand48(11);
    const int expected = monster->computeDirection(Utils::getRand(0, 361), 5);
    srand48(11);
    monster->initGeneralMonster(record(8, modelOf(2)));
    frames.step(kStep);
    EXPECT_FALSE(monster->getIsFree());
    EXPECT_EQ(monster->getHitEffect(), nullptr);
    EXPECT_EQ(monster->getAttackBackNum(), 0);
    EXPECT_EQ(monster->getDirection(), expected);
    EXPECT_EQ(monster->getAction()->getOpacity(), 255);
    EXPECT_NE(monster->getPeg(), nullptr);
    EXPECT_NE(monster->getPeg(), pegBefore.get()) << "a new peg for the new life";
}

TEST_F(MonsterTest, OnlyServerMonstersAndTheInjuredPreviewModelPlayInjured) {
    // An id of 0 or below refuses the injured state for a normal model, while the preview model
    // plays it even with id 0.
    const struct {
        int id, model;
        bool plays;
    } cases[] = {{5, modelOf(0), true},
                 {0, modelOf(0), false},
                 {-3, modelOf(0), false},
                 {0, GeneralMonster::kInjuredPreviewModel, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " of " << c.model);
        GeneralMonster* monster = GeneralMonster::createGeneralMonster(modelOf(0));
        held.emplace_back(monster);
        // Id and model are set directly, without a record or a map, since these two values are
        // what decides here.
        monster->setID(c.id);
        monster->setModeID(c.model);
        monster->setDirectionAndState(SPRITE_DIRECTION_DOWN, SPRITE_STATE_STAND);
        EXPECT_EQ(monster->setInjured(), c.plays);
        EXPECT_EQ(monster->getState() == SPRITE_STATE_INJURED, c.plays);
    }
}

TEST_F(MonsterTest, ATouchStrictlyInsideALiveMonsterIsClaimedThroughTheCameraAndScale) {
    engine::RefPtr<TouchCatcher> catcher(new TouchCatcher());
    // The object starts with one reference and the smart pointer adds its own. Giving up the first
    // leaves the smart pointer as sole owner, so the catcher is freed with it.
    catcher->release();
    GeneralMonster* monster = onMap(0, 9);
    // The hit area uses whole numbers: 50.7 is cut to 50, so a touch at 50.3 misses although it
    // lies within the drawn width.
    monster->setContentSize(engine::Size(50.7f, 80));
    monster->setSelector(catcher.get(), static_cast<SpriteCallback>(&TouchCatcher::clicked),
                         static_cast<SpriteCallback>(&TouchCatcher::moved));
    // Camera point and scale are moved away from their defaults, so a hit test that left out
    // either of them would miss the point touched below.
    GameCamera::getInstance()->setCameraPoint(engine::Point(100, 40));
    map->setScale(2.0f);
    frames.step(kStep);
    // The screen point where that point of the monster's own space is drawn: the map at its scale, shifted by
    // the camera's point at that scale.
    auto screenOf = [&](const engine::Point& local) {
        return map->getMapToUI(monster->nodeToParentTransform().apply(local));
    };
    // Tells whether the monster claimed the touch by looking for a new click. The finger is lifted
    // 3 to the right, so a claimed touch also yields a swipe of (3, 0).
    auto touch = [&](const engine::Point& local) {
        const std::size_t before = catcher->clicks.size();
        testsupport::touchBegan(1, screenOf(local));
        testsupport::touchEnded(1, screenOf(local) + engine::Point(3, 0));
        frames.step(kStep);
        return catcher->clicks.size() > before;
    };
    EXPECT_TRUE(touch(engine::Point(10, 10)));
    ASSERT_EQ(catcher->swipes.size(), 1u);
    EXPECT_EQ(catcher->swipes[0].second - catcher->swipes[0].first, engine::Point(3, 0));
    EXPECT_FALSE(touch(engine::Point(50.3f, 10))) << "beyond the truncated width";
    EXPECT_FALSE(touch(engine::Point(0, 10))) << "on the edge";
    EXPECT_EQ(catcher->swipes.size(), 1u) << "an unclaimed touch ends nowhere";

    // Each refusal is followed by a rebirth from a record, so that it comes from one cause: dying,
    // being free, or a negative id. The last touch succeeds again and shows that the setup itself
    // still works.
    monster->setDeath();
    EXPECT_FALSE(touch(engine::Point(10, 10))) << "dying";
    monster->initGeneralMonster(record(9, modelOf(0)));
    monster->setIsFree(true);
    EXPECT_FALSE(touch(engine::Point(10, 10))) << "free";
    monster->initGeneralMonster(record(-9, modelOf(0)));
    EXPECT_FALSE(touch(engine::Point(10, 10))) << "a scripted figure";
    monster->initGeneralMonster(record(9, modelOf(0)));
    EXPECT_TRUE(touch(engine::Point(10, 10)));
    EXPECT_EQ(catcher->clicks.back(), monster);
}

TEST_F(MonsterTest, HitsShowTheirNumbersAndSplitGroupSkillsInThirds) {
    GeneralMonster* monster = onMap(0, 3);
    // Discards whatever was shown while the monster was placed, so that the following calls return
    // figures of the hits alone.
    newFigures();
    using Figures = std::vector<std::pair<int, int>>;

    // Killed from full health: one instant-kill text.
    monster->hurt(true, 0, 0, 100, false, kPlainSkill, false);
    // The third argument of hurt is the health that remains, not the damage. The number shown is
    // the difference to the old health, here 100 - 0 = 100.
    EXPECT_EQ(newFigures(), (Figures{{5, 100}}));
    EXPECT_EQ(monster->getHaemalStrandPercent(), 0);

    // A group skill of 10: 4 now, 3 after 0.2 s and 3 after 0.4 s.
    monster->initGeneralMonster(record(3, modelOf(0), 100, 100));
    // From 100 to 90 makes a damage of 10. A third is 3 after rounding down, and the remainder
    // goes to the first part: 10 - 3 - 3 = 4. The bar drops to 90 at once and does not wait for
    // the later parts.
    monster->hurt(true, 0, 90, 100, false, kGroupSkill, false);
    EXPECT_EQ(newFigures(), (Figures{{2, 4}}));
    EXPECT_EQ(monster->getHaemalStrandPercent(), 90);
    // Three steps of 0.07 just pass the 0.2 second mark, so exactly one delayed part can have
    // appeared.
    frames.advance(0.21, 0.07f);
    EXPECT_EQ(newFigures(), (Figures{{2, 3}}));
    // A second group hit within 0.4 s replaces the pending third.
    monster->hurt(true, 0, 60, 100, false, kGroupSkill, false);
    // From 90 to 60 is 30, which splits evenly into three times 10. The 3 still pending from the
    // first hit is not seen again in the checks below.
    EXPECT_EQ(newFigures(), (Figures{{2, 10}}));
    frames.advance(0.21, 0.07f);
    EXPECT_EQ(newFigures(), (Figures{{2, 10}}));
    frames.advance(0.21, 0.07f);
    EXPECT_EQ(newFigures(), (Figures{{2, 10}}));
    // A further 0.63 seconds with no figure shows that no delayed part is left that could mix with
    // the next hits.
    frames.advance(0.63, 0.07f);
    EXPECT_TRUE(newFigures().empty());

    // A group hit of 2 is one number; a plain hit one number.
    monster->hurt(true, 0, 58, 100, false, kGroupSkill, false);
    // From 60 to 58 is 2, too little to give each third at least 1, so it is not split.
    EXPECT_EQ(newFigures(), (Figures{{2, 2}}));
    monster->hurt(true, 0, 50, 100, false, kPlainSkill, false);
    EXPECT_EQ(newFigures(), (Figures{{2, 8}}));

    // The second skill of a job splits into two numbers that add up.
    for (bool critical : {false, true}) {
        SCOPED_TRACE(critical ? "critical" : "normal");
        // Health is read again in each round, because both rounds take 20: 50 to 30, then 30 to
        // 10. The test fixes the sum of the two parts and their kinds, not where the split falls.
        const int hpBefore = monster->getHp();
        monster->hurt(true, 0, hpBefore - 20, 100, critical, kSlotTwoSkill, false);
        const Figures parts = newFigures();
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].second + parts[1].second, 20);
        EXPECT_EQ(parts[0].first, critical ? 5 : 2);
        EXPECT_EQ(parts[1].first, critical ? 0 : 2);
    }

    // A dodge shows its word and changes nothing.
    const int hp = monster->getHp();
    // Remaining and total health of -1 mean a miss. They must not be stored, or the bar would be
    // worked out from them.
    monster->hurt(true, 0, -1, -1, false, kPlainSkill, false);
    EXPECT_EQ(newFigures(), (Figures{{3, 0}}));
    EXPECT_EQ(monster->getHp(), hp);
    EXPECT_EQ(monster->getHaemalStrandPercent(), hp);
    // Unshown hits only set the numbers; a total of 0 gives an empty bar.
    monster->hurt(false, 0, 10, 0, false, kPlainSkill, false);
    EXPECT_TRUE(newFigures().empty());
    EXPECT_EQ(monster->getHp(), 10);
    EXPECT_EQ(monster->getHaemalStrandPercent(), 0);
}

TEST_F(MonsterTest, KnockBacksStayInsideTheMapAndReportTheirStartOnce) {
    GeneralMonster* monster = onMap(0, 4);
    const engine::Point start = monster->getPosition();
    EXPECT_EQ(monster->getBeatBackPoint(), engine::Point(0, 0));
    monster->attackedFoEffect(Skill::create(kPlainSkill), start - engine::Point(40, 0));
    EXPECT_EQ(monster->getState(), SPRITE_STATE_INJURED);
    frames.advance(0.4, kStep);
    EXPECT_NEAR(monster->getPositionX(), start.x + 2, 0.01f) << "pushed 8 and back 6";
    // Reading the start point also clears it: the first call returns the place before the push,
    // the second returns (0, 0). A caller that needs the point twice has to keep it.
    EXPECT_EQ(monster->getBeatBackPoint(), start);
    EXPECT_EQ(monster->getBeatBackPoint(), engine::Point(0, 0));

    // Near the map's edge the push point lies outside: nothing moves, alive or dying.
    const float right = map->getMapSize().width;
    GeneralMonster* edge = onMap(0, 5);
    // At 3 from the right border the push of 8 would end 5 outside the map, so the whole
    // knock-back is dropped and not shortened. The death push is refused in the same way, and its
    // result is false.
    edge->setPosition(right - 3, start.y);
    edge->attackedFoEffect(Skill::create(kPlainSkill), edge->getPosition() - engine::Point(40, 0));
    EXPECT_FALSE(edge->setDeath(edge->getPosition() - engine::Point(40, 0)));
    frames.advance(0.4, kStep);
    EXPECT_EQ(edge->getPosition(), engine::Point(right - 3, start.y));
    // Inside the map the death push carries it 80 beyond the attacker's distance.
    GeneralMonster* pushed = onMap(0, 6);
    EXPECT_TRUE(pushed->setDeath(pushed->getPosition() - engine::Point(40, 0)));
    // No frame has run since the push was started, so this is still the starting position.
    const engine::Point from = pushed->getPosition();
    frames.advance(0.2, kStep);
    EXPECT_NEAR(pushed->getPositionX(), from.x + 80, 0.01f);
}

TEST_F(MonsterTest, ASoulMonsterIsNotMovedAliveAndSendsItsSoulWhenHitDead) {
    UIMainLogic* hud = UIMain_0316::getInstance()->getUIMainLogic();
    ASSERT_NE(hud, nullptr);
    // The souls fly into the HUD's particle batch, which lives in a badge.
    if (!hud->getParticleBatchNode())
        hud->initInterfaceState();
    engine::ParticleBatchNode* souls = hud->getParticleBatchNode();
    ASSERT_NE(souls, nullptr);
    // The badge gives the batch a parent with a size. It is held by the test, and the batch is
    // taken out of it at the end, because the batch belongs to the HUD.
    engine::RefPtr<engine::Node> badge(engine::Node::create());
    badge->setContentSize(engine::Size(40, 40));
    badge->addChild(souls);

    GeneralMonster* monster = onMap(3, 12);
    const engine::Point start = monster->getPosition();
    // Alive, a monster of type 3 neither moves nor sends a soul; the same hit is repeated after
    // its death to show the difference.
    monster->attackedFoEffect(Skill::create(kPlainSkill), start - engine::Point(40, 0));
    frames.advance(0.4, kStep);
    EXPECT_EQ(monster->getPosition(), start);
    EXPECT_EQ(souls->getChildrenCount(), 0u);

    monster->setDeath();
    // The flag permits one soul. The next hit on the dead monster spends it by clearing the flag,
    // which is why the hit after that adds nothing.
    monster->setHunPo(true);
    monster->attackedFoEffect(Skill::create(kPlainSkill), start - engine::Point(40, 0));
    EXPECT_EQ(souls->getChildrenCount(), 1u) << "at once";
    EXPECT_FALSE(monster->getHunPo());
    monster->attackedFoEffect(Skill::create(kPlainSkill), start - engine::Point(40, 0));
    EXPECT_EQ(souls->getChildrenCount(), 1u) << "once";
    souls->removeFromParentAndCleanup(true);
}

TEST_F(MonsterTest, PlatesShowTheSpecialTitleTheGuildCountdownAndLargeHp) {
    GeneralMonster* monster = onMap(0, 20);
    NetMonsterData* special = record(20, modelOf(0));
    // Level 3 with flag 6 set gives a title of three texts in brackets and marks the monster as
    // mutated. Flag 0 is cleared explicitly, so that it adds nothing to the expected title.
    special->m_nSpecialLevel = 3;
    special->m_bSpecialFlags[0] = false;
    special->m_bSpecialFlags[6] = true;
    monster->initSpecialEffect(special);
    EXPECT_EQ(monster->getSpecialEffect(),
              "[" + Language::GetText(100076) + Language::GetText(2152) + Language::GetText(3132) + "]");
    EXPECT_TRUE(monster->getBianYi());
    // Green is asked for while the monster is mutated, and the purple is kept.
    monster->setNameColour(engine::Colour3B(0, 255, 0));
    EXPECT_EQ(monster->getNameColour(), engine::Colour3B(138, 0, 255)) << "a mutated name is purple";
    // The same record is applied again with level 1, though flag 6 is still set. Title and
    // mutation must both go, so nothing may be left over from the first call.
    special->m_nSpecialLevel = 1;
    monster->initSpecialEffect(special);
    EXPECT_EQ(monster->getSpecialEffect(), "");
    EXPECT_FALSE(monster->getBianYi());

    // A name with format marks stays text; the countdown counts down to the name alone.
    monster->setFactionFlag("Clan%s%n", 4, 2);
    // The countdown starts at 2. Slightly more than a second gives exactly one tick and leaves 1;
    // the next second brings it to 0, and the heading disappears.
    frames.advance(1.05, kStep);
    EXPECT_EQ(monster->getNameLabel()->getString(),
              Language::GetText(100196) + ":\n" + Utils::getTimeStr(1) + "\nClan%s%n");
    frames.advance(1.0, kStep);
    EXPECT_EQ(monster->getNameLabel()->getString(), "Clan%s%n");
    EXPECT_EQ(monster->getDownTime(), 0);
    EXPECT_EQ(monster->getFactionFlagValue(), 4);

    // Server HP times 100 does not overflow the bar's percentage.
    monster->hurt(false, 0, 2000000000, 2100000000, false, kPlainSkill, false);
    EXPECT_EQ(monster->getHaemalStrandPercent(), 95);
}

TEST_F(MonsterTest, TheLeftFacingDirectionsMirrorTheRightOnesAndMissingFramesAreLogged) {
    GeneralMonster* monster = onMap(0, 30);
    const struct {
        int direction, drawn;
        bool mirrored;
    } cases[] = {{1, 1, false}, {3, 3, false}, {4, 4, false}, {5, 3, true}, {7, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        monster->setDirectionAndState(c.direction, SPRITE_STATE_WALK);
        ASSERT_TRUE(monster->setAction(true));
        // One frame has to run before the sprite shows a frame of the new animation.
        frames.step(kStep);
        EXPECT_EQ(monster->getAction()->isFlipX(), c.mirrored);
        // Nineteen characters reach up to and including the direction digit, so the check ignores
        // which frame of the walk is showing. For direction 5 it expects 1-02_0_00_00_00_5_3
        // together with the flip.
        EXPECT_EQ(shownFrame(monster->getAction()).substr(0, 19),
                  "1-02_0_00_00_00_5_" + std::to_string(c.drawn));
    }
    // Dying faces the death pseudo-direction and plays once.
    EXPECT_TRUE(monster->setDeath());
    EXPECT_EQ(monster->getDirection(), 8);
    EXPECT_FALSE(monster->setDeath()) << "already dying";

    // A model whose avatar has no frames logs each missing one and plays nothing.
    capture.clear();
    openDb(modelRow(2000, 0) + "UPDATE t_monster_model SET f_avatar_id = 9 WHERE f_id = 2000;");
    engine::RefPtr<GeneralMonster> bare(GeneralMonster::createGeneralMonster(2000));
    EXPECT_TRUE(capture.contains("monster is kong ..............9-02_0_00_00_00_4_1_0.png"));
    // The expected count is 3 x 22 + 2 = 68, one line for each frame looked up. A change to the
    // number of frames in an action changes this sum as well.
    EXPECT_EQ(capture.count("monster is kong"), 3u * (4 + 2 + 8 + 8) + 2);
    bare->setDirectionAndState(SPRITE_DIRECTION_DOWN, SPRITE_STATE_STAND);
    capture.clear();
    // With no frames the action reports false and logs the reason, so a caller can tell that
    // nothing is playing.
    EXPECT_FALSE(bare->setAction(true));
    EXPECT_TRUE(capture.contains("pTempAnimation is Null"));
}
