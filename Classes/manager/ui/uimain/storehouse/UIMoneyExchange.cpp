/*
 * Runs the money exchange window, which is driven by events and by its own buttons. Loading
 * registers it for the open, close and visibility events, and onEvent() turns each into a call.
 * Its registration for the money update event follows its visibility, so a hidden window does no
 * label work. Each amount button passes its kind to moneyExchange(), which sends one packet; the
 * label is not changed there but by a later update event or the next showing. Closing drops the
 * registrations before the window is released.
 */
#include "manager/ui/uimain/storehouse/UIMoneyExchange.h"

#include <exception>
#include <string>

#include "Packets/Item/CGGameMoneyExchangeItem.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIMoneyExchange)

namespace {

// Counting, adding and removing a registration all name the member function through this one cast,
// so the three refer to the same handler.
Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UIMoneyExchange::onEvent);
}

} // namespace

// Covers a window destroyed without passing through hideUI(): no registration may outlive the
// object it points to.
UIMoneyExchange::~UIMoneyExchange() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

const UILayoutMembers<UIMoneyExchange>& UIMoneyExchange::layoutMembers() {
    static const UILayoutMembers<UIMoneyExchange> rows = {
        uiMember<&UIMoneyExchange::m_pMoneyExchangeNumLabel>("MoneyExchangeNumLabel"),
        uiMember<&UIMoneyExchange::m_pMoney50WBtn>("Money50WBtn"),
        uiMember<&UIMoneyExchange::m_pMoney100WBtn>("Money100WBtn"),
        uiMember<&UIMoneyExchange::m_pMoney500WBtn>("Money500WBtn"),
        uiMember<&UIMoneyExchange::m_pMoney1000WBtn>("Money1000WBtn"),
        uiMember<&UIMoneyExchange::m_pMoneyExchangeCloseBtn>("MoneyExchangeCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIMoneyExchange>& UIMoneyExchange::layoutButtons() {
    static const UILayoutButtons<UIMoneyExchange> rows = {
        UI_BUTTON(UIMoneyExchange, MoneyExchangeCloseBtn), UI_BUTTON(UIMoneyExchange, Money50WBtn),
        UI_BUTTON(UIMoneyExchange, Money100WBtn),          UI_BUTTON(UIMoneyExchange, Money500WBtn),
        UI_BUTTON(UIMoneyExchange, Money1000WBtn),
    };
    return rows;
}

void UIMoneyExchange::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    registerEvent();
}

// Counts before adding, so that a repeated call does not register an event twice and have it
// answered twice. The money update event is left to onVisibleChange().
void UIMoneyExchange::registerEvent() {
    for (int event : {Events::CE_UI_MONEYEXCHANGE_OPEN, Events::CE_UI_MONEYEXCHANGE_CLOSE,
                      Events::CE_UI_MONEYEXCHANGE_GETVISIBLE})
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler()) == 0)
            Events::EventInterface::PushCallbackEvent(event, this, handler());
}

// Returns 1 on every path, also after an exception, which is reported and goes no further than
// this method.
int UIMoneyExchange::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_MONEYEXCHANGE_OPEN:
            showUI();
            break;
        case Events::CE_UI_MONEYEXCHANGE_CLOSE:
            // The window may already be destroyed when this returns, so nothing after it on this
            // path may touch a member.
            hideUI();
            break;
        case Events::CE_UI_MONEYEXCHANGE_GETVISIBLE:
            // The answer goes back through the raiser's own parameter block: 1 for shown, 0 for
            // hidden. Without a block there is nowhere to write it.
            if (info.executeParam)
                info.executeParam->nParam1[0] = isVisible() ? 1 : 0;
            break;
        case Events::CE_UI_PACKAGE_UPDATEATTRIBUTE:
            updateMoney();
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        MyAssert("Classes/manager/ui/uimain/storehouse/UIMoneyExchange", __LINE__, "onEvent", "FALSE", "%s",
                 error.what());
    } catch (...) {
        MyAssert("Classes/manager/ui/uimain/storehouse/UIMoneyExchange", __LINE__, "onEvent", "FALSE", "");
    }
    return 1;
}

// The visibility is read again after the toggle: a call that hides a shown window drops the update
// event and leaves the label alone.
void UIMoneyExchange::showUI() {
    changeVisibleState();
    onVisibleChange();
    if (isVisible())
        updateMoney();
}

void UIMoneyExchange::hideUI() {
    // changeVisibleState() toggles, so calling it on a hidden window would show it just before its
    // release.
    if (isVisible()) {
        changeVisibleState();
        onVisibleChange();
    }
    // The window leaves for good: a holder that keeps it a while longer must
    // not find it still answering the exchange's events.
    Events::EventInterface::DelCallbackEventByObject(this);
    // Must stay last, because the release can destroy this object.
    removeMe();
}

// Brings the registration in line with the current visibility. It compares both states first, so
// calling it again without a change does nothing.
void UIMoneyExchange::onVisibleChange() {
    const int event = Events::CE_UI_PACKAGE_UPDATEATTRIBUTE;
    const bool listening =
        Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler()) > 0;
    if (isVisible() && !listening)
        Events::EventInterface::PushCallbackEvent(event, this, handler());
    else if (!isVisible() && listening)
        Events::EventInterface::DelCallbackEventByMemberFunc(event, this, handler());
}

// Shows the copper as a plain decimal number. Without player attributes or the label, the old text
// stays and the call is logged.
void UIMoneyExchange::updateMoney() {
    DataManager* data = DataManager::getInstance();
    PlayerBaseAttribute* attributes = data ? data->getPlayerBaseAttribute() : nullptr;
    if (!attributes || !m_pMoneyExchangeNumLabel) {
        engine::log("updateMoney");
        return;
    }
    m_pMoneyExchangeNumLabel->setString(std::to_string(attributes->m_nCopper));
}

void UIMoneyExchange::moneyExchange(int kind) {
    if (kind < kMoney50W || kind > kMoney1000W) {
        // A request naming no exchange is never sent.
        engine::log("moneyExchange");
        return;
    }
    Packets::CGGameMoneyExchangeItem message;
    // The kind is the index here, so the order must match MoneyExchangeType: kind 2 sets m_n500W.
    // The range check above keeps the index within the four entries; kind 4, for example, has
    // already returned.
    int32_t* flags[] = {&message.m_n50W, &message.m_n100W, &message.m_n500W, &message.m_n1000W};
    *flags[kind] = 1;
    SocketOutputStream::SendPacket(&message);
}

void UIMoneyExchange::onClickButtonCallBack_MoneyExchangeCloseBtn(engine::Ref* /*sender*/,
                                                                  engine::ControlEvent /*event*/) {
    hideUI();
}

void UIMoneyExchange::onClickButtonCallBack_Money50WBtn(engine::Ref* /*sender*/,
                                                        engine::ControlEvent /*event*/) {
    moneyExchange(kMoney50W);
}

void UIMoneyExchange::onClickButtonCallBack_Money100WBtn(engine::Ref* /*sender*/,
                                                         engine::ControlEvent /*event*/) {
    moneyExchange(kMoney100W);
}

void UIMoneyExchange::onClickButtonCallBack_Money500WBtn(engine::Ref* /*sender*/,
                                                         engine::ControlEvent /*event*/) {
    moneyExchange(kMoney500W);
}

void UIMoneyExchange::onClickButtonCallBack_Money1000WBtn(engine::Ref* /*sender*/,
                                                          engine::ControlEvent /*event*/) {
    moneyExchange(kMoney1000W);
}
