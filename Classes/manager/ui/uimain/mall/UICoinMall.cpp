/*
 * Builds the coin mall window when it is to be shown and drops it when it is hidden.
 * onVisibleChange() loads the window, puts it in the HUD and has refreshUIIOSCoin() fill its
 * scroll list; the window and its rows forward their buttons to the same UIIOSMallLogic. The logic
 * holds the window, which only points back, so the logic has to outlive it.
 */
#include "manager/ui/uimain/mall/UICoinMall.h"

#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UICoinMall)
UI_LAYOUT_CREATE(UIScrollCoinMallBar)

const UILayoutMembers<UICoinMall>& UICoinMall::layoutMembers() {
    using W = UICoinMall;
    static const UILayoutMembers<UICoinMall> rows = {uiMember<&W::m_pCoinMallCloseBtn>("CoinMallCloseBtn"),
                                                     uiMember<&W::m_pCoinMallLabel>("CoinMallLabel"),
                                                     uiMember<&W::m_pScrollCoinMall>("ScrollCoinMall")};
    return rows;
}

const UILayoutButtons<UICoinMall>& UICoinMall::layoutButtons() {
    static const UILayoutButtons<UICoinMall> rows = {UI_BUTTON(UICoinMall, CoinMallCloseBtn)};
    return rows;
}

void UICoinMall::setUIIOSMallLogic(UIIOSMallLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

UI_FORWARD_BUTTON(UICoinMall, CoinMallCloseBtn)

const UILayoutMembers<UIScrollCoinMallBar>& UIScrollCoinMallBar::layoutMembers() {
    using W = UIScrollCoinMallBar;
    static const UILayoutMembers<UIScrollCoinMallBar> rows = {
        uiMember<&W::m_pCoinMallBarName>("CoinMallBarName"),
        uiMember<&W::m_pCoinMallBarIcon>("CoinMallBarIcon"),
        uiMember<&W::m_pCoinMallBarDes>("CoinMallBarDes"),
        uiMember<&W::m_pCoinMallBarBuyBtn>("CoinMallBarBuyBtn"),
        uiMember<&W::m_pCoinMallBarCost>("CoinMallBarCost")};
    return rows;
}

const UILayoutButtons<UIScrollCoinMallBar>& UIScrollCoinMallBar::layoutButtons() {
    static const UILayoutButtons<UIScrollCoinMallBar> rows = {
        UI_BUTTON(UIScrollCoinMallBar, CoinMallBarBuyBtn)};
    return rows;
}

// Not held, as in the window: logic to window to rows and back to the logic would be a ring of
// references that never frees.
void UIScrollCoinMallBar::setUIIOSMallLogic(UIIOSMallLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

UI_FORWARD_BUTTON(UIScrollCoinMallBar, CoinMallBarBuyBtn)

UIIOSMallLogic* UIIOSMallLogic::createUICoinMallLogic() {
    return new UIIOSMallLogic();
}

void UIIOSMallLogic::onVisibleChange(bool visible) {
    // m_pWindow doubles as the state: a second show or a second hide matches neither branch and
    // does nothing.
    if (visible && !m_pWindow) {
        auto* window =
            dynamic_cast<UICoinMall*>(CCBLoader::GetMe()->GetNode(UICoinMall::kLayoutPath, nullptr));
        if (!window)
            return;
        // Set only after a good load, so a failed one can be tried again, and before
        // refreshUIIOSCoin(), which reads it.
        m_pWindow = window;
        window->centerToParentWindow();
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(window);
        window->setUIIOSMallLogic(this);
        window->setIsClickAndVisible(true, true);
        refreshUIIOSCoin();
    } else if (!visible && m_pWindow) {
        m_pWindow->setIsClickAndVisible(false, true);
        m_pWindow->removeFromParent();
        // Released last, because the two calls above still use the window; the next show builds a
        // new one.
        m_pWindow.reset();
    }
}

void UIIOSMallLogic::refreshUIIOSCoin() {
    CustomScrollView* scroll = m_pWindow ? m_pWindow->getScroll() : nullptr;
    engine::Node* container = scroll ? scroll->getContainer() : nullptr;
    if (!container)
        return;
    // Side by side: each row starts where the one before it ends.
    engine::Point next(0, 0);
    // Rows are added without taking old ones away, so a second call on the same window would add
    // five more.
    for (int i = 0; i < kRows; ++i) {
        auto* row = dynamic_cast<UIScrollCoinMallBar*>(
            CCBLoader::GetMe()->GetNode(UIScrollCoinMallBar::kLayoutPath, this));
        // A row that fails to load leaves no gap: with rows 200 wide, if the second fails the
        // third takes x = 200.
        if (!row)
            continue;
        row->setPosition(next);
        container->addChild(row);
        row->setUIIOSMallLogic(this);
        next = engine::Point(next.x + row->getContentSize().width, next.y);
    }
}

void UIIOSMallLogic::onClickButtonCallBack_CoinMallBarBuyBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_CoinMallBarBuyBtn");
}

void UIIOSMallLogic::onClickButtonCallBack_CoinMallCloseBtn(engine::Ref*, engine::ControlEvent) {
    onVisibleChange(false);
    engine::log("onClickButtonCallBack_onClickButtonCallBack_CoinMallCloseBtn");
}
