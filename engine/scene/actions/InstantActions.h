#pragma once
// Actions that complete in their first step: visibility, placement, removal
// and calls.
#include <functional>
#include <type_traits>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
// Complete, so a call may take the node as one of its bases.
#include "engine/scene/Node.h"

namespace engine {

// Keeps a parameter out of template deduction (the data of a call is deduced from the function alone).
template <class T> struct NoDeduce { using type = T; };

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override; // hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override; // show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Removes the target from its parent (with clean-up by default: its actions and timers stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;

protected:
    bool m_cleanup = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool init(const Point& position);
    void update(float t) override;
    Place* clone() const override;

protected:
    Point m_position;
};

// Calls a function with no argument. Made from a target and a member function,
// it keeps the target alive until the action is destroyed, so that a call at the
// end of a long sequence never reaches a freed object.
class CallFunc : public ActionInstant {
public:
    template <class T, class C> static CallFunc* create(T* target, void (C::*fn)()) {
        static_assert(std::is_base_of<Ref, T>::value && std::is_base_of<C, T>::value,
                      "call targets are Refs");
        if (!target || !fn)
            return create(std::function<void()>(), target);
        return create([target, fn] { (target->*fn)(); }, target);
    }
    // `keepAlive` (retained while the action lives) is the object the function uses, when there is one.
    static CallFunc* create(std::function<void()> fn, Ref* keepAlive = nullptr);

    ~CallFunc() override;
    bool init(std::function<void()> fn, Ref* keepAlive);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    void keep(Ref* object);

    std::function<void()> m_fn;
    RefPtr<Ref> m_keepAlive;
};

// Calls with the node the action runs on. The member function may take the
// node as any class the node converts to (Node*, Ref*, ...).
class CallFuncN : public CallFunc {
public:
    template <class T, class C, class Arg> static CallFuncN* create(T* target, void (C::*fn)(Arg*)) {
        static_assert(std::is_base_of<Ref, T>::value && std::is_base_of<C, T>::value,
                      "call targets are Refs");
        static_assert(std::is_convertible<Node*, Arg*>::value, "the argument receives the node");
        if (!target || !fn)
            return create(std::function<void(Node*)>(), target);
        return create([target, fn](Node* node) { (target->*fn)(node); }, target);
    }
    static CallFuncN* create(std::function<void(Node*)> fn, Ref* keepAlive = nullptr);

    bool init(std::function<void(Node*)> fn, Ref* keepAlive);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    std::function<void(Node*)> m_fnNode;
};

// Calls with the node and a data pointer given at creation. Data that is a Ref
// is kept alive with the target; other data belongs to the caller.
class CallFuncND : public CallFuncN {
public:
    template <class T, class C, class Arg, class Data>
    static CallFuncND* create(T* target, void (C::*fn)(Arg*, Data*), typename NoDeduce<Data>::type* data) {
        static_assert(std::is_base_of<Ref, T>::value && std::is_base_of<C, T>::value,
                      "call targets are Refs");
        static_assert(std::is_convertible<Node*, Arg*>::value, "the argument receives the node");
        std::function<void(Node*)> call;
        if (target && fn)
            call = [target, fn, data](Node* node) { (target->*fn)(node, data); };
        return make(std::move(call), target, keptData(data));
    }
    static CallFuncND* create(std::function<void(Node*, void*)> fn, void* data, Ref* keepAlive = nullptr);

    ~CallFuncND() override;
    bool init(std::function<void(Node*)> fn, Ref* keepAlive, Ref* data);
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;

private:
    static CallFuncND* make(std::function<void(Node*)> fn, Ref* keepAlive, Ref* data);
    template <class Data> static Ref* keptData(Data* data) {
        if constexpr (std::is_base_of<Ref, Data>::value)
            return const_cast<std::remove_const_t<Data>*>(data);
        else
            return nullptr;
    }

    RefPtr<Ref> m_data; // held when the data is a Ref
};

} // namespace engine
