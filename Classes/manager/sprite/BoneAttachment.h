#pragma once
// Bone animations from the pool played on a figure (an NPC or a monster): the
// figure holds each as a child below itself, tagged in use, while it plays; a
// ground animation that the animation's resource row names plays beneath it at
// the same place. Each end goes to the figure's callback, which lets the node
// go back to the pool unless the figure keeps it.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"

namespace boneattach {

// A pooled bone node that is playing on a figure.
constexpr int kInUseTag = 1;
constexpr int kAnimationZ = -1;
constexpr int kGroundZ = -10;

// The node's timeline, or null when it has none.
engine::LayoutAnimationManager* timelineOf(engine::Node* node);
// Puts a bone node at z under the parent: re-ordered when it has a parent,
// added otherwise.
void attachUnder(engine::Node* parent, engine::Node* node, int z);
// The ground animation that the node's resource row names, from the pool, with
// its id; null when the row names none.
engine::Node* groundOf(const engine::Node* node, int& id);
// The end of one of the figure's animations: it leaves the figure unless it is
// the one the figure keeps.
void release(engine::Node* node, const engine::Node* kept);

// Plays the ground animation the node's row names under the figure, where the
// node stands.
template <class Figure>
void playGround(Figure* figure, engine::Node* node, void (Figure::*done)(engine::Node*)) {
    int id = 0;
    engine::Node* ground = groundOf(node, id);
    engine::LayoutAnimationManager* timeline = timelineOf(ground);
    if (!timeline)
        return;
    ground->setPosition(node->getPosition());
    attachUnder(figure, ground, kGroundZ);
    ground->setTag(kInUseTag);
    timeline->setAnimationCompletedCallback(figure, done);
    timeline->runSequenceNamed(std::to_string(id));
}

// Plays the node on the figure, centred on the point and lowered by 5, with
// its ground animation; nothing for a node without a timeline.
template <class Figure>
void play(Figure* figure, engine::Node* node, const engine::Point& point, int animationId,
          void (Figure::*done)(engine::Node*)) {
    engine::LayoutAnimationManager* timeline = timelineOf(node);
    if (!timeline)
        return;
    engine::RefPtr<engine::Node> keep(node);
    const engine::Size own = node->getContentSize();
    node->setPosition(point.x - own.width / 2, point.y - own.height / 2 - 5);
    attachUnder(figure, node, kAnimationZ);
    node->setTag(kInUseTag);
    timeline->setAnimationCompletedCallback(figure, done);
    playGround(figure, node, done);
    node->stopAllActions();
    timeline->runSequenceNamed(std::to_string(animationId));
}

} // namespace boneattach
