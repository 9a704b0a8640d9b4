#pragma once
// Keeps a followed node at the centre of the window by moving the target (a
// layer holding both), never showing anything outside a boundary rectangle
// of the target's space. Done when the followed node leaves the stage.
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace engine {

class Follow : public Action {
public:
    // An empty rectangle: no boundary.
    static Follow* create(Node* followed, const Rect& boundary = Rect());

    bool init(Node* followed, const Rect& boundary);
    void step(float dt) override;
    bool isDone() const override;
    Follow* clone() const override;

    Node* getFollowed() const { return m_followed.get(); }

private:
    // The target position along one axis: centred, then kept inside the
    // boundary (centred on it when it is smaller than the window).
    static float clampAxis(float centred, float windowSide, float boundaryStart, float boundarySide);

    RefPtr<Node> m_followed;
    Rect m_boundary;
    bool m_bounded = false;
};

} // namespace engine
