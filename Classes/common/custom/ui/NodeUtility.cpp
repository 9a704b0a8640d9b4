/*
 * Makes text outlines and a short colour flash. An outline is the label itself drawn 24 times
 * around a small circle into a texture, which createStroke then places at the label's middle. The
 * label is borrowed for this, so its state is saved before and put back after.
 */
#include "common/custom/ui/NodeUtility.h"

#include <cmath>

#include "engine/graphics/LabelTTFEx.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/PropertyActions.h"

namespace NodeUtility {

namespace {

constexpr float kFlashHold = 0.083f;
constexpr int kStamps = 24; // every 15 degrees

} // namespace

// The label and anchorOffset must not be null. When the texture cannot be made, null is returned
// before the label or the offset is touched.
engine::RenderTexture* drawOutline(engine::LabelTTF* label, float size, const engine::Colour3B& colour,
                                   engine::Point* anchorOffset) {
    engine::Size text;
    if (engine::Texture2D* texture = label->getTexture())
        text = texture->getContentSize();
    const float w = text.width, h = text.height;
    // Room for the outline on both sides: a 100 by 30 text with size 2 needs 104 by 34.
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(w + 2 * size), static_cast<int>(h + 2 * size));
    if (!target)
        return nullptr;

    const engine::Point position = label->getPosition();
    const engine::Colour3B labelColour = label->getColor();
    const bool visible = label->isVisible();
    const engine::BlendFunc blend = label->getBlendFunc();
    // A hidden label would draw nothing when visited.
    label->setVisible(true);
    label->setColor(colour);
    label->setBlendFunc({engine::GL_FACTOR_SRC_ALPHA, engine::GL_FACTOR_ONE});

    const engine::Point& anchor = label->getAnchorPoint();
    // For that text anchored at its middle the centre is (52, 17); stamp 0 lands at (52, 19) and
    // stamp 6, at 90 degrees, at (54, 17).
    const engine::Point centre(w * anchor.x + size, h * anchor.y + size);
    *anchorOffset = engine::Point(w * anchor.x - w * 0.5f, h * anchor.y - h * 0.5f);

    target->begin();
    for (int i = 0; i < kStamps; ++i) {
        const double radians = i * (360.0 / kStamps) * M_PI / 180.0;
        label->setPosition(centre.x + size * static_cast<float>(std::sin(radians)),
                           centre.y + size * static_cast<float>(std::cos(radians)));
        label->visit();
    }
    target->end();

    label->setPosition(position);
    label->setColor(labelColour);
    label->setBlendFunc(blend);
    label->setVisible(visible);
    return target;
}

engine::RenderTexture* createStroke(engine::LabelTTFEx* label, float size, const engine::Colour3B& colour) {
    if (!label)
        return nullptr;
    engine::Point offset;
    engine::RenderTexture* target = drawOutline(label, size, colour, &offset);
    // Subtracting the offset gives the label's middle: anchored at (0, 0), a 100 by 30 text has
    // offset (-50, -15). The result is in the space of the label's parent.
    if (target)
        target->setPosition(label->getPosition() - offset);
    return target;
}

void flashing(engine::Node* node, const engine::Colour3B& colour) {
    if (!node)
        return;
    // Three rounds of two holds last about half a second. The node ends white, whatever its colour
    // was before.
    auto* blink = engine::Sequence::create(
        engine::TintTo::create(0, colour.r, colour.g, colour.b), engine::DelayTime::create(kFlashHold),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(kFlashHold));
    node->runAction(engine::Repeat::create(blink, 3));
}

} // namespace NodeUtility
