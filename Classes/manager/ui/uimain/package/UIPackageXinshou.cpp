/*
 * Shows a gift pack with its required level, two amounts and a grid of goods, and asks the server
 * for it once the player opens it. initView stores the pack's two keys and registers for the open
 * event; the open button fires that event, and onEvent passes it to openPack, which sends the
 * keys. From then on the window also listens for bag updates and raises a prompt for them.
 * Registrations refer to this object, so the destructor removes them.
 */
#include "manager/ui/uimain/package/UIPackageXinshou.h"

#include <string>

#include "Packets/Item/GiftPackMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

UI_LAYOUT_CREATE(UIPackageXinshou)

namespace {
void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

// Missing attributes count as level 0, which keeps the open button disabled for any pack with a
// positive level.
int ownLevel() {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    return attributes ? attributes->m_nLevel : 0;
}

bool registered(UIPackageXinshou* window, int event) {
    return Events::EventInterface::GetCallbackEventCountByMemberFunc(
               event, window, static_cast<Events::EVENT_EXE>(&UIPackageXinshou::onEvent)) > 0;
}

// initView and openPack may run several times on one window. The check keeps a single registration
// per event, so one click does not send the request twice.
void registerOnce(UIPackageXinshou* window, int event) {
    if (!registered(window, event))
        Events::EventInterface::PushCallbackEvent(event, window,
                                                  static_cast<Events::EVENT_EXE>(&UIPackageXinshou::onEvent));
}
} // namespace

// The event interface must not keep a callback to a destroyed window.
UIPackageXinshou::~UIPackageXinshou() {
    unRegisterCallBack();
}

const UILayoutMembers<UIPackageXinshou>& UIPackageXinshou::layoutMembers() {
    static const UILayoutMembers<UIPackageXinshou> rows = {
        uiMember<&UIPackageXinshou::m_pUIpackageXinshouitem01>("UIpackageXinshouitem01"),
        uiMember<&UIPackageXinshou::m_pUIpackageXinshouitem02>("UIpackageXinshouitem02"),
        uiMember<&UIPackageXinshou::m_pUIpackageXinshouitem03>("UIpackageXinshouitem03"),
        uiMember<&UIPackageXinshou::m_pUIPackageXinshouopenlv_tx>("UIPackageXinshouopenlv_tx"),
        uiMember<&UIPackageXinshou::m_pUIPackageXinshoulingshi_tx>("UIPackageXinshoulingshi_tx"),
        uiMember<&UIPackageXinshou::m_pUIPackageXinshoulijin_tx>("UIPackageXinshoulijin_tx"),
        uiMember<&UIPackageXinshou::m_pUIPackageXinshouopen>("UIPackageXinshouopen"),
        uiMember<&UIPackageXinshou::m_pUIPackageXinshouCloseBtn>("UIPackageXinshouCloseBtn"),
        uiMember<&UIPackageXinshou::m_pgoodlayer>("goodlayer"),
    };
    return rows;
}

const UILayoutButtons<UIPackageXinshou>& UIPackageXinshou::layoutButtons() {
    static const UILayoutButtons<UIPackageXinshou> rows = {
        UI_BUTTON_SELECTOR(UIPackageXinshou, UIPackageXinshouopen, "onClick UIPackageXinshouopen:"),
        UI_BUTTON_SELECTOR(UIPackageXinshou, UIPackageXinshouCloseBtn, "onClick UIPackageXinshouCloseBtn:"),
    };
    return rows;
}

void UIPackageXinshou::initView(const Events::EVENTPARAM& param) {
    if (!DataManager::getInstance()->guideOff)
        UIGuideLogic::getInstance()->setTask910View();
    registerOnce(this, kOpenEvent);
    // Slots of an earlier pack are removed first, or the new ones would be laid over them.
    if (m_pgoodlayer)
        m_pgoodlayer->removeAllChildren();
    // Payload slots 0 and 1 are the keys returned to the server, 2 the required level, 3 and 4 the
    // amounts shown, and pointer slot 5 the goods list. The pointer is cast unchecked, so the
    // sender must put a GiftItemList or null there.
    m_nKey1 = param.nParam1[0];
    m_nKey2 = param.nParam1[1];
    const int needed = param.nParam1[2];
    setNumber(m_pUIPackageXinshouopenlv_tx.get(), needed);
    setNumber(m_pUIPackageXinshoulingshi_tx.get(), param.nParam1[3]);
    setNumber(m_pUIPackageXinshoulijin_tx.get(), param.nParam1[4]);
    const auto* goods = static_cast<const Packets::GiftItemList*>(param.pParam[5]);
    if (goods && m_pgoodlayer && m_pUIpackageXinshouitem01 && m_pUIpackageXinshouitem02 &&
        m_pUIpackageXinshouitem03) {
        // The three item nodes serve only as a ruler: the second gives the column step and the
        // third the row step, both from the first and cut to whole units. With x at 40 and 120.5
        // the column step is 80.
        const engine::Point base = m_pUIpackageXinshouitem01->getPosition();
        const int column = static_cast<int>(m_pUIpackageXinshouitem02->getPosition().x - base.x);
        const int row = static_cast<int>(m_pUIpackageXinshouitem03->getPosition().y - base.y);
        for (int e = 0; e < goods->count(); ++e) {
            const Packets::CGiftItem& entry = goods->m_list[e];
            auto* slot = dynamic_cast<UIItemActionClick*>(CCBLoader::GetMe()->GetNode(kSlotLayout, nullptr));
            // A slot that fails to load leaves a gap, because positions follow the entry's index
            // and not the number of slots added.
            if (!slot)
                continue;
            // The position set below then means the slot's centre.
            slot->ignoreAnchorPointForPosition(false);
            slot->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The boxed goods id is the argument lookGood receives when the slot is clicked.
            slot->initView(entry.m_nGoodsId, entry.m_nCount, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(&UIPackageXinshou::lookGood),
                           engine::Integer::create(entry.m_nGoodsId), 0);
            Utils::setUINodeScaleToLow(slot);
            // If kPerRow were 4, entry 5 would land in column 1 of row 1, one step from the base
            // both ways.
            slot->setPosition(engine::Point(base.x + column * (e % kPerRow), base.y + row * (e / kPerRow)));
            m_pgoodlayer->addChild(slot);
        }
    }
    if (m_pUIPackageXinshouopen)
        m_pUIPackageXinshouopen->setEnabled(ownLevel() >= needed);
}

// The return value decides whether the registration stays: 1 keeps it, 0 drops it. The open event
// is kept, so the same window can open another pack.
int UIPackageXinshou::onEvent(Events::EventInfo& info) {
    if (info.eventID == kOpenEvent) {
        openPack();
        return 1;
    }
    if (info.eventID == Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID) {
        Events::EVENTPARAM prompt;
        prompt.nParam1[0] = info.executeParam ? info.executeParam->nParam1[0] : 0;
        // The prompt struct carries the goods id in and an answer out: slot 1 is read back after
        // the call, and a 1 there ends the bag watch.
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHENGZHANGPROMPT, &prompt);
        // Dropped once the player was pointed to the gift pack.
        return prompt.nParam1[1] == 1 ? 0 : 1;
    }
    return 1;
}

void UIPackageXinshou::openPack() {
    setIsClickAndVisible(false, true);
    Packets::CGPackageUpGradeListGet message;
    message.m_nKey1 = m_nKey1;
    // The second key travels as 16 bits, so only values from -32768 to 32767 arrive unchanged.
    message.m_nKey2 = static_cast<int16_t>(m_nKey2);
    SocketOutputStream::SendPacket(&message);
    // The bag is watched only after a pack was requested, so earlier updates raise no prompt from
    // here.
    registerOnce(this, Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID);
}

// Removes just the bag update; the open event stays registered, unlike with unRegisterCallBack,
// which drops everything held for this object.
void UIPackageXinshou::endBagWatch() {
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
        static_cast<Events::EVENT_EXE>(&UIPackageXinshou::onEvent));
}

void UIPackageXinshou::unRegisterCallBack() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

void UIPackageXinshou::lookGood(engine::Ref* goodsId) {
    // A null argument or one of another type yields goods id 0.
    auto* id = dynamic_cast<engine::Integer*>(goodsId);
    Events::EVENTPARAM param;
    // Without a current player the id sent is 0.
    const int own = FightManager::getInstance()->getCurrentPlayer()
                        ? FightManager::getInstance()->getCurrentPlayer()->getID()
                        : 0;
    param.nParam1[0] = own;
    param.nParam1[1] = id ? id->getValue() : 0;
    param.nParam1[2] = 0;
    param.pParam[4] = getParent();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

void UIPackageXinshou::onClickButtonCallBack_UIPackageXinshouopen(engine::Ref*, engine::ControlEvent) {
    // Goes through the event and not straight to openPack, so the click relies on the registration
    // made in initView.
    Events::EventInterface::ExecuteCallbackEvent(kOpenEvent);
}

void UIPackageXinshou::onClickButtonCallBack_UIPackageXinshouCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Closing sends nothing and leaves the registrations in place, which the next initView allows
    // for.
    setIsClickAndVisible(false, true);
}
