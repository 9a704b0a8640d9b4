#pragma once
// Runs the actions of every node, once per tick, before the other updates.
//
// Actions run per target in the order they were started. A target with actions
// is retained until they finish or are stopped. Stopping an action, all actions
// of its node, or removing the node from inside that action's own step is
// safe: the manager keeps both the action and its target alive until the step
// returns. An action added while the manager is stepping takes its first step
// in the next tick.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts `action` on `target`. A paused target's actions wait until resumed.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first action of the target with that tag.
    void removeActionByTag(int tag, Node* target);

    // First action of the target with that tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    // Actions still held for the target (finished ones are removed at the end of their step).
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    // The target's actions in running order; for tests.
    std::vector<Action*> actionsOfTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One tick.
    void update(float dt);

private:
    struct Element;
    Element* find(const Node* target) const;
    void removeActionAt(Element* element, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> m_elements; // order targets got their first action
    std::unordered_map<const Node*, Element*> m_index;
    int m_updateDepth = 0;
};

} // namespace engine
