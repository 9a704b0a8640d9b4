// The marriage answers reach the marriage controller through the running game
// scene's HUD; without that road a handler does nothing and succeeds. The
// tip records are built here and copied into the client state's tip list.
#include "Packets/Handler/Marriage/MarriageHandlers.h"

#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "data/DataManager.h"
#include "data/tip/BaseTipItem.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

namespace Packets {
namespace {

// The three tip types given to the records built below: a proposal, a divorce and a gift of
// flowers.
constexpr int kProposalTip = 20000;
constexpr int kDivorceTip = 20020;
constexpr int kFlowerTip = 20040;
constexpr float kFlowerSeconds = 10.0f;

// The null check, the guard and the road to the HUD; `body` runs only with a HUD.
template <class M, class Body> int onHud(M* packet, Body&& body) {
    // Checked ahead of the guard, so a null packet returns 1 at once and every body may use the
    // packet without a check of its own.
    if (!packet)
        return 1;
    // The lambda captures by reference, so it must run before this function returns and must not
    // be stored.
    return dungeon::guarded(M::SOURCE_PATH, [&] {
        if (UIMainLogic* hud = dungeon::sceneHud())
            body(*hud);
    });
}

// The same, for the marriage controller (made on first use).
template <class M, class Body> int onMarriage(M* packet, Body&& body) {
    // Going through onHud with the same packet keeps M, so the guard still gets the SOURCE_PATH of
    // the actual message.
    return onHud(packet, [&](UIMainLogic& hud) {
        if (UIMarriageLogic* marriage = hud.getUIMarriageLogic())
            body(*marriage);
    });
}

// Callers pass a tip from their own stack, which holds up only because the list keeps a copy. The
// HUD is refreshed after the record is added, so the new tip is already there to be counted.
void addTip(UIMainLogic& hud, BaseTipItem& tip) {
    DataManager::getInstance()->addTipIconItem(&tip);
    hud.updateTipIcon();
}

// Shared by the two flower messages, whose types differ but whose fields fill the same tip.
void addFlowerTip(UIMainLogic& hud, int playerId, const std::string& name, int count, int favour) {
    FlowerTipItem tip;
    tip.setTipType(kFlowerTip);
    tip.setPlayerID(playerId);
    tip.setPlayerName(name);
    tip.setCount(count);
    tip.setFavor(favour);
    addTip(hud, tip);
}

} // namespace

// One message serves both ends of a gift. With m_nSender 0 the client gets a flower tip; any other
// value passes the reply to the marriage controller.
int GCSFlowerHandler::ExecuteHandler(GCSFlowerResp* packet) {
    return onHud(packet, [&](UIMainLogic& hud) {
        if (!packet->m_nSender) {
            addFlowerTip(hud, packet->m_nPlayerID, packet->m_strPlayerName, packet->m_nCount,
                         packet->m_nFavor);
            // Leaves only the lambda; the handler's result still comes from onHud.
            return;
        }
        if (UIMarriageLogic* marriage = hud.getUIMarriageLogic())
            marriage->sendFlowerResp(packet);
    });
}

// Adds the flower tip in every case, with no sender flag to choose by as in GCSFlowerHandler.
int GCMarriageSFlowerHandler::ExecuteHandler(GCMarriageSFlowerResp* packet) {
    return onHud(packet, [&](UIMainLogic& hud) {
        addFlowerTip(hud, packet->m_nPlayerID, packet->m_strPlayerName, packet->m_nCount, packet->m_nFavor);
    });
}

// The same target data feeds two windows, chosen by m_nPurpose. Any other purpose opens nothing
// and still succeeds.
int GCTargetInfoHandler::ExecuteHandler(GCTargetInfoResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) {
        if (packet->m_nPurpose == GCTargetInfoResp::kFlowers) {
            marriage.onTraceItemChange(true);
            // The window type is set by init before the open call receives the packet; the
            // proposal, marry, jade and couples windows keep the same order.
            marriage.init(UICouplesType_Flower);
            marriage.openFlower_UI(packet);
        } else if (packet->m_nPurpose == GCTargetInfoResp::kProposal) {
            marriage.init(UICouplesType_Propose);
            marriage.openPropose_UI(packet);
        }
    });
}

// The jade shop hangs directly on the HUD, so this goes through onHud and does not touch the
// marriage controller.
int GCMarriageParShopHandler::ExecuteHandler(GCMarriageParShopResp* packet) {
    return onHud(packet, [&](UIMainLogic& hud) {
        if (UIJadeShopLogic* shop = hud.getUIJadeShopLogic())
            shop->initJadeShop(packet);
    });
}

// Only the null check applies: a purchase reply changes nothing on the client, and no HUD is
// needed.
int GCMarriageBuyHandler::ExecuteHandler(GCMarriageBuyResp* packet) {
    return packet ? 0 : 1;
}

// A proposal is announced as a tip and opens no window by itself, so the record must carry all
// that is to be shown later about the proposer and the item.
int GCMarriageProposeHandler::ExecuteHandler(GCMarriageProposeResp* packet) {
    return onHud(packet, [&](UIMainLogic& hud) {
        MarriageTipItem tip;
        tip.setTipType(kProposalTip);
        tip.setPlayerID(packet->m_nPlayerID);
        tip.setIcon(packet->m_nHeadID);
        tip.setPlayerName(packet->m_strName);
        tip.setLevel(packet->m_nLevel);
        tip.setBHName(packet->m_strGuildName);
        tip.setMenPai(packet->m_nSchool);
        tip.setPropID(packet->m_nGoodsID);
        // The item brings two skill and prop pairs; the numbers must stay matched, skill 1 with
        // prop 1 and skill 2 with prop 2.
        tip.setSkillID_1(packet->m_item.m_nSkillID_1);
        tip.setPropID_1(packet->m_item.m_nPropID_1);
        tip.setSkillID_2(packet->m_item.m_nSkillID_2);
        tip.setPropID_2(packet->m_item.m_nPropID_2);
        addTip(hud, tip);
    });
}

int GCMarriageAskHandler::ExecuteHandler(GCMarriageAskResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) {
        marriage.init(UICouplesType_Marry);
        marriage.openMarry_UI(packet);
    });
}

int GCMarriageParUIHandler::ExecuteHandler(GCMarriageParUIResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) {
        marriage.init(UICouplesType_ChangeJade);
        marriage.openChangeJade_UI(packet);
    });
}

// Passes the chosen jade on without calling init, so this handler does not pick a window type as
// GCMarriageParUIHandler does.
int GCMarriageJadeHandler::ExecuteHandler(GCMarriageJadeResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) { marriage.selectJade_UI(packet); });
}

// The arrival of the message is the signal: the packet is checked for null, but none of its fields
// are read or passed on.
int GCMarriageParJadeHandler::ExecuteHandler(GCMarriageParJadeResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) { marriage.changeJadePosition(); });
}

int GCMarriageDisHandler::ExecuteHandler(GCMarriageDisResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) { marriage.openDis_UI(packet); });
}

// The divorce notice consists of its type alone, so a CommonTipItem is enough and the packet's
// fields stay unread.
int GCMarriageDisMissHandler::ExecuteHandler(GCMarriageDisMissResp* packet) {
    return onHud(packet, [&](UIMainLogic& hud) {
        CommonTipItem tip;
        tip.setTipType(kDivorceTip);
        addTip(hud, tip);
    });
}

int GCMarriageUIHandler::ExecuteHandler(GCMarriageUIResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) {
        marriage.init(UICouplesType_Couples);
        marriage.openCouples_UI(packet);
    });
}

// The position goes to the map window, not to the marriage controller.
int GCMarriageParPointHandler::ExecuteHandler(GCMarriageParPointResp* packet) {
    return onHud(packet, [&](UIMainLogic& hud) {
        if (UIMapLogic* map = hud.getUIMapLogic())
            map->updateMarriagePosition(packet);
    });
}

// Needs the game scene but no HUD, so it makes the null check and enters the guard itself instead
// of using onHud. The effect is requested for 10 seconds.
int GCMarriageFlowerHandler::ExecuteHandler(GCMarriageFlowerResp* packet) {
    if (!packet)
        return 1;
    return dungeon::guarded(GCMarriageFlowerResp::SOURCE_PATH, [] {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->playFlowerByTime(kFlowerSeconds);
    });
}

// Uses the same window type as GCMarriageUIHandler, but updates the couple's state where that one
// opens the window.
int GCMarriageLineHandler::ExecuteHandler(GCMarriageLineResp* packet) {
    return onMarriage(packet, [&](UIMarriageLogic& marriage) {
        marriage.init(UICouplesType_Couples);
        marriage.updateCouplesState(packet);
    });
}

// The empty body leaves just the shared checks: a null packet gives 1, and otherwise nothing
// changes.
int GCMarriageKissHandler::ExecuteHandler(GCMarriageKissResp* packet) {
    return onHud(packet, [](UIMainLogic&) {});
}

} // namespace Packets
