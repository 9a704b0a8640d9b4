/*
 * Draws small scenes through the GL renderer and compares single pixels of the frame read back
 * with colours worked out by hand. A typical test writes its pictures, adds nodes to the running
 * scene, calls frame() once and probes points a few pixels away from edges, where filtering and
 * rounding can't decide the result. Tests that loop over cases empty the scene first, because it
 * lives for the whole test. The display tests use a separate fixture that opens and closes its own
 * surface through PixelDisplay and compares saved screenshots instead of probing pixels.
 */
#include <vector>

#include "PixelFixture.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/MotionStreak.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/RecordingRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/gl/PixelDisplay.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using testsupport::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// A picture cut in four 2 x 2 quadrants: red top-left, green top-right, blue
// bottom-left, white bottom-right.
std::vector<Rgba> quadrants() {
    // Rows are pushed from the top down, so y < 2 is the upper half of the picture, while probes
    // in the frame count y upwards.
    std::vector<Rgba> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.push_back(y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite));
    return pixels;
}

// Returns the sprite it was given, so a call can be nested inside addChild. With the default
// anchor the position is the picture's centre.
Sprite* placed(Sprite* sprite, float x, float y, float scale = 1) {
    sprite->setPosition(Point(x, y));
    sprite->setScale(scale);
    return sprite;
}

// Hands one visit to two back ends, so both see exactly the same draws.
class BothRenderers : public GraphicsRenderer {
public:
    BothRenderers(GraphicsRenderer& a, GraphicsRenderer& b) : m_a(a), m_b(b) {}
    // The comma runs the first back end and then the second within one call, so neither sees a
    // frame or node the other misses.
    void beginFrame() override { m_a.beginFrame(), m_b.beginFrame(); }
    void drawNode(Node* n, const AffineTransform& t) override { m_a.drawNode(n, t), m_b.drawNode(n, t); }
    void endFrame() override { m_a.endFrame(), m_b.endFrame(); }

private:
    GraphicsRenderer& m_a;
    GraphicsRenderer& m_b;
};

} // namespace

TEST_F(PixelTest, ColourLayerFillsTheFrame) {
    scene->addChild(ColourLayer::create(Colour4B(10, 200, 30, 255)));
    const Image image = frame();
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 32}})
        EXPECT_TRUE(near(at(image, x, y), 10, 200, 30)) << x << "," << y << " " << at(image, x, y);
}

TEST_F(PixelTest, GradientLayerRunsFromItsStartToItsEndColour) {
    // The default vector points down: the start colour is at the top.
    scene->addChild(GradientLayer::create(Colour4B(255, 0, 0, 255), Colour4B(0, 0, 255, 255)));
    const Image image = frame();
    // Row 63 is the top of the frame and row 0 the bottom. The centre of row 32 is at 32.5 of 64,
    // so a linear blend gives red of about 129.5 and blue of about 125.5 there, which is why the
    // middle gets a wider tolerance.
    const Pixel top = at(image, 32, 63), middle = at(image, 32, 32), bottom = at(image, 32, 0);
    EXPECT_GT(top.r, 245) << top;
    EXPECT_GT(bottom.b, 245) << bottom;
    EXPECT_TRUE(near(middle, 128, 0, 128, 6)) << middle;
}

TEST_F(PixelTest, SpriteShowsItsPictureUprightAndNothingAround) {
    // 4 x 4 scaled by 4 around (32, 32): the picture covers 24..40 on both axes.
    scene->addChild(placed(Sprite::create(put("q.png", testsupport::makePng(4, 4, quadrants()))), 32, 32, 4));
    const Image image = frame();
    // The quadrants are 8 pixels wide after scaling and meet at 32, so 28 and 36 lie near the
    // middle of a quadrant. y = 36 is the upper half, where red and green belong.
    EXPECT_TRUE(near(at(image, 28, 36), 255, 0, 0)) << at(image, 28, 36);
    EXPECT_TRUE(near(at(image, 36, 36), 0, 255, 0)) << at(image, 36, 36);
    EXPECT_TRUE(near(at(image, 28, 28), 0, 0, 255)) << at(image, 28, 28);
    EXPECT_TRUE(near(at(image, 36, 28), 255, 255, 255)) << at(image, 36, 28);
    // These points are about 4 pixels beyond the edges at 24 and 40, one on each side.
    for (auto [x, y] : {std::pair{20, 32}, {44, 32}, {32, 20}, {32, 44}})
        EXPECT_TRUE(near(at(image, x, y), 0, 0, 0)) << x << "," << y << " " << at(image, x, y);
}

TEST_F(PixelTest, OpacityAndBlendFunctionsMixWithWhatIsBelow) {
    struct Case {
        const char* name;
        bool withAlpha;
        Colour3B colour;
        uint8_t opacity;
        bool additive;
        int expected[3];
    };
    // White at opacity 128 over black is 255 * 128 / 255 = 128, and it must come out the same
    // whether or not the picture has an alpha channel. With factors ONE and ONE the colours are
    // summed: 100 + 100 = 200 and 40 + 40 = 80.
    const Case cases[] = {
        {"opacity 128 over black, picture with alpha", true, {255, 255, 255}, 128, false, {128, 128, 128}},
        {"opacity 128 over black, picture without alpha",
         false,
         {255, 255, 255},
         128,
         false,
         {128, 128, 128}},
        {"additive over the same colour doubles it", false, {100, 40, 0}, 255, true, {200, 80, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildrenWithCleanup(true);
        // The name depends on the alpha flag, so the two kinds of picture can't be taken for one
        // another when the loop loads them.
        const std::string file =
            put(std::string(c.withAlpha ? "a" : "o") + ".png", testsupport::makePng(8, 8, c.withAlpha));
        // The additive case stacks two equal sprites: the first adds its colour to black and the
        // second doubles it. The other cases need one sprite.
        for (int i = 0; i < (c.additive ? 2 : 1); ++i) {
            Sprite* sprite = placed(Sprite::create(file), 32, 32, 2);
            sprite->setColor(c.colour);
            sprite->setOpacity(c.opacity);
            if (c.additive)
                sprite->setBlendFunc(BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE});
            scene->addChild(sprite);
        }
        const Pixel p = at(frame(), 32, 32);
        EXPECT_TRUE(near(p, c.expected[0], c.expected[1], c.expected[2])) << p;
    }
}

TEST_F(PixelTest, ScrollViewCutsItsContentAtTheViewEdge) {
    ScrollView* view = ScrollView::create(Size(20, 20));
    view->setPosition(Point(10, 10));
    view->setClippingToBounds(true);
    Sprite* content = Sprite::create(put("w.png", testsupport::makePng(40, 40, false)));
    // With the anchor at its lower left corner the 40 x 40 picture covers 10..50 in the frame,
    // well past the view's 10..30, so there is something to cut on the right and at the top.
    content->setAnchorPoint(Point(0, 0));
    view->addChild(content);
    scene->addChild(view);
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 20, 20), 255, 255, 255)) << at(image, 20, 20);
    // The view ends at 30, so pixel 29 is the last one inside it and 31 is just beyond the first
    // one outside.
    EXPECT_TRUE(near(at(image, 29, 29), 255, 255, 255)) << at(image, 29, 29);
    EXPECT_TRUE(near(at(image, 31, 20), 0, 0, 0)) << at(image, 31, 20);
    EXPECT_TRUE(near(at(image, 20, 31), 0, 0, 0)) << at(image, 20, 31);
    EXPECT_TRUE(near(at(image, 45, 45), 0, 0, 0)) << "the sprite goes on up to 50 outside the view";
}

TEST_F(PixelTest, NestedScrollViewsClipToTheirSharedPartAndRestoreTheOuterCut) {
    const std::string white = put("w.png", testsupport::makePng(40, 40, false));
    ScrollView* outer = ScrollView::create(Size(20, 20));
    outer->setPosition(Point(10, 10));
    ScrollView* inner = ScrollView::create(Size(20, 20));
    inner->setPosition(Point(15, 0)); // 25..45 across, so only 25..30 is inside the outer view
    Sprite* content = Sprite::create(white);
    content->setAnchorPoint(Point(0, 0));
    inner->addChild(content);
    outer->addChild(inner);
    // Drawn after the inner view, under the outer cut again.
    Sprite* after = Sprite::create(white);
    after->setAnchorPoint(Point(0, 0));
    after->setColor(Colour3B(255, 0, 0));
    after->setPosition(Point(0, 0));
    // 40 * 0.25 = 10, so the red square covers 10..20 on both axes. That is inside the outer view
    // but left of the inner one, so it would vanish if the inner cut stayed in force.
    after->setScale(0.25f);
    // Order 1 puts the square behind the inner view in the drawing order, which is what makes it
    // depend on the outer cut being restored.
    outer->getContainer()->addChild(after, 1);
    scene->addChild(outer);
    const Image image = frame();
    // x = 27 is in both views, x = 33 in the inner one alone and x = 22 in the outer one alone.
    // The probe at (22, 24) also stays above the red square, which ends at 20, so black is the
    // right answer there.
    EXPECT_TRUE(near(at(image, 27, 20), 255, 255, 255)) << at(image, 27, 20);
    EXPECT_TRUE(near(at(image, 33, 20), 0, 0, 0)) << "outside the outer view " << at(image, 33, 20);
    EXPECT_TRUE(near(at(image, 22, 24), 0, 0, 0)) << "outside the inner view " << at(image, 22, 24);
    EXPECT_TRUE(near(at(image, 12, 12), 255, 0, 0)) << at(image, 12, 12);
}

TEST_F(PixelTest, ClippingNodeKeepsWhatItsStencilCovers) {
    struct Case {
        const char* name;
        bool inverted;
        bool spriteStencil; // a sprite whose left half is transparent, with threshold 0.5
        bool centre, corner, left, right;
    };
    // The circle has radius 24 around (32, 32): the probes at x = 14 and x = 50 are about 18 from
    // its centre and inside, while (2, 2) is about 42 away and outside. The sprite stencil covers
    // 8..56 and is transparent up to 32, so the left probe drops out. Pixel 32 has its centre at
    // 32.5, just on the opaque side; even linear filtering gives alpha 0.54 there, over the
    // threshold of 0.5.
    const Case cases[] = {
        {"circle", false, false, true, false, true, true},
        {"circle inverted", true, false, false, true, false, false},
        {"alpha threshold", false, true, true, false, false, true},
    };
    std::vector<Rgba> halves;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            halves.push_back(x < 2 ? Rgba{0, 0, 0, 0} : kWhite);
    const std::string halvesFile = put("halves.png", testsupport::makePng(4, 4, halves));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildrenWithCleanup(true);
        Node* stencil = nullptr;
        if (c.spriteStencil) {
            stencil = placed(Sprite::create(halvesFile), 32, 32, 12); // 48 x 48 around the centre
        } else {
            DrawNode* circle = DrawNode::create();
            std::vector<Point> points;
            // 48 points, 7.5 degrees apart, keep the polygon's edges within about 0.05 of the true
            // circle.
            for (int i = 0; i < 48; ++i)
                points.emplace_back(32 + 24 * std::cos(i * 2 * M_PI / 48),
                                    32 + 24 * std::sin(i * 2 * M_PI / 48));
            circle->drawPolygon(points.data(), points.size(), Colour4F(1, 1, 1, 1), 0, Colour4F());
            stencil = circle;
        }
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        // The threshold decides by alpha which of the stencil sprite's pixels count. The circle is
        // opaque throughout, so its cases leave the setting alone.
        if (c.spriteStencil)
            clip->setAlphaThreshold(0.5f);
        clip->addChild(ColourLayer::create(Colour4B(255, 255, 255, 255)));
        scene->addChild(clip);
        const Image image = frame();
        // Gives a plain yes or no, so one set of checks serves both the pixels that must be white
        // and those that must not.
        auto white = [&](int x, int y) { return near(at(image, x, y), 255, 255, 255); };
        EXPECT_EQ(white(32, 32), c.centre);
        EXPECT_EQ(white(2, 2), c.corner);
        EXPECT_EQ(white(14, 32), c.left);
        EXPECT_EQ(white(50, 32), c.right);
    }
}

TEST_F(PixelTest, LabelDrawsGlyphPixelsOnlyInsideItsBox) {
    LabelTTF* label = LabelTTF::create("A", "Arial", 32);
    label->setPosition(Point(32, 32));
    scene->addChild(label);
    const Image image = frame();
    const Rect box = label->boundingBox();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixels within 8 of black count as background, so a very faint glyph edge isn't taken
            // for drawing.
            if (near(at(image, x, y), 0, 0, 0, 8))
                continue;
            // The pixel's centre is compared with the box, hence the 0.5. The probe's y already
            // points up like the box's, so no row is flipped here.
            const bool in = x + 0.5f >= box.origin.x && x + 0.5f <= box.origin.x + box.size.width &&
                            y + 0.5f >= box.origin.y && y + 0.5f <= box.origin.y + box.size.height;
            (in ? inside : outside)++;
        }
    // Without this lower bound an empty frame would pass, as nothing would lie outside the box
    // either.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(PixelTest, ProgressTimerShowsItsShare) {
    struct Case {
        const char* name;
        ProgressTimerType type;
        Point midpoint, rate;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    // The radial sweep of 25 % is 90 degrees clockwise from the top, which is the top right
    // quarter. The bar shows 32 * 0.25 = 8 pixels, so 16..24 across at full height: the probes at
    // x = 18 are inside and those at x = 40 are not.
    const Case cases[] = {
        {"radial 25 % is the quadrant from twelve to three",
         kProgressTimerTypeRadial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         true,
         false,
         false},
        {"bar 25 % from the left edge", kProgressTimerTypeBar, {0, 0.5f}, {1, 0}, true, false, true, false},
    };
    const std::string file = put("w.png", testsupport::makePng(32, 32, false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildrenWithCleanup(true);
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(file));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(25);
        timer->setPosition(Point(32, 32)); // covers 16..48
        scene->addChild(timer);
        const Image image = frame();
        auto white = [&](int x, int y) { return near(at(image, x, y), 255, 255, 255); };
        EXPECT_EQ(white(18, 44), c.topLeft);
        EXPECT_EQ(white(40, 40), c.topRight);
        EXPECT_EQ(white(18, 20), c.bottomLeft);
        EXPECT_EQ(white(40, 24), c.bottomRight);
    }
}

TEST_F(PixelTest, RenderTextureKeepsItsDrawingsAndSavesThem) {
    RenderTexture* target = RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    const std::string red = put("r.png", testsupport::makePng(16, 8, false, kRed));
    const std::string green = put("g.png", testsupport::makePng(16, 8, false, kGreen));
    // The two 16 x 8 sprites fill the target completely, red over y 8..16 and green over 0..8, so
    // the blue it is cleared to should not remain in view.
    Sprite* top = placed(Sprite::create(red), 8, 12);
    Sprite* bottom = placed(Sprite::create(green), 8, 4);
    target->beginWithClear(0, 0, 1, 1);
    // The sprites belong to no scene, so they have to be visited by hand, and between begin and
    // end for their draws to reach the target.
    top->visit();
    bottom->visit();
    target->end();

    Image drawn;
    ASSERT_TRUE(renderer->readRenderTarget(target, &drawn));
    const std::string path = tmp.path() + "/saved.png";
    ASSERT_TRUE(target->saveToFile(path, ImageFormat::PNG));
    std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile(path);
    Image saved;
    ASSERT_TRUE(decodeImage(bytes.data(), bytes.size(), &saved, nullptr));
    ASSERT_EQ(saved.width, 16);
    // PNG loses nothing, so the saved file must match the pixels read back byte for byte.
    EXPECT_EQ(saved.pixels, drawn.pixels);
    EXPECT_EQ(saved.pixels[0], 255) << "the top row is the red sprite's";
    // Four bytes a pixel and 16 pixels a row: (15 * 16) * 4 is the first pixel of the last row,
    // and + 1 is its green byte.
    EXPECT_EQ(saved.pixels[(15 * 16) * 4 + 1], 255) << "the bottom row is the green sprite's";

    // Shown on screen, the texture is upright too.
    target->setPosition(Point(32, 32));
    scene->addChild(target);
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 32, 36), 255, 0, 0)) << at(image, 32, 36);
    EXPECT_TRUE(near(at(image, 32, 28), 0, 255, 0)) << at(image, 32, 28);

    // A name that is not absolute goes under the writable folder.
    files().setWritablePath(tmp.path() + "/");
    // Reading the file back by its full path shows that the relative name was joined to the
    // writable folder. JPEG changes colours a little and has no alpha, so the checks below are
    // looser than those for PNG.
    ASSERT_TRUE(target->saveToFile("saved.jpg", ImageFormat::JPEG));
    bytes = FileUtils::getInstance().getDataFromFile(tmp.path() + "/saved.jpg");
    ASSERT_TRUE(decodeImage(bytes.data(), bytes.size(), &saved, nullptr));
    EXPECT_FALSE(saved.hasAlpha);
    EXPECT_GT(saved.pixels[0], 200) << "still red on top";

    // A folder that doesn't exist makes the save return false and log an error.
    EXPECT_FALSE(target->saveToFile(tmp.path() + "/no/such/folder/x.png", ImageFormat::JPEG));
    EXPECT_TRUE(errorLogged("cannot open"));
}

TEST_F(PixelTest, TextureFromRawBytesDrawsThem) {
    const uint8_t bytes[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    RefPtr<Texture2D> texture(new Texture2D());
    // The RefPtr has its own hold by now, so this gives up the one that came with new and leaves
    // the RefPtr as the owner.
    texture->release();
    ASSERT_TRUE(texture->initWithData(bytes, PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
    scene->addChild(placed(Sprite::createWithTexture(texture.get()), 32, 32, 8)); // 16 x 16: 24..40
    const Image image = frame();
    // The picture's seams are at 32 and its edges at 24 and 40, so 26 and 38 sit 2 pixels in from
    // the corners, clear of both. The first row of bytes, red and green, must come out on top.
    EXPECT_TRUE(near(at(image, 26, 38), 255, 0, 0)) << at(image, 26, 38);
    EXPECT_TRUE(near(at(image, 38, 38), 0, 255, 0)) << at(image, 38, 38);
    EXPECT_TRUE(near(at(image, 26, 26), 0, 0, 255)) << at(image, 26, 26);
    EXPECT_TRUE(near(at(image, 38, 26), 255, 255, 255)) << at(image, 38, 26);
}

TEST_F(PixelTest, SixteenBitPicturesAndTextSourcesDrawTheirPixels) {
    // Four bits a channel with red in the highest: 0xF00F is red 15, green 0, blue 0, alpha 15,
    // and 15 widens to 255.
    const uint16_t words[4] = {0xF00F, 0x0F0F, 0x00FF, 0xFFFF}; // RGBA4444: red, green, blue, white
    RefPtr<Texture2D> packed(new Texture2D());
    packed->release();
    ASSERT_TRUE(packed->initWithData(words, PixelFormat::RGBA4444, 2, 2, Size(2, 2)));
    scene->addChild(placed(Sprite::createWithTexture(packed.get()), 32, 32, 8)); // 16 x 16: 24..40
    // A source that makes too few bytes gives a blank texture rather than a read past them.
    RefPtr<Texture2D> shortSource(new Texture2D());
    shortSource->release();
    // 2 x 2 pixels of RGBA8888 need 16 bytes and this source returns 4. Setting up the texture
    // still has to succeed.
    ASSERT_TRUE(shortSource->initWithPixelSource(PixelFormat::RGBA8888, 2, 2, Size(2, 2), [] {
        return std::vector<uint8_t>{255, 255, 255, 255};
    }));
    scene->addChild(placed(Sprite::createWithTexture(shortSource.get()), 56, 32, 8)); // 48..64
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 26, 38), 255, 0, 0)) << at(image, 26, 38);
    EXPECT_TRUE(near(at(image, 38, 38), 0, 255, 0)) << at(image, 38, 38);
    EXPECT_TRUE(near(at(image, 26, 26), 0, 0, 255)) << at(image, 26, 26);
    EXPECT_TRUE(near(at(image, 38, 26), 255, 255, 255)) << at(image, 38, 26);
    EXPECT_TRUE(near(at(image, 56, 32), 0, 0, 0)) << at(image, 56, 32);
}

TEST_F(PixelTest, SurfaceMadeAgainDrawsTheSameFrame) {
    Sprite* picture = Sprite::create(put("q.png", testsupport::makePng(4, 4, quadrants())));
    scene->addChild(placed(picture, 20, 20, 4));
    LabelTTF* label = LabelTTF::create("Hi", "Arial", 20);
    label->setPosition(Point(40, 44));
    scene->addChild(label);
    const Image before = frame();
    // Once uploaded, a picture read from a file is not held twice; a text is
    // drawn into pixels again from its lines.
    EXPECT_FALSE(picture->getTexture()->hasPixels());
    EXPECT_FALSE(label->getTexture()->hasPixels());
    EXPECT_TRUE(label->getTexture()->hasPixelSource());

    openSurface(); // the old context is gone with everything uploaded into it
    ASSERT_TRUE(surface());
    // The renderer's textures and programs belonged to the context that is gone, so it has to be
    // told before the next frame uses them.
    renderer->contextRecreated();
    const Image after = frame();
    // Compared exactly, without the usual tolerance: the scene hasn't changed, so pictures and
    // text must be uploaded again just as they were.
    EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(PixelTest, PixelsFollowTheRecordingRenderersDrawOrder) {
    RecordingRenderer recording;
    auto both = std::make_shared<BothRenderers>(*renderer, recording);
    // The frame is still read back through the fixture's own renderer, because that same object is
    // the one being forwarded to.
    Director::getInstance()->setRenderer(both);
    struct Square {
        Rgba colour;
        int z;
    };
    // The squares are added in the order 2, 1, 3, so drawing in insertion order would give a
    // different picture from drawing by z. They are 16 wide around 24 + 4 * z: green covers
    // 20..36, red 24..40 and blue 28..44.
    for (const Square& s : {Square{kRed, 2}, Square{kGreen, 1}, Square{kBlue, 3}}) {
        Sprite* sprite = placed(
            Sprite::create(put(std::to_string(s.z) + ".png", testsupport::makePng(16, 16, false, s.colour))),
            24.0f + s.z * 4, 32);
        scene->addChild(sprite, s.z);
    }
    const Image image = frame();
    const std::vector<Node*> order = recording.drawnNodes(true);
    ASSERT_EQ(order.size(), 4u); // the scene and the three sprites
    // Where all three overlap, the last one drawn shows; where only the first two do, the second.
    auto colourOf = [](Node* n) { return static_cast<Sprite*>(n)->getTexture()->getKey(); };
    EXPECT_NE(colourOf(order[3]).find("3.png"), std::string::npos);
    EXPECT_TRUE(near(at(image, 38, 32), 0, 0, 255)) << at(image, 38, 32);
    EXPECT_NE(colourOf(order[2]).find("2.png"), std::string::npos);
    // Pixel 24 is in red's span and green's but left of blue's start at 28, so red over green
    // shows there. Blue over red shows at 38.
    EXPECT_TRUE(near(at(image, 24, 32), 255, 0, 0)) << at(image, 24, 32);
}

TEST_F(PixelTest, SpritesOfOneTextureGoOutInOneDrawCall) {
    const std::string sheet = put("sheet.png", testsupport::makePng(8, 8, false));
    SpriteBatchNode* batch = SpriteBatchNode::create(sheet, 100);
    // Ten columns and ten rows, 6 apart; i / 10 is an integer division and gives the row.
    for (int i = 0; i < 100; ++i)
        batch->addChild(
            placed(Sprite::createWithTexture(batch->getTexture()), float(i % 10) * 6, float(i / 10) * 6));
    scene->addChild(batch);
    frame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1u);

    // A different texture in between breaks the run.
    scene->addChild(placed(Sprite::create(put("other.png", testsupport::makePng(8, 8, true))), 10, 10), 1);
    // By z the frame now draws the batch, the other picture and then the sheet again. Two textures
    // make three runs, because the last sprite can't join the batch across the one in between
    // without changing the order.
    scene->addChild(placed(Sprite::create(sheet), 20, 20), 2);
    frame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 3u);
}

namespace {

// Draws its one child into a render texture from within the frame's visit.
class DrawsIntoTarget : public Node {
public:
    RefPtr<RenderTexture> target;
    // The children's draws go to the target between begin and end. Without the end, whatever the
    // frame visits next would land in the target as well.
    void visit() override {
        target->begin();
        Node::visit();
        target->end();
    }
};

} // namespace

TEST_F(PixelTest, BrokenProgramsAndOversizedTexturesDrawNothingAndTheFrameGoesOn) {
    // The fragment source doesn't compile, and the result of link isn't looked at here: the
    // failure has to surface when the renderer tries to use the program.
    ShaderProgram* broken = ShaderProgram::create();
    broken->initWithVertexShaderByteArray(ShaderProgram::positionTextureColorVert(),
                                          "void main() { nonsense; }");
    broken->link();
    Sprite* bad = placed(Sprite::create(put("w.png", testsupport::makePng(8, 8, false))), 16, 32, 2);
    bad->setShaderProgram(broken);
    scene->addChild(bad);

    RefPtr<Texture2D> huge(new Texture2D());
    huge->release();
    // 1 << 15 is a width of 32768 pixels. The call succeeds with null data and that width, so the
    // refusal comes later, when the texture is to be drawn.
    ASSERT_TRUE(huge->initWithData(nullptr, PixelFormat::RGBA8888, 1 << 15, 1, Size(32, 16)));
    Sprite* tooBig = Sprite::createWithTexture(huge.get(), Rect(0, 0, 16, 16));
    scene->addChild(placed(tooBig, 32, 32));

    // This one is drawn after the two bad sprites and covers 40..56, apart from their 8..24 and
    // 24..40, so its green shows that the frame went on past them.
    Sprite* good = placed(Sprite::create("w.png"), 48, 32, 2);
    good->setColor(Colour3B(0, 255, 0));
    scene->addChild(good);

    // What goes into a render texture GL cannot take is dropped, not drawn on the screen.
    RenderTexture* hugeTarget = RenderTexture::create(1 << 15, 1);
    ASSERT_NE(hugeTarget, nullptr);
    auto* into = new DrawsIntoTarget();
    into->autorelease();
    // Has to be set before the node is first visited, since its visit uses the target without a
    // check.
    into->target = RefPtr<RenderTexture>(hugeTarget);
    into->addChild(placed(Sprite::create("w.png"), 32, 16, 2));
    scene->addChild(into);

    // Two frames are drawn so that an error logged again on the second one would show in the
    // counts below.
    frame();
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 16, 32), 0, 0, 0)) << at(image, 16, 32);
    EXPECT_TRUE(near(at(image, 32, 32), 0, 0, 0)) << at(image, 32, 32);
    EXPECT_TRUE(near(at(image, 48, 32), 0, 255, 0)) << at(image, 48, 32);
    EXPECT_TRUE(near(at(image, 32, 16), 0, 0, 0)) << at(image, 32, 16);
    int programLines = 0, sizeLines = 0;
    for (const auto& line : log->lines()) {
        // find gives npos when the text is missing, so the comparison adds 1 for a matching line
        // and 0 for another.
        programLines += line.text.find("shader program cannot be used") != std::string::npos;
        sizeLines += line.text.find("over the GL's maximum") != std::string::npos;
    }
    EXPECT_EQ(programLines, 1) << "reported once over two frames";
    EXPECT_EQ(sizeLines, 2) << "the sprite's texture and the render texture's, once each";
}

TEST_F(PixelTest, DrawingNodeShapesFillTheirArea) {
    DrawNode* shapes = DrawNode::create();
    // The dot reaches from 10 to 22, so x = 24 is just outside it. The segment, taken 3 to either
    // side of y = 48, ends at 51, so y = 54 is outside too.
    shapes->drawDot(Point(16, 16), 6, Colour4F(1, 0, 0, 1));
    shapes->drawSegment(Point(30, 48), Point(60, 48), 3, Colour4F(0, 1, 0, 1));
    scene->addChild(shapes);
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 16, 16), 255, 0, 0)) << at(image, 16, 16);
    EXPECT_TRUE(near(at(image, 24, 16), 0, 0, 0)) << at(image, 24, 16);
    EXPECT_TRUE(near(at(image, 45, 48), 0, 255, 0)) << at(image, 45, 48);
    EXPECT_TRUE(near(at(image, 45, 54), 0, 0, 0)) << at(image, 45, 54);
}

TEST_F(PixelTest, ParticlesStreaksAndNineSlicesDrawWhereTheirPartsAre) {
    const std::string white = put("w.png", testsupport::makePng(6, 6, false));

    ParticleSystem* particles = ParticleSystem::createWithTotalParticles(20);
    particles->setTexture(TextureCache::getInstance()->addImage(white));
    particles->setDuration(kParticleDurationInfinity);
    // 100 particles a second is about 1.7 a frame, and with a life of 5 seconds those emitted in
    // the first frames are still there when the pixels are read. At size 10 around x = 12 they end
    // near 17, short of the probe at 24.
    particles->setEmissionRate(100);
    particles->setLife(5);
    particles->setStartSize(10);
    particles->setEndSize(kParticleStartSizeEqualToEndSize);
    particles->setStartColor(Colour4F(1, 0, 0, 1));
    particles->setEndColor(Colour4F(1, 0, 0, 1));
    particles->setPosition(Point(12, 32));
    scene->addChild(particles);

    MotionStreak* streak = MotionStreak::create(2, 1, 6, Colour3B(255, 255, 0), white);
    scene->addChild(streak);

    Scale9Sprite* panel = Scale9Sprite::create(white);
    // The panel covers 40..60 by 45..55. Unstretched, the 6 pixel picture would end at 53, so
    // white at x = 58 shows that it was widened.
    panel->setPreferredSize(Size(20, 10));
    panel->setPosition(Point(50, 50));
    scene->addChild(panel);

    frame(); // the scene enters; ticks reach the streak from the next frame on
    // The streak needs a frame at both positions to have a length. It then runs from y = 8 to y =
    // 40 at x = 40, about 6 wide, and is probed halfway at y = 24. The wider tolerance there
    // leaves room for fading.
    streak->setPosition(Point(40, 8));
    frame();
    streak->setPosition(Point(40, 40));
    frame();
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 12, 32), 255, 0, 0)) << "particle " << at(image, 12, 32);
    EXPECT_TRUE(near(at(image, 24, 32), 0, 0, 0)) << at(image, 24, 32);
    EXPECT_TRUE(near(at(image, 40, 24), 255, 255, 0, 12)) << "streak " << at(image, 40, 24);
    EXPECT_TRUE(near(at(image, 46, 24), 0, 0, 0)) << at(image, 46, 24);
    EXPECT_TRUE(near(at(image, 58, 50), 255, 255, 255)) << "nine-slice " << at(image, 58, 50);
    EXPECT_TRUE(near(at(image, 50, 57), 0, 0, 0)) << at(image, 50, 57);
}

TEST_F(PixelTest, AProgramOfTheGamesOwnDrawsWithItsShaders) {
    ShaderProgram* grey = ShaderProgram::create();
    // The varyings in the fragment source must carry the names the engine's vertex shader writes,
    // or the two won't link into a program that receives the texture coordinates.
    grey->initWithVertexShaderByteArray(ShaderProgram::positionTextureColorVert(),
                                        "#ifdef GL_ES\n"
                                        "precision lowp float;\n"
                                        "#endif\n"
                                        "varying vec4 v_fragmentColor;\n"
                                        "varying vec2 v_texCoord;\n"
                                        "uniform sampler2D u_texture;\n"
                                        "void main()\n"
                                        "{\n"
                                        "    vec4 c = texture2D(u_texture, v_texCoord);\n"
                                        "    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
                                        "    gl_FragColor = vec4(g, g, g, c.a);\n"
                                        "}\n");
    // GL applies attribute locations at link time, so they're bound before link. Uniform locations
    // exist once the program is linked, so updateUniforms comes after it.
    grey->addAttribute(ShaderProgram::kAttributeNamePosition, ShaderProgram::kVertexAttribPosition);
    grey->addAttribute(ShaderProgram::kAttributeNameColor, ShaderProgram::kVertexAttribColor);
    grey->addAttribute(ShaderProgram::kAttributeNameTexCoord, ShaderProgram::kVertexAttribTexCoords);
    grey->link();
    grey->updateUniforms();
    Sprite* sprite = placed(Sprite::create(put("r.png", testsupport::makePng(8, 8, false, kRed))), 32, 32, 2);
    sprite->setShaderProgram(grey);
    scene->addChild(sprite);
    const Pixel p = at(frame(), 32, 32);
    // Pure red gives 0.299 * 255 = 76.2 in all three channels. The tint isn't used by this shader.
    EXPECT_TRUE(near(p, 76, 76, 76, 1)) << p;
}

// The host's display: its own offscreen surface, so it runs after the suite above has closed its one.
class PixelDisplayTest : public GraphicsTest {
protected:
    // Closes the display even when a test stopped at a failed assertion, and before the base
    // fixture clears up. One test has closed it already by then, so a second close must do no
    // harm.
    void TearDown() override {
        PixelDisplay::getInstance().close();
        GraphicsTest::TearDown();
    }
    std::string read(const std::string& path) {
        std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile(path);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(PixelDisplayTest, ScreenshotsTheFrameAgainAfterTheSurfaceIsMadeAnew) {
    PixelDisplay& display = PixelDisplay::getInstance();
    useWindow(32, 32);
    ASSERT_EQ(display.open(PixelDisplay::Mode::Offscreen, 32, 32, "test"), "offscreen");
    EXPECT_EQ(Director::getInstance()->getRenderer(), display.renderer());
    Scene* scene = Scene::create();
    scene->addChild(placed(Sprite::create(put("q.png", testsupport::makePng(4, 4, quadrants()))), 16, 16, 4));
    Director::getInstance()->runWithScene(scene);
    testsupport::FrameStepper stepper;

    stepper.step(1.0f / 60);
    const std::string first = tmp.path() + "/first.png", second = tmp.path() + "/second.png";
    ASSERT_TRUE(display.screenshot(first));
    ASSERT_TRUE(display.recreate());
    // The new surface holds nothing of the old frame, so the scene has to be drawn again before
    // the second screenshot.
    stepper.step(1.0f / 60);
    ASSERT_TRUE(display.screenshot(second));
    // Two empty results would compare equal, so the first file is checked for content before the
    // comparison.
    EXPECT_FALSE(read(first).empty());
    EXPECT_EQ(read(first), read(second));
    EXPECT_EQ(getGLError(), 0u);

    EXPECT_FALSE(display.screenshot(tmp.path() + "/missing/folder/shot.png"));
    EXPECT_TRUE(errorLogged("screenshot: cannot open"));
    stepper.step(1.0f / 60); // the run goes on

    display.close();
    // The cast gives null both for no renderer and for one of another kind. Either way the
    // director no longer points at the display's GL renderer.
    EXPECT_EQ(dynamic_cast<GLRenderer*>(Director::getInstance()->getRenderer()), nullptr);
    EXPECT_FALSE(display.screenshot(second));
    EXPECT_TRUE(errorLogged("nothing drawn to save"));
}

TEST_F(PixelDisplayTest, TheOffscreenSurfacePresentsEachDrawnFrame) {
    PixelDisplay& display = PixelDisplay::getInstance();
    useWindow(32, 32);
    ASSERT_EQ(display.open(PixelDisplay::Mode::Offscreen, 32, 32, "test"), "offscreen");
    Director::getInstance()->runWithScene(Scene::create());
    testsupport::FrameStepper stepper;
    ASSERT_EQ(display.surface()->presented(), 0u);
    // The host presents after every frame it draws, as the launcher does.
    for (unsigned long frame = 1; frame <= 3; ++frame) {
        stepper.step(1.0f / 60);
        display.present();
        // The count must grow by one for a step and a present together; if stepping presented as
        // well, it would run ahead of frame.
        EXPECT_EQ(display.surface()->presented(), frame);
    }
    EXPECT_EQ(getGLError(), 0u);
}

TEST_F(PixelTest, BitmapFontLabelDrawsItsGlyphsFromThePage) {
    std::vector<Rgba> page;
    // The left half of the page is the glyph's opaque red and the right half is transparent, so
    // red in the label comes from the glyph's own rectangle.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            page.push_back(x < 8 ? kRed : Rgba{0, 0, 0, 0});
    put("font/page.png", testsupport::makePng(16, 16, page));
    put("font/one.fnt",
        "info face=\"One\" size=16\n"
        "common lineHeight=16 base=16 scaleW=16 scaleH=16 pages=1\n"
        "page id=0 file=\"page.png\"\n"
        "chars count=1\n"
        "char id=48 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n");
    // Character 48 is "0", 8 wide with an advance of 10. Two of them make 20, from 22 to 42, which
    // leaves a gap of 2 pixels after the first glyph, and pixel 31 is in it.
    LabelBMFont* label = LabelBMFont::create("00", "font/one.fnt");
    ASSERT_NE(label, nullptr);
    label->setPosition(Point(32, 32)); // 20 x 16 around the centre: glyphs at 22..30 and 32..40
    scene->addChild(label);
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 26, 32), 255, 0, 0)) << at(image, 26, 32);
    EXPECT_TRUE(near(at(image, 31, 32), 0, 0, 0)) << "between the glyphs " << at(image, 31, 32);
    EXPECT_TRUE(near(at(image, 36, 32), 255, 0, 0)) << at(image, 36, 32);
    EXPECT_TRUE(near(at(image, 45, 32), 0, 0, 0)) << at(image, 45, 32);
}
