/*
 * Checks the label classes and the node helpers that outline or flash a node, by looking at child
 * nodes, draw records, sampled colours and shader programs. Two kinds of outline appear: one made
 * of four shifted label copies, the other a render texture into which the label is drawn
 * repeatedly. Both have to follow the text when it changes. The filter label is tested with and
 * without its shader files, which decide the program it ends up with.
 */
#include "CustomUiFixture.h"
#include "common/custom/ui/CostomFilterFontTTF.h"
#include "common/custom/ui/Custom5LabelTTF.h"
#include "common/custom/ui/CustomStrokeLabelTTF.h"
#include "common/custom/ui/NodeUtility.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace {

using LabelsTest = CustomUiTest;

// Render textures among the node's children.
std::vector<engine::RenderTexture*> strokes(engine::Node* node) {
    // Children of other types are skipped, so the size of the result is the number of outlines the
    // node carries.
    std::vector<engine::RenderTexture*> out;
    for (std::size_t i = 0; i < node->getChildrenCount(); ++i)
        if (auto* rt = dynamic_cast<engine::RenderTexture*>(node->getChildAt(i)))
            out.push_back(rt);
    return out;
}

TEST_F(LabelsTest, OutlinedLabelIsWhiteOverFourBlackCopiesAPointAway) {
    Custom5LabelTTF* label = Custom5LabelTTF::create("A", "Arial", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), engine::Colour3B(255, 255, 255));
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.8f, 0.2f));
    const engine::Size& size = label->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    const std::pair<engine::LabelTTF*, engine::Point> copies[] = {
        {label->getUpCopy(), {0, 1}},
        {label->getDownCopy(), {0, -1}},
        {label->getLeftCopy(), {-1, 0}},
        {label->getRightCopy(), {1, 0}},
    };
    ASSERT_EQ(label->getChildrenCount(), 4u);
    // Colour and text are changed after creation because they behave differently: the new text
    // must reach the copies, while the new colour must stay with the label and leave them black.
    label->setColor(engine::Colour3B(0, 255, 0));
    label->setString("AB");
    // Going from "A" to "AB" widens the label but keeps it on one line, so the y taken from the
    // old size still holds.
    const engine::Point wider(label->getContentSize().width / 2, centre.y);
    // Each copy sits at the label's centre plus its shift. With a content size of 24 x 20, for
    // example, the up copy would be at (12, 11). The negative z order places the copies behind the
    // label's own text.
    for (const auto& [copy, shift] : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getParent(), label);
        EXPECT_EQ(copy->getZOrder(), -10);
        EXPECT_EQ(copy->getColor(), engine::Colour3B(0, 0, 0));
        EXPECT_EQ(copy->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(copy->getString(), "AB");
        EXPECT_EQ(copy->getPosition(), wider + shift);
    }
    EXPECT_EQ(label->getColor(), engine::Colour3B(0, 255, 0));
}

TEST_F(LabelsTest, StrokeLabelKeepsOneOutlineThroughTextChanges) {
    CustomStrokeLabelTTF* label = CustomStrokeLabelTTF::create("one", "Arial", 20);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->setPosition(100, 50);
    for (const char* text : {"two", "three", "four"})
        label->setString(text);
    const auto children = strokes(label);
    // Each text change must replace the previous outline; one left behind would show up here as a
    // second render texture.
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], label->getStrokeTexture());
    EXPECT_EQ(children[0]->getZOrder(), -10);
    const engine::Size text = label->getTexture()->getContentSize();
    // The outline is 2 points larger than the text on every side, hence 4 in each dimension.
    EXPECT_EQ(children[0]->getTexture()->getContentSize(), engine::Size(text.width + 4, text.height + 4));
    // Centred on the text, whatever the label's place in its parent.
    EXPECT_EQ(children[0]->getPosition(), engine::Point(text.width / 2, text.height / 2));
}

TEST_F(LabelsTest, CreateStrokeStampsTheLabelAroundACircleAndRestoresIt) {
    auto* label =
        engine::LabelTTFEx::create("x", "Arial", 20, engine::Size(100, 20), engine::kTextAlignmentLeft);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->setPosition(200, 100);
    // The colour, position and hidden state are given distinct values so that a failure to put any
    // of them back shows. Although hidden, the label must still be drawn into the texture and be
    // hidden again afterwards.
    label->setColor(engine::Colour3B(1, 2, 3));
    label->setVisible(false);
    const engine::BlendFunc blend = label->getBlendFunc();
    // Drops earlier draw records, so the stamps counted below come from createStroke().
    renderer->clear();

    engine::RenderTexture* stroke = NodeUtility::createStroke(label, 3, engine::Colour3B(255, 0, 0));
    ASSERT_NE(stroke, nullptr);
    // The stroke size is added on both sides: 100 + 2 * 3 = 106 and 20 + 2 * 3 = 26.
    EXPECT_EQ(stroke->getTexture()->getContentSize(), engine::Size(106, 26));
    // The result has no parent yet; it is up to the caller to add it to a node.
    EXPECT_EQ(stroke->getParent(), nullptr);
    EXPECT_EQ(stroke->getPosition(), engine::Point(200, 100)); // anchor at the centre: no offset
    EXPECT_EQ(label->getPosition(), engine::Point(200, 100));
    EXPECT_EQ(label->getColor(), engine::Colour3B(1, 2, 3));
    EXPECT_EQ(label->getBlendFunc(), blend);
    EXPECT_FALSE(label->isVisible());

    int stamps = 0;
    for (const auto& r : renderer->records())
        if (r.kind == engine::DrawRecord::Kind::Node && r.node == label) {
            ++stamps;
            EXPECT_EQ(r.target, stroke);
            EXPECT_EQ(r.blend, (engine::BlendFunc{770, 1}));
        }
    // Checked are the number of stamps, their target and their blending, not where on the circle
    // each one falls.
    EXPECT_EQ(stamps, 24);
}

TEST_F(LabelsTest, FlashingAlternatesTheColourAndWhiteThreeTimes) {
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    NodeUtility::flashing(sprite, engine::Colour3B(255, 0, 0));
    const engine::Colour3B red(255, 0, 0), white(255, 255, 255);
    // Sampled in the middle of each 0.083-s hold.
    std::vector<engine::Colour3B> seen;
    // Half a hold, 0.0415 s, comes first, so the samples fall at 0.0415, 0.1245 and so on up to
    // 0.4565 s, well away from the moments when the colour switches.
    frame(0.0415f);
    for (int i = 0; i < 6; ++i) {
        seen.push_back(sprite->getColor());
        frame(0.083f);
    }
    EXPECT_EQ(seen, (std::vector<engine::Colour3B>{red, white, red, white, red, white}));
    // The last step of the loop reaches 0.5395 s, past the end of six holds at 0.498 s, so the
    // action must be finished and the sprite left white.
    EXPECT_EQ(sprite->getColor(), white);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(LabelsTest, FilterLabelIsRedAndUsesItsOwnShaderWhenTheFilesExist) {
    put("Shaders/FONT2.vsh", "attribute vec4 a_position;\nvoid main() {}\n");
    put("Shaders/FONT2.fsh", "void main() { gl_FragColor = vec4(1.0); }\n");
    // Left pending on purpose: the label's initialiser must find this error and log it under its
    // own name, yet still return a label.
    engine::setGLError(engine::GL_ERROR_INVALID_VALUE);
    CostomFilterFontTTF* label = CostomFilterFontTTF::create("hi", "Arial", 20);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    EXPECT_EQ(label->getColor(), engine::Colour3B(255, 0, 0));
    engine::ShaderProgram* program = label->getShaderProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getVertexFile(), "Shaders/FONT2.vsh");
    EXPECT_EQ(program->getFragmentFile(), "Shaders/FONT2.fsh");
    EXPECT_EQ(program->attributeIndex("a_texCoord"), 2);
    EXPECT_TRUE(program->isLinked());
    EXPECT_TRUE(program->areUniformsUpdated());
    // Draining the pool drops references that are waiting for release, so the count below shows
    // lasting owners. The scene keeps the label itself alive through this.
    testsupport::FrameStepper::drainPool();
    EXPECT_EQ(program->retainCount(), 1u); // the label's
    EXPECT_TRUE(logged("OpenGL error 0x0501 in CostomFilterFontTTF initWithString"));
}

TEST_F(LabelsTest, FilterLabelWithoutItsShaderFilesKeepsTheStandardProgram) {
    CostomFilterFontTTF* label = CostomFilterFontTTF::create("hi", "Arial", 20);
    ASSERT_NE(label, nullptr);
    // Comparing with the cache's program shows that the label falls back to the shared one and
    // does not end up without a shader.
    EXPECT_EQ(label->getShaderProgram(),
              engine::ShaderCache::getInstance()->programForKey(engine::ShaderCache::kPositionTextureColor));
    // Both shader paths begin with this text, so a count of 1 also means the vertex and fragment
    // files are not reported separately.
    EXPECT_EQ(log->count("Shaders/FONT2"), 1u);
}

} // namespace
