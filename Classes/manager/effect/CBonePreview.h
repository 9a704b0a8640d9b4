#pragma once
// The skill window's preview stage. For now it only holds the dummy targets
// that a previewed skill hits, which stay empty until the stage itself comes
// with the bone-animation preview.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
} // namespace engine

class CBonePreview {
public:
    // Created on first use.
    static CBonePreview* getInstance();
    // Deletes the stage and forgets it.
    static void release();

    // The dummy targets, in stage order (sprites).
    engine::Array* getTarget() const { return m_pTargets.get(); }
    // The hit layer of the preview target's floating numbers; none until the
    // stage has its preview node.
    engine::Node* getHPEffect() const { return nullptr; }

private:
    CBonePreview() : m_pTargets(engine::Array::create()) {}
    engine::RefPtr<engine::Array> m_pTargets;
};
