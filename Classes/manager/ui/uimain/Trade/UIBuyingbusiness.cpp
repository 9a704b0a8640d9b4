/*
 * Backs a two-sided trade window: own goods slots with two number boxes, the partner's slots with
 * two text labels, and a lock mark for each side. onNodeLoaded prepares the boxes and marks, and
 * initView resets everything to an empty trade. All slots share one click handler, onclickItem,
 * which tells them apart by the tag that initSlots gave them. Clicks and button presses end in the
 * logic, so initLogic has to run before they have an effect.
 */
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"

#include "engine/base/Value.h"

UI_LAYOUT_CREATE(UIBuyingbusiness)

namespace {

// A lock mark counts as set exactly while it is visible; a cleared one is
// also scaled to 0.
void clearMark(engine::Node* mark) {
    // A node the layout lacks stays null and is skipped, here as in the other helpers.
    if (!mark)
        return;
    // Whoever sets the mark again must restore the scale too: a visible node at scale 0 draws
    // nothing.
    mark->setVisible(false);
    mark->setScale(0);
}

void setText(engine::LabelTTF* label, const char* text) {
    if (label)
        label->setString(text);
}

} // namespace

UIBuyingbusiness::~UIBuyingbusiness() {
    // The boxes are reference counted and may outlive the window, so their link back to it is cut
    // here.
    for (CustomEditBox* box : {m_pUItextbox1.get(), m_pUItextbox2.get()})
        if (box)
            box->setDelegate(nullptr);
}

const UILayoutMembers<UIBuyingbusiness>& UIBuyingbusiness::layoutMembers() {
    using W = UIBuyingbusiness;
    // Names count from 1 and array places from 0. The order matters, because initSlots derives
    // tags from the place: mygoods3 sits at place 2 and gets tag 3.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIclosebtn>("UIclosebtn"),
        uiMember<&W::m_pPlayergoods>("Playergoods"),
        uiElement<&W::m_arrMygoods, 0>("mygoods1"),
        uiElement<&W::m_arrMygoods, 1>("mygoods2"),
        uiElement<&W::m_arrMygoods, 2>("mygoods3"),
        uiElement<&W::m_arrMygoods, 3>("mygoods4"),
        uiElement<&W::m_arrMygoods, 4>("mygoods5"),
        uiMember<&W::m_pUItextbox1>("UItextbox1"),
        uiMember<&W::m_pUItextbox2>("UItextbox2"),
        uiMember<&W::m_pMygoodsmessage>("Mygoodsmessage"),
        uiElement<&W::m_arrPlayergoods, 0>("Playergoods1"),
        uiElement<&W::m_arrPlayergoods, 1>("Playergoods2"),
        uiElement<&W::m_arrPlayergoods, 2>("Playergoods3"),
        uiElement<&W::m_arrPlayergoods, 3>("Playergoods4"),
        uiElement<&W::m_arrPlayergoods, 4>("Playergoods5"),
        uiMember<&W::m_pUItextbox3>("UItextbox3"),
        uiMember<&W::m_pUItextbox4>("UItextbox4"),
        uiMember<&W::m_pPlayergoodsmessage>("Playergoodsmessage"),
        uiMember<&W::m_psuodingbtn>("suodingbtn"),
        uiMember<&W::m_pjiaoyibtn>("jiaoyibtn"),
        uiMember<&W::m_pUIBuyingbusinessMask1>("UIBuyingbusinessMask1"),
        uiMember<&W::m_pUIBuyingbusinessMask2>("UIBuyingbusinessMask2"),
    };
    return rows;
}

const UILayoutButtons<UIBuyingbusiness>& UIBuyingbusiness::layoutButtons() {
    using W = UIBuyingbusiness;
    // The layout names most selectors after the bare node name.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, UIclosebtn, "UIclosebtn:"),
        UI_BUTTON_SELECTOR(W, mygoods1, "mygoods1:"),
        UI_BUTTON_SELECTOR(W, mygoods2, "mygoods2:"),
        UI_BUTTON_SELECTOR(W, mygoods3, "mygoods3:"),
        UI_BUTTON_SELECTOR(W, mygoods4, "mygoods4:"),
        UI_BUTTON_SELECTOR(W, mygoods5, "mygoods5:"),
        UI_BUTTON_SELECTOR(W, Playergoods1, "Playergoods1:"),
        UI_BUTTON_SELECTOR(W, Playergoods2, "Playergoods2:"),
        UI_BUTTON_SELECTOR(W, Playergoods3, "Playergoods3:"),
        UI_BUTTON_SELECTOR(W, Playergoods4, "Playergoods4:"),
        UI_BUTTON_SELECTOR(W, Playergoods5, "Playergoods5:"),
        UI_BUTTON(W, UItextbox3),
        UI_BUTTON(W, UItextbox4),
        UI_BUTTON_SELECTOR(W, suodingbtn, "suodingbtn:"),
        UI_BUTTON_SELECTOR(W, jiaoyibtn, "jiaoyibtn:"),
        UI_BUTTON(W, UIBuyingbusinessMask1),
    };
    return rows;
}

// Needs the members already bound. Making the window the boxes' delegate here is what the
// destructor undoes, and clearing the marks keeps either side from counting as locked before
// initView runs.
void UIBuyingbusiness::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    for (CustomEditBox* box : {m_pUItextbox1.get(), m_pUItextbox2.get()}) {
        if (!box)
            continue;
        box->initNumber(kMoneyDigits, "0", false);
        box->setDelegate(this);
    }
    clearMark(m_pUIBuyingbusinessMask1.get());
    clearMark(m_pUIBuyingbusinessMask2.get());
}

// The window is the boxes' delegate but has nothing to do when an edit returns.
void UIBuyingbusiness::editBoxReturn(engine::EditBox* /*editBox*/) {}

void UIBuyingbusiness::initLogic() {
    // A repeated call keeps the first logic and whatever state it holds.
    if (m_pLogic)
        return;
    // If no logic can be made, the window stays without one and onclickItem ignores clicks; a
    // later call tries again.
    if (UIBuyingbusinessLogic* logic = UIBuyingbusinessLogic::create(this))
        holdLogic(logic);
}

// Numbers a row of slots upwards from firstTag and points their clicks at onclickItem. Each slot
// starts hidden.
void UIBuyingbusiness::initSlots(const Slots& slots, int firstTag) {
    int tag = firstTag;
    for (const engine::RefPtr<UIItemActionClick>& slot : slots) {
        if (slot) {
            slot->setTag(tag);
            // The tag also travels as a boxed Integer, because the callback receives an object;
            // onclickItem reads that one, not the node's tag.
            slot->initView(-1, 0, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(&UIBuyingbusiness::onclickItem),
                           engine::Integer::create(tag), 0);
            slot->setVisible(false);
        }
        // Counts on even for a missing slot, so tags keep matching places: without slot 2, slot 3
        // still gets tag 3.
        ++tag;
    }
}

// Can be called again for a new trade, as it resets amounts, marks, slots and buttons left from
// the last one.
void UIBuyingbusiness::initView() {
    for (CustomEditBox* box : {m_pUItextbox1.get(), m_pUItextbox2.get()})
        if (box)
            box->setText("0");
    setText(m_pUItextbox3.get(), "0");
    setText(m_pUItextbox4.get(), "0");
    clearMark(m_pUIBuyingbusinessMask1.get());
    clearMark(m_pUIBuyingbusinessMask2.get());
    // Own slots count from 1 and the partner's from kPartnerTagFirst; onclickItem relies on the
    // same split, so the two must change together.
    initSlots(m_arrMygoods, 1);
    initSlots(m_arrPlayergoods, kPartnerTagFirst);
    if (m_pjiaoyibtn)
        m_pjiaoyibtn->setEnabled(false);
    if (m_psuodingbtn)
        m_psuodingbtn->setEnabled(true);
}

void UIBuyingbusiness::onclickItem(engine::Ref* tag) {
    // The cast yields null both for a null argument and for an object of another type, and such
    // clicks are dropped.
    auto* boxed = dynamic_cast<engine::Integer*>(tag);
    if (!boxed || !m_pLogic)
        return;
    const int value = boxed->getValue();
    // Own slots pass their tag on unchanged. Partner tags are turned back into slot numbers from
    // 1, so kPartnerTagFirst + 2 becomes 3. A tag outside both ranges does nothing.
    if (value >= 1 && value < kPartnerTagFirst)
        m_pLogic->cancelSelectItem(value);
    else if (value >= kPartnerTagFirst && value < kPartnerTagFirst + static_cast<int>(kSlots))
        m_pLogic->lookUpEquip(value - kPartnerTagFirst + 1);
}

// These names match the rows of layoutButtons one for one; a button added there needs its line
// here as well.
UI_FORWARD_BUTTON(UIBuyingbusiness, UIclosebtn)
UI_FORWARD_BUTTON(UIBuyingbusiness, mygoods1)
UI_FORWARD_BUTTON(UIBuyingbusiness, mygoods2)
UI_FORWARD_BUTTON(UIBuyingbusiness, mygoods3)
UI_FORWARD_BUTTON(UIBuyingbusiness, mygoods4)
UI_FORWARD_BUTTON(UIBuyingbusiness, mygoods5)
UI_FORWARD_BUTTON(UIBuyingbusiness, Playergoods1)
UI_FORWARD_BUTTON(UIBuyingbusiness, Playergoods2)
UI_FORWARD_BUTTON(UIBuyingbusiness, Playergoods3)
UI_FORWARD_BUTTON(UIBuyingbusiness, Playergoods4)
UI_FORWARD_BUTTON(UIBuyingbusiness, Playergoods5)
UI_FORWARD_BUTTON(UIBuyingbusiness, UItextbox3)
UI_FORWARD_BUTTON(UIBuyingbusiness, UItextbox4)
UI_FORWARD_BUTTON(UIBuyingbusiness, suodingbtn)
UI_FORWARD_BUTTON(UIBuyingbusiness, jiaoyibtn)
UI_FORWARD_BUTTON(UIBuyingbusiness, UIBuyingbusinessMask1)
