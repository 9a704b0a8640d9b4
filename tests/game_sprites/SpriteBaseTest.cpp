/*
 * Checks what map entities share through BaseSprite, along with the floating texts, the body
 * sprite and its shadow. A test makes a minimal entity, either put on the running scene or held by
 * a reference, calls one setter or effect and reads back its fields, children or geometry.
 * Whatever takes time, such as labels, numbers and the knock-back, moves on only when the test
 * steps the frame clock, so those entities have to be on the scene. Expected positions derive from
 * the entity's fixed size of 70 x 120 and the window height of 640.
 */
#include <cmath>
#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/effect/FigureEffect.h"
#include "manager/effect/LabelEffet.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/BaseSprite.h"
#include "manager/sprite/Shadow.h"

using engine::RefPtr;

namespace {

// An entity with a dictionary and a body, as every subclass builds them.
class Figure : public BaseSprite {
public:
    static Figure* create() { return engine::createNode<Figure>(); }
    // The dictionary is what allows state and direction to be stored: a plain BaseSprite, which
    // lacks it, refuses both. The body is a child for drawing and also m_pAction, through which
    // the opacity test reaches it.
    bool init() override {
        if (!BaseSprite::init())
            return false;
        setContentSize(engine::Size(70, 120));
        m_pActionDic = engine::IntDictionary::create();
        ActionModel* body = ActionModel::create();
        addChild(body);
        m_pAction = body;
        return true;
    }
};

class SpriteBaseTest : public SpriteTest {
protected:
    // The scene holds the entity from here on, so the plain pointer stays good while the entity is
    // its child.
    Figure* figureOnStage() {
        Figure* figure = Figure::create();
        scene->addChild(figure);
        return figure;
    }
    // The floating labels on an entity, in the order they were added.
    static std::vector<LabelEffet*> labels(engine::Node* node) {
        // The body is a child as well, so the children are filtered by type; a bare child count
        // would be one too high.
        std::vector<LabelEffet*> found;
        for (std::size_t i = 0; i < node->getChildrenCount(); ++i)
            if (auto* label = dynamic_cast<LabelEffet*>(node->getChildAt(i)))
                found.push_back(label);
        return found;
    }
};

} // namespace

TEST_F(SpriteBaseTest, AngleSectorsOfEveryMode) {
    RefPtr<Figure> figure(Figure::create());
    // Neighbouring angles sit on both sides of a sector edge: in mode 8, 22 gives 2 and 23 gives
    // 3; in mode 4, 59 gives 2 and 60 gives 4. Negative angles and those past a full turn, such as
    // -90 and 720, must still give a code, and mode 3 gives 0 for both angles tried.
    const struct {
        int angle, mode, code;
    } cases[] = {
        {22, 8, 2}, {23, 8, 3}, {201, 8, 6}, {202, 8, 7}, {360, 8, 2}, {-90, 8, 0}, {337, 8, 2}, {292, 8, 1},
        {59, 4, 2}, {60, 4, 4}, {299, 4, 0}, {300, 4, 2}, {179, 2, 6}, {180, 2, 2}, {0, 3, 0},   {200, 3, 0},
        {67, 5, 3}, {68, 5, 4}, {113, 5, 5}, {180, 5, 7}, {270, 5, 1}, {-1, 4, 0},  {720, 5, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figure->computeDirection(c.angle, c.mode), c.code) << c.angle << " in mode " << c.mode;
}

TEST_F(SpriteBaseTest, TurningTowardAPointUsesFourDirectionsOnLowEndDevices) {
    RefPtr<Figure> figure(Figure::create());
    const engine::Point from(100, 100);
    // Down-right on the screen: 45 degrees.
    const engine::Point downRight(110, 90);
    DataManager::getInstance()->setIsHigh(true);
    ASSERT_TRUE(figure->setDirection(from, downRight));
    EXPECT_EQ(figure->getDirection(), SPRITE_DIRECTION_DOWN_RIGHT);
    // With four directions the 45 degrees fall below the edge at 60, so the same two points now
    // give right instead of down-right.
    DataManager::getInstance()->setIsHigh(false);
    ASSERT_TRUE(figure->setDirection(from, downRight));
    EXPECT_EQ(figure->getDirection(), SPRITE_DIRECTION_RIGHT);
    // The same point changes nothing.
    figure->setDirection(SPRITE_DIRECTION_UP);
    // Two equal points define no angle. The call still reports success, so true does not mean that
    // the direction changed.
    EXPECT_TRUE(figure->setDirection(from, from));
    EXPECT_EQ(figure->getDirection(), SPRITE_DIRECTION_UP);
}

TEST_F(SpriteBaseTest, StateAndDirectionAreStoredOnlyWithADictionaryAndNeverDeath) {
    RefPtr<Figure> figure(Figure::create());
    // A refused call must leave both values alone: the direction still reads its initial 4 and the
    // state its initial jump.
    EXPECT_FALSE(figure->setDirectionAndState(3, SPRITE_STATE_DEATH));
    EXPECT_EQ(figure->getDirection(), 4);
    EXPECT_EQ(figure->getState(), SPRITE_STATE_JUMP);
    EXPECT_FALSE(figure->setDirectionAndState(9, SPRITE_STATE_STAND));
    // The range is not symmetrical around the codes: 9 is refused above, while -1 is accepted and
    // stored as it is.
    EXPECT_TRUE(figure->setDirectionAndState(-1, SPRITE_STATE_STAND));
    EXPECT_EQ(figure->getDirection(), -1);
    EXPECT_EQ(figure->getState(), SPRITE_STATE_STAND);

    // BaseSprite::init makes no dictionary, so all three setters fail and the initial values stay.
    RefPtr<BaseSprite> bare(engine::createNode<BaseSprite>());
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->setState(SPRITE_STATE_WALK));
    EXPECT_FALSE(bare->setDirection(SPRITE_DIRECTION_LEFT));
    EXPECT_FALSE(bare->setDirectionAndState(2, SPRITE_STATE_WALK));
    EXPECT_EQ(bare->getState(), SPRITE_STATE_JUMP);
    EXPECT_EQ(bare->getDirection(), SPRITE_DIRECTION_DOWN);
}

TEST_F(SpriteBaseTest, JumpHeightAndDurationFollowDistanceAndSpeed) {
    RefPtr<Figure> figure(Figure::create());
    // The height is 50 plus 30 * distance / 350, at most 80; the time is distance / speed, at
    // least 0.6 s. At 700 and speed 100 the height stays at 80 while the time grows to 7. At 100
    // and speed 500 the time would be 0.2 and is raised to 0.6, with a height of about 58.57.
    const struct {
        float distance, speed, height, seconds;
    } cases[] = {
        {350, 100, 80, 3.5f},
        {700, 100, 80, 7},
        {100, 500, 50 + 30.0f * 100 / 350, 0.6f},
        // Standing still: the shortest jump, no division by zero.
        {100, 0, 50 + 30.0f * 100 / 350, 0.6f},
        {100, -5, 50 + 30.0f * 100 / 350, 0.6f},
    };
    for (const auto& c : cases) {
        figure->setJumpTime(c.distance, c.speed);
        EXPECT_NEAR(figure->getJumpHeight(), c.height, 1e-4) << c.distance << " at " << c.speed;
        EXPECT_NEAR(figure->getJumpTime(), c.seconds, 1e-5) << c.distance << " at " << c.speed;
    }
}

TEST_F(SpriteBaseTest, HpStaysWithinItsRangeAndNamesKeepThePartBeforeTheSeparator) {
    // The separator is text from the database, so its row has to be there before a name is set.
    openDb("INSERT INTO t_language_flash (id, f_text) VALUES (2015, '|');");
    RefPtr<Figure> figure(Figure::create());
    figure->setTotalHp(100);
    figure->setHp(90);
    // 90 + 25 would be 115 and stops at 100. The loss of 1000 stops at 0, and the next gain counts
    // from there: 30, with no debt carried over.
    figure->addHp(25);
    EXPECT_EQ(figure->getHp(), 100);
    figure->addHp(-1000);
    EXPECT_EQ(figure->getHp(), 0);
    figure->addHp(30);
    EXPECT_EQ(figure->getHp(), 30);

    figure->setName("Wanderer|guest");
    EXPECT_EQ(figure->getName(), "Wanderer");
    figure->setName("Wanderer");
    EXPECT_EQ(figure->getName(), "Wanderer");
}

TEST_F(SpriteBaseTest, FloatingTextsTakeTheLookAndPlaceOfTheirKind) {
    Figure* figure = figureOnStage();
    const float w = 70, h = 120;
    // Window height 640: a sixth is 106.67 and an eighth 80, whole numbers only.
    const struct {
        int kind;
        engine::Colour3B colour;
        float distance;
        int direction;
    } cases[] = {
        {0, {255, 255, 224}, 106, 0}, {2, {231, 101, 26}, 106, 0}, {5, {255, 255, 224}, 80, 3},
        {10, {128, 0, 128}, 106, 0},  {17, {255, 0, 0}, 80, 0},    {19, {0, 0, 255}, 80, 3},
    };
    for (const auto& c : cases) {
        figure->showMessage("hit", false, c.kind);
        const std::vector<LabelEffet*> shown = labels(figure);
        ASSERT_EQ(shown.size(), 1u) << c.kind;
        LabelEffet* label = shown.front();
        EXPECT_EQ(label->getLabel()->getColor(), c.colour) << c.kind;
        EXPECT_EQ(label->getDistance(), c.distance) << c.kind;
        EXPECT_EQ(label->getDirection(), c.direction) << c.kind;
        EXPECT_EQ(label->getZOrder(), 0);
        // The place depends on the label's own width, which comes from the font, so it is computed
        // from the label just shown.
        const engine::Point place =
            c.direction == 3 ? engine::Point(-label->getContentSize().width, h / 2) : engine::Point(w / 2, h);
        EXPECT_EQ(label->getPosition(), place) << c.kind;
        // Without this the next kind would find two labels and fail the count above.
        label->removeFromParent();
    }
    // 20 and -1 lie on either side of the kinds tried above; they must add no label and must not
    // fail.
    figure->showMessage("nothing", false, 20);
    figure->showMessage("nothing", false, -1);
    EXPECT_TRUE(labels(figure).empty());
}

TEST_F(SpriteBaseTest, EffectActionsArePlacedOnEachSideOfTheEntity) {
    Figure* figure = figureOnStage();
    const float w = 70, h = 120;
    for (int placement = 0; placement < 4; ++placement)
        figure->addEffectAction("word", {1, 2, 3}, 18, 40, placement);
    const std::vector<LabelEffet*> shown = labels(figure);
    ASSERT_EQ(shown.size(), 4u);
    // All four labels have the same text and size, so one width serves for both sides. It must be
    // above 0, or the left label's place would not differ from the entity's own edge.
    const float lw = shown[1]->getContentSize().width;
    ASSERT_GT(lw, 0);
    // Placements 0 to 3 run clockwise: above, right, below, left. On the right, x is the label's
    // width plus the entity's 70, not 70 alone.
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(w / 2, h));
    EXPECT_EQ(shown[1]->getPosition(), engine::Point(lw + w, h / 2));
    EXPECT_EQ(shown[2]->getPosition(), engine::Point(w / 2, 0));
    EXPECT_EQ(shown[3]->getPosition(), engine::Point(-lw, h / 2));
    // Each label moves off and leaves.
    frames.advance(1.0, kStep);
    EXPECT_TRUE(labels(figure).empty());
}

TEST_F(SpriteBaseTest, FloatingNumbersAreCountedWhileInFlight) {
    Figure* figure = figureOnStage();
    // The numbers become children of this layer, not of the entity. It has to be on the scene for
    // the frame clock to move them and let them finish.
    scene->addChild(EffectLayer::getInstance());

    figure->showMessage(120, 1, false);
    figure->showMessage(80, 2, false);
    EXPECT_EQ(figure->getFigureNum(), 2);
    ASSERT_EQ(EffectLayer::getInstance()->getChildrenCount(), 2u);
    // Children keep the order in which they were added, so the first one is the 120 of type 1.
    auto* number = dynamic_cast<FigureEffect*>(EffectLayer::getInstance()->getChildAt(0));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getValue(), 120);
    EXPECT_EQ(number->getType(), 1);
    EXPECT_EQ(number->getTagSprite(), figure);
    // Two seconds outlast both flights. The count on the entity and the children of the layer have
    // to reach zero together.
    frames.advance(2.0, kStep);
    EXPECT_EQ(figure->getFigureNum(), 0);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u);

    // No HP layer to take it: nothing is shown and nothing stays counted.
    figure->showMessage(50, 1, true);
    EXPECT_EQ(figure->getFigureNum(), 0);

    // The opening battle shows no numbers.
    DataManager::getInstance()->setAnalogyAnimation(true);
    figure->showMessage(50, 1, false);
    EXPECT_EQ(figure->getFigureNum(), 0);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u);
}

TEST_F(SpriteBaseTest, TheSelectionRingGoesUnderTheEntityAndPlaysItsSequence) {
    // With offset (4, -6) the place is 4 + 35 - 10 = 29 and -6 + 60 - 5 = 49. Without a row the
    // offset is 0, which gives 25 and 55.
    const struct {
        const char* rows;
        engine::Point position;
    } cases[] = {
        // (offset + w/2 - rw/2, offset + h/2 - rh/2) for a 70 x 120 entity and a 20 x 10 ring.
        {"INSERT INTO t_skill_resource (f_id, f_offset_x, f_offset_y) VALUES (190010, 4, -6);", {29, 49}},
        {"", {25, 55}},
    };
    for (const auto& c : cases) {
        openDb(c.rows);
        Figure* figure = figureOnStage();
        // The ring starts under another parent, so the call has to take it off there before the
        // entity can adopt it.
        engine::Node* former = engine::Node::create();
        scene->addChild(former);
        engine::Node* ring = engine::Node::create();
        ring->setContentSize(engine::Size(20, 10));
        RefPtr<engine::LayoutAnimationManager> animations(engine::LayoutAnimationManager::create());
        animations->setRootNode(ring);
        engine::LayoutSequence sequence;
        // The sequence has the same number as the resource row; it is the one expected to run once
        // the ring is attached.
        sequence.name = "190010";
        sequence.duration = 5;
        animations->addSequence(sequence);
        ring->setUserObject(animations.get());
        former->addChild(ring);

        // The point passed here is far from both expected places, which shows that the position
        // comes from the offsets and sizes and not from this argument.
        figure->addSelectEff(ring, engine::Point(999, 999));
        EXPECT_EQ(ring->getParent(), figure);
        EXPECT_EQ(ring->getZOrder(), -3);
        EXPECT_EQ(ring->getTag(), 1);
        EXPECT_EQ(ring->getPosition(), c.position);
        EXPECT_EQ(animations->getRunningSequenceName(), "190010");
    }

    // A ring without its animation manager stays where it is.
    Figure* figure = figureOnStage();
    // This node carries no user object, so there is no animation manager to find. The null ring
    // further down must be tolerated in the same way.
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    figure->addSelectEff(plain, engine::Point());
    EXPECT_EQ(plain->getParent(), scene.get());
    figure->addSelectEff(nullptr, engine::Point());
}

TEST_F(SpriteBaseTest, TheShadowDarkensAndSlantsEachFrame) {
    engine::SpriteFrame* frame = addFrame("body.png");
    RefPtr<Shadow> shadow(Shadow::create());
    EXPECT_EQ(shadow->getOpacity(), 100);
    // Raised on purpose: the 100 read after setDisplayFrame then proves that showing a frame sets
    // the opacity again.
    shadow->setOpacity(255);

    // The corners of an ordinary sprite with the same frame are the measure. The quad is returned
    // by value, so it outlives the sprite.
    const engine::Quad plain = [&] {
        RefPtr<engine::Sprite> reference(engine::Sprite::createWithSpriteFrame(frame));
        return reference->getQuad();
    }();
    // The case as built must come first, since setShadowValue changes the factors for good.
    // Because each result is compared with the plain corners, the factors must not pile up from
    // one frame to the next.
    const struct {
        int strength; // -1 as built, 0 short, 1 long
        float horizontal, vertical;
    } cases[] = {{-1, 1.08f, 0.84f}, {1, 1.2f, 0.75f}, {0, 1.15f, 0.9f}};
    for (const auto& c : cases) {
        if (c.strength >= 0)
            shadow->setShadowValue(c.strength == 1);
        shadow->setDisplayFrame(frame);
        EXPECT_EQ(shadow->getOpacity(), 100);
        EXPECT_EQ(shadow->getBlendFunc().src, 0u);
        EXPECT_EQ(shadow->getBlendFunc().dst, 771u);
        const engine::Quad& quad = shadow->getQuad();
        EXPECT_FLOAT_EQ(quad.tl.position.x, plain.tl.position.x * c.horizontal) << c.strength;
        EXPECT_FLOAT_EQ(quad.tl.position.y, plain.tl.position.y * c.vertical) << c.strength;
        EXPECT_FLOAT_EQ(quad.tr.position.x, plain.tr.position.x * c.horizontal) << c.strength;
        EXPECT_FLOAT_EQ(quad.tr.position.y, plain.tr.position.y * c.vertical) << c.strength;
        // Only the top corners move; the bottom ones stay where the plain sprite has them, so the
        // shadow remains joined to the feet.
        EXPECT_EQ(quad.bl.position, plain.bl.position);
        EXPECT_EQ(quad.br.position, plain.br.position);
    }
}

TEST_F(SpriteBaseTest, TheBodyMirrorsSizesAndHidesWithItsShadow) {
    engine::SpriteFrame* frame = addFrame("body.png");
    RefPtr<ActionModel> body(ActionModel::create());
    Shadow* shadow = body->getShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), body.get());
    EXPECT_EQ(shadow->getZOrder(), -10);
    EXPECT_EQ(shadow->getPosition(), engine::Point(256, 256));
    EXPECT_EQ(shadow->getOpacity(), 100);

    body->setDisplayFrame(frame);
    EXPECT_TRUE(shadow->isFrameDisplayed(frame));
    body->setFlipX(true);
    EXPECT_TRUE(shadow->isFlipX());
    body->setContentSize(engine::Size(512, 512));
    EXPECT_EQ(shadow->getContentSize(), engine::Size(512, 512));
    body->setVisible(false);
    EXPECT_FALSE(shadow->isVisible());
    // The body is shown again so that the next part depends on showShadow alone.
    body->setVisible(true);

    // A hidden shadow keeps its frame.
    engine::SpriteFrame* other = addFrame("other.png");
    body->showShadow(false);
    body->setDisplayFrame(other);
    EXPECT_TRUE(body->isFrameDisplayed(other));
    EXPECT_TRUE(shadow->isFrameDisplayed(frame));
}

TEST_F(SpriteBaseTest, OpacityVisibilityAndKnockBack) {
    Figure* figure = figureOnStage();
    figure->setIsActionOpacity(true);
    EXPECT_EQ(figure->getAction()->getOpacity(), 100);
    figure->setIsActionOpacity(false);
    EXPECT_EQ(figure->getAction()->getOpacity(), 255);

    // Hiding sets the scale to 0 as well as the visible flag, and showing restores both; a change
    // that handles just one of them fails here.
    figure->setIsClickAndVisible(false);
    EXPECT_FALSE(figure->isVisible());
    EXPECT_EQ(figure->getScale(), 0);
    figure->setIsClickAndVisible(true);
    EXPECT_TRUE(figure->isVisible());
    EXPECT_EQ(figure->getScale(), 1);

    // From the origin, the end at (60, 0) is the same whether the argument is a target or a
    // distance.
    figure->setPosition(0, 0);
    figure->beatBack(0.5f, engine::Point(60, 0));
    // Half of the 0.5 s has passed, so the end flag is still down; the next 0.3 s make 0.55 and
    // complete the move.
    frames.advance(0.25, kStep);
    EXPECT_FALSE(figure->getBeatBackEnd());
    frames.advance(0.3, kStep);
    EXPECT_EQ(figure->getPosition(), engine::Point(60, 0));
    EXPECT_TRUE(figure->getBeatBackEnd());
}

TEST_F(SpriteBaseTest, ReleasingFramesEmptiesEveryEntryButKeepsTheDictionary) {
    RefPtr<Figure> figure(Figure::create());
    // Entries come in two shapes, a dictionary of animations and an array of frames, and releasing
    // has to empty both.
    engine::IntDictionary* stand = engine::IntDictionary::create();
    stand->setObject(engine::Animation::create(), 4);
    engine::Array* poses = engine::Array::create();
    poses->addObject(addFrame("pose.png"));
    figure->getActionDic()->setObject(stand, 4);
    figure->getActionDic()->setObject(poses, 7);
    // These references keep the two entries alive after the dictionary drops them; without them
    // the counts at the end could read freed objects.
    RefPtr<engine::IntDictionary> heldStand(stand);
    RefPtr<engine::Array> heldPoses(poses);

    engine::IntDictionary* dictionary = figure->getActionDic();
    figure->releaseFrames();
    EXPECT_EQ(figure->getActionDic(), dictionary);
    EXPECT_EQ(dictionary->count(), 0u);
    EXPECT_EQ(stand->count(), 0u);
    EXPECT_EQ(poses->count(), 0u);
}
