/*
 * Runs the login gift board between the server's events and its cards. The opening event comes in
 * through initData, the chosen event through the callback registered in setUIActivityLogin, and
 * both end in onEvent. A card press sends a flip request with the card's position; no card turns
 * until the chosen event brings the gifts. The set of free positions links the two events: the
 * opening fills it and each placed gift takes one out.
 */
#include "manager/ui/uimain/Activity/UIActivityLoginLogic.h"

#include <algorithm>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "db/DBManager.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/fanpai.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityLoginLogic";
constexpr int kOpenEvent = 309;
constexpr int kChosenEvent = 310;
constexpr int kMaxFlips = 3;

// Stops any exception here and reports it through MyAssert. The reported line is the one inside
// this template, the same for all callers, so the function name is what tells them apart.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace

UIActivityLoginLogic* UIActivityLoginLogic::createLogic(UIActivityLogin* window) {
    UIActivityLoginLogic* logic = engine::createRef<UIActivityLoginLogic>();
    if (logic)
        logic->setUIActivityLogin(window);
    return logic;
}

// The callback is registered even for a null window, and the card list is then left empty.
void UIActivityLoginLogic::setUIActivityLogin(UIActivityLogin* window) {
    m_pWindow = window;
    Events::EventInterface::PushCallbackEvent(kChosenEvent, this,
                                              static_cast<Events::EVENT_EXE>(&UIActivityLoginLogic::onEvent));
    m_vecCards.clear();
    if (!window)
        return;
    for (int k = 1; k <= UIActivityLogin::kCards; ++k) {
        fanpai* card = window->getCard(k);
        // A missing card still gets its entry, so that card k stays at index k - 1 for
        // setSelectGift.
        m_vecCards.push_back(card);
        if (!card)
            continue;
        // The tag is the card's position, 1 to 9, which onClickButtonCallBack_fanpaiBtn reads back
        // for the request.
        if (card->getButton())
            card->getButton()->setTag(k);
        card->setUIActivityLoginLogic(this);
    }
}

void UIActivityLoginLogic::initData(Events::EventInfo& info) {
    onEvent(info);
}

int UIActivityLoginLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        const Events::EVENTPARAM* param = info.executeParam;
        if (!param)
            return;
        if (info.eventID == kOpenEvent) {
            refurbishView(param->nParam1[1], param->nParam1[2]);
            return;
        }
        if (info.eventID != kChosenEvent)
            return;
        const auto* chosen = static_cast<const Packets::CLoginGiftList*>(param->pParam[3]);
        const auto* others = static_cast<const Packets::CLoginGiftList*>(param->pParam[4]);
        // Chosen gifts go before the others, because they claim their own positions. With chosen
        // gifts on 2 and 5, others sent with position 0 then fill 1, 3, 4, 6 and so on; in the
        // reverse order they could take 2 or 5.
        if (chosen)
            for (const auto& gift : chosen->m_gifts.m_list)
                setSelectGift(gift);
        if (param->nParam1[2] != 0 && others)
            for (const auto& gift : others->m_gifts.m_list)
                setSelectGift(gift);
        m_nChosenCount = chosen ? static_cast<int>(chosen->m_gifts.m_list.size()) : 0;
        // The total is rebuilt from what is left and what was chosen: 1 flip left after 2 chosen
        // gifts shows "1/3".
        const int flipsLeft = param->nParam1[1];
        showCounter(flipsLeft, flipsLeft + m_nChosenCount);
    });
    return 1;
}

void UIActivityLoginLogic::showCounter(int flipsLeft, int shown) {
    if (m_pWindow && m_pWindow->getCounter())
        m_pWindow->getCounter()->setString(std::to_string(flipsLeft) + "/" + std::to_string(shown));
}

void UIActivityLoginLogic::refurbishView(int loginCount, int flipsLeft) {
    // The set ignores duplicates, so a repeated opening simply makes all nine positions free
    // again.
    for (int k = 1; k <= UIActivityLogin::kCards; ++k)
        m_setFreePositions.insert(k);
    // Logins beyond three earn no more: a count of 5 with 2 flips left shows "2/3" and turns all
    // three markers green, while a count of 2 leaves the third gold.
    const int shown = std::min(loginCount, kMaxFlips);
    showCounter(flipsLeft, shown);
    if (!m_pWindow)
        return;
    for (int k = 1; k <= UIActivityLogin::kMarkers; ++k)
        if (engine::LabelTTF* marker = m_pWindow->getMarker(k))
            marker->setColor(k <= shown ? kGreen : kGold);
    m_pWindow->setIsClickAndVisible(true, true);
}

void UIActivityLoginLogic::setSelectGift(const Packets::CLoginGiftList::CLoginGift& gift) {
    int position = gift.m_nPosition;
    bool lit = true;
    // Position 0 means that the server named no card, so the lowest free one is used and shown
    // unlit. When none is free, the position stays 0 and the range check below drops the gift.
    if (position == 0 && !m_setFreePositions.empty()) {
        position = *m_setFreePositions.begin();
        lit = false;
    }
    if (position < 1 || position > UIActivityLogin::kCards)
        return;
    // The counter starts at 100 and grows with each placed gift, so a card turned later lies above
    // those turned before it. A card already shown keeps its order.
    ++m_nZCounter;
    DBManager* db = DBManager::getInstance();
    const int icon = db ? db->queryGoodBigIcon(gift.m_nGoodsID) : 0;
    if (fanpai* card =
            m_vecCards.size() >= static_cast<std::size_t>(position) ? m_vecCards[position - 1] : nullptr) {
        if (!card->isShown())
            card->setZOrder(m_nZCounter);
        card->initView(icon, gift.m_nCount, lit);
    }
    m_setFreePositions.erase(position);
}

void UIActivityLoginLogic::getGift(int position) {
    guarded("getGift", [this, position] {
        Packets::CGLoginGiftGet request;
        // Flips are numbered from 1: with two gifts chosen so far, the request carries 3. The
        // count changes in onEvent, not here.
        request.m_nFlipNumber = static_cast<uint8_t>(m_nChosenCount + 1);
        request.m_nPosition = static_cast<uint8_t>(position);
        SocketOutputStream::SendPacket(&request);
    });
}

void UIActivityLoginLogic::onClickButtonCallBack_fanpaiBtn(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button)
        getGift(button->getTag());
}

void UIActivityLoginLogic::onClickButtonCallBack_UIActivityLoginCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIActivityLoginCloseBtn", [this] {
        UIActivityLogin* window = m_pWindow;
        if (!window)
            return;
        // The window holds this logic and goes inside its own button's press.
        keepUntilFrameEnd({window, this});
        window->setIsClickAndVisible(false, true);
        // Clearing the pointer makes a second press return early and stops later events from
        // writing to the closed window's counter.
        m_pWindow = nullptr;
        window->removeMe();
    });
}

// The slot and the button are handled apart, so either may be null. A gift that can't be claimed
// is still shown, with its button disabled.
void UIActivityLoginLogic::setExtraGift(const Packets::CExtraGiftList::CExtraGift& extra,
                                        UIItemActionClick* slot, engine::ControlButton* button) {
    if (slot) {
        slot->initView(extra.m_nGoodsID, extra.m_nCount, nullptr, nullptr, nullptr, 0);
        slot->setVisible(true);
    }
    if (button)
        button->setEnabled(extra.m_nClaimable != 0);
}

void UIActivityLoginLogic::setExtraGiftGet(int index) {
    guarded("setExtraGiftGet", [index] {
        Packets::CGLoginExtraGiftGet request;
        request.m_nIndex = static_cast<uint8_t>(index);
        SocketOutputStream::SendPacket(&request);
    });
}

void UIActivityLoginLogic::onClickButtonCallBack_UIALBtn01(engine::Ref*, engine::ControlEvent) {
    getGift(1);
}
