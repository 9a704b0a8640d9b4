/*
 * Completes a role login by sending a chat connection request with the role's name and the
 * matching ids, account and token. Those come from the login globals, or from the kuaFu values in
 * DataManager when the duel state is 1 or 2. A refusal goes to the login scene's modal dialog
 * instead.
 */
#include "Packets/Handler/Login/GCRoleLoginHandler.h"

#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/chat/CGChatConnect.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"

namespace Packets {

int GCRoleLoginHandler::ExecuteHandler(GCRoleLogin* packet) {
    try {
        if (packet->m_nResult != 1) {
            LoginLogic* login = loginroad::runningLoginLogic();
            // Either the login scene or its dialog may be absent; the refusal is then not shown,
            // and the handler still returns 0.
            if (ModalDialog* waiting = login ? login->getModalDialog() : nullptr)
                waiting->errorWithErrorStr(UIShowMsg(packet->m_nErrorID).GetShowText());
            return 0;
        }
        DataManager* state = DataManager::getInstance();
        NetPlayerData* player = state->m_pNetPlayerData.get();
        CGChatConnect connect;
        connect.m_nKind = 1;
        // Without a player record the request goes out with an empty role name.
        connect.m_strRoleName = player ? player->m_strPlayerName : std::string();
        // States 1 and 2 return from their own branch, so setPlayerID below runs only for an
        // ordinary login.
        const int duel = state->getTeamServerDuelInto();
        if (duel == 1 || duel == 2) {
            // The cross-server move handed over the duel server's login data.
            connect.m_nPlayerID = state->kuaFuValue2;
            connect.m_nUserID = state->kuaFuValue3;
            connect.m_strAccount = state->kuaFuText2;
            connect.m_strToken = state->kuaFuText3;
            SocketOutputStream::SendPacket(&connect);
            return 0;
        }
        connect.m_nPlayerID = playerId;
        connect.m_nUserID = userId;
        connect.m_strAccount = accounts;
        connect.m_strToken = token;
        SocketOutputStream::SendPacket(&connect);
        state->setPlayerID(playerId);
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Login/GCRoleLoginHandler", __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
