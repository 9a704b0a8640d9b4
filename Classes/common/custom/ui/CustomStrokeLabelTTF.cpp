/*
 * Builds text labels and keeps an outline texture in step with their text. The factories that take
 * a text lead to the one with six arguments, which runs the engine's initialiser. setString passes
 * the text on and then calls setRenderTexture, which swaps the old outline child for a new one.
 */
#include "common/custom/ui/CustomStrokeLabelTTF.h"

#include "common/custom/CreateWith.h"
#include "common/custom/ui/NodeUtility.h"
#include "engine/graphics/RenderTexture.h"

namespace {

constexpr float kStrokeSize = 2;
const engine::Colour3B kStrokeColour(255, 255, 0);

} // namespace

CustomStrokeLabelTTF* CustomStrokeLabelTTF::create() {
    return createWith<CustomStrokeLabelTTF>([](CustomStrokeLabelTTF* l) { return l->init(); });
}

CustomStrokeLabelTTF* CustomStrokeLabelTTF::create(const std::string& text, const std::string& fontName,
                                                   float fontSize) {
    return create(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentCenter,
                  engine::kVerticalTextAlignmentTop);
}

CustomStrokeLabelTTF* CustomStrokeLabelTTF::create(const std::string& text, const std::string& fontName,
                                                   float fontSize, const engine::Size& dimensions,
                                                   engine::TextHAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, engine::kVerticalTextAlignmentTop);
}

CustomStrokeLabelTTF* CustomStrokeLabelTTF::create(const std::string& text, const std::string& fontName,
                                                   float fontSize, const engine::Size& dimensions,
                                                   engine::TextHAlignment hAlignment,
                                                   engine::TextVAlignment vAlignment) {
    return createWith<CustomStrokeLabelTTF>([&](CustomStrokeLabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

// Defined here, where RenderTexture is a complete type; the header only forward-declares it for
// the m_strokeTexture member.
CustomStrokeLabelTTF::~CustomStrokeLabelTTF() = default;

// Left-aligned, unlike the three-argument create, which bypasses this overload and centres its
// text through the six-argument initialiser.
bool CustomStrokeLabelTTF::initWithString(const std::string& text, const std::string& fontName,
                                          float fontSize) {
    return initWithString(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentLeft,
                          engine::kVerticalTextAlignmentTop);
}

void CustomStrokeLabelTTF::setString(const std::string& text) {
    // The engine's label takes the text first, because the outline is drawn from the label as it
    // then stands.
    engine::LabelTTFEx::setString(text);
    setRenderTexture();
}

void CustomStrokeLabelTTF::setRenderTexture() {
    // The old outline goes first: it must not be stamped into the new one.
    if (m_strokeTexture) {
        removeChild(m_strokeTexture.get(), true);
        m_strokeTexture.reset();
    }
    engine::Point offset;
    engine::RenderTexture* stroke = NodeUtility::drawOutline(this, kStrokeSize, kStrokeColour, &offset);
    // Without a new stroke the label has no outline child and getStrokeTexture answers null, since
    // the old one is already gone.
    if (!stroke)
        return;
    // The position is a point of the parent's space; the stroke lives in the label's.
    const engine::Point world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // For an 80 x 20 label with a centred anchor the converted point is (40, 10); an offset of (3,
    // 0) then puts the stroke at (37, 10).
    stroke->setPosition(convertToNodeSpace(world) - offset);
    m_strokeTexture.reset(stroke);
    addChild(stroke, kStrokeZOrder);
}
