/*
 * Drives the mall: selects a tab, asks for its goods, lays the answer out in rows and keeps the
 * money labels current. A tab press goes through pressTab() to requestMallList(), which shows an
 * already loaded list at once or sends CGMallList and leaves the rest to showList() when the
 * answer's event arrives. The UIScrollMall container of a view remembers whether it is loaded and
 * how far it was raised. m_pShownView is the visible list, m_pSelectedTab the disabled button, and
 * m_nMallType tells refreshAmounts() which money to show.
 */
#include "manager/ui/uimain/mall/UIMallLogic.h"

#include <string>
#include <vector>

#include "Packets/Shop/CGMallList.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "data/MallList.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallBar.h"
#include "manager/ui/uimain/mall/UIScrollMall.h"

namespace {

constexpr const char* kSource = "manager/ui/uimain/mall/UIMall";

void setNumber(engine::LabelTTF* label, long long value) {
    if (label)
        label->setString(std::to_string(value));
}

// Null both for a missing view and for a container of another class, so callers need one test.
UIScrollMall* containerOf(CustomScrollView* view) {
    return view ? dynamic_cast<UIScrollMall*>(view->getContainer()) : nullptr;
}

// Takes a laid-out list back to its template row at the layout's place, so
// that the next list replaces the rows instead of adding to them.
void clearRows(CustomScrollView* view, UIScrollMall* container) {
    UIMallBar* first = container->getMallBar1();
    // Collected first, because removing children while walking the container's own array would
    // shift the entries and skip rows.
    std::vector<engine::Node*> extra;
    engine::Array* children = container->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* bar = dynamic_cast<UIMallBar*>(children->objectAtIndex(i)))
            if (bar != first)
                extra.push_back(bar);
    for (engine::Node* bar : extra)
        container->removeChild(bar, true);
    const UIScrollMall::Raise raise = container->getRaise();
    // Undoes the raise made by showList(): after a lift of 100 the children go down by 100, and
    // the container's y and the view's content size return to their saved values.
    if (raise.lift > 0) {
        children = container->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* child = dynamic_cast<engine::Node*>(children->objectAtIndex(i)))
                child->setPosition(
                    engine::Point(child->getPosition().x, child->getPosition().y - raise.lift));
        container->setPosition(engine::Point(container->getPosition().x, raise.y));
        view->setContentSize(raise.viewSize);
    }
    // Reset so that a next list short enough to need no raise is not lowered again by the old
    // amount.
    container->setRaise(UIScrollMall::Raise());
    container->setLoaded(false);
}

} // namespace

UIMallLogic* UIMallLogic::create() {
    return engine::createRefWith<UIMallLogic>([](UIMallLogic*) { return true; });
}

void UIMallLogic::listen(int event) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIMallLogic::onEvent);
    // initView(), tab presses and purchases all come here; a second registration would run
    // onEvent() twice for one event.
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler) == 0)
        Events::EventInterface::PushCallbackEvent(event, this, handler);
}

void UIMallLogic::initView() {
    listen(Events::CE_GAME_FIGURE_CHANGE);
    if (m_pSelectedTab)
        m_pSelectedTab->setEnabled(true);
    // Tab 0 and MALLTYPE_CY belong together: index 0 is bound to "MallCYBtn".
    m_pSelectedTab = m_pUIMall ? m_pUIMall->getTabButton(0) : nullptr;
    requestMallList(MALLTYPE_CY);
}

void UIMallLogic::requestMallList(MALLTYPE type) {
    if (m_pSelectedTab)
        m_pSelectedTab->setEnabled(false);
    m_nMallType = type;
    if (!m_pUIMall)
        return;
    // The lijin tab shows a single amount, in the YBNum label with its own caption, so the YY
    // caption and number are hidden.
    const bool lijin = type == MALLTYPE_LJ;
    uiset::shown(m_pUIMall->getYBFlag(), !lijin);
    uiset::shown(m_pUIMall->getYYFlag(), !lijin);
    uiset::shown(m_pUIMall->getYYNum(), !lijin);
    uiset::shown(m_pUIMall->getYBFlag1(), lijin);

    const MallTab* tab = mallTabOfType(type);
    CustomScrollView* view = tab ? m_pUIMall->getItemShow(tab->view) : nullptr;
    UIScrollMall* container = containerOf(view);
    if (container && container->isLoaded()) {
        // The old view is hidden before the new one is shown, so choosing the view already on
        // screen still leaves it visible.
        if (m_pShownView) {
            m_pShownView->setVisible(false);
            m_pShownView->topContent();
        }
        m_pShownView = view;
        view->setVisible(true);
        refreshAmounts();
        return;
    }
    // Registered before the request is sent, so that the answer finds a listener.
    listen(Events::CE_UI_SHOW_MALL_LIST);
    Packets::CGMallList ask;
    ask.m_nMallType = static_cast<uint8_t>(type);
    SocketOutputStream::SendPacket(&ask);
}

int UIMallLogic::onEvent(Events::EventInfo& info) {
    if (info.eventID == Events::CE_UI_SHOW_MALL_LIST && info.executeParam)
        showList(*info.executeParam);
    else if (info.eventID == Events::CE_GAME_FIGURE_CHANGE)
        refreshAmounts();
    return 1;
}

void UIMallLogic::showList(const Events::EVENTPARAM& param) {
    if (!m_pUIMall)
        return;
    if (CCSpriteButton* recharge = m_pUIMall->getRechargeBtn())
        recharge->setEnabled(StaticVariable::s_bChongZhi);
    // The type in the answer picks the view, not the tab last pressed; a type without a tab falls
    // back to the view shown.
    const MallTab* tab = mallTabOfType(param.nParam1[0]);
    CustomScrollView* view = tab ? m_pUIMall->getItemShow(tab->view) : m_pShownView;
    UIScrollMall* container = containerOf(view);
    auto* list = static_cast<MallList*>(param.pParam[2]);
    UIMallBar* first = container ? container->getMallBar1() : nullptr;
    if (!first || !list) {
        // A type no tab has, before any list was shown: nowhere to go.
        engine::checkLine(kSource, "onEvent", __LINE__);
        return;
    }
    if (m_pShownView)
        m_pShownView->setVisible(false);
    m_pShownView = view;
    // A view already laid out (a second answer for a tab, or a list of a type
    // no tab has, which goes to the view shown): its rows are replaced.
    if (container->isLoaded())
        clearRows(view, container);
    const bool yuanbao = tab ? tab->yuanbao : true;

    // Hidden first so that an empty list shows no goods; the loop shows it again for item 0.
    first->setVisible(false);
    const engine::Size cell = first->getContentSize();
    // Read after clearRows(), which puts the template row back; before it, this could be a raised
    // position.
    const engine::Point origin = first->getPosition();
    const int count = static_cast<int>(list->m_list.size());
    for (int i = 0; i < count; ++i) {
        UIMallBar* bar = first;
        if (i == 0) {
            first->setVisible(true);
        } else {
            bar = dynamic_cast<UIMallBar*>(CCBLoader::GetMe()->GetNode(UIMallBar::kLayoutFile, this));
            if (!bar) {
                engine::checkLine(kSource, "onEvent", __LINE__);
                // The slot of a row that fails to load stays empty, and later rows keep their
                // places.
                continue;
            }
            bar->setPosition(engine::Point(origin.x + (i % 3) * cell.width,
                                           origin.y - static_cast<float>(i / 3) * cell.height));
            container->addChild(bar);
        }
        bar->setUIMallLogic(this);
        bar->intView(list->m_list[i], yuanbao);
    }

    // Rounded up: 7 goods take (7 + 2) / 3 = 3 lines, and 0 goods take none.
    const int rows = (count + 2) / 3;
    const float needed = rows * cell.height;
    const engine::Size size = container->getContentSize();
    if (size.height < needed) {
        // For a height of 300 and four lines of 100, lift is 100: the children move up by 100 and
        // the container goes to y = -100. With the container at 0 before, the first line stays in
        // place on screen and the extra one lies below.
        const float lift = needed - size.height;
        // Saved before the container and view are changed, since clearRows() needs their old
        // values.
        container->setRaise({lift, container->getPosition().y, view->getContentSize()});
        engine::Array* children = container->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* child = dynamic_cast<engine::Node*>(children->objectAtIndex(i)))
                child->setPosition(engine::Point(child->getPosition().x, child->getPosition().y + lift));
        container->setPosition(engine::Point(container->getPosition().x, size.height - needed));
        view->setContentSize(engine::Size(size.width, needed));
    }
    container->setLoaded(true);
    setNumber(m_pUIMall->getYBNum(), param.nParam1[1]);
    setNumber(m_pUIMall->getYYNum(), param.nParam1[3]);
    view->setVisible(true);
    view->setPageNum(rows);
    view->setHideEvent(true);
    view->reSetButtonEvent();
    m_pUIMall->setIsClickAndVisible(true, true);
}

void UIMallLogic::refreshAmounts() {
    const PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    if (!m_pUIMall || !own)
        return;
    // On the lijin tab the YBNum label carries the lijin amount instead of yuanbao.
    if (m_nMallType == MALLTYPE_LJ) {
        setNumber(m_pUIMall->getYBNum(), own->m_nLiJin);
        return;
    }
    setNumber(m_pUIMall->getYYNum(), own->m_nYuanYu);
    uiset::shown(m_pUIMall->getYYNum(), true);
    setNumber(m_pUIMall->getYBNum(), own->m_nYuanBao);
}

void UIMallLogic::pressTab(engine::Ref* sender, const char* handler, MALLTYPE type) {
    engine::log("%s", handler);
    // The old tab becomes pressable again before the new one is stored; requestMallList() then
    // disables the new one.
    if (m_pSelectedTab)
        m_pSelectedTab->setEnabled(true);
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // When the sender is not a ControlButton, the tab's button is found by its type so that it can
    // still be disabled.
    if (!button && m_pUIMall)
        for (std::size_t i = 0; i < kMallTabCount; ++i)
            if (kMallTabs[i].type == type)
                button = m_pUIMall->getTabButton(i);
    m_pSelectedTab = button;
    requestMallList(type);
}

// Makes one handler per tab. The macro's name, as text, is compared with the button names in
// kMallTabs to find the type, so a name missing from that table gives a handler that does nothing.
#define UIMALLLOGIC_DEFINE_TAB(Name)                                                                         \
    void UIMallLogic::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {              \
        for (const MallTab& tab : kMallTabs)                                                                 \
            if (std::string(tab.button) == #Name)                                                            \
                pressTab(sender, "onClickButtonCallBack_" #Name, tab.type);                                  \
    }
MALL_TAB_BUTTONS(UIMALLLOGIC_DEFINE_TAB)
#undef UIMALLLOGIC_DEFINE_TAB

void UIMallLogic::onClickButtonCallBack_MallItemBuyYBBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_MallItemBuyYBBtn");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_Zelq_BUY);
}

void UIMallLogic::onClickButtonCallBack_MallItemBuyBtn1(engine::Ref*, engine::ControlEvent) {
    listen(Events::CE_GAME_FIGURE_CHANGE);
}

void UIMallLogic::onClickButtonCallBack_MallCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_MallCloseBtn");
    UIMall* mall = m_pUIMall;
    if (!mall)
        return;
    // Unlike the hide event, closing also drops the loaded lists with the window, so a new window
    // has to ask for them again.
    mall->setIsClickAndVisible(false, true);
    // Destroys the window and this logic with it: nothing may follow.
    mall->removeMe();
}
