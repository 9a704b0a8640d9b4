#pragma once
// The skill window's preview stage. For now it only holds the dummy targets
// that a previewed skill hits, which stay empty until the stage itself comes
// with the bone-animation preview.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

class CBonePreview {
public:
    // Created on first use.
    static CBonePreview* getInstance();
    // Deletes the stage and forgets it.
    static void release();

    // The dummy targets, in stage order (sprites).
    engine::Array* getTarget() const { return m_pTargets.get(); }

private:
    CBonePreview() : m_pTargets(engine::Array::create()) {}
    engine::RefPtr<engine::Array> m_pTargets;
};
