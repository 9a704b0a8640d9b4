/*
 * Draws a stencil node and then the children between renderer calls that mark the stencil phase,
 * the content phase and the end. The stencil is no child, so this class passes the enter and exit
 * events on to it by hand, both when the node itself enters or leaves and when the stencil is
 * swapped while running. Without a stencil the node draws like a plain one.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/GraphicsRenderer.h"

namespace engine {

ClippingNode::~ClippingNode() {}

ClippingNode* ClippingNode::create() {
    return createNode<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createRefWith<ClippingNode>([&](ClippingNode* node) { return node->init(stencil); });
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    m_alphaThreshold = 1;
    m_inverted = false;
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil.get())
        return;
    // The old stencil gets its exit events before the reset, which may drop the last reference to
    // it. The early return above keeps setting the same stencil from sending it out and in again.
    if (m_stencil && m_running) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    m_stencil.reset(stencil);
    if (m_stencil && m_running) {
        m_stencil->onEnter();
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil)
        m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil)
        m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Leaving mirrors entering: the stencil goes before the node, whereas on entry the node comes
    // first.
    if (m_stencil)
        m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_stencil)
        m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit() {
    if (!isVisible())
        return;
    if (!m_stencil) {
        // Nothing to clip against: the children draw as they are.
        Node::visit();
        return;
    }
    GraphicsRenderer* renderer = currentGraphicsRenderer();

    // The stencil is drawn in this node's space, so this node's draw transform
    // must be known before its own visit computes it again.
    AffineTransform parentTransform = m_parent ? m_parent->getDrawTransform() : AffineTransform::identity();
    AffineTransform local = nodeToParentTransform();
    if (m_camera.isDirty())
        local = AffineTransform::identity().translate(-m_camera.eyeX(), -m_camera.eyeY()).concat(local);
    m_drawTransform = local.concat(parentTransform);

    // This extra reference keeps the stencil alive through its own visit, even if setStencil
    // replaces it meanwhile.
    RefPtr<Node> stencil(m_stencil);
    if (renderer)
        renderer->beginStencil(this, m_alphaThreshold, m_inverted);
    // A stencil without a parent borrows this node as one for the visit, so that it can find the
    // draw transform set above. One that already has a parent keeps it, and the loan is undone
    // right after the visit.
    const bool borrowParent = stencil->getParent() == nullptr;
    if (borrowParent)
        stencil->setParent(this);
    stencil->visit();
    if (borrowParent)
        stencil->setParent(nullptr);
    // The order is fixed: what is drawn before this call forms the stencil, and what is drawn from
    // here to endStencil is clipped by it. Without a renderer both visits still run.
    if (renderer)
        renderer->beginStencilContent(this);
    Node::visit();
    if (renderer)
        renderer->endStencil(this);
}

} // namespace engine
