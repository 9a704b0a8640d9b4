/*
 * Hands the bag position, the item id and two further values to the guide controller. With
 * guideOff set nothing happens and the result is 0; an exception is reported and gives 1.
 */
#include "Packets/Handler/NewbieGuide/GCFristWeaponHandler.h"

#include "Packets/NewbieGuide/GCFristWeapon.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

int GCFristWeaponHandler::ExecuteHandler(GCFristWeapon* packet) {
    try {
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance()->getFristWeapon(packet->m_nBagPosition, packet->m_nValue2,
                                                        packet->m_nItemID, packet->m_nValue4);
    } catch (...) {
        MyAssert(GCFristWeapon::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
