#pragma once
// A node that clips a content node to a filled regular polygon (a circle
// with enough vertices) through the engine's stencil clipping node.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
class ClippingNode;
class DrawNode;
} // namespace engine

class CustomBaseClip : public engine::Node {
public:
    // Null when the initialisation fails (fewer than 3 vertices make no polygon).
    static CustomBaseClip* createCustomBaseClip(engine::Node* content, const engine::Point& centre, int count,
                                                float radius);

    using engine::Node::init;
    virtual bool init(engine::Node* content, const engine::Point& centre, int count, float radius);
    // The stencil at the origin inside a new clipping node, the content inside that.
    virtual void setup();
    virtual engine::Action* actionRotate() { return nullptr; }
    virtual engine::Action* actionScale() { return nullptr; }
    // Vertex i at i × 360 / count degrees from the x axis, filled opaque green.
    virtual engine::DrawNode* shape();
    virtual engine::Node* grossini() { return m_pContent.get(); }
    // What shape builds.
    virtual engine::Node* stencil();
    virtual engine::ClippingNode* clipper();
    virtual engine::Node* content() { return m_pContent.get(); }

    const std::vector<engine::Point>& getVertices() const { return m_vertices; }

private:
    engine::RefPtr<engine::Node> m_pContent;
    engine::Point m_centre;
    std::vector<engine::Point> m_vertices;
    int m_nCount = 0;
    float m_fRadius = 0;
};
