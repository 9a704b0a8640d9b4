#pragma once
// The UI stack. For now it only puts a window over the others under its
// parent; the stack's order, covering rules and deferred updates come with
// the UI framework.
namespace engine {
class Node;
}

class UIManager {
public:
    static UIManager* getInstance();
    static void purgeInstance();

    // Null arguments write a check line and change nothing.
    void addUI(engine::Node* node, engine::Node* parent);

private:
    UIManager() = default;
};
