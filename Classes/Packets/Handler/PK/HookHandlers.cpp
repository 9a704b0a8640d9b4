/*
 * Applies the PK-mode and auto-battle messages to the shared player and hook records, then tells
 * the HUD, the scene or the event listeners. Each handler runs its body through dungeon::guarded,
 * which receives the message's source path and supplies the return value. Records are written
 * before the call or event that follows, so a window that opens on it can read the new values.
 */
#include "Packets/Handler/PK/HookHandlers.h"

#include "Packets/GCPKMode.h"
#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/PK/GCGuaJi.h"
#include "Packets/PK/GCHook.h"
#include "Packets/PK/GCHookList.h"
#include "Packets/PK/GCHook_2.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "data/DataManager.h"
#include "data/hook/HookData.h"
#include "data/hook/HookData2.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"

namespace Packets {

namespace {
// The hook record window.
constexpr int kHookListEvent = 203;
// CE_UI_MSG_HANGUP_END: the hook summary window.
constexpr int kHookSummaryEvent = 252;
// The result that ends the game: the server fights on for the player.
constexpr int kGuaJiEndGame = 1;
constexpr int kTextShowKind = 5;
} // namespace

int GCPKModeHandler_10902::ExecuteHandler(GCPKMode* packet) {
    return dungeon::guarded(GCPKMode::SOURCE_PATH, [&] {
        // The record and the HUD are checked separately, so the mode is stored even while no HUD
        // exists to show it.
        if (NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get())
            own->m_nPKMode = packet->m_nMode;
        if (UIMainLogic* hud = dungeon::sceneHud())
            hud->setPKMode(packet->m_nMode);
    });
}

int GCGuaJiHandler_50586::ExecuteHandler(GCGuaJi* packet) {
    return dungeon::guarded(GCGuaJi::SOURCE_PATH, [&] {
        if (packet->m_nResult == kGuaJiEndGame) {
            // The orderly end: the director stops, the settings are saved and the host is told.
            engine::Director::getInstance()->end();
        } else if (packet->m_nResult > kGuaJiEndGame) {
            // Results from 2 upwards go to UIShowMsg as they are, so the server picks the message;
            // 0 and negative results do nothing.
            UIShowMsg text(packet->m_nResult);
            text.m_nShowType = kTextShowKind;
            text << UIShowMsg::SHOWMSG;
        }
    });
}

int GCHookHandler::ExecuteHandler(GCHook* packet) {
    return dungeon::guarded(GCHook::SOURCE_PATH, [&] {
        HookData* hook = DataManager::getInstance()->getHookData();
        // This leaves only the lambda, but it skips the scene call too: without a record there is
        // no result to show.
        if (!hook)
            return;
        hook->m_hookDB = packet->m_hook;
        // Set before showHangUp, so that the scene already finds the result marked as new.
        hook->m_bNewResult = true;
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->showHangUp();
    });
}

int GCHookListHandler::ExecuteHandler(GCHookList* packet) {
    return dungeon::guarded(GCHookList::SOURCE_PATH, [&] {
        if (HookData* hook = DataManager::getInstance()->getHookData())
            hook->m_hookListDB = packet->m_list;
        // Raised outside the check, so listeners are told even when there was no record to fill.
        dungeon::raise(kHookListEvent);
    });
}

int GCHookHandler_2::ExecuteHandler(GCHook_2* packet) {
    return dungeon::guarded(GCHook_2::SOURCE_PATH, [&] {
        if (HookData2* summary = DataManager::getInstance()->getHookData2()) {
            summary->m_nHookValue1 = packet->m_nValue1;
            summary->m_nHookValue2 = packet->m_nValue2;
            summary->m_nHookValue3 = packet->m_nValue3;
            summary->m_nStartTime = packet->m_nValue4;
            summary->m_nEndTime = packet->m_nValue5;
            // Each item adds one entry to both arrays in the same pass, which keeps an id and its
            // count at the same index.
            for (const HookItem& item : packet->m_items.m_list) {
                summary->m_arrGoods->addObject(engine::Integer::create(item.m_nItemID));
                summary->m_arrCount->addObject(engine::Integer::create(item.m_nCount));
            }
        }
        dungeon::raise(kHookSummaryEvent);
    });
}

} // namespace Packets
