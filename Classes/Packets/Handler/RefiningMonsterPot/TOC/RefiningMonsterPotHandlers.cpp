/*
 * Applies the demon pot replies to the shared dictionary of pot records and announces each change
 * by a numbered callback event. Replies that carry a demon's materials go through storeEntry, a
 * finished refine builds a bare record, and both end in storeRecord. Storing comes before the
 * event, so a listener that reads the dictionary finds the new state. A refused submit or refine
 * only shows its error. The list of the one-key result is also read, measured and written here.
 */
#include "Packets/Handler/RefiningMonsterPot/TOC/RefiningMonsterPotHandlers.h"

#include <algorithm>

#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/RefiningMonsterPot/TOC/RefiningMonsterPotReplies.h"
#include "common/Packet/NetData.h"
#include "data/DataManager.h"
#include "data/demonpot/NetDemonPotData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace Packets {
namespace {

constexpr int kPotRefreshEvent = 331;
constexpr int kCodexRefreshEvent = 349;
constexpr int kSummonResultEvent = 350;
constexpr int kOneKeyResultEvent = 351;
// The state a refine stores: every material complete, nothing left to refine.
constexpr int kRefinedState = 2;
// What one summons costs.
constexpr int kSummonCost = 5;

// A new record replaces the demon's stored one whole.
void storeRecord(NetDemonPotData* record) {
    // Without a dictionary the record is dropped silently, while the calling handler still raises
    // its event.
    if (engine::IntDictionary* pot = DataManager::getInstance()->getLianYaoDict())
        pot->setObject(record, record->m_nPotID);
}

void storeEntry(DemonPotEntry& entry) {
    NetDemonPotData* record = NetDemonPotData::create();
    record->m_nPotID = entry.m_nDemonID;
    record->m_nPotState = entry.m_nState;
    // This is the number of different materials listed, not the sum of their counts: two materials
    // with counts 3 and 5 give 2.
    record->m_nMonsterCount = static_cast<int>(entry.m_materials.m_list.size());
    for (const DemonPotMaterial& material : entry.m_materials.m_list)
        record->m_dicMonster->setObject(engine::Integer::create(material.m_nCount), material.m_nGoodsID);
    storeRecord(record);
}

} // namespace

int GCRefiningMonsterpotShoujiPacketHandler::ExecuteHandler(GCRefiningMonsterpotShoujiPacket* packet) {
    return dungeon::guarded(GCRefiningMonsterpotShoujiPacket::SOURCE_PATH, [&] {
        // Only the demons in the message are replaced; records of others stay. The event follows
        // the loop, so listeners refresh once for the whole message.
        for (DemonPotEntry& entry : packet->m_demons.m_list)
            storeEntry(entry);
        dungeon::raise(kPotRefreshEvent);
    });
}

int GCRefiningMonsterpotTijiaoPacketHandler::ExecuteHandler(GCRefiningMonsterpotTijiaoPacket* packet) {
    return dungeon::guarded(GCRefiningMonsterpotTijiaoPacket::SOURCE_PATH, [&] {
        if (!packet->m_nResult) {
            packet->m_error.Show();
            return;
        }
        storeEntry(packet->m_demon);
        dungeon::raise(kCodexRefreshEvent);
    });
}

int GCRefiningMonsterpotLianHuaPacketHandler::ExecuteHandler(GCRefiningMonsterpotLianHuaPacket* packet) {
    return dungeon::guarded(GCRefiningMonsterpotLianHuaPacket::SOURCE_PATH, [&] {
        if (!packet->m_nResult) {
            packet->m_error.Show();
            return;
        }
        // Only the ID and the state are filled in. As the record replaces the stored one, the
        // materials kept there before are gone, and readers must go by the state.
        NetDemonPotData* record = NetDemonPotData::create();
        record->m_nPotID = packet->m_nDemonID;
        record->m_nPotState = kRefinedState;
        storeRecord(record);
        dungeon::raise(kCodexRefreshEvent);
    });
}

int GCRefiningMonsterpotZhaoHunPacketHandler::ExecuteHandler(GCRefiningMonsterpotZhaoHunPacket* packet) {
    return dungeon::guarded(GCRefiningMonsterpotZhaoHunPacket::SOURCE_PATH, [&] {
        GameScene* scene = GameScene::getRunningGameScene();
        // Without the game UI the whole reply is ignored, the deduction of the cost below
        // included.
        if (!scene || !scene->getUIMain())
            return;
        engine::Array* goods = engine::Array::create();
        for (const DemonPotGoodsID& id : packet->m_goods.m_list)
            goods->addObject(engine::Integer::create(id.m_nGoodsID));
        // The parameter is a local, so listeners may use it only while the event runs.
        Events::EVENTPARAM param(goods);
        dungeon::raise(kSummonResultEvent, &param);
        // The flag is set again once the server reports the new points itself.
        DataManager* data = DataManager::getInstance();
        // While the flag is set, nothing is deducted and no pot refresh is raised. Otherwise the
        // cost comes off the local points, for example 12 become 7, so the display need not wait
        // for the server.
        if (data->zhaoHunFree)
            return;
        if (PlayerBaseAttribute* attributes = data->getPlayerBaseAttribute())
            attributes->m_nDemonPotFragments -= kSummonCost;
        dungeon::raise(kPotRefreshEvent);
    });
}

int GCDemonPotResultHandler::ExecuteHandler(GCDemonPotResult* packet) {
    return dungeon::guarded(GCDemonPotResult::SOURCE_PATH, [&] {
        Events::EVENTPARAM param(packet);
        dungeon::raise(kOneKeyResultEvent, &param);
    });
}

bool DemonPotResultList::Reads(SocketInputStream& in) {
    in >> m_nCount;
    if (in.IsFailed())
        return false;
    const int wanted = std::max<int>(0, m_nCount);
    NetData* data = in.getNetData();
    // The announced entries must already have arrived in full. If not, the stream is marked failed
    // before any memory is reserved or any entry read. A negative count was taken as 0 above and
    // passes as an empty list.
    if (!data || wanted * ENTRY_SIZE > data->getReadRemaining()) {
        in.SetFailed();
        return false;
    }
    if (wanted > MAX_ENTRIES)
        engine::log("GCDemonPotResult: %d entries, the first %d kept", wanted, MAX_ENTRIES);
    m_entries.clear();
    m_entries.reserve(static_cast<std::size_t>(std::min(wanted, MAX_ENTRIES)));
    // Entries beyond MAX_ENTRIES are still read, though not kept, so that the stream ends up
    // behind the list and whatever follows is read from the right place.
    for (int i = 0; i < wanted; ++i) {
        Entry entry;
        in >> entry.m_nGoodsID >> entry.m_nCount;
        if (in.IsFailed())
            return false;
        if (i < MAX_ENTRIES)
            m_entries.push_back(entry);
    }
    return true;
}

bool DemonPotResultList::Writes(SocketOutputStream& out) {
    out << static_cast<int16_t>(m_entries.size());
    for (const Entry& entry : m_entries)
        out << entry.m_nGoodsID << entry.m_nCount;
    return !out.IsFailed();
}

std::size_t DemonPotResultList::GetSize() const {
    // Two bytes for the count, then the entries as announced, including those that Reads did not
    // keep. A count of -1 gives 2.
    return 2 + static_cast<std::size_t>(std::max<int>(0, m_nCount)) * ENTRY_SIZE;
}

} // namespace Packets
