// The meditation messages: the end of the session, the partner list and the gains.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/Handler/sit/GCSitHandler_50588.h"
#include "Packets/Handler/sit/GCSitListHandler_50508.h"
#include "Packets/Handler/sit/GCSitProfitHandler_50506.h"
#include "Packets/sit/GCSit.h"
#include "Packets/sit/GCSitList.h"
#include "Packets/sit/GCSitProfit.h"
#include "data/DataManager.h"
#include "data/other/OtherSitData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace Packets {

namespace {
constexpr int kSitEndResult = 1;
// CE_UI_SIT_LIST: the partner chooser opens.
constexpr int kSitListEvent = 368;
} // namespace

// One flag for the whole process: expectAnswer sets it, and reset or the answer that uses it
// clears it.
bool GCSitHandler_50588::s_bAsked = false;

int GCSitHandler_50588::ExecuteHandler(GCSit* packet) {
    return dungeon::guarded(GCSit::SOURCE_PATH, [&] {
        // Any other result returns before the flag is touched, so a pending confirmation survives
        // it.
        if (packet->m_nResult != kSitEndResult)
            return;
        if (!s_bAsked) {
            engine::log("GCSit ignored: the player asked for no end");
            return;
        }
        // Cleared before the end is requested, so one confirmation covers one answer; a second
        // result 1 is ignored until expectAnswer runs again.
        s_bAsked = false;
        engine::Director::getInstance()->end();
    });
}

// Rebuilds the shared partner list from the packet. The old rows go first, so a packet with no
// rows leaves the list empty and still raises the event.
int GCSitListHandler_50508::ExecuteHandler(GCSitList* packet) {
    return dungeon::guarded(GCSitList::SOURCE_PATH, [&] {
        engine::Array* list = DataManager::getInstance()->getSitDatas();
        if (!list)
            return;
        list->removeAllObjects();
        const CSitList& columns = packet->m_list;
        // Row i is spread over six parallel columns, so each of them needs at least count()
        // elements.
        for (int i = 0; i < columns.count(); ++i) {
            OtherSitData* entry = OtherSitData::create();
            if (!entry)
                continue;
            entry->m_nRoleID = columns.m_vecID[i];
            entry->m_strName = columns.m_vecName[i];
            entry->m_nShowValue = columns.m_vecLevel[i];
            // The numbering shifts by one: the column Value2 fills m_nSitValue1, and Value3 fills
            // m_nSitValue2.
            entry->m_nSitValue1 = columns.m_vecValue2[i];
            entry->m_nSitValue2 = columns.m_vecValue3[i];
            entry->m_nHeadValue = columns.m_vecLook[i];
            list->addObject(entry);
        }
        dungeon::raise(kSitListEvent);
    });
}

// The packet carries increments, not totals, so handling the same one twice counts it twice.
// Without player data the gains are dropped.
int GCSitProfitHandler_50506::ExecuteHandler(GCSitProfit* packet) {
    return dungeon::guarded(GCSitProfit::SOURCE_PATH, [&] {
        NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
        if (!own)
            return;
        // The panel shows the totals at its next refresh. A total stops at the int range rather than
        // wrapping into a negative gain.
        const auto add = [](int32_t total, int32_t gain) {
            // The sum is formed in 64 bits, because signed 32-bit overflow is undefined:
            // 2147483600 + 100 gives 2147483700, which is then cut to 2147483647.
            const int64_t sum = static_cast<int64_t>(total) + gain;
            return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
        };
        own->m_nSitProfit1 = add(own->m_nSitProfit1, packet->m_nProfit1);
        own->m_nSitProfit2 = add(own->m_nSitProfit2, packet->m_nProfit2);
    });
}

} // namespace Packets
