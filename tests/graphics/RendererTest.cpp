/*
 * Checks what drawing a scene produces, by installing a renderer that records each step instead of
 * reading pixels. A test builds a tree, runs one frame and then examines the records: their order,
 * node, transform, blend, scissor, stencil and target. The remaining tests cover render textures,
 * the stored GL error and shader programs. Records are cleared at the start of each frame, so
 * pointers into them must not be used after the next one.
 */
#include <memory>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/DrawPrimitives.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/RecordingRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

using namespace engine;
using Kind = DrawRecord::Kind;

namespace {

// Clips its subtree with the scissor test, as a cut layer does: on, rectangle, draw, off.
class ScissorNode : public Node {
public:
    // The scissor stays on for the whole of Node::visit, so it covers this node's own draw as well
    // as its children, and is off again before the next sibling.
    void visit() override {
        GLView* view = GLView::sharedOpenGLView();
        view->setScissorEnabled(true);
        view->setScissorInPoints(100, 50, 200, 80);
        Node::visit();
        view->setScissorEnabled(false);
    }
};

// Fills its content rectangle from its draw step.
class Filled : public Node {
public:
    // Runs as part of the node's visit, so the rectangle is recorded in this node's space. With no
    // content size set both corners are (0, 0).
    void draw() override {
        drawSolidRect(Point(0, 0), Point(getContentSize().width, getContentSize().height), colour);
    }
    Colour4F colour{1, 0, 0, 0.5f};
};

// Creates the local node types, which have no create of their own. The result is autoreleased, so
// it has to be added to a parent or held before the pool is drained.
template <class T> T* make() {
    T* node = new T();
    node->init();
    node->autorelease();
    return node;
}

} // namespace

class RendererTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        useWindow(480, 320);
        // The director and the fixture share the renderer, which lets a test read the records
        // after the frame is over.
        renderer = std::make_shared<RecordingRenderer>();
        Director::getInstance()->setRenderer(renderer);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene.get());
        png("pic.png", 8, 8);
    }
    // Empties the records first, so that what follows sees exactly one frame.
    void frame() {
        renderer->clear();
        stepper.step(1.0f / 60);
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto& r : renderer->records())
            out.push_back(r.kind);
        return out;
    }

    std::shared_ptr<RecordingRenderer> renderer;
    RefPtr<Scene> scene;
    testsupport::FrameStepper stepper;
};

TEST_F(RendererTest, RecordsTheDrawOrderOfATreeWithItsSpriteState) {
    Node* root = Node::create();
    Sprite* high = Sprite::create("pic.png");
    Sprite* low = Sprite::create("pic.png");
    Node* middle = Node::create();
    Sprite* highToo = Sprite::create("pic.png");
    Node* hidden = Node::create();
    Sprite* underHidden = Sprite::create("pic.png");
    scene->addChild(root);
    root->addChild(high, 2);
    root->addChild(low, -1);
    root->addChild(middle, 0);
    root->addChild(highToo, 2);
    root->addChild(hidden, 1);
    hidden->addChild(underHidden);
    // Hiding the parent is enough: its visible child must be left out of the drawing too.
    hidden->setVisible(false);
    root->setPosition(Point(10, 20));
    // Only this sprite gets another blend, so the record has to carry the state of its own sprite.
    high->setBlendFunc(BlendFunc{1, 1});

    frame();
    // Children with a negative order come before their parent, the others after it in rising
    // order. low (-1) therefore precedes root, middle (0) follows it, and high and highToo, both
    // 2, keep the order in which they were added.
    EXPECT_EQ(renderer->drawnNodes(), (std::vector<Node*>{scene.get(), low, root, middle, high, highToo}));

    const DrawRecord* record = renderer->findDraw(high);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isSprite);
    EXPECT_EQ(record->texture, high->getTexture());
    EXPECT_EQ(record->textureKey, files().fullPathForFilename("pic.png"));
    // The quad is in the sprite's own space, so its top right corner is the 8 x 8 size wherever
    // the sprite stands.
    EXPECT_EQ(record->quad.tr.position, Point(8, 8));
    EXPECT_EQ(record->shader, ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureColor));
    EXPECT_EQ(record->blend, (BlendFunc{1, 1}));
    EXPECT_FALSE(record->scissorEnabled);
    // No target means that the draw went to the screen and not into a render texture.
    EXPECT_EQ(record->target, nullptr);
    // The sprite's origin: the root's position, less the anchor of the 8 x 8 sprite.
    EXPECT_EQ(record->transform.apply(Point(0, 0)), Point(6, 16));
    EXPECT_FALSE(renderer->findDraw(root)->isSprite);
}

TEST_F(RendererTest, ScissorStateIsRecordedForTheDrawsItCovers) {
    auto* cut = make<ScissorNode>();
    Sprite* inside = Sprite::create("pic.png");
    Sprite* outside = Sprite::create("pic.png");
    scene->addChild(cut);
    cut->addChild(inside);
    scene->addChild(outside);

    frame();
    const DrawRecord* in = renderer->findDraw(inside);
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->scissorEnabled);
    EXPECT_EQ(in->scissorRect, Rect(100, 50, 200, 80));
    // The cutting node's own record is clipped too, while the sibling drawn after it is not, which
    // shows that the state was switched off again.
    EXPECT_TRUE(renderer->findDraw(cut)->scissorEnabled);
    EXPECT_FALSE(renderer->findDraw(outside)->scissorEnabled);
}

TEST_F(RendererTest, ClippingNodeDrawsItsStencilThenItsClippedChildren) {
    DrawNode* shape = DrawNode::create();
    // The corners of a diamond around the origin, each 10 points out.
    const Point square[4] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    shape->drawPolygon(square, 4, Colour4F(0, 1, 0, 1), 0, Colour4F(0, 1, 0, 1));
    ClippingNode* clip = ClippingNode::create(shape);
    Sprite* content = Sprite::create("pic.png");
    clip->addChild(content);
    clip->setPosition(Point(50, 60));
    scene->addChild(clip);
    EXPECT_EQ(clip->getAlphaThreshold(), 1);
    EXPECT_FALSE(clip->isInverted());

    // The first step only brings the scene on stage; the frame after it is the one whose records
    // are checked.
    stepper.step(1.0f / 60); // the scene enters
    // The stencil is not among the clipping node's children, yet it has to enter and leave the
    // stage with it.
    EXPECT_TRUE(shape->isRunning());
    frame();
    // In order: the scene, the start of the stencil, the shape node and its polygon, the switch to
    // clipped content, two node draws of which the second is the content sprite, and the end. The
    // indices used below count from 0 in this list.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Node, Kind::StencilBegin, Kind::Node, Kind::Shape,
                                          Kind::StencilContent, Kind::Node, Kind::Node, Kind::StencilEnd}));
    const auto& r = renderer->records();
    EXPECT_EQ(r[1].node, clip);
    EXPECT_EQ(r[1].alphaThreshold, 1);
    EXPECT_FALSE(r[1].inverted);
    EXPECT_EQ(r[2].node, shape);
    EXPECT_TRUE(r[2].intoStencil);
    EXPECT_EQ(r[3].shape.kind, DrawShape::Kind::Polygon);
    EXPECT_EQ(r[3].shape.points, std::vector<Point>(square, square + 4));
    // The stencil is drawn in the clipping node's space.
    EXPECT_EQ(r[3].transform.apply(Point(10, 0)), Point(60, 60));
    EXPECT_EQ(r[6].node, content);
    EXPECT_FALSE(r[6].intoStencil);
    // The depth is 1 while content is drawn inside the stencil and back to 0 in the closing
    // record.
    EXPECT_EQ(r[6].stencilDepth, 1);
    EXPECT_EQ(r[7].stencilDepth, 0);

    // Removing the clipping node may destroy it, and the stencil with it, so the shape needs a
    // reference of its own to be asked afterwards.
    RefPtr<DrawNode> keep(shape);
    clip->removeFromParent();
    EXPECT_FALSE(shape->isRunning());
}

TEST_F(RendererTest, DrawingNodeAndSolidRectanglesAreRecordedAsShapes) {
    DrawNode* draw = DrawNode::create();
    const Point triangle[3] = {{0, 0}, {10, 0}, {0, 10}};
    draw->drawPolygon(triangle, 3, Colour4F(1, 1, 1, 1), 2, Colour4F(0, 0, 0, 1));
    draw->drawPolygon(triangle, 2, Colour4F(1, 1, 1, 1), 2, Colour4F(0, 0, 0, 1)); // too few corners
    draw->drawSegment(Point(0, 0), Point(5, 5), 1, Colour4F(1, 0, 0, 1));
    draw->drawDot(Point(3, 3), 4, Colour4F(0, 0, 1, 1));
    auto* filled = make<Filled>();
    filled->setContentSize(Size(30, 20));
    auto* empty = make<Filled>();
    scene->addChild(draw);
    scene->addChild(filled);
    scene->addChild(empty);

    frame();
    std::vector<const DrawRecord*> shapes;
    // Collects pointers into the renderer's own list, which stay good because no further frame is
    // run in this test.
    for (const auto& r : renderer->records())
        if (r.kind == Kind::Shape)
            shapes.push_back(&r);
    // Three come from the drawing node (polygon, segment, dot) and one from each Filled node. The
    // polygon with two corners leaves no record.
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0]->node, draw);
    EXPECT_EQ(shapes[0]->shape.width, 2);
    EXPECT_EQ(shapes[0]->shape.border, Colour4F(0, 0, 0, 1));
    EXPECT_EQ(shapes[1]->shape.kind, DrawShape::Kind::Segment);
    EXPECT_EQ(shapes[2]->shape.kind, DrawShape::Kind::Dot);
    EXPECT_EQ(shapes[3]->node, filled);
    EXPECT_EQ(shapes[3]->shape.kind, DrawShape::Kind::SolidRect);
    EXPECT_EQ(shapes[3]->shape.points, (std::vector<Point>{Point(0, 0), Point(30, 20)}));
    EXPECT_EQ(shapes[3]->shape.fill, Colour4F(1, 0, 0, 0.5f));
    EXPECT_EQ(shapes[4]->node, empty);
    // A node without a size still records its rectangle, with both corners at the origin.
    EXPECT_EQ(shapes[4]->shape.points, (std::vector<Point>{Point(0, 0), Point(0, 0)}));

    draw->clear();
    EXPECT_TRUE(draw->getShapes().empty());
}

TEST_F(RendererTest, RenderTextureTakesTheDrawsBetweenBeginAndEnd) {
    RenderTexture* target = RenderTexture::create(106, 26);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 106);
    EXPECT_EQ(target->getSprite()->getContentSize(), Size(106, 26));
    // A zero width is refused with null.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, 26, PixelFormat::RGBA4444)->getTexture()->getPixelFormat(),
              PixelFormat::RGBA4444);

    Sprite* stamp = Sprite::create("pic.png");
    // These draws happen outside a frame. The sprite is not in the scene and is visited by hand,
    // once for each stamp, between begin and end.
    target->beginWithClear(0, 0, 0, 0);
    stamp->visit();
    stamp->visit();
    target->end();
    EXPECT_FALSE(target->isDrawing());
    // Nothing has been drawn before this point, so the list holds just the begin, the two stamps
    // and the end.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::TargetBegin, Kind::Node, Kind::Node, Kind::TargetEnd}));
    EXPECT_TRUE(renderer->records()[0].clear);
    EXPECT_EQ(renderer->records()[1].target, target);
    EXPECT_EQ(renderer->records()[1].node, stamp);

    // Its sprite is placed like any node and shows the texture on screen.
    target->setPosition(Point(200, 100));
    scene->addChild(target);
    frame();
    const DrawRecord* shown = renderer->findDraw(target->getSprite());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->texture, target->getTexture());
    // Drawing has ended, so the texture's sprite goes to the screen like any other.
    EXPECT_EQ(shown->target, nullptr);

    log->clear();
    // An end without a matching begin is reported through a logged assertion.
    target->end(); // no begin
    EXPECT_TRUE(log->contains("Assert failed"));
}

TEST_F(RendererTest, GlErrorIsNoneUntilATestSetsOne) {
    EXPECT_EQ(getGLError(), 0u);
    setGLError(GL_ERROR_INVALID_OPERATION);
    EXPECT_EQ(getGLError(), 0x0502u);
    EXPECT_EQ(getGLError(), 0u); // read once, like GL
    // An error that has not been read yet is dropped by the reset and cannot leak into the next
    // test.
    setGLError(GL_ERROR_OUT_OF_MEMORY);
    resetGraphics();
    EXPECT_EQ(getGLError(), 0u);
}

TEST_F(RendererTest, ShaderProgramsRecordSourcesBindingsAndLinking) {
    ShaderProgram* standard = ShaderCache::getInstance()->programForKey("ShaderPositionTextureColor");
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->isLinked());
    // The standard program has fixed attribute positions: 0 for position, 1 for colour, 2 for
    // texture coordinates.
    EXPECT_EQ(standard->attributeIndex("a_position"), 0);
    EXPECT_EQ(standard->attributeIndex("a_color"), 1);
    EXPECT_EQ(standard->attributeIndex("a_texCoord"), 2);

    // From two files, through the file utilities.
    put("Shaders/FONT2.vsh", std::string(ShaderProgram::positionTextureColorVert()));
    put("Shaders/FONT2.fsh", "void main() {}\n");
    RefPtr<ShaderProgram> fromFiles(new ShaderProgram());
    fromFiles->release();
    ASSERT_TRUE(fromFiles->initWithVertexShaderFilename("Shaders/FONT2.vsh", "Shaders/FONT2.fsh"));
    EXPECT_EQ(fromFiles->getFragmentSource(), "void main() {}\n");
    // Loading the sources does not link them; that needs the separate call below.
    EXPECT_FALSE(fromFiles->isLinked());
    // Attributes are bound before linking, because in GL a binding takes effect at the next link.
    fromFiles->addAttribute(ShaderProgram::kAttributeNamePosition, ShaderProgram::kVertexAttribPosition);
    EXPECT_TRUE(fromFiles->link());
    fromFiles->updateUniforms();
    EXPECT_TRUE(fromFiles->isLinked());
    EXPECT_TRUE(fromFiles->areUniformsUpdated());

    RefPtr<ShaderProgram> missing(new ShaderProgram());
    missing->release();
    // The fragment file exists, so the failure is due to the absent vertex file alone, whose name
    // appears in the error line. A program that failed to load cannot be linked either.
    EXPECT_FALSE(missing->initWithVertexShaderFilename("Shaders/none.vsh", "Shaders/FONT2.fsh"));
    EXPECT_TRUE(errorLogged("Shaders/none.vsh"));
    EXPECT_FALSE(missing->link());

    // Programs added by name go with a reset; the standard one comes back.
    ShaderCache::getInstance()->addProgram(fromFiles.get(), "font2");
    EXPECT_EQ(ShaderCache::getInstance()->programForKey("font2"), fromFiles.get());
    resetGraphics();
    // The reset removes the added name, while looking up the standard key afterwards still finds a
    // program.
    EXPECT_EQ(ShaderCache::getInstance()->programForKey("font2"), nullptr);
    EXPECT_NE(ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureColor), nullptr);
}
