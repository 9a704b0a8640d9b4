/*
 * Brings the herbal garden's server messages into the client. A garden, an extension or a changed
 * plot is written to the shared FarmData record first, and an event then has the window read it
 * again. Friends, seeds, recipes and odds bypass the record and travel as pointers in the event's
 * payload. Every handler runs its body through one wrapper, so a null message and an exception
 * take the same way out.
 */
#include "Packets/Handler/Farm/FarmHandlers.h"

#include "Packets/Farm/TOC/FarmMessages.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/HerbalGarden/FarmData.h"
#include "engine/base/Log.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace Packets {

namespace {

void raise(Events::CallbackEventID id, Events::EVENTPARAM* param = nullptr) {
    Events::EventInterface::ExecuteCallbackEvent(id, param);
}

// Null when the client state holds no record, so each caller tests it before writing.
FarmData* farm() {
    return DataManager::getInstance()->m_pFarmData.get();
}

// The record now describes the garden that arrived.
void storeGarden(const FarmGarden& garden) {
    // Without a record the garden is dropped, yet the calling handlers still raise their events.
    FarmData* record = farm();
    if (!record)
        return;
    record->m_nOwnerID = garden.m_nOwnerID;
    record->m_strOwnerName = garden.m_strOwnerName;
    // The count is the message's own number and not the vector's size, and the two can differ
    // later: a plot change may add a cell without raising the count.
    record->m_nCellCount = garden.m_cells.m_nCount;
    record->m_vecCells = garden.m_cells.m_vecCells;
}

// Nothing in the client builds the garden window before the server opens a
// garden, so the first garden that arrives in a game has the HUD build it.
// Without a game scene and its HUD nothing is built.
void ensureGardenWindow() {
    if (!GameScene::getRunningGameScene())
        return;
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    UIMainLogic* hud = layer ? layer->getUIMainLogic() : nullptr;
    // A window that is already hosted is kept, so later gardens reuse it.
    if (hud && !hud->getHostedWindow("UIHerbalGarden"))
        hud->initUIHerbalGarden();
}

// Shared by both refining messages: experience and level go in int slots 0 and 1, the recipes in
// pointer slot 2. The pointer leads to the message's own string, so it is valid only as long as
// the message is.
void raiseRefining(int exp, int level, std::string& recipes) {
    Events::EVENTPARAM param;
    param.nParam1[0] = exp;
    param.nParam1[1] = level;
    param.pParam[2] = &recipes;
    raise(Events::CE_UI_HERBALGARDEN_UPDATA_REFINING, &param);
}

// Runs the body on the message; a null message is a failure like any other.
template <class Message, class Body> int handle(Message* packet, Body body) {
    return guardedHandler(packet, [packet, &body] {
        // Thrown so that null leaves through the guard as an exception from the body would; the
        // body can then count on a real message.
        if (!packet)
            throw 0;
        body(*packet);
    });
}

// Leaves only the null check, for answers that change neither record nor window.
template <class Message> int nothing(Message* packet) {
    return handle(packet, [](Message&) {});
}

} // namespace

// The order matters: the record is filled and the window built before the open event, and the
// update that draws the plots comes last.
int GCOpenFarmHandler::ExecuteHandler(GCOpenFarm* packet) {
    return handle(packet, [](auto& message) {
        storeGarden(message);
        ensureGardenWindow();
        raise(Events::CE_UI_HERBALGARDEN_OPEN);
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_FRAM);
    });
}

// Another player's garden replaces the own one in the same record, so m_nOwnerID tells whose
// garden it holds. The window is neither built nor opened here.
int GCcheckOtherFarmHandler::ExecuteHandler(GCcheckOtherFarm* packet) {
    return handle(packet, [](auto& message) {
        storeGarden(message);
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_FRAM);
    });
}

int GCExtensionHandler::ExecuteHandler(GCExtension* packet) {
    return handle(packet, [](auto& message) {
        const NewCellList& list = message.m_list;
        FarmData* record = farm();
        // An extension needs a garden that has already arrived. With no record or a count of 0 the
        // list is ignored, but the update is still raised.
        if (record && record->m_nCellCount != 0)
            record->extension(list);
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_FRAM);
    });
}

// Overwrites the state of one plot and reports it. Without a record, or with a plot past the last
// cell, it returns with no event.
int GCPlantStateChangeHandler::ExecuteHandler(GCPlantStateChange* packet) {
    return handle(packet, [](auto& message) {
        const GCPlantStateChange& change = message;
        FarmData* record = farm();
        if (!record)
            return;
        std::vector<FarmCellList::FarmCell>& cells = record->m_vecCells;
        const int last = static_cast<int>(cells.size()) - 1;
        engine::log("C%d  p%d  w%d p%d cs%d", change.m_nPlot, change.m_nStage, change.m_nWeed, change.m_nPest,
                    change.m_nLandState);
        engine::log("nList=======%d", last);
        // With six cells last is 5, so plot 5 goes on and plot 6 is ignored. With no cells last is
        // -1, and the test lets the plot through to be added below.
        if (last >= 0 && change.m_nPlot > last)
            return;
        if (last < 0) {
            // Not counted in: it shows only once a later garden or extension counts it.
            cells.emplace_back();
            cells.back().m_nIndex = change.m_nPlot;
        }
        // last still has its value from before the insertion, so -1 selects the new cell. Plot 4
        // arriving in an empty record sits at position 0 with m_nIndex 4, and indexing by plot
        // would miss it.
        FarmCellList::FarmCell& cell = last < 0 ? cells.back() : cells[change.m_nPlot];
        cell.m_nCell = change.m_nCell;
        cell.m_nLandState = change.m_nLandState;
        cell.m_nValue1 = change.m_nValue1;
        cell.m_nStage = change.m_nStage;
        cell.m_nWeed = change.m_nWeed;
        cell.m_nPest = change.m_nPest;
        cell.m_nValue4 = change.m_nValue4;
        cell.m_nValue5 = change.m_nValue5;
        // Only stage 3 counts as ripe; each other stage raises the opposite event, so an earlier
        // ripe signal is taken back.
        raise(change.m_nStage == 3 ? Events::CE_UI_HERBALGARDEN_RIPENING_TRUE
                                   : Events::CE_UI_HERBALGARDEN_RIPENING_FALSE);
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_FRAM);
    });
}

int GCFriendsHandler::ExecuteHandler(GCFriends* packet) {
    return handle(packet, [](auto& message) {
        Events::EVENTPARAM param;
        // The list stays in the message and is not stored, so the pointer must not be kept beyond
        // it.
        param.pParam[0] = &message.m_list;
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_FRIENDS, &param);
    });
}

int GCSeedlistHandler::ExecuteHandler(GCSeedlist* packet) {
    return handle(packet, [](auto& message) {
        Events::EVENTPARAM param;
        param.pParam[0] = &message.m_list;
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_MARKET, &param);
    });
}

int GCOpenAlchemyfurnaceHandler::ExecuteHandler(GCOpenAlchemyfurnace* packet) {
    return handle(
        packet, [](auto& message) { raiseRefining(message.m_nExp, message.m_nLevel, message.m_strRecipes); });
}

int GCOpenRefiningpharmacistsHandler::ExecuteHandler(GCOpenRefiningpharmacists* packet) {
    return handle(packet, [](auto& message) {
        // Recipe ids only: a list of numbers the client looks up.
        engine::log("xx %s", message.m_strRecipes.c_str());
        raiseRefining(message.m_nExp, message.m_nLevel, message.m_strRecipes);
    });
}

int GCAmmoInfoHandler::ExecuteHandler(GCAmmoInfo* packet) {
    return handle(packet, [](auto& message) {
        Events::EVENTPARAM param;
        // Slot numbers run on across both kinds: the odds are pointer 0 and the proficiency is int
        // 1, not int 0.
        param.pParam[0] = &message.m_strOdds;
        param.nParam1[1] = message.m_nProficiency;
        raise(Events::CE_UI_HERBALGARDEN_UPDATA_AMMOINFO, &param);
    });
}

int GCAlchemyfurnaceHandler::ExecuteHandler(GCAlchemyfurnace* packet) {
    return handle(packet, [](auto& message) {
        // Here 0 is the result that goes on. The furnace is then requested again, and a
        // GCOpenAlchemyfurnace in reply raises the refining event with the new values.
        if (message.m_nResult != 0)
            return;
        CGOpenAlchemyfurnace ask;
        SocketOutputStream::SendPacket(&ask);
    });
}

// Nothing is taken from this answer; a plot's new state enters the record through
// GCPlantStateChange.
int GCReclamationHandler::ExecuteHandler(GCReclamation* packet) {
    return nothing(packet);
}
int GCSowingHandler::ExecuteHandler(GCSowing* packet) {
    return nothing(packet);
}
int GCFertilizeHandler::ExecuteHandler(GCFertilize* packet) {
    return nothing(packet);
}
int GCReceiptHandler::ExecuteHandler(GCReceipt* packet) {
    return nothing(packet);
}
int GCWeedingHandler::ExecuteHandler(GCWeeding* packet) {
    return nothing(packet);
}
int GCPestHandler::ExecuteHandler(GCPest* packet) {
    return nothing(packet);
}

} // namespace Packets
