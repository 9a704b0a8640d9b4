#pragma once
// The bone-animation pool. For now it builds nothing by itself: the pool's
// layouts and its reuse come with the combat effects; until then a builder
// can be installed that makes the animation node for an id.
#include <functional>

namespace engine {
class Node;
}

class CBoneAnimatManager {
public:
    static constexpr int kTransferAnimat = 190008;
    using Builder = std::function<engine::Node*(int animationId)>;

    // Created on first use.
    static CBoneAnimatManager* getInstance();
    static void purgeInstance();

    // An auto-released animation node whose user object is its timeline
    // manager; null for an id the pool does not have, and for the portal
    // animation, which is built outside the pool.
    engine::Node* getBoneAnimat(int animationId, bool pooled);

    void setBuilder(Builder builder) { m_builder = std::move(builder); }
    // Empties the pool on each map entry; the pool keeps nothing yet.
    void reSet() {}
    // The pool's periodic sweep of idle animations; the pool keeps nothing yet.
    void tick() {}

private:
    CBoneAnimatManager() = default;
    Builder m_builder;
};
