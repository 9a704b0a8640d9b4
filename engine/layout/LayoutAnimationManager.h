#pragma once
// The timelines of one layout file: its named sequences, the keyframes of
// its animated nodes, the base values those properties show when a sequence
// does not animate them, and the sequence running now. One manager per file
// read (nested files have their own); it is the file root's user object.
//
// Running a sequence, optionally with a tween time: every animated node's
// timeline actions stop; each property the sequence animates is set to its
// first keyframe (tweened there over the tween time when one is given) and its
// keyframes then run as actions on the node (each segment eased by the kind
// of its starting keyframe); properties the sequence does not animate go back
// to their base values. The sequence's end (at tween + duration) and its
// callback keyframes run as actions on the root, so stopping the root's
// actions cancels the completion. At the end, in this order: the chained
// sequence starts when there is one, the delegate hears the sequence's name,
// and the completion callback receives the root.
//
// Sound keyframes are kept but not played.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class Node;
class SpriteFrame;

// The tag every timeline action carries.
constexpr int kLayoutTimelineActionTag = static_cast<int>(0x71E1A000u);

struct LayoutTimelineCallback {
    float time = 0;
    std::string selector;
    uint32_t target = kLayoutTargetDocumentRoot;
    // Resolved when the file has been read; a callback without a handler is skipped.
    Ref* handlerTarget = nullptr;
    SelCallFuncN handler = nullptr;
};

struct LayoutSequence {
    std::string name;
    int sequenceId = 0;
    float duration = 0;
    int chainedSequenceId = -1;
    std::vector<LayoutTimelineCallback> callbacks;
    std::vector<LayoutSoundKeyframe> sounds;
};

// A keyframe as the manager plays it: the stored value, with sprite frames resolved.
struct LayoutTimelineKeyframe {
    float time = 0;
    uint32_t easing = static_cast<uint32_t>(LayoutEasing::Linear);
    float easingOption = 0;
    LayoutValue value;
    RefPtr<SpriteFrame> frame;
};

struct LayoutTimelineTrack {
    std::string name;
    LayoutPropertyType type = LayoutPropertyType::Position;
    std::vector<LayoutTimelineKeyframe> keyframes;
};

class LayoutAnimationDelegate {
public:
    virtual ~LayoutAnimationDelegate() = default;
    virtual void onSequenceCompleted(const std::string& sequenceName) = 0;
};

class LayoutAnimationManager : public Ref {
public:
    LayoutAnimationManager();
    ~LayoutAnimationManager() override;
    static LayoutAnimationManager* create();

    // --- what the reader fills in ---
    // Not retained: the root holds the manager.
    void setRootNode(Node* root) { m_root = root; }
    Node* getRootNode() const { return m_root; }
    // Not retained.
    void setOwner(Ref* owner) { m_owner = owner; }
    Ref* getOwner() const { return m_owner; }
    // The container of the root, for positions of nodes that have no parent.
    void setRootContainerSize(const Size& size) { m_rootContainerSize = size; }
    const Size& getRootContainerSize() const { return m_rootContainerSize; }
    void addSequence(LayoutSequence sequence);
    std::vector<LayoutSequence>& getSequences() { return m_sequences; }
    const std::vector<LayoutSequence>& getSequences() const { return m_sequences; }
    void setAutoPlaySequenceId(int id) { m_autoPlaySequenceId = id; }
    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    // Keyframes of one property of a node in one sequence. Animated nodes other
    // than the root are retained, so a timeline never reaches a freed node.
    void addTrack(Node* node, int sequenceId, LayoutTimelineTrack track);
    // The value a property shows when the running sequence does not animate it.
    void setBaseValue(Node* node, const std::string& name, LayoutPropertyType type, const LayoutValue& value,
                      SpriteFrame* frame = nullptr);
    // Hands the keyframes and base values of `from` to `to` (a nested file's root replacing its placeholder).
    void moveAnimations(Node* from, Node* to);
    // For tests: the keyframes of a node's property in a sequence, or null.
    const LayoutTimelineTrack* findTrack(const Node* node, int sequenceId, const std::string& name) const;

    // --- running ---
    // False (logged) when there is no such sequence.
    bool runSequence(int sequenceId, float tweenDuration = 0);
    bool runSequenceNamed(const std::string& name, float tweenDuration = 0);
    // -1 when no sequence has that name.
    int getSequenceId(const std::string& name) const;
    const LayoutSequence* findSequence(int sequenceId) const;
    // The name of the sequence running now; empty when none runs.
    std::string getRunningSequenceName() const;
    const std::string& getLastCompletedSequenceName() const { return m_lastCompleted; }

    // Not retained.
    void setDelegate(LayoutAnimationDelegate* delegate) { m_delegate = delegate; }
    LayoutAnimationDelegate* getDelegate() const { return m_delegate; }
    // The target is not retained; a null function clears the callback.
    void setAnimationCompletedCallback(Ref* target, SelCallFuncN callback);
    template <class T, class Arg> void setAnimationCompletedCallback(T* target, void (T::*callback)(Arg*)) {
        setAnimationCompletedCallback(static_cast<Ref*>(target), callFuncNSelector(callback));
    }

    // Runs from the end action of the running sequence.
    void sequenceCompleted();

private:
    struct BaseValue {
        std::string name;
        LayoutPropertyType type;
        LayoutValue value;
        RefPtr<SpriteFrame> frame;
    };
    struct SequenceTracks {
        int sequenceId;
        std::vector<LayoutTimelineTrack> tracks;
    };
    struct AnimatedNode {
        Node* node = nullptr;
        RefPtr<Node> held; // the node, unless it is the root
        std::vector<SequenceTracks> sequences;
        std::vector<BaseValue> baseValues;
    };

    AnimatedNode& entryFor(Node* node);
    AnimatedNode* findEntry(const Node* node);
    const AnimatedNode* findEntry(const Node* node) const;
    void releaseEntry(AnimatedNode& entry);
    const BaseValue* baseValueOf(const AnimatedNode& entry, const std::string& name) const;

    Node* m_root = nullptr;
    Ref* m_owner = nullptr;
    Size m_rootContainerSize;
    std::vector<LayoutSequence> m_sequences;
    int m_autoPlaySequenceId = -1;
    std::vector<AnimatedNode> m_nodes;
    int m_runningId = -1;
    bool m_running = false;
    std::string m_lastCompleted;
    LayoutAnimationDelegate* m_delegate = nullptr;
    Ref* m_completedTarget = nullptr;
    SelCallFuncN m_completedCallback = nullptr;
};

} // namespace engine
