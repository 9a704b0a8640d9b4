#pragma once
// The UI stack: the windows open on screen in the order they were shown. Each
// stacking hands out the next number of one ever-growing counter (the show
// priority) as the window's z-order and gives its whole subtree the matching
// touch priorities, so the last window shown is drawn on top and takes
// touches first. One window can be pinned to stay above every later one.
//
// In the game scene, once its HUD exists, stacking is deferred to the next
// tick of the event system; elsewhere the window is placed at once and not
// stacked.
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include "common/utils/ClassTable.h"

namespace engine {
class Array;
class Layer;
class Node;
} // namespace engine

class UIManager : public engine::Ref {
public:
    // The show priority's start value.
    static constexpr int kFirstShowPriority = 10;
    // Past this the stacked windows are renumbered from the start value.
    static constexpr int kMaxShowPriority = 999999;

    static UIManager* getInstance();
    // Drops the shared instance; the next getInstance starts with an empty stack.
    static void purgeSharedUIManager();
    // Forgets a node that is being destroyed where it is kept without a reference (the pin).
    static void forgetDestroyedNode(engine::Node* node);
    // A window taken out of `formerParent` is closed, by whatever path: it
    // and whatever of it was stacked leave the stack (and the pin), and its
    // stacking under that parent that has not run yet will not run.
    static void forgetDetachedWindow(engine::Node* window, engine::Node* formerParent);

    static UIManager* create();
    ~UIManager() override;
    virtual bool init();

    void setTouchAndShowPriority(int priority) { m_nTouchAndShowPriority = priority; }
    int getTouchAndShowPriority() const { return m_nTouchAndShowPriority; }

    // Stacks `node` as a child of `parent` on top of everything shown so far.
    void addUI(engine::Node* parent, engine::Node* node);
    // The deferred part of addUI, a one-shot game-event listener.
    int onUpdateTouchPriority(Events::EventInfo& info);
    void updateUI(engine::Node* parent, engine::Node* node);
    // The node's and its whole subtree's touch priorities for the current show priority.
    void setTouchPriority(engine::Node* node);
    // One node only; false when the node is null or of no class the priorities apply to.
    bool setNodeTouchPriority(engine::Node* node);

    // `pin` makes `node` the window that stays on top.
    void addUITop(engine::Node* parent, engine::Node* node, bool pin);
    void addUIToUIMain(engine::Node* node);
    // Off the stack (and out of its parent when `detach`); the pin goes with the pinned window.
    void removeUI(engine::Node* node, bool detach);
    void removeUITop(engine::Node* node, bool detach, bool clearPin);
    // Off the stack with whatever inside it is stacked on its own (a list's
    // rows, a sub-layer shown through the stack): a closed window leaves
    // nothing of it behind there. The pin goes with any of them.
    void removeUIWithin(engine::Node* node);

    // The parent that the newest stacking of `node` still to run will put it
    // in, or null: a window stacked and shown in one go has no parent until then.
    engine::Node* getPendingParent(const engine::Node* node) const;

    // The stacked windows, oldest first.
    engine::Array* getUIArray() const { return m_pUIArray.get(); }
    // Whether `node` is, or lies inside, a window stacked after `below`; with
    // `below` off the stack, a window anywhere on it.
    bool isStackedAfter(const engine::Node* node, const engine::Node* below) const;
    engine::Node* getTopUI() const { return m_pTopUI; }
    // The open covering windows, kept by CoverManager.
    engine::Array* getUIList() const { return m_pUIList.get(); }
    engine::Array* getUIListCache() const { return m_pUIListCache.get(); }

private:
    template <class Record> friend Record* createRecord();
    UIManager() = default;
    // Removes the listeners of the deferred stackings not run yet and
    // releases the nodes they hold.
    void dropPendingStackings();

    int m_nTouchAndShowPriority = kFirstShowPriority;
    engine::RefPtr<engine::Array> m_pUIArray;
    engine::RefPtr<engine::Array> m_pUIList;
    engine::RefPtr<engine::Array> m_pUIListCache;
    engine::Node* m_pTopUI = nullptr; // no reference
    // Each deferred stacking not run yet: its parent and node, each held
    // once, and whether it was called off (its node left that parent); a
    // purge drops them.
    struct PendingStacking {
        engine::RefPtr<engine::Node> parent;
        engine::RefPtr<engine::Node> node;
        bool cancelled = false;
    };
    std::vector<PendingStacking> m_pending;
};

// Re-registers touch-enabled menus with the touch dispatcher at their current priority.
class UITouchManager {
public:
    // The menu class whose touch registration is refreshed.
    struct MenuRow {
        const char* name;
        ClassTest test;
    };
    static ClassTable<MenuRow>& menuClassTable();

    static bool isUpdateTouchDispatcher(engine::Layer* layer);
    static void relocateTouchDispatcher(engine::Node* node, bool enable);
    static void updateTouchDispatcher(engine::Node* node, bool enable);
};
