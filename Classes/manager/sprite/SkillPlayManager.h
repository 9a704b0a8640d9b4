#pragma once
// Tracks the bone-animation nodes that casts of the skill window's preview
// attach, so that closing the preview removes them all. A node attached while
// no preview runs is removed at once, and the manager with it.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// -1: no preview; the skill window's kinds otherwise.
using enumSkillPreviewType = int;

class SkillPlayManager {
public:
    static constexpr enumSkillPreviewType kNoPreview = -1;

    // Created on first use, with no preview kind and no array.
    static SkillPlayManager* getInstance();
    // Removes every tracked node, then deletes the manager and forgets it.
    static void destroyInstance();
    // Whether the manager exists now.
    static bool hasInstance();

    void registerType(enumSkillPreviewType type) { m_nPreviewType = type; }
    enumSkillPreviewType getPreviewType() const { return m_nPreviewType; }
    // Tracks the node during a preview; outside one removes the node and
    // destroys the manager, which must not be used after the call.
    void addSkillPlayNode(engine::Node* node);
    // A tracked node ended.
    void callBackSkillplay(engine::Node* node);
    engine::Array* getNodes() const { return m_pNodes.get(); }

    // The layer of the preview target's floating numbers; null without a preview.
    engine::Node* getHPNewEffect() const;

private:
    SkillPlayManager() = default;
    enumSkillPreviewType m_nPreviewType = kNoPreview;
    engine::RefPtr<engine::Array> m_pNodes;
};
