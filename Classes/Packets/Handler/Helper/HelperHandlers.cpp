/*
 * Stores the assistant and rise-order replies in the client state and rebuilds the windows that
 * show them. Rows pass through storeRows, and the windows are reached through hudInGame, which is
 * asked anew for each message. Handler bodies run inside guardedHandler, so an exception becomes a
 * report and the result 1, while rows stored before it remain.
 */
#include "Packets/Handler/Helper/HelperHandlers.h"

#include <vector>

#include "Packets/Handler/HandlerGuard.h"
#include "Packets/Helper/GCHelperNeedResp.h"
#include "Packets/Helper/GCHelperProfitResp.h"
#include "Packets/Helper/GCHelperReachResp.h"
#include "Packets/Helper/GCHelperRiseOrderAwardResp.h"
#include "Packets/Helper/GCHelperRiseOrderResp.h"
#include "data/DataManager.h"
#include "engine/base/RefPtr.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"

namespace Packets {

namespace {

// Each row goes to the store as a fresh record of its kind; the store keeps
// its own copy or updates the row it holds under the same key.
template <class Record, class Values>
void storeRows(std::vector<Values>& rows, void (DataManager::*add)(Record*)) {
    // The add method is passed as a member pointer, which also tells the compiler the record type.
    DataManager* state = DataManager::getInstance();
    for (const Values& values : rows) {
        // Adopting takes over the reference that new creates, so the record is released at the end
        // of the round unless the store holds it too.
        auto record = engine::RefPtr<Record>::adopt(new Record());
        // Assigns just the part Record inherits from Values; its other members keep their
        // constructed state.
        static_cast<Values&>(*record) = values;
        (state->*add)(record.get());
    }
}

// The HUD controller while the game scene runs with its main screen.
UIMainLogic* hudInGame() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

// Does nothing when the scene, the HUD or the window logic is missing.
void showRiseOrder(bool first) {
    if (UIMainLogic* hud = hudInGame())
        if (UIRiseOrderLogic* logic = hud->getUIRiseOrderLogic())
            logic->InitUIRiseOrder2(first);
}

} // namespace

int GCHelperProfitHandler::ExecuteHandler(GCHelperProfitResp* packet) {
    if (!packet)
        return 1;
    return guardedHandler(packet, [packet] {
        // The three lists have separate stores and are all filled before the window is rebuilt
        // from them.
        storeRows(packet->m_listA.m_list, &DataManager::addHelperProAData);
        storeRows(packet->m_listB.m_list, &DataManager::addHelperProBData);
        storeRows(packet->m_listC.m_list, &DataManager::addHelperProCData);
        if (UIMainLogic* hud = hudInGame())
            if (UIAssistantLogic* logic = hud->getUIAssistantLogic())
                logic->InitUIAssistant();
    });
}

// Stores its rows without asking a window to rebuild.
int GCHelperNeedHandler::ExecuteHandler(GCHelperNeedResp* packet) {
    if (!packet)
        return 1;
    return guardedHandler(packet,
                          [packet] { storeRows(packet->m_list.m_list, &DataManager::addHelperNeedData); });
}

int GCHelperRiseOrderHandler::ExecuteHandler(GCHelperRiseOrderResp* packet) {
    // Checked ahead of the guard, so a refusal gives 1 without a report.
    if (!packet || packet->m_list.m_list.empty())
        return 1;
    return guardedHandler(packet, [packet] {
        storeRows(packet->m_list.m_list, &DataManager::addRiseOrderData);
        // True after a full list; the award handler passes false after changing a single goal.
        showRiseOrder(true);
    });
}

int GCHelperRiseOrderAwardHandler::ExecuteHandler(GCHelperRiseOrderAwardResp* packet) {
    if (!packet)
        return 1;
    // Yields the stored goal itself, so the new state is written in place and no row is added.
    RiseOrder_DB* goal = DataManager::getInstance()->getRiseOrderData(packet->m_nGoalID);
    if (!goal)
        return 1;
    return guardedHandler(packet, [packet, goal] {
        goal->m_nState = packet->m_nState;
        showRiseOrder(false);
    });
}

int GCHelperReachRespHandler::ExecuteHandler(GCHelperReachResp* packet) {
    if (!packet)
        return 1;
    return guardedHandler(packet, [packet] {
        auto reach = engine::RefPtr<Reach_DB>::adopt(new Reach_DB());
        static_cast<helper::ReachValues&>(*reach) = packet->m_reach;
        DataManager::getInstance()->AddReachData(reach.get());
        // The entry is set up after the reach record is stored, so it can take the new record into
        // account.
        if (UIMainLogic* hud = hudInGame())
            hud->InitRiseOrderEntry();
    });
}

} // namespace Packets
