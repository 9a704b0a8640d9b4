/*
 * Covers the gray, nine-part and plain colour sprites by creating them through their factories and
 * inspecting the draw records of a single frame. The fixture writes one 4 x 4 picture and
 * registers it a second time as a sprite frame, so both the file and the frame-name factories have
 * something to load. Failure cases check the returned null together with the log, since the
 * factories differ in what they report.
 */
#include <functional>

#include "CustomUiFixture.h"
#include "common/custom/CustomColorSprite.h"
#include "common/custom/Gray9Sprite.h"
#include "common/custom/GraySprite.h"
#include "common/custom/ui/Scale9Sprite.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace {

class SpritesTest : public CustomUiTest {
protected:
    void SetUp() override {
        CustomUiTest::SetUp();
        png("icon.png", 4, 4);
        // The picture must be written before it is loaded here. The file is "icon.png" while the
        // frame is plain "icon", so a lookup by the wrong kind of name is not hidden by a shared
        // spelling.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("icon.png");
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4)), "icon");
    }

    // The program the sprite was drawn with in the last frame.
    engine::ShaderProgram* drawnProgram(engine::Node* node) {
        // The node joins the scene here, so call this once per node. Clearing just before the
        // frame keeps older draws out of the search, and a null result can mean that the node was
        // not drawn at all.
        scene->addChild(node);
        renderer->clear();
        frame();
        const engine::DrawRecord* draw = renderer->findDraw(node);
        return draw ? draw->shader : nullptr;
    }
};

TEST_F(SpritesTest, EveryWayOfMakingAGraySpriteDrawsWithTheGrayProgram) {
    const std::pair<const char*, std::function<GraySprite*()>> makers[] = {
        {"file", [] { return GraySprite::createGraySpriteWithSpriteFilePath("icon.png"); }},
        {"frame name", [] { return GraySprite::createGraySpriteWithSpriteFrame("icon"); }},
        {"made, then initialised",
         [] {
             // This maker works in two steps: the bare sprite has no picture until it is
             // initialised. A failed initialisation becomes null, so the loop below treats it like
             // a failed factory.
             GraySprite* sprite = GraySprite::createGraySprite();
             return sprite->initWithSpriteFrameName("icon") ? sprite : nullptr;
         }},
    };
    for (const auto& [how, make] : makers) {
        SCOPED_TRACE(how);
        GraySprite* sprite = make();
        ASSERT_NE(sprite, nullptr);
        // Neither value may change which program is used.
        sprite->setColor(engine::Colour3B(10, 200, 30));
        sprite->setOpacity(40);
        engine::ShaderProgram* program = drawnProgram(sprite);
        ASSERT_NE(program, nullptr);
        // The weights add up to 1, so white stays white, while pure red gives 255 * 0.299, about
        // 76, in all three channels. Alpha is passed on as it is. The match is on exact text, so
        // even a change of spacing in the shader source fails here.
        EXPECT_NE(program->getFragmentSource().find("float grey = dot(col.rgb, vec3(0.299, 0.587 ,0.114));\n"
                                                    "gl_FragColor = vec4(grey,grey,grey,col.a);"),
                  std::string::npos);
        EXPECT_EQ(program->getVertexSource(), engine::ShaderProgram::positionTextureColorVert());
        EXPECT_EQ(program->attributeIndex("a_position"), 0);
        EXPECT_EQ(program->attributeIndex("a_color"), 1);
        EXPECT_EQ(program->attributeIndex("a_texCoord"), 2);
        EXPECT_TRUE(program->isLinked());
        EXPECT_TRUE(program->areUniformsUpdated());
    }
}

TEST_F(SpritesTest, GraySpriteFailsWithoutAPictureAndLogsAPendingGlError) {
    EXPECT_EQ(GraySprite::createGraySpriteWithSpriteFilePath("missing.png"), nullptr);
    EXPECT_EQ(GraySprite::createGraySpriteWithSpriteFrame("missing"), nullptr);
    // A missing picture alone must not produce a GL message; that line is reserved for an error
    // that is actually pending, as set up next.
    EXPECT_FALSE(logged("OpenGL error"));

    engine::setGLError(engine::GL_ERROR_INVALID_OPERATION);
    // The pending error is logged once but does not stop the sprite from being made.
    ASSERT_NE(GraySprite::createGraySpriteWithSpriteFilePath("icon.png"), nullptr);
    EXPECT_EQ(log->count("OpenGL error 0x0502 in"), 1u);
    EXPECT_TRUE(logged("initWithTexture"));
}

TEST_F(SpritesTest, Gray9SpriteBuildsNoPieces) {
    Gray9Sprite* sprite = Gray9Sprite::createGray9SpriteWithSpriteFrame("icon");
    ASSERT_NE(sprite, nullptr);
    // Creation succeeds for a known frame, yet the sprite has no size and no centre part. An
    // unknown frame still gives null.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(sprite->getPart(engine::Scale9Sprite::Centre), nullptr);
    EXPECT_EQ(Gray9Sprite::createGray9SpriteWithSpriteFrame("missing"), nullptr);
}

TEST_F(SpritesTest, Scale9FactoriesRunTheEngineInitialisers) {
    // The unqualified name is the game's own class, not engine::Scale9Sprite, which is used
    // elsewhere in this file.
    Scale9Sprite* fromFile = Scale9Sprite::create("icon.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getOriginalSize(), engine::Size(4, 4));
    Scale9Sprite* fromName = Scale9Sprite::createWithSpriteFrameName("icon", engine::Rect(1, 1, 2, 2));
    ASSERT_NE(fromName, nullptr);
    // On the 4 x 4 picture these insets leave a border of 1 around a 2 x 2 centre.
    EXPECT_EQ(fromName->getCapInsets(), engine::Rect(1, 1, 2, 2));
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    // A missing file returns null without this message, whereas the null name below trips an
    // assertion and does log it.
    EXPECT_FALSE(logged("Could not allocate Scale9Sprite()"));

    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName(nullptr), nullptr);
    EXPECT_TRUE(logged("Assert failed: spriteFrameName must be non-NULL"));
    EXPECT_TRUE(errorLogged("Scale9Sprite.cpp function:"));
    EXPECT_TRUE(logged("Could not allocate Scale9Sprite()"));
}

TEST_F(SpritesTest, ColourSpriteFillsItsContentSize) {
    const engine::Colour4F colour(1, 0, 0, 0.5f);
    CustomColorSprite* sprite = CustomColorSprite::createColorSprite(engine::Size(0, 0), colour);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    scene->addChild(sprite);
    // Filters the records anew on each call, so the renderer has to be cleared before the frame
    // that is to be examined.
    auto shapes = [&] {
        std::vector<engine::DrawShape> out;
        for (const auto& r : renderer->records())
            if (r.kind == engine::DrawRecord::Kind::Shape && r.node == sprite)
                out.push_back(r.shape);
        return out;
    };
    renderer->clear();
    frame();
    // With a zero size no shape at all is recorded, not even an empty rectangle.
    EXPECT_TRUE(shapes().empty());

    sprite->setContentSize(engine::Size(40, 20));
    renderer->clear();
    frame();
    const auto filled = shapes();
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].kind, engine::DrawShape::Kind::SolidRect);
    // The two points are opposite corners in the sprite's own coordinates, from the origin to the
    // new content size. The fill keeps its alpha of 0.5.
    EXPECT_EQ(filled[0].points, (std::vector<engine::Point>{{0, 0}, {40, 20}}));
    EXPECT_EQ(filled[0].fill, colour);
}

} // namespace
