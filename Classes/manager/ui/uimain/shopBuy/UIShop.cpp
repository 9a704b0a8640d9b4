/*
 * Runs the shop window: it binds the layout, keeps the shop on show and follows the page the list
 * is scrolled to. Loading ends in onNodeLoaded, which creates the logic that the other calls pass
 * their work to. setNpcDate stores the shop and has the logic rebuild the list from it. Scrolling
 * comes back through scrollViewDidScroll, which turns the offset into a page and moves the
 * indicator's marker.
 */
#include "manager/ui/uimain/shopBuy/UIShop.h"

#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/shopBuy/UIShopLogic.h"

UI_LAYOUT_CREATE(UIShop)

const UILayoutMembers<UIShop>& UIShop::layoutMembers() {
    using W = UIShop;
    // Array element k - 1 holds the node numbered k, which is why getSlideFlag subtracts 1.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pNPCShopCloseBtn>("NPCShopCloseBtn"),
        uiMember<&W::m_pScrollNPCShop01>("ScrollNPCShop01"),
        uiElement<&W::m_arrSlideFlags, 0>("NPCShopSlideFlagNode1"),
        uiElement<&W::m_arrSlideFlags, 1>("NPCShopSlideFlagNode2"),
        uiElement<&W::m_arrSlideFlags, 2>("NPCShopSlideFlagNode3"),
        uiElement<&W::m_arrSlideFlags, 3>("NPCShopSlideFlagNode4"),
        uiElement<&W::m_arrSlideFlags, 4>("NPCShopSlideFlagNode5"),
        uiElement<&W::m_arrSlideFlags, 5>("NPCShopSlideFlagNode6"),
        uiElement<&W::m_arrSlideFlags, 6>("NPCShopSlideFlagNode7"),
        uiMember<&W::m_pUINPCShopSelling>("UINPCShopSelling"),
    };
    return rows;
}

const UILayoutButtons<UIShop>& UIShop::layoutButtons() {
    static const UILayoutButtons<UIShop> rows = {UI_BUTTON(UIShop, NPCShopCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIShop, NPCShopCloseBtn)

UIShop::~UIShop() {
    // The list was given this window as its delegate, so it is detached here in case it outlives
    // the window.
    if (m_pScrollNPCShop01)
        m_pScrollNPCShop01->setDelegate(nullptr);
}

UIShop* UIShop::createShop(engine::Ref* owner) {
    return dynamic_cast<UIShop*>(CCBLoader::GetMe()->GetNode(kLayoutFile, owner));
}

void UIShop::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    if (m_pScrollNPCShop01) {
        m_pScrollNPCShop01->setDelegate(this);
        m_pScrollNPCShop01->setIsOnePage(true);
    }
    if (m_pUINPCShopSelling)
        m_pUINPCShopSelling->setVisible(false);
    // Last, so that the logic is made when the list and the sell panel are already set up.
    initLogic();
}

void UIShop::initLogic() {
    // Keeps the logic already held, so a second call changes nothing.
    if (!m_pLogic)
        holdLogic(UIShopLogic::createUIShopLogic(this));
}

void UIShop::setIsClickAndVisible(bool visible, bool registerWithStack) {
    // Showing the window again doesn't bring the listening back; that happens in startSetView,
    // reached through setNpcDate.
    if (!visible && m_pLogic)
        m_pLogic->stopBagListening();
    UIBaseLayer::setIsClickAndVisible(visible, registerWithStack);
}

void UIShop::setNpcDate(NpcShop* shop) {
    if (m_pUINPCShopSelling)
        m_pUINPCShopSelling->setVisible(false);
    // Stored before startSetView, which reads the goods from the window's shop.
    m_pShop.reset(shop);
    if (m_pLogic)
        m_pLogic->startSetView();
}

void UIShop::showCarryShop() {
    if (m_pLogic)
        m_pLogic->showCarryShop();
}

void UIShop::guideClickLinYuZhu() {
    if (m_pLogic)
        m_pLogic->onPressNPCSHOP01ItemGuide();
}

void UIShop::scrollViewDidScroll(engine::ScrollView* view) {
    // Ignores other views, and skips updates for as long as the list's getStoppedAnimatedScroll is
    // false.
    if (view != m_pScrollNPCShop01.get() || !m_pScrollNPCShop01->getStoppedAnimatedScroll())
        return;
    const engine::Point offset = view->getContentOffset();
    const int pageCount = m_pScrollNPCShop01->getPageNum();
    // The content moves left as the player pages forward, so its offset is negative and is turned
    // round before the page is worked out.
    selectTag(indexFromOffset(engine::Point(-offset.x, -offset.y), pageCount), pageCount);
}

int UIShop::indexFromOffset(const engine::Point& offset, int pageCount) const {
    if (!m_pScrollNPCShop01 || pageCount <= 0)
        return 0;
    const engine::Size content = m_pScrollNPCShop01->getContentSize();
    float index = 0;
    switch (m_pScrollNPCShop01->getDirection()) {
    case engine::ScrollViewDirection::Horizontal: {
        // Width of one page: content 1800 wide with 3 pages gives 600, so an offset of 1200 is
        // page 2, counted from 0.
        const float width = content.width / pageCount;
        index = width > 0 ? offset.x / width : 0;
        break;
    }
    case engine::ScrollViewDirection::Vertical: {
        const float height = content.height / pageCount;
        index = height > 0 ? offset.y / height : 0;
        break;
    }
    default:
        break;
    }
    // The cast cuts off the fraction, so the page changes only when a full page width is passed:
    // 1190 / 600 is still page 1.
    int page = static_cast<int>(index);
    if (page < 0)
        page = 0;
    return page > pageCount ? pageCount : page;
}

void UIShop::selectTag(int page, int pageCount) {
    // One page needs no indicator, and there are no nodes for more than eight.
    if (pageCount < 2 || pageCount > kSlideFlags + 1)
        return;
    // For 3 pages this is element 1, whose dots have tags 1 to 3 and whose marker has tag 4; page
    // 0 puts the marker on dot 1.
    engine::Node* flag = m_arrSlideFlags[pageCount - 2].get();
    if (!flag)
        return;
    flag->setVisible(true);
    engine::Node* marker = flag->getChildByTag(pageCount + 1);
    engine::Node* dot = flag->getChildByTag(page + 1);
    if (marker && dot)
        marker->setPosition(dot->getPosition());
}
