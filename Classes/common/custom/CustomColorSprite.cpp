/*
 * Fills a rectangle with the colour and content size that init stores, checking for pending GL
 * errors before and after the drawing.
 */
#include "common/custom/CustomColorSprite.h"

#include "common/custom/CreateWith.h"
#include "common/custom/ShaderSetup.h"
#include "engine/graphics/DrawPrimitives.h"

namespace {
constexpr const char* kSource = "Classes/common/custom/CustomColorSprite.cpp";
}

CustomColorSprite* CustomColorSprite::createColorSprite(const engine::Size& size,
                                                        const engine::Colour4F& colour) {
    return createWith<CustomColorSprite>([&](CustomColorSprite* s) { return s->init(size, colour); });
}

bool CustomColorSprite::init(const engine::Size& size, const engine::Colour4F& colour) {
    m_colour = colour;
    setContentSize(size);
    return true;
}

void CustomColorSprite::draw() {
    // Checked before drawing as well, so that an error left by earlier GL work is not blamed on
    // the rectangle.
    logPendingGLError(kSource, "draw", __LINE__);
    // Read at each draw, so a later change of content size resizes the rectangle.
    const engine::Size& size = getContentSize();
    if (size.width > 0 && size.height > 0)
        engine::drawSolidRect(engine::Point(0, 0), engine::Point(size.width, size.height), m_colour);
    logPendingGLError(kSource, "draw", __LINE__);
}
