/*
 * Builds a regular polygon and uses it as the stencil of a clipping node that holds the content.
 * Initialisation stores the parameters and then runs the setup, which gets the stencil, the
 * clipping node and the content from virtual methods, so a subclass can replace one part and keep
 * the assembly.
 */
#include "common/custom/ui/CustomBaseClip.h"

#include <cmath>

#include "data/RecordCreate.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"

CustomBaseClip* CustomBaseClip::createCustomBaseClip(engine::Node* content, const engine::Point& centre,
                                                     int count, float radius) {
    return createRecordWith<CustomBaseClip>(
        [&](CustomBaseClip* clip) { return clip->init(content, centre, count, radius); });
}

bool CustomBaseClip::init(engine::Node* content, const engine::Point& centre, int count, float radius) {
    if (count < 3 || !engine::Node::init())
        return false;
    // The fields are filled before the setup, since the polygon is computed from them.
    m_pContent = content;
    m_centre = centre;
    m_nCount = count;
    m_fRadius = radius;
    setup();
    return true;
}

void CustomBaseClip::setup() {
    engine::Node* mask = stencil();
    // The polygon's centre is already contained in its vertices, so the stencil itself stays at
    // the origin.
    mask->setPosition(engine::Point(0, 0));
    engine::ClippingNode* clip = clipper();
    clip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    clip->setPosition(engine::Point(0, 0));
    clip->setStencil(mask);
    addChild(clip);
    // Null content is allowed and leaves the clipping node empty.
    if (engine::Node* node = content()) {
        node->setPosition(engine::Point(0, 0));
        clip->addChild(node);
    }
}

engine::DrawNode* CustomBaseClip::shape() {
    engine::DrawNode* node = engine::DrawNode::create();
    // Resized and reset on each call, so the stored vertices are those of the polygon built last.
    m_vertices.assign(static_cast<std::size_t>(m_nCount), engine::Point());
    const double pi = std::acos(-1.0);
    for (int i = 0; i < m_nCount; ++i) {
        // With 4 vertices, radius 10 and centre (50, 50), vertex 1 has angle 90 degrees and lands
        // at about (50, 60).
        const double angle = i * (360.0 / m_nCount) * pi / 180.0;
        m_vertices[i] = engine::Point(static_cast<float>(m_centre.x + m_fRadius * std::cos(angle)),
                                      static_cast<float>(m_centre.y + m_fRadius * std::sin(angle)));
    }
    const engine::Colour4F green(0, 1, 0, 1);
    node->drawPolygon(m_vertices.data(), m_vertices.size(), green, 0, green);
    return node;
}

engine::Node* CustomBaseClip::stencil() {
    return shape();
}

engine::ClippingNode* CustomBaseClip::clipper() {
    return engine::ClippingNode::create();
}
