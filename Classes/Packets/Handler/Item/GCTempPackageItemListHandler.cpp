/*
 * Rebuilds the temporary bag from a full server list, then tells its window if the game scene has
 * been entered at least once. The container is emptied before the new records go in, so cells
 * absent from the list end up empty.
 */
#include "Packets/Handler/Item/GCTempPackageItemListHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCTempPackageItemList.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/StaticVariable.h"

namespace Packets {

int GCTempPackageItemListHandler::ExecuteHandler(GCTempPackageItemList* packet) {
    try {
        const bool stored = items::replaceContainer<PackageGoods>(
            GOODS_TYPE_TEMP_PACKAGE, packet->m_list,
            [](PackageGoods& goods, const TempPackageItemList::Item& item) {
                // Quick index and durability are not set here and stay as createGoods leaves them.
                goods.setId(item.m_nId);
                goods.setIndex(item.m_nIndex);
                goods.setCount(item.m_nCount);
                goods.setQuality(static_cast<int8_t>(item.m_nQuality));
                goods.setBinding(static_cast<int8_t>(item.m_nBinding));
                goods.setCreateTime(item.m_nCreateTime);
                goods.setExpire(static_cast<int8_t>(item.m_nExpire));
            });
        // False means the container was missing or a record could not be made. In the second case
        // the container is already emptied and partly refilled, and the window is not told.
        if (!stored)
            return 1;
        // As the bag: its window exists only once the game scene was entered.
        if (StaticVariable::s_uEnterSceneCount != 0) {
            items::raise(Events::CE_UI_TEMPPACKAGE_CLEARALLITEM);
            items::raise(Events::CE_UI_TEMPPACKAGE_UPDATE);
        }
    } catch (...) {
        MyAssert(GCTempPackageItemList::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
