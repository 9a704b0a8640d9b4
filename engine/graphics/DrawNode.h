#pragma once
// A drawing node: filled polygons with a border, segments and dots, kept as
// shapes in the node's space and handed to the renderer when drawn.
#include <cstddef>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/graphics/GraphicsRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // Fewer than three corners draw nothing and are not kept.
    void drawPolygon(const Point* vertices, std::size_t count, const Colour4F& fill, float borderWidth,
                     const Colour4F& borderColour);
    void drawSegment(const Point& from, const Point& to, float radius, const Colour4F& colour);
    void drawDot(const Point& position, float radius, const Colour4F& colour);
    void clear() { m_shapes.clear(); }

    const std::vector<DrawShape>& getShapes() const { return m_shapes; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

    void draw() override;

private:
    std::vector<DrawShape> m_shapes;
    BlendFunc m_blendFunc;
};

} // namespace engine
