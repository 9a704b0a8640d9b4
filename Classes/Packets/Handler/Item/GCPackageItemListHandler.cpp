#include "Packets/Handler/Item/GCPackageItemListHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCPackageItemList.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/StaticVariable.h"

namespace Packets {

namespace {
// The bag's cells; a longer list is reported, and still kept whole, since
// its records are keyed by cell.
constexpr int kBagRecordsMax = 180;
} // namespace

int GCPackageItemListHandler::ExecuteHandler(GCPackageItemList* packet) {
    try {
        const int count = static_cast<int>(packet->m_list.m_list.size());
        if (count > kBagRecordsMax)
            MyAssert(GCPackageItemList::SOURCE_PATH, __LINE__, "ExecuteHandler", "m_nNum<=PITEM_ITEMMAX",
                     "Package Item Num %d>%d", count, kBagRecordsMax);
        const bool stored = items::replaceContainer<PackageGoods>(
            GOODS_TYPE_PACKAGE, packet->m_list, [](PackageGoods& goods, const PackageItemList::CItem& item) {
                goods.setId(item.m_nId);
                goods.setIndex(item.m_nIndex);
                goods.setQuickIndex(item.m_nQuickIndex);
                goods.setCount(item.m_nCount);
                goods.setQuality(static_cast<int8_t>(item.m_nQuality));
                goods.setBinding(static_cast<int8_t>(item.m_nBinding));
                goods.setDurability(item.m_nDurability);
                goods.setExpire(static_cast<int8_t>(item.m_nExpire));
            });
        if (!stored)
            return 1;
        // Before the first scene entry no bag window exists: it draws the
        // bag when it opens.
        if (StaticVariable::s_uEnterSceneCount != 0) {
            items::raise(Events::CE_UI_PACKAGE_CLEARALLITEM);
            items::raise(Events::CE_UI_PACKAGE_UPDATE);
        }
    } catch (...) {
        MyAssert(GCPackageItemList::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
