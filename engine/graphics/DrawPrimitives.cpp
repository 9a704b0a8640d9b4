/*
 * Sends one filled rectangle, given by two corners, straight to the current renderer without
 * keeping it, and does nothing when there is no renderer.
 */
#include "engine/graphics/DrawPrimitives.h"

#include "engine/graphics/GraphicsRenderer.h"

namespace engine {

void drawSolidRect(const Point& origin, const Point& destination, const Colour4F& colour) {
    GraphicsRenderer* renderer = currentGraphicsRenderer();
    if (!renderer)
        return;
    DrawShape shape;
    shape.kind = DrawShape::Kind::SolidRect;
    shape.points = {origin, destination};
    shape.fill = colour;
    // No node is passed, since the shape belongs to none.
    renderer->drawShape(nullptr, shape);
}

} // namespace engine
