/*
 * Turns a drop message into records in the shared drop list, looking up name and icon in the
 * configuration database. It tells no window itself; the records wait in the list for their
 * reader.
 */
#include "Packets/Handler/Goods/GCDropGoodHandler.h"

#include <cstdio>
#include <string>

#include "Packets/Goods/GCDropGood.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/DropData.h"
#include "db/DBManager.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/uimain/drop/UIDropLogic.h"

namespace Packets {

namespace {
// Only the icon id varies: 7 gives "images/icon1/7-09_0_00_00_00_0_0_1_0.png". The longest result
// is well below the buffer's 96 characters.
std::string dropIconPath(int iconId) {
    char path[96];
    std::snprintf(path, sizeof path, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", iconId, 9, 0,
                  0, 0, 0, 0, 0, 1, 0);
    return path;
}
} // namespace

int GCDropGoodHandler::ExecuteHandler(GCDropGood* packet) {
    try {
        engine::Array* drops = DataManager::getInstance()->getDropData();
        const CDropList list = packet->m_list;
        for (const CDropList::Entry& entry : list.m_entries) {
            const engine::RefPtr<DropData> drop(DropData::create());
            // Without a list or a new record the remaining entries are skipped, but the handler
            // still returns 0 and drops added earlier stay.
            if (!drop || !drops)
                break;
            // The currencies have no goods row; the notice never reads their name or icon.
            if (entry.m_nGoodsID != UIDropLogic::kSpiritStone &&
                entry.m_nGoodsID != UIDropLogic::kTrueEssence) {
                // Without the database this stays 0, and the path is built from icon 0.
                int icon = 0;
                // Without the configuration database the drop keeps an empty name.
                if (DBManager* db = DBManager::getInstance())
                    db->queryGood(entry.m_nGoodsID, icon, drop->m_strName);
                drop->m_strIcon = dropIconPath(icon);
            }
            // The record's first number is the drop's amount.
            drop->m_nDropID = entry.m_nAmount;
            drop->m_nGoodsID = entry.m_nGoodsID;
            drop->m_pos = engine::Point(entry.m_nX, entry.m_nY);
            drop->m_nValue = entry.m_nValue;
            // Added last, so the list doesn't receive a half-filled drop if the lookup throws.
            drops->addObject(drop.get());
        }
    } catch (...) {
        MyAssert(GCDropGood::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
