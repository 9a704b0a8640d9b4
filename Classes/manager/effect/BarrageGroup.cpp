/*
 * Launches a set of nodes from one point to another, each on its own curve. createGroup stores the
 * lifted end points and the node array; play then places each node hidden at the start and runs a
 * Barrage on it, followed by an arrival call. The calls take the nodes out of the parent again,
 * and the one given to the last node also tells the listener. The array is let go by play, so a
 * second play launches nothing.
 */
#include "manager/effect/BarrageGroup.h"

#include <vector>

#include "common/utils/Utils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/EaseActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/effect/Barrage.h"

namespace {

// The fan: how far behind the end the first control point lies, and how far
// above or below the start.
struct FanRow {
    float reach;
    float rise;
};
constexpr FanRow kFan[] = {
    {550, 0},   {530, 80},   {530, -80},  {510, 160}, {510, -160},
    {490, 240}, {490, -240}, {470, -320}, {470, 320},
};
constexpr int kFanRows = sizeof kFan / sizeof kFan[0];

// The second control point lies this far behind the end and this far above or below the middle.
constexpr float kSecondReach = 150.0f;
constexpr float kSecondRise = 280.0f;

} // namespace

BarrageGroup* BarrageGroup::createGroup(const engine::Point& from, const engine::Point& to, float duration,
                                        float, engine::Ref* listener, engine::SelCallFuncN callback,
                                        engine::Node* parent, engine::Array* sprites) {
    if (!parent || !sprites) {
        engine::log("error : parentNode == NULL pSprites == NULL");
        return nullptr;
    }
    return engine::adoptCreated(new (std::nothrow) BarrageGroup(), [&](BarrageGroup* group) {
        group->m_kStart = from + engine::Point(0, kLift);
        group->m_kEnd = to + engine::Point(0, kLift);
        group->m_fDuration = duration;
        group->m_pListener = listener;
        group->m_pCallback = callback;
        group->m_pParent = parent;
        group->m_pSprites = sprites;
        return true;
    });
}

engine::BezierConfig BarrageGroup::getBezierConfig(int index) const {
    const engine::Point& s = m_kStart;
    const engine::Point& e = m_kEnd;
    const float middle = (s.y + e.y) / 2;
    // The sign puts both control points on the start's side of the end, whichever way the flight
    // goes. With the lifted points (0, 50) and (600, 50), index 1 gives a first control point of
    // (600 - 530, 50 + 80) = (70, 130) and a second at x = 450.
    const float side = s.x <= e.x ? -1.0f : 1.0f;
    // An index past the table falls back to row 0, the flat one, so from the tenth node on the
    // first control point is the same.
    const FanRow& row = kFan[index >= 0 && index < kFanRows ? index : 0];

    engine::BezierConfig config;
    config.endPosition = e;
    config.controlPoint_1 = engine::Point(e.x + side * row.reach, s.y + row.rise);
    // Drawn anew on each call, so the same index can bend either way.
    const float rise = Utils::getRandom_0_1() > 0.5f ? kSecondRise : -kSecondRise;
    config.controlPoint_2 = engine::Point(e.x + side * kSecondReach, middle + rise);
    return config;
}

void BarrageGroup::addEffent(engine::Node* node) {
    if (!node || !m_pParent)
        return;
    node->setPosition(m_kStart);
    node->setScaleY(0.5f);
    // Hiding the node is what makes Barrage::update show it and lay its streak on the first step.
    node->setVisible(false);
    m_pParent->addChild(node);
}

void BarrageGroup::play() {
    // Non-nodes are sorted out before the flights start, so that the last index belongs to a real
    // node and the end call is not lost to a skipped element.
    std::vector<engine::Node*> nodes;
    if (m_pSprites)
        for (engine::Ref* element : m_pSprites->data())
            if (auto* node = dynamic_cast<engine::Node*>(element))
                nodes.push_back(node);
    if (nodes.empty()) {
        m_pSprites = nullptr;
        return;
    }

    const std::size_t last = nodes.size() - 1;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        engine::Node* node = nodes[i];
        addEffent(node);
        engine::ActionInterval* flight = Barrage::create(m_fDuration, getBezierConfig(static_cast<int>(i)));
        // A single node flies at an even pace; in a volley every node speeds up towards the end.
        if (nodes.size() > 1)
            flight = engine::EaseIn::create(flight, m_fDuration);
        engine::FiniteTimeAction* arrival = i == last
                                                ? engine::CallFuncN::create(this, &BarrageGroup::endCallback)
                                                : engine::CallFuncN::create(this, &BarrageGroup::callback);
        node->runAction(engine::Sequence::create(flight, arrival));
    }
    m_pSprites = nullptr;
}

void BarrageGroup::callback(engine::Node* node) {
    if (node)
        node->removeFromParentAndCleanup(true);
}

void BarrageGroup::endCallback(engine::Node* node) {
    // The listener is told before the node is removed, so it still finds the node in its parent.
    // Removing the node can drop the last reference to this group, so nothing of the group is
    // touched afterwards.
    if (m_pListener && m_pCallback)
        (m_pListener.get()->*m_pCallback)(node);
    if (node)
        node->removeFromParentAndCleanup(true);
}
