/*
 * Stores the open-server messages in DataManager and then tells the matching window, if there is
 * one. Ranking messages build a new record through createOpenServerContent. The award answer later
 * looks such a record up to mark a reward, so it has an effect only after its ranking has arrived.
 * The notice is copied into an OSData, while the boss states go straight to the notice window and
 * are not stored. Data is stored before the window call, which carries at most a type and an index
 * or page, not the record.
 */
#include "Packets/Handler/Activity/OpenServerHandlers.h"

#include <algorithm>

#include "Packets/Activity/OpenServerMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "data/DataManager.h"
#include "data/OpenServer/OSData.h"
#include "data/OpenServer/OpenServerDB.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UIOSNLogic.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivityLogic.h"

namespace Packets {

namespace {

// The type decides the record class: 1 goes with OpenServerType1DB, 2 to 6 with OpenServerType2DB
// and 7 with OpenServerType3DB. The handlers' range checks and casts all rest on this split.
constexpr int kPlayerRanking = 1;
constexpr int kFirstTopFour = 2;
constexpr int kLastTopFour = 6;
constexpr int kGuildRanking = 7;

// Null when no game scene is running. The callers treat that as "no window to refresh", so a
// message that comes outside the game scene still updates the stored data.
UIMainLogic* runningHud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

UIOpenServerActivityLogic* activityLogic() {
    UIMainLogic* hud = runningHud();
    return hud ? hud->getUIOpenServerActivityLogic() : nullptr;
}

UIOSNLogic* noticeLogic() {
    UIMainLogic* hud = runningHud();
    return hud ? hud->getUIOSNLogic() : nullptr;
}

template <class Row> std::vector<Row> copies(const std::vector<Row>& rows) {
    return std::vector<Row>(rows.begin(), rows.end());
}

// The static_cast is unchecked, so the caller must first make sure that the packet's type belongs
// to Record. That is why the type 2 handler lets only 2 to 6 through and the type 3 handler only
// 7.
template <class Record, class Message> void storeRanking(Message* packet) {
    Record* record = static_cast<Record*>(createOpenServerContent(packet->m_nType));
    record->m_nType = packet->m_nType;
    // The award answer asks for its record with index 0, so a ranking stored under another index
    // would not be found there.
    record->m_nIndex = 0;
    record->m_vecRanking = copies(packet->m_rows.m_list);
    const COpenServerGoals& goals = packet->m_goals;
    record->m_strRewardText = goals.m_strGoalText;
    record->m_nRewardItem = goals.m_nGoalItem;
    record->m_nRewardCount = goals.m_nGoalCount;
    // This state belongs to the reward that the award answer addresses as index 0; the rows copied
    // next hold the states of the numbered awards.
    record->m_nRewardState = goals.m_nGoalState;
    record->m_vecLingQu = copies(goals.m_rows.m_list);
    record->m_strTimeText = goals.m_strTimeText;
    record->m_dEndTime = goals.m_dTime;
    DataManager::getInstance()->addOpenServerContentData(record);
    if (UIOpenServerActivityLogic* logic = activityLogic())
        logic->InitUIServerActivityLayer(packet->m_nType, 0);
}

// The record holds 20 entries of 20 pairs; a notice beyond that is refused whole.
bool fitsTheRecord(const GCUIOSN& packet) {
    // Must pass before GCUIOSNHandler copies anything, because its loops write into the record's
    // arrays without a bounds check of their own. 20 entries pass and 21 fail; a single entry with
    // 21 pairs fails the whole notice too.
    const auto& entries = packet.m_entries.m_list;
    return entries.size() <= static_cast<std::size_t>(OSData::ENTRY_MAX) &&
           std::all_of(entries.begin(), entries.end(), [](const CST_CUIOSNWire& entry) {
               return entry.m_pairs.m_list.size() <= static_cast<std::size_t>(CST_CUIOSN::PAIR_MAX);
           });
}

} // namespace

int GCActivityOpenServerRespHandler::ExecuteHandler(GCActivityOpenServerResp* packet) {
    // A null packet is answered with 0 before the guard is entered; the two notice handlers answer
    // 1 instead.
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        DataManager* state = DataManager::getInstance();
        // The store keeps its own copy of each new activity.
        for (OpenServerItemDB& item : packet->m_items.m_list)
            state->addOpenServerData(&item);
        if (UIOpenServerActivityLogic* logic = activityLogic())
            logic->InitUIServerActivity();
    });
}

int GCActivityOpenServerType1RespHandler::ExecuteHandler(GCActivityOpenServerType1Resp* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        auto* record = static_cast<OpenServerType1DB*>(createOpenServerContent(kPlayerRanking));
        record->m_nType = kPlayerRanking;
        // The page serves as the index here, unlike the other rankings, which use 0. The window
        // gets the same pair: page 3 is stored and announced as type 1, index 3.
        record->m_nIndex = packet->m_nPage;
        record->m_nOwnRank = packet->m_nOwnRank;
        record->m_nOwnValue = packet->m_nOwnValue;
        record->m_dEndTime = packet->m_dEndTime;
        record->m_vecRanking = copies(packet->m_rows.m_list);
        DataManager::getInstance()->addOpenServerContentData(record);
        if (UIOpenServerActivityLogic* logic = activityLogic())
            logic->InitUIServerActivityLayer(kPlayerRanking, packet->m_nPage);
    });
}

int GCActivityOpenServerType2RespHandler::ExecuteHandler(GCActivityOpenServerType2Resp* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        // Only the top-four rankings come in this message.
        if (packet->m_nType < kFirstTopFour || packet->m_nType > kLastTopFour)
            return;
        storeRanking<OpenServerType2DB>(packet);
    });
}

int GCActivityOpenServerType3RespHandler::ExecuteHandler(GCActivityOpenServerType3Resp* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        // Any other type would give storeRanking a record of a class that its cast doesn't expect.
        if (packet->m_nType != kGuildRanking)
            return;
        storeRanking<OpenServerType3DB>(packet);
    });
}

int GCActivityOpenServerAwardRespHandler::ExecuteHandler(GCActivityOpenServerAwardResp* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        const int type = packet->m_nType;
        // Only a result of 1 counts as a granted award. Type 1 is shut out as well: its record
        // gets no reward state or award rows when it is stored.
        if (packet->m_nResult != 1 || type < kFirstTopFour || type > kGuildRanking)
            return;
        // Without a stored ranking there is nothing to mark, and the window isn't called either.
        OpenServerDB* stored = DataManager::getInstance()->getOpenServerContentData(type, 0);
        if (!stored)
            return;
        const int index = packet->m_nIndex;
        // Generic, so that one body serves both record classes through their like-named fields.
        // Index 0 sets the record's own reward state; any other index marks the first row with
        // that award index. Index 3, for example, sets m_nAwardFlag to 2 in the row whose
        // m_nAwardIndex is 3 and leaves m_nRewardState alone. The result is false for a null
        // record or an unknown index.
        auto mark = [index](auto* record) {
            if (!record)
                return false;
            if (index == 0) {
                record->m_nRewardState = 2;
                return true;
            }
            for (LingQuDB& row : record->m_vecLingQu) {
                if (row.m_nAwardIndex == index) {
                    row.m_nAwardFlag = 2;
                    return true;
                }
            }
            return false;
        };
        // The store returns the base type, so the cast is checked: a record of another class
        // becomes null and mark answers false.
        const bool marked = type == kGuildRanking ? mark(dynamic_cast<OpenServerType3DB*>(stored))
                                                  : mark(dynamic_cast<OpenServerType2DB*>(stored));
        // The window is told only about a change that was really made in the record.
        if (!marked)
            return;
        if (UIOpenServerActivityLogic* logic = activityLogic())
            logic->updateLingQu(type, index);
    });
}

int GCUIOSNHandler::ExecuteHandler(GCUIOSN* packet) {
    if (!packet)
        return 1;
    return guardedHandler(packet, [packet] {
        // Refused before a new OSData exists, so the notice stored earlier stays in place.
        if (!fitsTheRecord(*packet))
            return;
        OSData* notice = OSData::create();
        const auto& entries = packet->m_entries.m_list;
        // Entries past this count, like pairs past m_nPairCount, are not written here, so readers
        // should stop at the counts.
        notice->m_nCount = static_cast<int>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CST_CUIOSNWire& sent = entries[i];
            CST_CUIOSN& entry = notice->m_arrEntries[i];
            entry.m_nID = sent.m_nID;
            entry.m_strName = sent.m_strName;
            entry.m_strDescribe = sent.m_strDescribe;
            // The narrowing loses nothing, as fitsTheRecord has already capped the size at
            // PAIR_MAX.
            entry.m_nPairCount = static_cast<uint8_t>(sent.m_pairs.m_list.size());
            for (std::size_t k = 0; k < sent.m_pairs.m_list.size(); ++k) {
                entry.m_arrRewardTexts[k] = sent.m_pairs.m_list[k].m_strReward;
                entry.m_arrLineTexts[k] = sent.m_pairs.m_list[k].m_strLine;
            }
        }
        notice->m_strNotice = packet->m_strNotice;
        notice->m_dNoticeValue = packet->m_dNoticeValue;
        DataManager::getInstance()->setOSData(notice);
        if (UIOSNLogic* logic = noticeLogic())
            logic->InitUIServerActivity();
    });
}

int GCUIOSNBossHandler::ExecuteHandler(GCUIOSNBoss* packet) {
    if (!packet)
        return 1;
    return guardedHandler(packet, [packet] {
        // The states share the limit of one notice entry's pairs; a longer list is dropped whole
        // and the window keeps what it shows.
        if (packet->m_states.m_list.size() > static_cast<std::size_t>(CST_CUIOSN::PAIR_MAX))
            return;
        // Only the bare state numbers go in, in the message's order, so the position is all that
        // tells the window which state is which.
        engine::Array* states = engine::Array::create();
        for (const auto& state : packet->m_states.m_list)
            states->addObject(engine::Integer::create(state.m_nState));
        if (UIOSNLogic* logic = noticeLogic())
            logic->refrshBoss(states);
    });
}

} // namespace Packets
