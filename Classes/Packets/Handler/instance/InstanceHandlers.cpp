/*
 * Takes the server's dungeon messages one at a time and passes their values to the shared dungeon
 * record, the dungeon window or the HUD. The list message rewrites InstanceData and then raises an
 * event; the refused team entry travels as an event too. The other team messages and the sweep go
 * to the window's controller, while the time, wave, reward and failure messages go to the HUD's.
 * Handlers with a body run it through dungeon::guarded, so an exception becomes a report and the
 * result 1. A message whose window or HUD is absent is dropped and still answers 0.
 */
#include "Packets/Handler/instance/InstanceHandlers.h"

#include <string>

#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/instance/GCInstance.h"
#include "Packets/instance/GCInstanceAcceptReward.h"
#include "Packets/instance/GCInstanceBoshu.h"
#include "Packets/instance/GCInstanceDiscReward.h"
#include "Packets/instance/GCInstanceFail.h"
#include "Packets/instance/GCInstanceRandomReward.h"
#include "Packets/instance/GCInstanceReward.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "Packets/instance/GCInstanceTeam.h"
#include "Packets/instance/GCInstanceTeamConfirm.h"
#include "Packets/instance/GCInstanceTeamPutInSucceed.h"
#include "Packets/instance/GCInstanceTeamPutinFile.h"
#include "Packets/instance/GCInstanceTime.h"
#include "Packets/instance/GCOpenNetScene.h"
#include "data/DataManager.h"
#include "data/instance/InstanceData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

namespace Packets {

namespace {

// The dungeon list has arrived.
constexpr int kInstanceListEvent = 279;
// CE_UI_INSTANCE_TEAM_PUTIN_FILE: pointer 0 is the formatted server text (a text object).
constexpr int kTeamPutInFailEvent = 254;

// The dungeon window's controller through the existing HUD (the window made
// on first use); null, logged, without either.
UIInstanceNewLogic* dungeonLogic(const char* message) {
    UIMainLogic* hud = dungeon::existingHud(message);
    UIInstanceNewLogic* logic = hud ? instanceNewLogicOf(hud->getUIInstanceNew()) : nullptr;
    // existingHud has already logged a missing HUD, so this line is kept for the case where the
    // HUD exists but its window does not. Each drop thus leaves one log line, not two.
    if (hud && !logic)
        engine::log("%s dropped: no dungeon window", message);
    return logic;
}

// Boxes each number as an engine::Integer, because the list holds engine objects and not plain
// values. It only appends, so the caller has to empty the list first.
template <class T> void appendAll(engine::Array* list, const std::vector<T>& values) {
    for (T value : values)
        list->addObject(engine::Integer::create(value));
}

} // namespace

int GCOpenNetSceneHandler_10300::ExecuteHandler(GCOpenNetScene*) {
    return 0;
}

int GCInstanceHandler_10712::ExecuteHandler(GCInstance* packet) {
    return dungeon::guarded(GCInstance::SOURCE_PATH, [&] {
        InstanceData* data = DataManager::getInstance()->getInstanceData();
        if (data) {
            const CInstance& rows = packet->m_instance;
            data->m_nNpcID = packet->m_nNpcID;
            data->m_nCount = rows.count();
            // The rows are stored by column, one list for each field, and all the lists are
            // emptied before the first one is filled. Without this a second message would pile up:
            // after 3 old rows, 2 new ones would sit at indexes 3 and 4 and the old ones would
            // still be read first.
            engine::Array* lists[] = {
                data->m_arrInstanceIDs.get(), data->m_arrEntryIDs.get(), data->m_arrLimits.get(),
                data->m_arrEasy.get(),        data->m_arrNormal.get(),   data->m_arrHard.get(),
                data->m_arrFifth.get(),       data->m_arrStates.get(),   data->m_arrTexts.get()};
            for (engine::Array* list : lists)
                list->removeAllObjects();
            appendAll(data->m_arrInstanceIDs.get(), rows.m_vecInstanceModelIDs);
            appendAll(data->m_arrEntryIDs.get(), rows.m_vecInstanceIDs);
            appendAll(data->m_arrLimits.get(), rows.m_vecTotals);
            appendAll(data->m_arrEasy.get(), rows.m_vecEasy);
            appendAll(data->m_arrNormal.get(), rows.m_vecNormal);
            appendAll(data->m_arrHard.get(), rows.m_vecHard);
            appendAll(data->m_arrFifth.get(), rows.m_vecFifth);
            appendAll(data->m_arrStates.get(), rows.m_vecStates);
            // Texts need their own loop because appendAll makes engine::Integer objects, not
            // strings.
            for (const std::string& text : rows.m_vecTexts)
                data->m_arrTexts->addObject(engine::String::create(text));
        }
        // Comes after the lists are filled, so a listener that reads InstanceData finds the new
        // rows. It is raised even when there is no record to fill.
        dungeon::raise(kInstanceListEvent);
    });
}

int GCInstanceTeamHandler::ExecuteHandler(GCInstanceTeam* packet) {
    return dungeon::guarded(GCInstanceTeam::SOURCE_PATH, [&] {
        if (UIInstanceNewLogic* logic = dungeonLogic("GCInstanceTeam"))
            logic->showTeam(packet->m_nInstanceModelID, packet->m_nMapID, packet->m_nDifficulty);
    });
}

int GCInstanceTeamConfirmHandler::ExecuteHandler(GCInstanceTeamConfirm* packet) {
    return dungeon::guarded(GCInstanceTeamConfirm::SOURCE_PATH, [&] {
        if (UIInstanceNewLogic* logic = dungeonLogic("GCInstanceTeamConfirm"))
            logic->refreshTeamState(packet->m_nRoleID, packet->m_nState);
    });
}

int GCInstanceTeamPutInSucceedHandler::ExecuteHandler(GCInstanceTeamPutInSucceed*) {
    return dungeon::guarded(GCInstanceTeamPutInSucceed::SOURCE_PATH, [&] {
        if (UIInstanceNewLogic* logic = dungeonLogic("GCInstanceTeamPutInSucceed"))
            logic->hideTeamState();
    });
}

int GCInstanceTeamPutinFileHandler::ExecuteHandler(GCInstanceTeamPutinFile* packet) {
    return dungeon::guarded(GCInstanceTeamPutinFile::SOURCE_PATH, [&] {
        // Show is called before GetShowText is read, and the event carries the text as it stands
        // after that call. Keep the two in this order.
        packet->m_text.Show();
        // The parameter block lives on this stack frame and is gone when the body ends, so a
        // listener may use its address only during the call.
        Events::EVENTPARAM param(engine::String::create(packet->m_text.GetShowText()));
        dungeon::raise(kTeamPutInFailEvent, &param);
    });
}

int GCInstanceSweepHandler_10742::ExecuteHandler(GCInstanceSweep* packet) {
    return dungeon::guarded(GCInstanceSweep::SOURCE_PATH, [&] {
        if (UIInstanceNewLogic* logic = dungeonLogic("GCInstanceSweep"))
            logic->showInstanceSweep(packet);
    });
}

int GCInstanceRewardHandler_10732::ExecuteHandler(GCInstanceReward* packet) {
    return dungeon::guarded(GCInstanceReward::SOURCE_PATH, [&] {
        // sceneHud needs a running game scene and, unlike existingHud, says nothing in the log
        // when there is none: the reward is then skipped silently.
        if (UIMainLogic* hud = dungeon::sceneHud())
            hud->showInstanceReward(packet->m_nTime, packet->m_nValue);
    });
}

int GCInstanceTimeHandler_10724::ExecuteHandler(GCInstanceTime* packet) {
    return dungeon::guarded(GCInstanceTime::SOURCE_PATH, [&] {
        // Goes through existingHud and not sceneHud, so the time still reaches a HUD that has
        // outlived its map while no game scene is running.
        if (UIMainLogic* hud = dungeon::existingHud("GCInstanceTime"))
            hud->refreshInstancTime(packet->m_nElapsed, packet->m_nValue);
    });
}

int GCInstanceBoshuHandler_10722::ExecuteHandler(GCInstanceBoshu* packet) {
    return dungeon::guarded(GCInstanceBoshu::SOURCE_PATH, [&] {
        if (UIMainLogic* hud = dungeon::existingHud("GCInstanceBoshu"))
            hud->refreshInstancBoshu(packet->m_nWave, packet->m_nProgress);
    });
}

int GCInstanceFailHandler_10740::ExecuteHandler(GCInstanceFail*) {
    return dungeon::guarded(GCInstanceFail::SOURCE_PATH, [&] {
        if (UIMainLogic* hud = dungeon::sceneHud())
            hud->showInstanceFail();
    });
}

int GCInstanceRandomRewardRewardHandler_10734::ExecuteHandler(GCInstanceRandomReward* packet) {
    return dungeon::guarded(GCInstanceRandomReward::SOURCE_PATH, [&] {
        UIMainLogic* hud = dungeon::sceneHud();
        const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
        // The message names the role it concerns, and only the player's own result is shown. With
        // an own ID of 7, a message for role 9 changes nothing and still answers 0. The own record
        // is tested before its ID is read, as it can be null.
        if (hud && own && own->m_nPlayerID == packet->m_nRoleID)
            hud->instanceRandomReward(packet->m_nValue1, packet->m_nValue2);
    });
}

// The HUD shows nothing of it.
int GCInstanceDiscRewardHandler_10738::ExecuteHandler(GCInstanceDiscReward*) {
    return 0;
}

int GCInstanceAcceptRewardHandler_10736::ExecuteHandler(GCInstanceAcceptReward*) {
    return 0;
}

} // namespace Packets
