/*
 * Shows a gift's goods and grade and sends the claim for it. The owner calls initView with the
 * goods before showing the tip; the claim button then registers for the answer and sends the
 * packet, and a successful answer hides the tip. Hiding keeps the object and its listener, so the
 * same tip can be filled and claimed again.
 */
#include "manager/ui/uimain/mall/UIMallXJFYTips.h"

#include "Packets/Shop/CGVipGiftGet.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "data/activity/ActivityGoodsList.h"

UI_LAYOUT_CREATE(UIMallXJFYTips)

namespace {
// The two texts that enclose the grade in the title.
constexpr int kTitleBefore = 6285;
constexpr int kTitleAfter = 2965;
} // namespace

const UILayoutMembers<UIMallXJFYTips>& UIMallXJFYTips::layoutMembers() {
    using W = UIMallXJFYTips;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIMallXJFYTipsCloseBtn>("UIMallXJFYTipsCloseBtn"),
        uiMember<&W::m_pUIMallXJFYTipsID01>("UIMallXJFYTipsID01"),
        uiMember<&W::m_pUIMallXJFYTipsBtn01>("UIMallXJFYTipsBtn01"),
        uiElement<&W::m_arrSlots, 0>("UIMallXJFYTipsItem01"),
        uiElement<&W::m_arrSlots, 1>("UIMallXJFYTipsItem02"),
        uiElement<&W::m_arrSlots, 2>("UIMallXJFYTipsItem03"),
        uiElement<&W::m_arrSlots, 3>("UIMallXJFYTipsItem04"),
        uiElement<&W::m_arrSlots, 4>("UIMallXJFYTipsItem05"),
    };
    return rows;
}

const UILayoutButtons<UIMallXJFYTips>& UIMallXJFYTips::layoutButtons() {
    using W = UIMallXJFYTips;
    // The selector strings of these buttons differ from their handlers' names, so the rows spell
    // them out.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, UIMallXJFYTipsCloseBtn, "onClickUIActivityTips01CloseBtn:"),
        UI_BUTTON_SELECTOR(W, UIMallXJFYTipsBtn01, "onClickUIAT01Btn01:"),
    };
    return rows;
}

UIMallXJFYTips::~UIMallXJFYTips() {
    // The event system holds a plain target for the claim's answer; left registered, it would call
    // a destroyed tip.
    Events::EventInterface::DelCallbackEventByObject(this);
}

void UIMallXJFYTips::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}

void UIMallXJFYTips::initView(const CXJFYEGoodsList& gifts, int grade) {
    // Clears the icons and counts of the previous gift, while the slots themselves stay in place.
    // With three goods, the last two slots therefore remain without icon or number.
    for (auto& slot : m_arrSlots)
        if (slot) {
            slot->setItemIconVisible(false);
            slot->setItemNumVisible(false);
        }
    // Goods beyond the fifth have no slot and are left out.
    const std::size_t filled = std::min<std::size_t>(gifts.m_vecGoods.size(), kSlots);
    for (std::size_t k = 0; k < filled; ++k)
        if (UIItemAction* slot = m_arrSlots[k].get()) {
            const VipGiftGoodsEntry& gift = gifts.m_vecGoods[k];
            slot->setItemIconByItemID(gift.m_nGoodsID);
            slot->setItemIconVisible(true);
            slot->setItemNum(gift.m_nAmount);
            slot->setItemNumVisible(true);
            slot->setEffectEquipColorWithGoodID(gift.m_nGoodsID);
        }
    // The grade stands between the two language texts, so a translation can change the words
    // around it but not its place.
    if (m_pUIMallXJFYTipsID01)
        m_pUIMallXJFYTipsID01->setString(Language::GetText(kTitleBefore) + std::to_string(grade) +
                                         Language::GetText(kTitleAfter));
}

void UIMallXJFYTips::onClickButtonCallBack_UIMallXJFYTipsBtn01(engine::Ref*, engine::ControlEvent) {
    // One listener however often the claim is pressed.
    if (!m_bListening) {
        // Registered before the packet is sent, so that the answer finds its listener. Until the
        // first press the tip does not react to this event.
        Events::EventInterface::PushCallbackEvent(
            Events::CE_UI_XJFY_GIFT_GET_RESULT, this,
            static_cast<Events::EVENT_EXE>(&UIMallXJFYTips::onClaimAnswer));
        // Stays set while the tip lives, because closing it does not remove the listener.
        m_bListening = true;
    }
    Packets::CGVipGiftGet claim;
    claim.m_nKind = 1;
    SocketOutputStream::SendPacket(&claim);
}

int UIMallXJFYTips::onClaimAnswer(Events::EventInfo& info) {
    // Another result, or an event without parameters, leaves the tip open, and the claim can be
    // pressed again.
    if (info.executeParam && info.executeParam->nParam1[1] == 1)
        setIsClickAndVisible(false, true);
    return 1;
}

void UIMallXJFYTips::onClickButtonCallBack_UIMallXJFYTipsCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Closing sends nothing, so the gift is not claimed by it.
    setIsClickAndVisible(false, true);
}
