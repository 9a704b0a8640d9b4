/*
 * Small stateless helpers that the auto-battle windows call for text, purchases, bag counts and
 * claims. Most hand straight on to the faction, event or socket code; followBagChanges and
 * claimRun add a check of their own first.
 */
#include "manager/ui/uimain/Hook/HookTexts.h"

#include "Packets/PK/CGHookGetReward.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"

namespace hook {

std::string durationText(int startTime, int endTime) {
    // Both times are in seconds: 1000 to 4600 gives 3600, shown as "01:00:00".
    return Utils::getTimeStr(endTime - startTime);
}

void requestBuy(int goodsId) {
    FactionPacket::requestShopItemInfo(goodsId);
}

int bagCount(int goodsId) {
    return FactionTool::getTargetItemNum(goodsId);
}

void followBagChanges(engine::Ref* target, Events::EVENT_EXE handler, bool on) {
    using Events::EventInterface;
    // Asking the event table instead of keeping a flag makes repeated calls harmless: a second
    // "on" adds no duplicate, and an "off" without a registration does nothing.
    const bool listening =
        EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_PACKAGE_UPDATE, target, handler) > 0;
    if (on && !listening)
        EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATE, target, handler);
    else if (!on && listening)
        EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_PACKAGE_UPDATE, target, handler);
}

void claimRun(const std::string& key) {
    if (key.empty())
        return;
    Packets::CGHookGetReward packet;
    packet.m_strKey = key;
    SocketOutputStream::SendPacket(&packet);
}

} // namespace hook
