/*
 * Edits one member's guild title and sends it on confirm. The open event's record reaches
 * setContent, which stores the player id and title in the logic and shows them in the window. Text
 * returned by the edit box goes through the window's editBoxReturn into the logic's m_strTitle,
 * the string that is sent. Confirm must therefore apply the box's text before it reads that
 * string.
 */
#include "manager/ui/uimain/faction/UIFactionChangeTitle.h"

#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"

UI_LAYOUT_CREATE(UIFactionChangeTitle)

// ---- the window ----

UIFactionChangeTitle::~UIFactionChangeTitle() {
    // The box is reference-counted and may outlive the window, and its delegate would then point
    // to a destroyed object. The link is cut only if it still leads here, so another delegate
    // stays in place.
    if (m_pFactionChangeTitleInputTitle && m_pFactionChangeTitleInputTitle->getDelegate() == this)
        m_pFactionChangeTitleInputTitle->setDelegate(nullptr);
    leaveLogic();
}

const UILayoutMembers<UIFactionChangeTitle>& UIFactionChangeTitle::layoutMembers() {
    using W = UIFactionChangeTitle;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionChangeTitleCloseBtn>("FactionChangeTitleCloseBtn"),
        uiMember<&W::m_pFactionChangeTitlePlayerHeadIcon>("FactionChangeTitlePlayerHeadIcon"),
        uiMember<&W::m_pFactionChangeTitlePlayerName>("FactionChangeTitlePlayerName"),
        uiMember<&W::m_pFactionChangeTitlePlayerLevel>("FactionChangeTitlePlayerLevel"),
        uiMember<&W::m_pFactionChangeTitlePlayerJob>("FactionChangeTitlePlayerJob"),
        uiMember<&W::m_pFactionChangeTitleInputTitle>("FactionChangeTitleInputTitle"),
        uiMember<&W::m_pFactionChangeTitleConfirmBtn>("FactionChangeTitleConfirmBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionChangeTitle>& UIFactionChangeTitle::layoutButtons() {
    using W = UIFactionChangeTitle;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionChangeTitleCloseBtn),
        UI_BUTTON(W, FactionChangeTitleConfirmBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionChangeTitle, FactionChangeTitleCloseBtn)
UI_FORWARD_BUTTON(UIFactionChangeTitle, FactionChangeTitleConfirmBtn)

void UIFactionChangeTitle::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pFactionChangeTitleInputTitle)
        return;
    // The box is bound by the layout, so the window can register with it only once loading is
    // done; the destructor undoes this.
    m_pFactionChangeTitleInputTitle->setDelegate(this);
    m_pFactionChangeTitleInputTitle->initString(kTitleMaxLength, "");
}

void UIFactionChangeTitle::editBoxReturn(engine::EditBox* editBox) {
    // Text that arrives while no logic is attached is dropped.
    if (editBox && m_pLogic)
        m_pLogic->editBoxReturn(editBox->getText());
}

void UIFactionChangeTitle::applyTypedTitle() {
    // Gives text typed without a return the same way into m_strTitle as returned text.
    faction_ui::applyReturn(m_pFactionChangeTitleInputTitle.get());
}

void UIFactionChangeTitle::setMember(const FactionPlayer& member) {
    faction_ui::showMember({m_pFactionChangeTitlePlayerHeadIcon.get(), m_pFactionChangeTitlePlayerName.get(),
                            m_pFactionChangeTitlePlayerLevel.get(), m_pFactionChangeTitlePlayerJob.get()},
                           member);
}

void UIFactionChangeTitle::setTitle(const std::string& title) {
    if (m_pFactionChangeTitleInputTitle)
        m_pFactionChangeTitleInputTitle->setText(title);
}

// ---- the logic ----

UIFactionChangeTitleLogic* UIFactionChangeTitleLogic::create() {
    return make<UIFactionChangeTitleLogic>();
}

void UIFactionChangeTitleLogic::resetAttr() {
    // The player id keeps its old value, so m_bHasMember must be checked before the id is used.
    m_bHasMember = false;
    m_strTitle.clear();
}

void UIFactionChangeTitleLogic::setContent(const FactionPlayer* member) {
    if (!member) {
        MyAssert(kLogicSource, __LINE__, "setContent", "pFactionPlayer", "");
        return;
    }
    m_bHasMember = true;
    m_nPlayerID = member->m_nPlayerID;
    // The title is copied into the logic as well as the box, so an unedited title is sent
    // unchanged, even when there is no window to read from.
    m_strTitle = member->m_strTitle;
    if (!m_pView)
        return;
    m_pView->setMember(*member);
    m_pView->setTitle(member->m_strTitle);
}

void UIFactionChangeTitleLogic::onClickButtonCallBack_FactionChangeTitleCloseBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    pressAndClose("FactionChangeTitleCloseBtn", [] {});
}

void UIFactionChangeTitleLogic::onClickButtonCallBack_FactionChangeTitleConfirmBtn(engine::Ref*,
                                                                                   engine::ControlEvent) {
    pressAndClose("FactionChangeTitleConfirmBtn", [&] {
        // What the box holds is sent, typed with or without a return.
        if (m_pView)
            m_pView->applyTypedTitle();
        // A missing member is reported and nothing is sent; the return leaves only the lambda.
        if (!m_bHasMember) {
            MyAssert(kLogicSource, __LINE__, "onClickButtonCallBack_FactionChangeTitleConfirmBtn",
                     "m_pFactionPlayer", "");
            return;
        }
        // The title goes out as it stands: neither an empty nor an unchanged one is filtered here.
        FactionPacket::requestFactionChangeTitle(m_nPlayerID, m_strTitle.c_str());
    });
}
