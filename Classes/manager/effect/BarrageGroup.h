#pragma once
// A volley: effect nodes flying from one point to another along fanned
// bezier curves. The arrival calls of the flights keep the group alive while
// any node still flies, and no longer: a volley whose nodes are taken off
// before they arrive goes with them. The listener hears of the last arrival only.
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/actions/MoveActions.h"

namespace engine {
class Node;
}

class BarrageGroup : public engine::Ref {
public:
    // Start and end are lifted by this much above the given points.
    static constexpr float kLift = 50.0f;

    // Null, after a log line, without a parent or a node array. `listener`
    // is retained; the parent is not. The callers' second value
    // (`unused`) is read by nothing.
    static BarrageGroup* createGroup(const engine::Point& from, const engine::Point& to, float duration,
                                     float unused, engine::Ref* listener, engine::SelCallFuncN callback,
                                     engine::Node* parent, engine::Array* sprites);

    // The curve of the node at that index of the volley (absolute points).
    engine::BezierConfig getBezierConfig(int index) const;
    // At the start, squashed to half its height, hidden, in the parent.
    void addEffent(engine::Node* node);
    // Sends every node on its way; elements that are not nodes are skipped.
    void play();
    // A node other than the last has arrived.
    void callback(engine::Node* node);
    // The last node has arrived.
    void endCallback(engine::Node* node);

    const engine::Point& getStartPoint() const { return m_kStart; }
    const engine::Point& getEndPoint() const { return m_kEnd; }

private:
    BarrageGroup() = default;

    engine::RefPtr<engine::Ref> m_pListener;
    engine::SelCallFuncN m_pCallback = nullptr;
    engine::Point m_kStart;
    engine::Point m_kEnd;
    float m_fDuration = 0;
    engine::Node* m_pParent = nullptr;
    engine::RefPtr<engine::Array> m_pSprites; // until play
};
