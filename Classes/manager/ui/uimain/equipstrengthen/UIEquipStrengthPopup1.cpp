/*
 * Shows a popup that sets the lines before and after a change side by side and passes the player's
 * choice to the equipment logic. openOver loads it and attaches it to a parent; the caller then
 * finds labels through placement and getLabel. Either choice button first informs the logic, if
 * one is set, and then closes the popup, which may destroy it. The label table, the suffix list
 * and the two placement tables describe the same 32 labels and must be changed together.
 */
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"

#include <iterator>

#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

UI_LAYOUT_CREATE(UIEquipStrengthPopup1)

namespace {

// The label suffixes in binding order.
constexpr const char* kSuffixes[UIEquipStrengthPopup1::kLabels] = {
    "1",  "2",  "5",  "6",  "9",  "10",  "13",  "14",  "3",  "7",  "11",  "15",  "4",  "8",  "12",  "16",
    "1b", "2b", "5b", "6b", "9b", "10b", "13b", "14b", "3b", "7b", "11b", "15b", "4b", "8b", "12b", "16b"};

using Placement = UIEquipStrengthPopup1::Placement;
// Suffixes for the left-hand state of each entry, counted from zero: entry n uses labels 4n+1 and
// 4n+2 plus their "b" twins, so entry 2 gives 9, 10, 9b and 10b.
constexpr Placement kBefore[UIEquipStrengthPopup1::kEntries] = {
    {"1", "2", "1b", "2b"}, {"5", "6", "5b", "6b"}, {"9", "10", "9b", "10b"}, {"13", "14", "13b", "14b"}};
// The matching labels after the change are 4n+3 and 4n+4: entry 2 gives 11, 12, 11b and 12b.
constexpr Placement kAfter[UIEquipStrengthPopup1::kEntries] = {
    {"3", "4", "3b", "4b"}, {"7", "8", "7b", "8b"}, {"11", "12", "11b", "12b"}, {"15", "16", "15b", "16b"}};

} // namespace

const UILayoutMembers<UIEquipStrengthPopup1>& UIEquipStrengthPopup1::layoutMembers() {
    using W = UIEquipStrengthPopup1;
    // The slot numbers must follow the order of kSuffixes, because getLabel finds a suffix's
    // position there and reads the same slot here. Suffix "3" stands at position 8, so slot 8 is
    // bound to EquipStrengthPopupLabel3. Reordering one list alone would make getLabel return the
    // wrong label.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pEquipStrengthPopupName>("EquipStrengthPopupName"),
        uiMember<&W::m_pEquipStrengthPopupCloseBtn>("EquipStrengthPopupCloseBtn"),
        uiMember<&W::m_pEquipStrengthPopupBtn1>("EquipStrengthPopupBtn1"),
        uiMember<&W::m_pEquipStrengthPopupBtn2>("EquipStrengthPopupBtn2"),
        uiElement<&W::m_arrLabels, 0>("EquipStrengthPopupLabel1"),
        uiElement<&W::m_arrLabels, 1>("EquipStrengthPopupLabel2"),
        uiElement<&W::m_arrLabels, 2>("EquipStrengthPopupLabel5"),
        uiElement<&W::m_arrLabels, 3>("EquipStrengthPopupLabel6"),
        uiElement<&W::m_arrLabels, 4>("EquipStrengthPopupLabel9"),
        uiElement<&W::m_arrLabels, 5>("EquipStrengthPopupLabel10"),
        uiElement<&W::m_arrLabels, 6>("EquipStrengthPopupLabel13"),
        uiElement<&W::m_arrLabels, 7>("EquipStrengthPopupLabel14"),
        uiElement<&W::m_arrLabels, 8>("EquipStrengthPopupLabel3"),
        uiElement<&W::m_arrLabels, 9>("EquipStrengthPopupLabel7"),
        uiElement<&W::m_arrLabels, 10>("EquipStrengthPopupLabel11"),
        uiElement<&W::m_arrLabels, 11>("EquipStrengthPopupLabel15"),
        uiElement<&W::m_arrLabels, 12>("EquipStrengthPopupLabel4"),
        uiElement<&W::m_arrLabels, 13>("EquipStrengthPopupLabel8"),
        uiElement<&W::m_arrLabels, 14>("EquipStrengthPopupLabel12"),
        uiElement<&W::m_arrLabels, 15>("EquipStrengthPopupLabel16"),
        uiElement<&W::m_arrLabels, 16>("EquipStrengthPopupLabel1b"),
        uiElement<&W::m_arrLabels, 17>("EquipStrengthPopupLabel2b"),
        uiElement<&W::m_arrLabels, 18>("EquipStrengthPopupLabel5b"),
        uiElement<&W::m_arrLabels, 19>("EquipStrengthPopupLabel6b"),
        uiElement<&W::m_arrLabels, 20>("EquipStrengthPopupLabel9b"),
        uiElement<&W::m_arrLabels, 21>("EquipStrengthPopupLabel10b"),
        uiElement<&W::m_arrLabels, 22>("EquipStrengthPopupLabel13b"),
        uiElement<&W::m_arrLabels, 23>("EquipStrengthPopupLabel14b"),
        uiElement<&W::m_arrLabels, 24>("EquipStrengthPopupLabel3b"),
        uiElement<&W::m_arrLabels, 25>("EquipStrengthPopupLabel7b"),
        uiElement<&W::m_arrLabels, 26>("EquipStrengthPopupLabel11b"),
        uiElement<&W::m_arrLabels, 27>("EquipStrengthPopupLabel15b"),
        uiElement<&W::m_arrLabels, 28>("EquipStrengthPopupLabel4b"),
        uiElement<&W::m_arrLabels, 29>("EquipStrengthPopupLabel8b"),
        uiElement<&W::m_arrLabels, 30>("EquipStrengthPopupLabel12b"),
        uiElement<&W::m_arrLabels, 31>("EquipStrengthPopupLabel16b"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthPopup1>& UIEquipStrengthPopup1::layoutButtons() {
    using W = UIEquipStrengthPopup1;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, EquipStrengthPopupCloseBtn),
                                            UI_BUTTON(W, EquipStrengthPopupBtn1),
                                            UI_BUTTON(W, EquipStrengthPopupBtn2)};
    return rows;
}

// Gives null for an entry outside 0 to kEntries - 1. Otherwise the result points into a constant
// table, so it stays valid for the whole run and must not be freed.
const UIEquipStrengthPopup1::Placement* UIEquipStrengthPopup1::placement(bool after, int entry) {
    if (entry < 0 || entry >= kEntries)
        return nullptr;
    return after ? &kAfter[entry] : &kBefore[entry];
}

// Runs the check once the loader has finished with the node, when the bindings can be judged;
// earlier, members still waiting to be bound would be reported as well.
void UIEquipStrengthPopup1::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
}

// Compares whole strings, so "1" and "1b" are different labels. Null means either an unknown
// suffix or a label the layout did not bind, and callers have to allow for both.
engine::LabelTTF* UIEquipStrengthPopup1::getLabel(const std::string& suffix) const {
    for (std::size_t i = 0; i < std::size(kSuffixes); ++i)
        if (suffix == kSuffixes[i])
            return m_arrLabels[i].get();
    return nullptr;
}

UIEquipStrengthPopup1* UIEquipStrengthPopup1::openOver(engine::Node* parent, int zOrder) {
    // The cast covers two failures at once: a layout that gave no node and one whose root is
    // another type. Both are logged and return null, and the parent is left without a new child.
    auto* popup = dynamic_cast<UIEquipStrengthPopup1*>(CCBLoader::GetMe()->GetNode(kLayoutFile, parent));
    if (!popup) {
        engine::log("%s did not load", kLayoutFile);
        return nullptr;
    }
    // The parent must not be null, as it is used here without a test. It holds the popup from now
    // on, so the returned pointer is borrowed and must not be used after close.
    parent->addChild(popup, zOrder);
    popup->setIsClickAndVisible(true, true);
    popup->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return popup;
}

// Clears the view before new lines are shown. The labels keep their text, so a line that is wanted
// again has to be made visible by the caller.
void UIEquipStrengthPopup1::hideLines() {
    for (const auto& label : m_arrLabels)
        if (label)
            label->setVisible(false);
}

void UIEquipStrengthPopup1::close() {
    // Held while it goes: removing it from its parent may drop the last reference.
    engine::RefPtr<UIEquipStrengthPopup1> self(this);
    // Switched off before removal, while the popup is still attached to its parent. The local
    // reference above keeps the object valid until this method returns, but not beyond it.
    setIsClickAndVisible(false, true);
    removeFromParentAndCleanup(true);
}

void UIEquipStrengthPopup1::onClickButtonCallBack_EquipStrengthPopupBtn2(engine::Ref* sender,
                                                                         engine::ControlEvent event) {
    // The logic is told first, while the popup and its labels still exist. Without a logic the
    // press just closes the popup.
    if (m_pEquipStrengLogic)
        m_pEquipStrengLogic->onClickButtonCallBack_EquipStrengthPopupBtn2(sender, event);
    // Must stay the last statement: the popup may be destroyed when close returns, so no member
    // can be touched after it.
    close();
}

void UIEquipStrengthPopup1::onClickButtonCallBack_EquipStrengthPopupBtn1(engine::Ref* sender,
                                                                         engine::ControlEvent event) {
    if (m_pEquipStrengLogic)
        m_pEquipStrengLogic->onClickButtonCallBack_EquipStrengthPopupBtn1(sender, event);
    // The same order as in the other choice: inform the logic, then close, with nothing after it.
    close();
}

// Closing keeps the current lines, as the keep button does.
void UIEquipStrengthPopup1::onClickButtonCallBack_EquipStrengthPopupCloseBtn(engine::Ref* sender,
                                                                             engine::ControlEvent event) {
    // The forwarded handler already closes the popup, so a second close here would work on an
    // object that may be gone.
    onClickButtonCallBack_EquipStrengthPopupBtn1(sender, event);
}
