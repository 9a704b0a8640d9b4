// The duel messages reach the HUD of the running game scene (nothing happens
// without one); the hand-over changes the connection itself.
#include "Packets/Handler/TeamServerDuel/TeamServerDuelHandlers.h"

#include <cstdio>
#include <string>

#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/other/OtherPlayerData.h"
#include "data/team/TeamInformationData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "net/NetManager.h"

namespace Packets {

namespace {

constexpr const char* kSource = "Classes/Packets/Handler/TeamServerDuel/TeamServerDuelHandlers";
// The duel panel's clock runs for the rest of this period.
constexpr int kDuelPanelPeriod = 1800;

// Null while no game scene is running, so each caller tests the result before using it.
UIMainLogic* hud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

// Runs a handler body and turns its outcome into the answer code. An early return inside the body
// still counts as handled and gives 0; an exception ends here, is reported and gives 1.
template <class Body> int guarded(Body body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

// Builds the record the window draws an opponent from. The two general duel values carry the
// m_nShenTong and m_nRank numbers here.
OtherPlayerData* opponentFigure(const CTeamServerDuelOpponent& row) {
    OtherPlayerData* figure = OtherPlayerData::create();
    figure->m_nRoleID = row.m_nPlayerID;
    figure->m_strName = row.m_strName;
    figure->m_nJob = row.m_nJob;
    figure->m_nDuelValue1 = row.m_nShenTong;
    figure->m_nDuelValue2 = row.m_nRank;
    // The model id doubles as the riding flag: zero or below means on foot.
    figure->m_bOnHorse = row.m_nHorseModelID > 0;
    figure->m_nHorseModelID = row.m_nHorseModelID;
    if (!figure->m_dicShowEquip)
        figure->m_dicShowEquip = engine::IntDictionary::create();
    // The figure ids become the keys and the stored value is a plain 0, so readers must look at
    // the keys. Ids 12, 0, 7 set keys 12 and 7; the zero is skipped.
    for (int32_t id : {row.m_nFigure1, row.m_nFigure2, row.m_nFigure3})
        if (id > 0)
            figure->m_dicShowEquip->setObject(engine::Integer::create(0), id);
    return figure;
}

// Only the host is shown, and only when it is one the check could accept in
// form: anything else is told by its length.
std::string shownHost(const std::string& host) {
    // One character outside the plain set settles it: "a b" comes out as "(3 bytes, not a host
    // name)", so control characters from the message never reach the log.
    for (char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain)
            return "(" + std::to_string(host.size()) + " bytes, not a host name)";
    }
    return host.size() > 255 ? "(" + std::to_string(host.size()) + " bytes)" : host;
}

} // namespace

// Fills both arrays in the same pass, so index i means the same opponent in each; anything added
// to one must be added to the other.
TeamServerDuelData* teamServerDuelData(GCTeamServerDuel& packet) {
    TeamServerDuelData* data = TeamServerDuelData::createTeamServerDuelData();
    data->m_nRank = packet.m_nRank;
    // The target names differ from the message's: victories, challenges and price land in value 1,
    // value 2 and the state.
    data->m_nDuelValue1 = packet.m_nVictories;
    data->m_nDuelValue2 = packet.m_nChallenges;
    data->m_nDuelState = packet.m_nPrice;
    for (const CTeamServerDuelOpponent& row : packet.m_opponents.m_list) {
        data->m_arrMembers->addObject(opponentFigure(row));
        data->m_arrRewardGoods->addObject(engine::Integer::create(row.m_nBadgeGoodsID));
    }
    return data;
}

int GCTeamServerDuelHandler::ExecuteHandler(GCTeamServerDuel* packet) {
    return guarded([&] {
        TeamServerDuelData* data = teamServerDuelData(*packet);
        if (UIMainLogic* logic = hud())
            logic->showUITeamServerDuel(data);
    });
}

int GCTeamServerDuelAddHandler::ExecuteHandler(GCTeamServerDuelAdd* packet) {
    return guarded([&] {
        if (UIMainLogic* logic = hud())
            logic->refreshUITeamServerDuelAdd(packet->m_nChallenges, packet->m_nPrice);
    });
}

int GCDaDaoDuXingHandler::ExecuteHandler(GCDaDaoDuXing* packet) {
    return guarded([&] {
        // The message brings elapsed time while the panel takes what is left: 300 elapsed gives
        // 1800 - 300 = 1500.
        if (UIMainLogic* logic = hud())
            logic->refreshDDDX(packet->m_nValue, kDuelPanelPeriod - packet->m_nElapsed);
    });
}

// Stores the hand-over, flips the cross-server state, points the connection
// at the named server and reconnects at once; the role login there follows
// the connect (NetManager::onConnected). The sign, ids and texts are never
// logged.
int GCKuaFuHandler::ExecuteHandler(GCKuaFu* packet) {
    return guarded([&] {
        DataManager* state = DataManager::getInstance();
        const int before = state->getTeamServerDuelInto();
        // The check comes before the first write, so a refused address leaves the stored
        // hand-over, the state and the connection as they were. The handler still answers 0.
        if (!NetManager::acceptsTeamServerDuelAddress(packet->m_strHost, packet->m_nPort)) {
            engine::errorLog("GCKuaFu refused: state %d, %s:%d", before, shownHost(packet->m_strHost).c_str(),
                             packet->m_nPort);
            return;
        }
        state->kuaFuFlag = packet->m_nFlag;
        state->kuaFuHost = packet->m_strHost;
        state->kuaFuPort = packet->m_nPort;
        state->kuaFuText1 = packet->m_strText1;
        // The numbered fields hide what they hold: text 2 is the account, text 3 the sign, value 2
        // the role id and value 3 the user id.
        state->kuaFuText2 = packet->m_strAccount;
        state->kuaFuText3 = packet->m_strSign;
        state->kuaFuText4 = packet->m_strText4;
        state->kuaFuValue1 = packet->m_nValue1;
        state->kuaFuValue2 = packet->m_nRoleID;
        state->kuaFuValue3 = packet->m_nUserID;
        // State 1 becomes 2, and every other state, such as 0 or 2, becomes 1.
        const int after = before == 1 ? 2 : 1;
        state->setTeamServerDuelInto(after);
        // A 255-byte host, the colon, a port of up to 11 characters and the terminator need 268
        // bytes; snprintf cuts anything beyond 300.
        char address[300];
        std::snprintf(address, sizeof address, "%s:%d", packet->m_strHost.c_str(), packet->m_nPort);
        engine::log("GCKuaFu: state %d -> %d, connecting to %s", before, after, address);
        NetManager* net = NetManager::getInstance();
        net->setTeamServerDuelIP(address);
        // Comes last, so the stored values, the new state and the address are in place before the
        // connection starts.
        net->startConnServerThread();
    });
}

} // namespace Packets
