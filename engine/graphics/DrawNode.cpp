/*
 * Records polygons, segments and dots as shapes and passes them to the current renderer in the
 * order they were added. Drawing does not use the list up, so the same shapes are drawn each time
 * until they are cleared.
 */
#include "engine/graphics/DrawNode.h"

namespace engine {

DrawNode* DrawNode::create() {
    return createNode<DrawNode>();
}

void DrawNode::drawPolygon(const Point* vertices, std::size_t count, const Colour4F& fill, float borderWidth,
                           const Colour4F& borderColour) {
    if (!vertices || count < 3)
        return;
    DrawShape shape;
    shape.kind = DrawShape::Kind::Polygon;
    // The corners are copied, so the caller's array may go away after the call.
    shape.points.assign(vertices, vertices + count);
    shape.fill = fill;
    shape.width = borderWidth;
    shape.border = borderColour;
    m_shapes.push_back(std::move(shape));
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Colour4F& colour) {
    DrawShape shape;
    shape.kind = DrawShape::Kind::Segment;
    shape.points = {from, to};
    shape.fill = colour;
    // The width field holds the radius for segments and dots, but the border width for polygons.
    shape.width = radius;
    m_shapes.push_back(std::move(shape));
}

void DrawNode::drawDot(const Point& position, float radius, const Colour4F& colour) {
    DrawShape shape;
    shape.kind = DrawShape::Kind::Dot;
    shape.points = {position};
    shape.fill = colour;
    shape.width = radius;
    m_shapes.push_back(std::move(shape));
}

void DrawNode::draw() {
    GraphicsRenderer* renderer = currentGraphicsRenderer();
    // Without a renderer nothing is drawn and the shapes stay recorded.
    if (!renderer)
        return;
    for (const DrawShape& shape : m_shapes)
        renderer->drawShape(this, shape);
}

} // namespace engine
