/*
 * Takes the login reply. Success stores the user id, token and login name and asks for the
 * account's roles; a refusal records its text id in g_NET_ERROR_CODE and shows it on whichever
 * screen is running. The login scene is tried first and the HUD second; with neither, the refusal
 * is only recorded.
 */
#include "Packets/Handler/Login/GCLoginHandler.h"

#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {
// A refusal the client answers with silence.
constexpr int kSilentRefusal = 982;
// The account page shows this refusal itself.
constexpr int kAccountRefusal = 40018;
constexpr int kTipServerMessage = 3;
} // namespace

int GCLoginHandler::ExecuteHandler(GCLogin* packet) {
    try {
        if (packet->m_nResult == 1) {
            // The token is a credential: stored, never logged.
            userId = packet->m_nUserID;
            // GCRoleLoginHandler reads userId and token again for the chat connection, so both are
            // stored before the role request goes out.
            token = packet->m_strToken;
            Utils::setLognName(packet->m_strLoginName);
            CGReqRoles request;
            SocketOutputStream::SendPacket(&request);
            return 0;
        }
        engine::log("g_NET_ERROR_CODE:%d", g_NET_ERROR_CODE);
        // Assigned before the check for silence, so code 982 is recorded even though nothing is
        // shown for it.
        g_NET_ERROR_CODE = packet->m_error.textID;
        if (g_NET_ERROR_CODE == kSilentRefusal)
            return 0;
        if (LoginLogic* login = loginroad::runningLoginLogic()) {
            if (g_NET_ERROR_CODE == kAccountRefusal) {
                engine::log("UINT GCLoginHandler::ExecuteHandler( GCLogin *pPacket ) CODE==40018 ");
                login->errorTip_enterAccount();
            } else {
                engine::log("UINT GCLoginHandler::ExecuteHandler( GCLogin *pPacket ) CODE!=40018 ");
                login->onShow_Tip(kTipServerMessage, packet->m_error.GetShowText());
            }
        } else if (UIMainLogic* hud = loginroad::runningHudLogic()) {
            // Reached with no login scene but a HUD in place. Code 40018 gets the ordinary tip
            // here too, as there is no account page.
            engine::log("UINT GCLoginHandler::ExecuteHandler( GCLogin *pPacket ) relink CODE!=40018 ");
            hud->onShow_Tip(kTipServerMessage, packet->m_error.GetShowText());
        }
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Login/GCLoginHandler", __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
