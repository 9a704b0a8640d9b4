#pragma once
// The window pattern, shared by every window built from a layout file.
//
// A window class W derives from UILayoutWindow<W, Logic> (which is a
// UIBaseLayer, the reader's member assigner and its selector resolver) and
// states its bindings once, as two tables:
//
//   class UIFoo : public UILayoutWindow<UIFoo, UIFooLogic> {
//   public:
//       static const UILayoutMembers<UIFoo>& layoutMembers();
//       static const UILayoutButtons<UIFoo>& layoutButtons();
//       UI_BUTTON_HANDLER(Close)          // onClickButtonCallBack_Close
//   private:
//       engine::RefPtr<engine::LabelTTF> m_pTitle;
//   };
//
//   const UILayoutMembers<UIFoo>& UIFoo::layoutMembers() {
//       static const UILayoutMembers<UIFoo> rows = {uiMember<&UIFoo::m_pTitle>("m_pTitle")};
//       return rows;
//   }
//   const UILayoutButtons<UIFoo>& UIFoo::layoutButtons() {
//       static const UILayoutButtons<UIFoo> rows = {UI_BUTTON(UIFoo, Close)};
//       return rows;
//   }
//   UI_FORWARD_BUTTON(UIFoo, Close)       // calls the logic's onClickButtonCallBack_Close
//
// The binder answers only for its own window as the target. A member row's
// class is the type of its slot: a node of another class leaves the member
// null after the engine-style check line; a bound node is retained, the one
// it replaces released, and all of them go with the window (the slots are
// counted references). A button row named N resolves the layout selector
// "onClick" + N + ":" to the window's onClickButtonCallBack_N, or, for a row
// made with UI_BUTTON_SELECTOR, exactly the selector its layout spells;
// nothing else resolves. Members may also be elements of an array of slots
// (uiElement). A window handler only forwards to the logic's handler of the same
// name, when the window has a logic.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"

namespace uilayout {

template <class Slot> struct SlotOf;
template <class W, class T> struct SlotOf<engine::RefPtr<T> W::*> {
    using Window = W;
    using Node = T;
};

// Stores the node in the slot when it is of the slot's class, else null;
// false when the class test failed.
template <auto Slot> bool assignSlot(typename SlotOf<decltype(Slot)>::Window& window, engine::Node* node) {
    using T = typename SlotOf<decltype(Slot)>::Node;
    T* typed = dynamic_cast<T*>(node);
    (window.*Slot).reset(typed);
    return typed || !node;
}

template <auto Slot> bool slotBound(const typename SlotOf<decltype(Slot)>::Window& window) {
    return static_cast<bool>(window.*Slot);
}

} // namespace uilayout

// One bound member: the layout's member name and its slot (with its class);
// `bound` answers whether the slot holds a node, so that a layout can be
// checked for every member its window binds.
template <class W> struct UILayoutMember {
    const char* name;
    bool (*assign)(W& window, engine::Node* node);
    bool (*bound)(const W& window);
};
template <class W> using UILayoutMembers = std::vector<UILayoutMember<W>>;

template <auto Slot>
UILayoutMember<typename uilayout::SlotOf<decltype(Slot)>::Window> uiMember(const char* name) {
    return {name, &uilayout::assignSlot<Slot>, &uilayout::slotBound<Slot>};
}

namespace uilayout {
template <class Slots> struct SlotsOf;
template <class W, class T, std::size_t N> struct SlotsOf<std::array<engine::RefPtr<T>, N> W::*> {
    using Window = W;
    using Node = T;
    static constexpr std::size_t size = N;
};

// The same for element I of an array of slots.
template <auto Slots, std::size_t I>
bool assignElement(typename SlotsOf<decltype(Slots)>::Window& window, engine::Node* node) {
    static_assert(I < SlotsOf<decltype(Slots)>::size, "no such element");
    using T = typename SlotsOf<decltype(Slots)>::Node;
    T* typed = dynamic_cast<T*>(node);
    (window.*Slots)[I].reset(typed);
    return typed || !node;
}

template <auto Slots, std::size_t I>
bool elementBound(const typename SlotsOf<decltype(Slots)>::Window& window) {
    return static_cast<bool>((window.*Slots)[I]);
}
} // namespace uilayout

// A member bound into element I of an array of slots.
template <auto Slots, std::size_t I>
UILayoutMember<typename uilayout::SlotsOf<decltype(Slots)>::Window> uiElement(const char* name) {
    return {name, &uilayout::assignElement<Slots, I>, &uilayout::elementBound<Slots, I>};
}

// One button: the node name N of the selector "onClick" + N + ":" and its handler.
// A layout that names a button's selector otherwise gives that selector
// exactly; only it then resolves to the handler.
template <class W> struct UILayoutButton {
    const char* name;
    void (W::*handler)(engine::Ref* sender, engine::ControlEvent event);
    const char* selector = nullptr;
};
template <class W> using UILayoutButtons = std::vector<UILayoutButton<W>>;

#define UI_BUTTON(Window, Name)                                                                              \
    UILayoutButton<Window> {                                                                                 \
#Name, &Window::onClickButtonCallBack_##Name                                                         \
    }

// A button whose layout names its selector exactly.
#define UI_BUTTON_SELECTOR(Window, Name, Selector)                                                           \
    UILayoutButton<Window> {                                                                                 \
#Name, &Window::onClickButtonCallBack_##Name, Selector                                               \
    }

// Declares the window's handler of a button (in the class)...
#define UI_BUTTON_HANDLER(Name)                                                                              \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);

// ...and defines it (in the window's source, where the logic is complete): it
// calls the logic's handler of the same name when the window has a logic.
#define UI_FORWARD_BUTTON(Window, Name)                                                                      \
    void Window::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {             \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Name(sender, event);                                           \
    }

namespace uilayout {
// The button name a selector written "onClick" + name + ":" stands for; empty otherwise.
std::string buttonNameOfSelector(const std::string& selector);
// The check line of a member whose node is of the wrong class.
void reportWrongMemberClass(const std::string& memberName);
// The check line of a member the layout names with no node.
void reportNullMember(const std::string& memberName);

// Binds the node to the row of that name (the check line for a node of the
// wrong class); answers whether the name is one of the rows.
template <class W>
bool assignMember(W& window, const UILayoutMembers<W>& rows, const std::string& memberName,
                  engine::Node* node) {
    for (const UILayoutMember<W>& row : rows) {
        if (memberName != row.name)
            continue;
        if (!row.assign(window, node))
            reportWrongMemberClass(memberName);
        else if (!node)
            reportNullMember(memberName);
        return true;
    }
    return false;
}

// The names of the rows whose slot is empty: members the layout lacks or
// holds under another class.
template <class W> std::vector<std::string> unboundMembers(const W& window, const UILayoutMembers<W>& rows) {
    std::vector<std::string> names;
    for (const UILayoutMember<W>& row : rows)
        if (!row.bound(window))
            names.push_back(row.name);
    return names;
}

// The check line of a member the layout does not hold.
void reportMissingMember(const std::string& memberName);
// One check line per member left empty once the layout is read.
template <class W> void reportUnboundMembers(const W& window) {
    for (const std::string& name : unboundMembers(window, W::layoutMembers()))
        reportMissingMember(name);
}
} // namespace uilayout

template <class W, class Logic = UIBaseLogic, class Base = UIBaseLayer>
class UILayoutWindow : public Base, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override {
        if (target != static_cast<W*>(this))
            return false;
        return uilayout::assignMember(static_cast<W&>(*this), W::layoutMembers(), memberName, node);
    }

    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* /*target*/,
                                                          const std::string& /*selectorName*/) override {
        return nullptr;
    }

    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override {
        if (target != static_cast<W*>(this))
            return nullptr;
        const std::string button = uilayout::buttonNameOfSelector(selectorName);
        for (const UILayoutButton<W>& row : W::layoutButtons())
            if (row.selector ? selectorName == row.selector : !button.empty() && button == row.name)
                return engine::controlSelector(row.handler);
        return nullptr;
    }

    Logic* getLogic() const { return m_pLogic; }

protected:
    // Window and logic refer to each other without references: a logic made
    // by its owner (the login scene, the HUD) is held there, and often holds
    // the window itself, so a reference back would keep both alive forever.
    Logic* m_pLogic = nullptr;

    // For a window that makes its logic and is its only holder: the logic
    // lives as long as the window, or until another logic is held.
    void holdLogic(Logic* logic) {
        m_pHeldLogic = logic;
        m_pLogic = logic;
    }

private:
    // Held as a plain reference so that windows whose logic type is only
    // declared can still be destroyed where it is incomplete.
    engine::RefPtr<engine::Ref> m_pHeldLogic;
};
