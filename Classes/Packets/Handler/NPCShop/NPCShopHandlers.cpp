/*
 * Answers the shop replies: buying and selling both save the guide's shop step, and a repair reply
 * shows its own text.
 */
#include "Packets/Handler/NPCShop/NPCShopHandlers.h"

#include "Packets/Handler/HandlerGuard.h"
#include "Packets/NPCShop/GCNPCShopFix.h"
#include "Packets/NPCShop/GCNPCShopFixInfo.h"
#include "Packets/NPCShop/GCNPCShopItemBuy.h"
#include "Packets/NPCShop/GCNPCShopItemSell.h"
#include "data/DataManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

namespace {
// With guideOff set, UIGuideLogic is not even fetched.
void saveShopStep() {
    if (!DataManager::getInstance()->guideOff)
        UIGuideLogic::getInstance()->saveShopProgress();
}
} // namespace

int GCNPCShopItemBuyHandler::ExecuteHandler(GCNPCShopItemBuy* packet) {
    return guardedHandler(packet, saveShopStep);
}

int GCNPCShopItemSellHandler::ExecuteHandler(GCNPCShopItemSell* packet) {
    return guardedHandler(packet, saveShopStep);
}

// Needs no guard, as the packet is never touched; even a null one returns 0.
int GCNPCShopFixInfoHandler::ExecuteHandler(GCNPCShopFixInfo* /*packet*/) {
    return 0;
}

int GCNPCShopFixHandler::ExecuteHandler(GCNPCShopFix* packet) {
    return guardedHandler(packet, [packet] { packet->m_text.Show(); });
}

} // namespace Packets
