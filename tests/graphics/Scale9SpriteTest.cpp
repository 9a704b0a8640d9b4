/*
 * Checks how a nine-slice sprite cuts its picture, sizes and places the pieces and hands colour on
 * to them. The tests write small pictures through the fixture, build sprites from files or sprite
 * frames and read the outcome back from the sprites that getPart returns. Counting replaces
 * updateWithBatchNode, the virtual step the initialisers are expected to run through, so that a
 * test can count the passes or suppress the build. Pictures are fetched through the shared
 * TextureCache, so each has to be written before it is asked for.
 */
#include <functional>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

Texture2D* texture(const std::string& name) {
    return TextureCache::getInstance()->addImage(name);
}

// Counts the builds; with `build` false it builds nothing, as a grey nine-slice sprite does.
class Counting : public Scale9Sprite {
public:
    bool updateWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                             const Rect& insets) override {
        // Counted ahead of the branch, so a suppressed build counts as well. That path answers
        // true, which lets the initialiser succeed with nothing built.
        ++calls;
        return build ? Scale9Sprite::updateWithBatchNode(batch, rect, rotated, insets) : true;
    }
    int calls = 0;
    bool build = true;
};

// A new object starts with one reference and the RefPtr adds a second; the release drops the
// first, so the returned pointer is the sole owner. Releasing before the RefPtr holds the object
// would destroy it.
template <class T> RefPtr<T> fresh() {
    RefPtr<T> p(new T());
    p->release();
    return p;
}

} // namespace

using Scale9SpriteTest = GraphicsTest;

TEST_F(Scale9SpriteTest, PreferredSizeStretchesTheMiddleAndKeepsTheCorners) {
    png("box.png", 30, 30);
    // The empty first rectangle selects the whole picture, as the 30 x 30 sizes below show. The
    // second is the stretchable middle and leaves a border of 10 on each side.
    RefPtr<Scale9Sprite> box = Scale9Sprite::create("box.png", Rect(), Rect(10, 10, 10, 10));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getContentSize(), Size(30, 30));
    EXPECT_EQ(box->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(box->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(box->getCapInsets(), Rect(10, 10, 10, 10));

    // The corners keep 10 + 10 of each direction. The middle column is left with 100 - 20 = 80 for
    // 10 pixels, scale 8, and the middle row with 50 - 20 = 30, scale 3.
    box->setPreferredSize(Size(100, 50));
    EXPECT_EQ(box->getPreferredSize(), Size(100, 50));
    EXPECT_EQ(box->getContentSize(), Size(100, 50));
    struct Expect {
        Scale9Sprite::Part part;
        Point position;
        float scaleX, scaleY;
        Rect textureRect;
    };
    // Positions count upwards from the bottom left, texture rectangles downwards from the top
    // left: the top row stands at y 40 but is cut at y 0.
    for (const Expect& e : {
             Expect{Scale9Sprite::TopLeft, {0, 40}, 1, 1, {0, 0, 10, 10}},
             Expect{Scale9Sprite::Top, {10, 40}, 8, 1, {10, 0, 10, 10}},
             Expect{Scale9Sprite::TopRight, {90, 40}, 1, 1, {20, 0, 10, 10}},
             Expect{Scale9Sprite::Centre, {10, 10}, 8, 3, {10, 10, 10, 10}},
             Expect{Scale9Sprite::Right, {90, 10}, 1, 3, {20, 10, 10, 10}},
             Expect{Scale9Sprite::BottomLeft, {0, 0}, 1, 1, {0, 20, 10, 10}},
             Expect{Scale9Sprite::Bottom, {10, 0}, 8, 1, {10, 20, 10, 10}},
         }) {
        SCOPED_TRACE(e.part);
        Sprite* part = box->getPart(e.part);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getPosition(), e.position);
        EXPECT_FLOAT_EQ(part->getScaleX(), e.scaleX);
        EXPECT_FLOAT_EQ(part->getScaleY(), e.scaleY);
        EXPECT_EQ(part->getTextureRect(), e.textureRect);
    }

    // New insets cut again and keep the size.
    box->setCapInsets(Rect(5, 5, 20, 20));
    EXPECT_EQ(box->getContentSize(), Size(100, 50));
    EXPECT_EQ(box->getPart(Scale9Sprite::TopLeft)->getTextureRect(), Rect(0, 0, 5, 5));
    // The middle is now 20 wide between borders of 5, so it has to cover 100 - 10 = 90, a scale of
    // 4.5.
    EXPECT_FLOAT_EQ(box->getPart(Scale9Sprite::Centre)->getScaleX(), 90.0f / 20);
}

TEST_F(Scale9SpriteTest, ZeroInsetsCutInThirdsAlsoForATurnedFrame) {
    png("atlas.png", 64, 64);
    // A 9 x 6 picture stored turned at (20, 30): its box is 6 wide and 9 high.
    RefPtr<SpriteFrame> turned =
        SpriteFrame::createWithTexture(texture("atlas.png"), Rect(20, 30, 9, 6), true, Point(), Size(9, 6));
    RefPtr<Scale9Sprite> box = Scale9Sprite::createWithSpriteFrame(turned.get());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getContentSize(), Size(9, 6));
    Sprite* topLeft = box->getPart(Scale9Sprite::TopLeft);
    Sprite* bottomRight = box->getPart(Scale9Sprite::BottomRight);
    EXPECT_TRUE(topLeft->isTextureRectRotated());
    // Displayed top-left 3 x 2 sits at the box's top-right; bottom-right at its bottom-left.
    EXPECT_EQ(topLeft->getTextureRect(), Rect(24, 30, 3, 2));
    // Thirds of 9 x 6 are 3 x 2, stored turned as 2 wide and 3 high. The box spans x 20..26 and y
    // 30..39, so its top-right piece starts at (24, 30) and its bottom-left one at (20, 36). The
    // rectangles pair that stored origin with the displayed size.
    EXPECT_EQ(bottomRight->getTextureRect(), Rect(20, 36, 3, 2));
}

TEST_F(Scale9SpriteTest, EveryInitialiserGoesThroughUpdateWithBatchNode) {
    png("box.png", 30, 30);
    // Registered by name so that the frame and frame-name initialisers work on the same 12 x 12
    // frame.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture("box.png"), Rect(0, 0, 12, 12)), "box-frame.png");
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("box-frame.png");
    const Rect insets(4, 4, 4, 4);
    struct Case {
        const char* name;
        std::function<bool(Scale9Sprite*)> init;
        Size size;
    };
    std::vector<Case> cases = {
        {"empty", [](Scale9Sprite* s) { return s->init(); }, Size()},
        {"file, rect, insets",
         [&](Scale9Sprite* s) { return s->initWithFile("box.png", Rect(0, 0, 20, 10), insets); },
         Size(20, 10)},
        {"file, rect", [](Scale9Sprite* s) { return s->initWithFile("box.png", Rect(0, 0, 20, 10)); },
         Size(20, 10)},
        {"insets, file", [&](Scale9Sprite* s) { return s->initWithFile(insets, "box.png"); }, Size(30, 30)},
        {"file", [](Scale9Sprite* s) { return s->initWithFile("box.png"); }, Size(30, 30)},
        {"frame, insets", [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, insets); },
         Size(12, 12)},
        {"frame", [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); }, Size(12, 12)},
        {"frame name, insets",
         [&](Scale9Sprite* s) { return s->initWithSpriteFrameName("box-frame.png", insets); }, Size(12, 12)},
        {"frame name", [](Scale9Sprite* s) { return s->initWithSpriteFrameName("box-frame.png"); },
         Size(12, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second pass shows that the content size comes out of updateWithBatchNode: an
        // initialiser that set it by itself would leave a size behind here.
        for (bool build : {true, false}) {
            RefPtr<Counting> box = fresh<Counting>();
            // Has to be set before the initialiser runs, since that is when the flag is read.
            box->build = build;
            ASSERT_TRUE(c.init(box.get()));
            EXPECT_EQ(box->calls, 1);
            // An override that builds nothing leaves the size at zero.
            EXPECT_EQ(box->getContentSize(), build ? c.size : Size());
        }
    }
    // A missing file or frame name makes the factory give null instead of an empty sprite.
    EXPECT_EQ(Scale9Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("absent-frame.png"), nullptr);
    EXPECT_TRUE(errorLogged("absent-frame.png"));
}

TEST_F(Scale9SpriteTest, ColourAndOpacityReachEveryPart) {
    // A JPEG has no alpha channel, so the corner colour keeps its full 255 of green beside the
    // opacity of 100 and is not scaled down by it.
    jpeg("box.jpg", 30, 30);
    RefPtr<Scale9Sprite> box = Scale9Sprite::create("box.jpg");
    box->setColor(Colour3B(0, 255, 0));
    box->setOpacity(100);
    EXPECT_EQ(box->getColor(), Colour3B(0, 255, 0));
    EXPECT_EQ(box->getOpacity(), 100);
    for (int p = 0; p < Scale9Sprite::PartCount; ++p) {
        Sprite* part = box->getPart(static_cast<Scale9Sprite::Part>(p));
        EXPECT_EQ(part->getDisplayedColor(), Colour3B(0, 255, 0));
        EXPECT_EQ(part->getQuad().tl.colour, Colour4B(0, 255, 0, 100));
    }
    // Cut again, the new parts take the colour too.
    box->setCapInsets(Rect(1, 1, 28, 28));
    // The part is fetched anew because setCapInsets has cut the sprite again since the loop above.
    EXPECT_EQ(box->getPart(Scale9Sprite::Centre)->getQuad().br.colour, Colour4B(0, 255, 0, 100));
}
