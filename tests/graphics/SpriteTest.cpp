/*
 * Checks the plain sprite: corner positions, texture coordinates, initialisers, shader program,
 * blend factors, colours and the frame it shows. The tests write pictures through the fixture,
 * build sprites from files, textures or frames and read the state back, much of it from the quad.
 * Three small subclasses override setDisplayFrame, initWithTexture and updateBlendFunc, to show
 * that the base class goes through these virtual methods and leaves their results standing.
 * Textures, frames and programs are shared and reference counted, so some tests check who still
 * holds them.
 */
#include <functional>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

Texture2D* texture(const std::string& name) {
    return TextureCache::getInstance()->addImage(name);
}

// Takes two opposite corners and derives the other two, so it fits upright rectangles only.
void expectCorners(const Quad& q, Point bl, Point tr) {
    EXPECT_EQ(q.bl.position, bl);
    EXPECT_EQ(q.tl.position, Point(bl.x, tr.y));
    EXPECT_EQ(q.tr.position, tr);
    EXPECT_EQ(q.br.position, Point(tr.x, bl.y));
}

// Flattens its shadow as a figure's shadow does: edits the top corners after each new frame.
class Squashed : public Sprite {
public:
    // The base call comes first because it lays out the corners for the new frame; an edit made
    // before it would be overwritten. The bottom corners stay as they are.
    void setDisplayFrame(SpriteFrame* frame) override {
        Sprite::setDisplayFrame(frame);
        m_quad.tl.position.y *= 0.5f;
        m_quad.tr.position.y *= 0.5f;
    }
};

// Counts the initialiser calls and installs its own program, as a grey sprite does.
class Counting : public Sprite {
public:
    using Sprite::initWithTexture;
    // Overriding one overload hides the others of that name, so the using declaration above is
    // what keeps the shorter calls available. The count goes up before the base call and so
    // includes failed attempts.
    bool initWithTexture(Texture2D* t, const Rect& rect, bool rotated) override {
        ++calls;
        lastTexture = t;
        if (!Sprite::initWithTexture(t, rect, rotated))
            return false;
        // Installed after the base initialiser, so it replaces whatever program that one has set.
        // The local RefPtr holds the program until the sprite has it.
        RefPtr<ShaderProgram> own(ShaderProgram::create());
        setShaderProgram(own.get());
        return true;
    }
    int calls = 0;
    // A marker that is compared but never dereferenced. It is not null, so a call with a null
    // texture can be told from no call at all.
    Texture2D* lastTexture = reinterpret_cast<Texture2D*>(1);
};

class Additive : public Sprite {
public:
    // Sets the same factors whatever the texture is, so a change of texture must not bring others
    // back.
    void updateBlendFunc() override { setBlendFunc(BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE}); }
};

} // namespace

using SpriteTest = GraphicsTest;

TEST_F(SpriteTest, QuadCornersFollowTheFrameTheOffsetAndFlips) {
    png("plain.png", 30, 20);
    png("atlas.png", 128, 128);
    RefPtr<Sprite> plain = Sprite::create("plain.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getContentSize(), Size(30, 20));
    EXPECT_EQ(plain->getAnchorPoint(), Point(0.5f, 0.5f));
    expectCorners(plain->getQuad(), Point(0, 0), Point(30, 20));

    // A trimmed 60 x 50 picture of an untrimmed 100 x 80 one, its centre moved by (-10, 10).
    RefPtr<SpriteFrame> trimmed = SpriteFrame::createWithTexture(texture("atlas.png"), Rect(4, 4, 60, 50),
                                                                 false, Point(-10, 10), Size(100, 80));
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(trimmed.get());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 80));
    // Centred, the trimmed picture would start at ((100 - 60) / 2, (80 - 50) / 2) = (20, 15). The
    // offset (-10, 10) moves that to (10, 25), and adding 60 x 50 gives (70, 75).
    expectCorners(sprite->getQuad(), Point(10, 25), Point(70, 75));

    sprite->setFlipX(true); // the offset is mirrored
    // Mirroring turns the x offset into +10: 20 + 10 = 30 on the left and 90 on the right.
    expectCorners(sprite->getQuad(), Point(30, 25), Point(90, 75));
    sprite->setFlipY(true);
    // The y offset becomes -10 in the same way: 15 - 10 = 5 at the bottom and 55 at the top.
    expectCorners(sprite->getQuad(), Point(30, 5), Point(90, 55));
    sprite->setFlipX(false);
    sprite->setFlipY(false);

    // Corners are writable, and an override's edit after a new frame stands.
    Quad q = sprite->getQuad();
    // Edits a copy, which takes effect only once setQuad hands it back.
    q.tl.position = Point(-5, 90);
    sprite->setQuad(q);
    EXPECT_EQ(sprite->getQuad().tl.position, Point(-5, 90));
    auto* squashed = new Squashed();
    // The RefPtr takes its reference before the one from new is given up. The raw pointer stays
    // usable as long as the RefPtr lives.
    RefPtr<Sprite> shadow(squashed);
    squashed->release();
    ASSERT_TRUE(squashed->init());
    squashed->setDisplayFrame(trimmed.get());
    // The top edge at 75 is halved to 37.5 and the bottom stays at 25, so the base class has not
    // laid the corners out again after the override.
    EXPECT_EQ(squashed->getQuad().tl.position, Point(10, 37.5f));
    EXPECT_EQ(squashed->getQuad().bl.position, Point(10, 25));
}

TEST_F(SpriteTest, RotatedFrameSamplesItsTurnedBox) {
    png("atlas.png", 64, 64);
    struct Case {
        bool rotated;
        // Expected (u, v) x 64 of tl, bl, tr, br.
        float uv[8];
    };
    // The 8 x 6 picture at (20, 30): stored as is it spans x 20..28, y 30..36;
    // turned it spans x 20..26, y 30..38 and bl samples the box's top-left.
    for (const Case& c :
         {Case{false, {20, 30, 20, 36, 28, 30, 28, 36}}, Case{true, {26, 30, 20, 30, 26, 38, 20, 38}}}) {
        SCOPED_TRACE(c.rotated ? "rotated" : "upright");
        RefPtr<SpriteFrame> frame = SpriteFrame::createWithTexture(texture("atlas.png"), Rect(20, 30, 8, 6),
                                                                   c.rotated, Point(), Size(8, 6));
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame.get());
        const Quad& q = sprite->getQuad();
        // The order has to match that of the uv numbers in the cases: tl, bl, tr, br.
        const QuadVertex* corners[4] = {&q.tl, &q.bl, &q.tr, &q.br};
        for (int i = 0; i < 4; ++i) {
            // The atlas is 64 pixels wide and high, so multiplying by 64 turns the coordinates
            // back into pixels.
            EXPECT_FLOAT_EQ(corners[i]->u * 64, c.uv[2 * i]) << "corner " << i;
            EXPECT_FLOAT_EQ(corners[i]->v * 64, c.uv[2 * i + 1]) << "corner " << i;
        }
        // Turning affects the sampling alone; position and size stay those of the upright 8 x 6
        // picture.
        expectCorners(q, Point(0, 0), Point(8, 6));
        EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
        EXPECT_EQ(sprite->isTextureRectRotated(), c.rotated);
    }
}

TEST_F(SpriteTest, EveryInitialiserEndsInTheVirtualInitWithTexture) {
    png("pic.png", 16, 8);
    Texture2D* pic = texture("pic.png");
    // Gives the frame and frame-name cases something to find in the cache.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(pic, Rect(0, 0, 4, 4)),
                                                    "f.png");
    struct Case {
        const char* name;
        std::function<bool(Counting*)> init;
        bool withTexture;
    };
    std::vector<Case> cases = {
        {"empty", [](Counting* s) { return s->init(); }, false},
        {"file", [](Counting* s) { return s->initWithFile("pic.png"); }, true},
        {"file and rect", [](Counting* s) { return s->initWithFile("pic.png", Rect(0, 0, 2, 2)); }, true},
        {"texture", [&](Counting* s) { return s->initWithTexture(pic); }, true},
        {"texture and rect", [&](Counting* s) { return s->initWithTexture(pic, Rect(1, 1, 2, 2)); }, true},
        {"frame",
         [&](Counting* s) {
             return s->initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName("f.png"));
         },
         true},
        {"frame name", [](Counting* s) { return s->initWithSpriteFrameName("f.png"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Counting> sprite(new Counting());
        sprite->release();
        ASSERT_TRUE(c.init(sprite.get()));
        // Exactly one pass: an initialiser that set the sprite up by itself would give 0, and one
        // that ran it again on the way would give 2.
        EXPECT_EQ(sprite->calls, 1);
        // The empty initialiser arrives with a null texture, which the marker in Counting keeps
        // apart from not arriving.
        EXPECT_EQ(sprite->lastTexture, c.withTexture ? pic : nullptr);
        // The program set in the override has to survive, so nothing that runs after the virtual
        // call may put the standard one back.
        EXPECT_NE(sprite->getShaderProgram(),
                  ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureColor));
    }
    // Failing sources never reach it, and the factories give null.
    log->clear();
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent-frame.png"), nullptr);
    // A null frame is an accepted input and leads to a null sprite.
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_TRUE(errorLogged("absent-frame.png"));
}

TEST_F(SpriteTest, ShaderProgramIsTheStandardOneAndIsRetained) {
    png("pic.png", 4, 4);
    RefPtr<Sprite> sprite = Sprite::create("pic.png");
    ShaderProgram* standard = ShaderCache::getInstance()->programForKey("ShaderPositionTextureColor");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(sprite->getShaderProgram(), standard);

    ShaderProgram* own = new ShaderProgram();
    // The count goes from 1 to 2 if the sprite retains the program. After the release below, a
    // sprite that had not done so would be left with a destroyed one.
    sprite->setShaderProgram(own);
    own->release(); // the sprite keeps the only reference
    EXPECT_EQ(own->retainCount(), 1u);
    EXPECT_EQ(sprite->getShaderProgram(), own);
}

TEST_F(SpriteTest, BlendFunctionFollowsTheTextureUnlessOverridden) {
    png("alpha.png", 4, 4, true);
    jpeg("solid.jpg", 4, 4);
    RefPtr<Sprite> sprite = Sprite::create("alpha.png");
    // The first factor is 1 for the picture with alpha and 770 for the one without.
    // isOpacityModifyRGB changes along with it, since both follow the kind of texture.
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{1, 771}));
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    sprite->setTexture(texture("solid.jpg"));
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{770, 771}));
    EXPECT_FALSE(sprite->isOpacityModifyRGB());

    // Any factors may be set; they hold until the texture changes.
    sprite->setBlendFunc(BlendFunc{0, 771});
    // A new rectangle on the same texture is no change of texture, so the factors set by hand
    // stay.
    sprite->setTextureRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{0, 771}));
    sprite->setTexture(texture("alpha.png"));
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{1, 771}));

    RefPtr<Additive> additive(new Additive());
    additive->release();
    ASSERT_TRUE(additive->initWithFile("alpha.png"));
    EXPECT_EQ(additive->getBlendFunc(), (BlendFunc{1, 1}));
    // The solid texture would bring 770 and 771 by the usual rule. That 1 and 1 remain shows that
    // a frame with another texture also goes through the override.
    additive->setDisplayFrame(SpriteFrame::createWithTexture(texture("solid.jpg"), Rect(0, 0, 4, 4)));
    EXPECT_EQ(additive->getBlendFunc(), (BlendFunc{1, 1}));
}

TEST_F(SpriteTest, ColourAndOpacityReachTheQuadCorners) {
    png("alpha.png", 4, 4, true);
    jpeg("solid.jpg", 4, 4);
    RefPtr<Sprite> solid = Sprite::create("solid.jpg");
    RefPtr<Sprite> premultiplied = Sprite::create("alpha.png");
    for (Sprite* s : {solid.get(), premultiplied.get()}) {
        s->setColor(Colour3B(255, 0, 0));
        s->setOpacity(128);
    }
    // The texture without alpha keeps red at 255 and carries the opacity in alpha alone.
    EXPECT_EQ(solid->getQuad().tl.colour, Colour4B(255, 0, 0, 128));
    EXPECT_EQ(solid->getQuad().br.colour, Colour4B(255, 0, 0, 128));
    // For the texture with alpha the colour is scaled by the opacity as well: 255 * 128 / 255 =
    // 128.
    EXPECT_EQ(premultiplied->getQuad().tl.colour, Colour4B(128, 0, 0, 128));

    // A cascading parent's values multiply in.
    RefPtr<NodeRGBA> parent = NodeRGBA::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(0);
    // The parent's opacity is already 0 at this point, so adding the child has to pass the value
    // down by itself.
    parent->addChild(solid.get());
    EXPECT_EQ(solid->getDisplayedOpacity(), 0);
    EXPECT_EQ(solid->getQuad().bl.colour.a, 0);
    // The sprite's own value is kept apart from the displayed one, so the parent's 0 does not
    // overwrite it.
    EXPECT_EQ(solid->getOpacity(), 128);
}

TEST_F(SpriteTest, InitialisingAgainKeepsThePlaceInTheTree) {
    png("a.png", 4, 4);
    png("b.png", 10, 6);
    RefPtr<Node> parent = Node::create();
    Node* before = Node::create();
    Sprite* sprite = Sprite::create("a.png");
    Node* after = Node::create();
    parent->addChild(before);
    // From here on the parent holds the children, which is why plain pointers are enough for them.
    parent->addChild(sprite, 3, 42);
    parent->addChild(after);
    sprite->setPosition(Point(12, 34));
    sprite->setAnchorPoint(Point(0, 1));
    sprite->setScale(2);
    sprite->setFlipX(true);

    // A second initialisation on a sprite already in use: it replaces the picture but has to leave
    // the place in the tree and the transform alone.
    ASSERT_TRUE(sprite->initWithTexture(texture("b.png")));
    EXPECT_EQ(sprite->getParent(), parent.get());
    EXPECT_EQ(parent->getChildAt(1), sprite);
    EXPECT_EQ(sprite->getZOrder(), 3);
    EXPECT_EQ(sprite->getTag(), 42);
    EXPECT_EQ(sprite->getPosition(), Point(12, 34));
    // A newly made sprite has its anchor at (0.5, 0.5), so (0, 1) shows that the default was not
    // set again.
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(sprite->getScaleX(), 2);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 6));
    EXPECT_EQ(sprite->getTexture(), texture("b.png"));
}

TEST_F(SpriteTest, DisplayFrameIsKeptAndCompared) {
    png("atlas.png", 32, 32);
    RefPtr<SpriteFrame> one = SpriteFrame::createWithTexture(texture("atlas.png"), Rect(0, 0, 8, 8));
    RefPtr<SpriteFrame> two = SpriteFrame::createWithTexture(texture("atlas.png"), Rect(8, 0, 8, 8));
    RefPtr<SpriteFrame> sameAsTwo = SpriteFrame::createWithTexture(texture("atlas.png"), Rect(8, 0, 8, 8));
    // Clears the pool's pending references, which would otherwise be included in the retain counts
    // checked below.
    AutoreleasePool::instance().drain();
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(one.get());
    EXPECT_EQ(sprite->displayFrame(), one.get());
    EXPECT_EQ(one->retainCount(), 2u); // the test and the sprite
    sprite->setDisplayFrame(two.get());
    // Showing another frame releases the previous one, which leaves the test as its only holder.
    EXPECT_EQ(one->retainCount(), 1u);
    EXPECT_TRUE(sprite->isFrameDisplayed(two.get()));
    // A different object with the same texture and rectangle counts as displayed, so the
    // comparison goes by content and not by identity.
    EXPECT_TRUE(sprite->isFrameDisplayed(sameAsTwo.get()));
    EXPECT_FALSE(sprite->isFrameDisplayed(one.get()));
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 0, 8, 8));

    // After a rectangle set by hand the sprite answers a frame of what it shows.
    sprite->setTextureRect(Rect(0, 8, 4, 4));
    SpriteFrame* now = sprite->displayFrame();
    ASSERT_NE(now, nullptr);
    // The frame set earlier no longer matches what is shown, so returning it would be wrong; the
    // answer has to carry the rectangle set by hand.
    EXPECT_NE(now, two.get());
    EXPECT_EQ(now->getRect(), Rect(0, 8, 4, 4));
    // A sprite without a texture has nothing to describe and answers null.
    EXPECT_EQ(Sprite::create()->displayFrame(), nullptr);
}
