#pragma once
// What a target implements to take part in a layout read: named members,
// selectors (menu items, controls, timeline callbacks), custom properties and
// the notification that a node is complete. The target is asked first; the
// reader's own object of the same interface, when it has one, is asked next.
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Node;
class NodeLoader;

// A member function of a Ref-derived class taking the node a timeline runs on.
using SelCallFuncN = void (Ref::*)(Node* node);

template <class T, class Arg> SelCallFuncN callFuncNSelector(void (T::*fn)(Arg*)) {
    static_assert(std::is_base_of<Ref, T>::value, "timeline callback targets are Refs");
    static_assert(std::is_same<Arg, Node>::value, "timeline callbacks take the node");
    return static_cast<SelCallFuncN>(fn);
}

class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // `target` is the object the file names (the document root or the owner);
    // answers whether the member was taken.
    virtual bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
    // A custom property of `target` (an Integer, Float, Bool or String); answers whether it was taken.
    virtual bool onAssignCCBCustomProperty(Ref* target, const std::string& name, Ref* value) {
        (void)target, (void)name, (void)value;
        return false;
    }
};

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual SelMenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
    virtual SelControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) = 0;
    // Timeline callbacks; none by default.
    virtual SelCallFuncN onResolveCCBCCCallFuncSelector(Ref* target, const std::string& selectorName) {
        (void)target, (void)selectorName;
        return nullptr;
    }
};

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    // The node, its properties, members and children are all in place.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace engine
