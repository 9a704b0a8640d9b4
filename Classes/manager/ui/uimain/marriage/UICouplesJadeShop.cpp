/*
 * Binds the shop window and its rows to their layouts, builds the rows inside the scroll list and
 * passes presses on. The logic that owns the window calls createScrollChilds first and fills the
 * rows later through initView, which stores a target, a callback and the offer. A press on a row's
 * buy button hands that stored offer to the target, while the window's close button is forwarded
 * to the logic.
 */
#include "manager/ui/uimain/marriage/UICouplesJadeShop.h"

#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"

UI_LAYOUT_CREATE(UICouplesJade01)
UI_LAYOUT_CREATE(UICouplesJadeShop)

const UILayoutMembers<UICouplesJade01>& UICouplesJade01::layoutMembers() {
    using W = UICouplesJade01;
    // The string, not the place in the table, ties a member to its layout node. Array index 0 goes
    // with the name ending in 01, and index 4 with 05.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrSlots, 0>("UICouplesJadeicon01"),
        uiElement<&W::m_arrSlots, 1>("UICouplesJadeicon02"),
        uiElement<&W::m_arrSlots, 2>("UICouplesJadeicon03"),
        uiElement<&W::m_arrSlots, 3>("UICouplesJadeicon04"),
        uiElement<&W::m_arrSlots, 4>("UICouplesJadeicon05"),
        uiMember<&W::m_pUICouplesJade01PlayerID01>("UICouplesJade01PlayerID01"),
        uiMember<&W::m_pUICouplesJade01Number01>("UICouplesJade01Number01"),
        uiMember<&W::m_picon>("icon"),
        uiMember<&W::m_pUICouplesJade01Button>("UICouplesJade01Button"),
    };
    return rows;
}

const UILayoutButtons<UICouplesJade01>& UICouplesJade01::layoutButtons() {
    static const UILayoutButtons<UICouplesJade01> rows = {UI_BUTTON(UICouplesJade01, UICouplesJade01Button)};
    return rows;
}

// The target is a bare pointer and has to outlive the row's presses; the offer is held by
// reference count. A later call replaces all three.
void UICouplesJade01::initView(engine::Ref* target, SelCallFuncO callback, CCJadeData* offer) {
    m_pTarget = target;
    m_pCallback = callback;
    m_pOffer.reset(offer);
}

void UICouplesJade01::onClickButtonCallBack_UICouplesJade01Button(engine::Ref*, engine::ControlEvent) {
    // A row that has had no initView yet holds two nulls, so its press does nothing.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(m_pOffer.get());
}

const UILayoutMembers<UICouplesJadeShop>& UICouplesJadeShop::layoutMembers() {
    using W = UICouplesJadeShop;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesJadeShopCloseButton>("UICouplesJadeShopCloseButton"),
        uiMember<&W::m_pUICouplesJadeShopList>("UICouplesJadeShopList"),
    };
    return rows;
}

const UILayoutButtons<UICouplesJadeShop>& UICouplesJadeShop::layoutButtons() {
    static const UILayoutButtons<UICouplesJadeShop> rows = {
        UI_BUTTON(UICouplesJadeShop, UICouplesJadeShopCloseButton)};
    return rows;
}

UI_FORWARD_BUTTON(UICouplesJadeShop, UICouplesJadeShopCloseButton)

void UICouplesJadeShop::setUIJadeShopLogic(UIJadeShopLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

void UICouplesJadeShop::createScrollChilds() {
    engine::ScrollView* list = m_pUICouplesJadeShopList.get();
    if (!list)
        return;
    const float height = kRows * kRowHeight;
    const engine::Size view = list->getViewSize();
    list->setContentSize(engine::Size(view.width, height));
    // Lines the content's top up with the view's top, so the list opens on row 0: a view 500 high
    // gives 500 - 1400 = -900.
    if (engine::Node* content = list->getContainer())
        content->setPositionY(view.height - height);
    for (int i = 0; i < kRows; ++i) {
        auto* row =
            dynamic_cast<UICouplesJade01*>(CCBLoader::GetMe()->GetNode(UICouplesJade01::kLayoutFile, this));
        // A row whose layout does not load leaves its place blank and its array element null,
        // which is why callers of getRow test the result.
        if (!row)
            continue;
        m_arrRows[i].reset(row);
        list->addChild(row);
        // Heights count from the bottom: row 0 sits at 1400 - 140 = 1260 and row 9 at 0.
        row->setPosition(engine::Point(0, height - kRowHeight * (i + 1)));
        row->setVisible(true);
    }
}
