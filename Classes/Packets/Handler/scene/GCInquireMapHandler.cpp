/*
 * Answers a map inquiry by copying the message into the shared MapTransportData record and then
 * asking the HUD to show it. The record has to be complete before showMapTransport, which is given
 * no data of its own.
 */
#include "Packets/Handler/scene/GCInquireMapHandler.h"

#include <cstddef>

#include "Packets/scene/GCInquireMap.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"
#include "engine/base/Array.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {

// The inquired map replaces the record's lines as a whole.
void copyLines(const CSubLineList& lines, engine::Array& out) {
    out.removeAllObjects();
    // m_arrLine sets the number of lines, and the other four lists are read at the same index.
    // Each must therefore hold at least as many entries: with 3 lines, indexes 0 to 2 are read
    // from all five.
    for (std::size_t i = 0; i < lines.m_arrLine.size(); ++i) {
        SubLineData* line = SubLineData::create();
        line->m_nLineID = lines.m_arrLine[i];
        line->m_strLineText1 = lines.m_arrText1[i];
        line->m_strLineText2 = lines.m_arrText2[i];
        line->m_strLineText3 = lines.m_arrText3[i];
        line->m_nLineValue = lines.m_arrValue[i];
        out.addObject(line);
    }
}

} // namespace

int GCInquireMapHandler::ExecuteHandler(GCInquireMap* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        MapTransportData* record = DataManager::getInstance()->m_pMapTransportData.get();
        // Without a running scene or a record the message is dropped, but it counts as handled.
        if (!scene || !record)
            return 0;
        record->m_nMapID = packet->m_nSceneID;
        record->m_strMapText3 = packet->m_strBoss;
        record->m_strMapText5 = packet->m_strGoods;
        record->m_strMapText4 = packet->m_strBossFreshTime;
        record->m_strMapText2 = packet->m_strLevel2;
        record->m_strMapName = packet->m_strMapName;
        record->m_nMapLevel = packet->m_nLevel;
        record->m_nMapCost = packet->m_nCost;
        record->m_strMapText1 = packet->m_strMonsterLevel;
        // Made on first use and reused afterwards; it must exist before copyLines, which takes it
        // by reference.
        if (!record->m_arrSubLine)
            record->m_arrSubLine = engine::Array::create();
        copyLines(packet->m_lines, *record->m_arrSubLine);
        if (UIMainLogic* hud = scene->getUIMainLogic())
            hud->showMapTransport();
    } catch (...) {
        MyAssert(GCInquireMap::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
