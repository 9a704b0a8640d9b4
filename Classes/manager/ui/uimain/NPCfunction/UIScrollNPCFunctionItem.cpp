/*
 * Binds the NPC dialog's list layouts to their classes and runs a row's press. The tables tie
 * members to layout names and a selector to its handler. A row knows nothing of its record: the
 * callback stored by initDate carries it, and the button handler runs that callback.
 */
#include "manager/ui/uimain/NPCfunction/UIScrollNPCFunctionItem.h"

#include <utility>

UI_LAYOUT_CREATE(UIScrollNPCFunctionItem)
UI_LAYOUT_CREATE(UIScrollNPCFunction)
UI_LAYOUT_CREATE(UIScrollNPCFunctionTask)

const UILayoutMembers<UIScrollNPCFunctionItem>& UIScrollNPCFunctionItem::layoutMembers() {
    using W = UIScrollNPCFunctionItem;
    // Static, because the caller gets a reference: the table is built on the first call and shared
    // by every row after it.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pNPCFunctionScrollBtn1>("NPCFunctionScrollBtn1"),
        uiMember<&W::m_pNPCFunctionScrollName1>("NPCFunctionScrollName1"),
    };
    return rows;
}

const UILayoutButtons<UIScrollNPCFunctionItem>& UIScrollNPCFunctionItem::layoutButtons() {
    using W = UIScrollNPCFunctionItem;
    // The layout spells the selector "onCilck...".
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, NPCFunctionScrollBtn1, "onCilckNPCFunctionScrollBtn1:")};
    return rows;
}

void UIScrollNPCFunctionItem::initDate(std::function<void()> press) {
    m_press = std::move(press);
}

void UIScrollNPCFunctionItem::onClickButtonCallBack_NPCFunctionScrollBtn1(engine::Ref*,
                                                                          engine::ControlEvent) {
    // A copy: the press may replace the callback (the dialog rebuilds its rows).
    std::function<void()> press = m_press;
    // Empty until initDate has run, or after it was given an empty function; calling an empty
    // std::function would throw std::bad_function_call.
    if (press)
        press();
}

const UILayoutMembers<UIScrollNPCFunction>& UIScrollNPCFunction::layoutMembers() {
    // An empty table, since this layout has nothing to bind.
    static const UILayoutMembers<UIScrollNPCFunction> rows;
    return rows;
}

const UILayoutButtons<UIScrollNPCFunction>& UIScrollNPCFunction::layoutButtons() {
    static const UILayoutButtons<UIScrollNPCFunction> rows;
    return rows;
}

const UILayoutMembers<UIScrollNPCFunctionTask>& UIScrollNPCFunctionTask::layoutMembers() {
    using W = UIScrollNPCFunctionTask;
    static const UILayoutMembers<W> rows = {uiMember<&W::m_pSNFTdialog>("SNFTdialog")};
    return rows;
}

const UILayoutButtons<UIScrollNPCFunctionTask>& UIScrollNPCFunctionTask::layoutButtons() {
    static const UILayoutButtons<UIScrollNPCFunctionTask> rows;
    return rows;
}
