#pragma once
// A stencil clipping node: its children are drawn only where its stencil
// node draws (with alpha above the threshold), or only where it does not
// when inverted. The stencil is not a child; it is drawn in this node's space
// and enters and leaves the running scene with this node.
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    ~ClippingNode() override;

    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return m_stencil.get(); }
    // Retained.
    virtual void setStencil(Node* stencil);
    // 1 at start: every pixel the stencil draws counts.
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit() override;

private:
    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

} // namespace engine
