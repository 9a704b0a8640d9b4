/*
 * Keeps one element per target with its list of actions, and steps them all from update(). Removal
 * is in two stages: an entry is first only marked, and compact() later takes it out and gives up
 * the references. While m_updateDepth is above 0 the marked entries stay in place, so actions can
 * be added and removed from inside a step. m_index finds the element of a target and must change
 * together with m_elements.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
struct ActionEntry {
    RefPtr<Action> action;
    // A marked entry still holds its reference and its place in the list until compact() runs;
    // lookups and counts skip it.
    bool removed = false;
    bool fresh = false; // added while the manager steps: waits for the next tick
};
} // namespace

// Each element is allocated on its own, so the plain pointers in m_index and in a running update()
// stay good when m_elements grows or is rebuilt.
struct ActionManager::Element {
    RefPtr<Node> target; // held while it has actions
    std::vector<ActionEntry> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Releases the nodes from here, while the lists that their destructors may search still exist.
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!engineAssert(action != nullptr && target != nullptr, "an action needs a target"))
        return;
    Element* element = find(target);
    if (!element) {
        auto fresh = std::make_unique<Element>();
        fresh->target = target;
        // The paused argument counts only for a target without an element; one that already has an
        // element keeps its present state.
        fresh->paused = paused;
        element = fresh.get();
        m_elements.push_back(std::move(fresh));
        m_index[target] = element;
    }
    // A marked entry does not count as running, so an action removed earlier in the same tick can
    // be added again at once.
    for (const ActionEntry& e : element->actions)
        if (e.action == action && !e.removed) {
            engineAssert(false, "action already running");
            return;
        }
    // The entry takes its reference before the action starts. At depth 0 it is not fresh, so the
    // next update() steps it.
    element->actions.push_back(ActionEntry{action, false, m_updateDepth > 0});
    action->startWithTarget(target);
}

// Only marks the entry. Callers run compact() themselves once their loop is over, and only at
// depth 0, because compacting rebuilds the lists that a running update() is indexing.
void ActionManager::removeActionAt(Element* element, std::size_t index) {
    element->actions[index].removed = true;
}

void ActionManager::removeAllActions() {
    for (auto& el : m_elements)
        for (std::size_t i = 0; i < el->actions.size(); ++i)
            removeActionAt(el.get(), i);
    if (m_updateDepth == 0)
        compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element)
        return;
    for (std::size_t i = 0; i < element->actions.size(); ++i)
        removeActionAt(element, i);
    if (m_updateDepth == 0)
        compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    // With an original target known, the elements of other nodes are passed over; without one
    // every element is searched.
    Node* target = action->getOriginalTarget();
    for (auto& el : m_elements) {
        if (target && el->target != target)
            continue;
        for (std::size_t i = 0; i < el->actions.size(); ++i)
            if (el->actions[i].action == action && !el->actions[i].removed) {
                removeActionAt(el.get(), i);
                if (m_updateDepth == 0)
                    compact();
                // Return at once: compact() has just replaced the vectors these loops walk.
                return;
            }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element)
        return;
    for (std::size_t i = 0; i < element->actions.size(); ++i)
        if (!element->actions[i].removed && element->actions[i].action->getTag() == tag) {
            removeActionAt(element, i);
            if (m_updateDepth == 0)
                compact();
            return;
        }
}

// The pointer is borrowed: the reference belongs to the manager's entry, so a caller that keeps
// the action past its removal needs its own.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element)
        return nullptr;
    for (const ActionEntry& e : element->actions)
        if (!e.removed && e.action->getTag() == tag)
            return e.action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element)
        return 0;
    return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                  [](const ActionEntry& e) { return !e.removed; }));
}

std::vector<Action*> ActionManager::actionsOfTarget(const Node* target) const {
    std::vector<Action*> out;
    if (Element* element = find(target))
        for (const ActionEntry& e : element->actions)
            if (!e.removed)
                out.push_back(e.action.get());
    return out;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target))
        e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target))
        e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    ++m_updateDepth;
    // Goes by index and reads the size anew each round, because a step can append targets and
    // actions, which would invalidate iterators. Targets appended during the loop are reached, but
    // their entries are fresh and get skipped.
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        Element* el = m_elements[i].get();
        if (el->paused)
            continue;
        // The step may stop the node's actions or remove the node itself.
        RefPtr<Node> keepTarget(el->target);
        // A step that pauses its own node ends the round for it: if the first of three actions
        // pauses the node, the other two are not stepped in this tick.
        for (std::size_t j = 0; j < el->actions.size() && !el->paused; ++j) {
            if (el->actions[j].removed || el->actions[j].fresh)
                continue;
            RefPtr<Action> keepAction(el->actions[j].action);
            keepAction->step(dt);
            // The step may have added actions (the vector may have moved): look the entry up again.
            ActionEntry& entry = el->actions[j];
            if (!entry.removed && keepAction->isDone()) {
                keepAction->stop();
                entry.removed = true;
            }
        }
    }
    // Only the outermost update() clears the fresh marks and compacts; doing so in a nested one
    // would shift entries under the outer loop.
    if (--m_updateDepth == 0) {
        for (auto& el : m_elements)
            for (ActionEntry& e : el->actions)
                e.fresh = false;
        compact();
    }
}

void ActionManager::compact() {
    // Lists are rebuilt first and released last: a release may destroy a node,
    // whose destructor comes back here.
    std::vector<RefPtr<Ref>> toRelease;
    std::vector<std::unique_ptr<Element>> kept;
    kept.reserve(m_elements.size());
    for (auto& el : m_elements) {
        // Survivors keep their order: from A, B, C with A and C marked, live becomes just B, and A
        // and C wait in toRelease.
        std::vector<ActionEntry> live;
        live.reserve(el->actions.size());
        for (ActionEntry& e : el->actions) {
            if (e.removed)
                toRelease.emplace_back(std::move(e.action));
            else
                live.push_back(std::move(e));
        }
        el->actions.swap(live);
        if (el->actions.empty()) {
            // The index key is read from the target, so this must come before the target is moved
            // away.
            m_index.erase(el->target.get());
            toRelease.emplace_back(std::move(el->target));
        } else {
            kept.push_back(std::move(el));
        }
    }
    // From here m_elements and m_index agree again, so a destructor run by the releases below can
    // call the manager and start a compact() of its own.
    m_elements.swap(kept);
    for (RefPtr<Ref>& r : toRelease)
        r.reset();
}

} // namespace engine
