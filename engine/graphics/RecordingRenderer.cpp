#include "engine/graphics/RecordingRenderer.h"

#include "engine/graphics/Texture2D.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"

namespace engine {

void RecordingRenderer::beginFrame() {
    ++m_frames;
    m_current = nullptr;
}

DrawRecord RecordingRenderer::base(DrawRecord::Kind kind, Node* node) const {
    DrawRecord r;
    r.kind = kind;
    r.frame = m_frames;
    r.node = node;
    const GLView* view = GLView::sharedOpenGLView();
    r.scissorEnabled = view->isScissorEnabled();
    if (r.scissorEnabled)
        r.scissorRect = view->getScissorRect();
    r.stencilDepth = int(m_stencils.size());
    r.intoStencil = !m_stencils.empty() && !m_stencils.back().content;
    r.target = m_targets.empty() ? nullptr : m_targets.back();
    return r;
}

void RecordingRenderer::drawNode(Node* node, const AffineTransform& transform) {
    m_current = node;
    m_currentTransform = transform;
    DrawRecord r = base(DrawRecord::Kind::Node, node);
    r.transform = transform;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        r.isSprite = true;
        r.texture = sprite->getTexture();
        if (r.texture)
            r.textureKey = r.texture->getKey();
        r.quad = sprite->getQuad();
        r.shader = sprite->getShaderProgram();
        r.blend = sprite->getBlendFunc();
    }
    m_records.push_back(r);
}

void RecordingRenderer::beginStencil(Node* clipper, float alphaThreshold, bool inverted) {
    DrawRecord r = base(DrawRecord::Kind::StencilBegin, clipper);
    r.alphaThreshold = alphaThreshold;
    r.inverted = inverted;
    m_records.push_back(r);
    m_stencils.push_back({clipper, false});
}

void RecordingRenderer::beginStencilContent(Node* clipper) {
    if (!m_stencils.empty())
        m_stencils.back().content = true;
    m_records.push_back(base(DrawRecord::Kind::StencilContent, clipper));
}

void RecordingRenderer::endStencil(Node* clipper) {
    if (!m_stencils.empty())
        m_stencils.pop_back();
    m_records.push_back(base(DrawRecord::Kind::StencilEnd, clipper));
}

void RecordingRenderer::beginRenderTarget(RenderTexture* target, bool clear, const Colour4F& clearColour) {
    m_targets.push_back(target);
    DrawRecord r = base(DrawRecord::Kind::TargetBegin, nullptr);
    r.clear = clear;
    r.clearColour = clearColour;
    m_records.push_back(r);
}

void RecordingRenderer::endRenderTarget(RenderTexture* target) {
    DrawRecord r = base(DrawRecord::Kind::TargetEnd, nullptr);
    r.target = target;
    m_records.push_back(r);
    if (!m_targets.empty())
        m_targets.pop_back();
}

void RecordingRenderer::drawShape(Node* node, const DrawShape& shape) {
    DrawRecord r = base(DrawRecord::Kind::Shape, node ? node : m_current);
    r.transform = node && node != m_current ? node->getDrawTransform() : m_currentTransform;
    r.shape = shape;
    m_records.push_back(r);
}

std::vector<const DrawRecord*> RecordingRenderer::nodeDraws() const {
    std::vector<const DrawRecord*> out;
    for (const auto& r : m_records)
        if (r.kind == DrawRecord::Kind::Node)
            out.push_back(&r);
    return out;
}

std::vector<Node*> RecordingRenderer::drawnNodes(bool lastFrameOnly) const {
    std::vector<Node*> out;
    for (const auto& r : m_records)
        if (r.kind == DrawRecord::Kind::Node && (!lastFrameOnly || r.frame == m_frames))
            out.push_back(r.node);
    return out;
}

const DrawRecord* RecordingRenderer::findDraw(const Node* node) const {
    for (const auto& r : m_records)
        if (r.kind == DrawRecord::Kind::Node && r.node == node)
            return &r;
    return nullptr;
}

void RecordingRenderer::clear() {
    m_records.clear();
    m_stencils.clear();
    m_targets.clear();
    m_current = nullptr;
}

} // namespace engine
