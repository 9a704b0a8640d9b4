#pragma once
// Item actions: a family with one operation that does nothing yet.
class Action {
public:
    virtual ~Action() = default;
    virtual void doAction() {}
};

class ItemAction : public Action {
public:
    void doAction() override {}
};

class PackItemAction : public ItemAction {
public:
    void doAction() override {}
};
