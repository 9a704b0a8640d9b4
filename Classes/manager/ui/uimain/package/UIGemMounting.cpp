/*
 * Binds the gem window's layout nodes and buttons to members and handlers, and passes slot and
 * close presses on to the logic. Window and logic point at each other: m_pHeld keeps the logic
 * alive, while the logic's pointer back owns nothing and is cleared by setLogic or the destructor.
 * Without a logic a press is only logged.
 */
#include "manager/ui/uimain/package/UIGemMounting.h"

#include "engine/base/Log.h"
#include "manager/ui/uimain/package/UIGemMountingLogic.h"

UI_LAYOUT_CREATE(UIGemMounting)

UIGemMounting::~UIGemMounting() {
    // Another window may have taken the logic over, so the pointer back is cleared only while it
    // still names this one.
    if (m_pLogic && m_pLogic->getUI() == this)
        m_pLogic->setUI(nullptr);
}

const UILayoutMembers<UIGemMounting>& UIGemMounting::layoutMembers() {
    using W = UIGemMounting;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pGemMountingName>("GemMountingName"),
        uiMember<&W::m_pGemMountingIcon>("GemMountingIcon"),
        uiElement<&W::m_slots, 0>("GemMountingBtn1"),
        uiElement<&W::m_slots, 1>("GemMountingBtn2"),
        uiElement<&W::m_slots, 2>("GemMountingBtn3"),
        uiElement<&W::m_slots, 3>("GemMountingBtn4"),
        uiElement<&W::m_slots, 4>("GemMountingBtn5"),
        uiMember<&W::m_pGemMountingCloseBtn>("GemMountingCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIGemMounting>& UIGemMounting::layoutButtons() {
    using W = UIGemMounting;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, GemMountingBtn1), UI_BUTTON(W, GemMountingBtn2),
                                            UI_BUTTON(W, GemMountingBtn3), UI_BUTTON(W, GemMountingBtn4),
                                            UI_BUTTON(W, GemMountingBtn5), UI_BUTTON(W, GemMountingCloseBtn)};
    return rows;
}

void UIGemMounting::setLogic(UIGemMountingLogic* logic) {
    if (logic == m_pLogic)
        return;
    // The old logic is detached before m_pHeld is reassigned, as that may release the last
    // reference to it.
    if (m_pLogic)
        m_pLogic->setUI(nullptr);
    m_pHeld = logic;
    m_pLogic = logic;
    if (logic)
        logic->setUI(this);
}

void UIGemMounting::setUILogic(UIBaseLogic* logic) {
    // A logic of another type casts to null, which detaches the current one.
    setLogic(dynamic_cast<UIGemMountingLogic*>(logic));
}

void UIGemMounting::pressSlot(int i) {
    // Slots count from 0 and button names from 1, so slot 0 logs as Btn1.
    engine::log("onClickButtonCallBack_GemMountingBtn%d", i + 1);
    if (m_pLogic)
        m_pLogic->sendPop(i);
}

#define GEM_MOUNTING_SLOT(K)                                                                                 \
    void UIGemMounting::onClickButtonCallBack_GemMountingBtn##K(engine::Ref*, engine::ControlEvent) {        \
        pressSlot(K - 1);                                                                                    \
    }
GEM_MOUNTING_SLOT(1)
GEM_MOUNTING_SLOT(2)
GEM_MOUNTING_SLOT(3)
GEM_MOUNTING_SLOT(4)
GEM_MOUNTING_SLOT(5)
#undef GEM_MOUNTING_SLOT

void UIGemMounting::onClickButtonCallBack_GemMountingCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_GemMountingCloseBtn");
    if (m_pLogic)
        m_pLogic->close();
}
