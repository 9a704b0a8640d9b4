/*
 * Keeps the client's update-gift state in step with the server. One message resets a mark in the
 * saved configuration, one copies the gift's cells into DataManager's single record and two static
 * variables, and one announces a claim by event. The cells all write to the same record, so their
 * order in the message matters.
 */
#include "Packets/Handler/Activity/UpdateGiftHandlers.h"

#include <cstdlib>

#include "Packets/Activity/UpdateGiftMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Decimal.h"
#include "common/utils/PlistHandler.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/activity/NetActivityUpdate.h"
#include "engine/base/Value.h"

namespace Packets {

namespace {
constexpr int kClaimed = 316;
constexpr const char* kMarkKey = "activity_update_completemark";
} // namespace

// Takes the upper end of a band: "30-45" gives 45 and "30" gives 30. Only the first hyphen splits,
// so "10-20-30" leaves "20-30" and gives 20, and "30-" leaves an empty text and gives 0.
int levelRankOfBand(const std::string& band) {
    const std::size_t hyphen = band.find('-');
    const std::string number = hyphen == std::string::npos ? band : band.substr(hyphen + 1);
    return decimal::leading(number);
}

int GCActivityUpdate_57070Handler::ExecuteHandler(GCActivityUpdate_57070* packet) {
    // The packet isn't read; its arrival alone resets the mark. Saving right away writes the reset
    // to the file as well.
    return guardedHandler(packet, [] {
        PlistHandler* config = PlistHandler::sharedConfig();
        config->setContent(kMarkKey, "0");
        config->saveDataToFile();
    });
}

int GCActivityUpdate_57072Handler::ExecuteHandler(GCActivityUpdate_57072* packet) {
    return guardedHandler(packet, [packet] {
        NetActivityUpdate* record = DataManager::getInstance()->getActivityUpdate();
        if (!record)
            return;
        bool first = true;
        // Each pass overwrites the record's plain fields, so after several cells they hold the
        // last one's values. An empty list leaves the record and the statics as they were.
        for (const GCActivityUpdateCell& cell : packet->m_update.m_cells.m_list) {
            record->m_nID = cell.giftId;
            record->m_nPackageSize = cell.packSize;
            record->m_bFlag1 = cell.canDownload != 0;
            record->m_strText1 = cell.packPath;
            record->m_bFlag2 = cell.canClaim != 0;
            record->m_nCompleteMark = cell.completeMark;
            record->m_nRewardCount = static_cast<int32_t>(cell.awards.m_list.size());
            record->m_strLevelRank = cell.levelBand;
            // The goods id is the key and the count the value: 5 pieces of goods 1001 become
            // Integer 5 under key 1001.
            for (const AwardItem& award : cell.awards.m_list)
                record->m_dicReward->setObject(engine::Integer::create(award.count), award.goodsId);
            // The statics follow the first cell alone, whatever cells come after it.
            if (first) {
                StaticVariable::s_nTempActivityUpdateLevelRank = levelRankOfBand(cell.levelBand);
                StaticVariable::s_nTempActivityUpdateCompleteMark = cell.completeMark;
                first = false;
            }
        }
    });
}

int GCActivityUpdate_57076Handler::ExecuteHandler(GCActivityUpdate_57076* packet) {
    return guardedHandler(packet, [packet] {
        // A result of 0 raises nothing, so listeners hear only of claims that went through, and
        // the event has no parameter to read.
        if (packet->m_nResult != 0)
            Events::EventInterface::ExecuteCallbackEvent(kClaimed);
    });
}

} // namespace Packets
