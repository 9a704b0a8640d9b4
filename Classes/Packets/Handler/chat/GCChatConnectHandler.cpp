/*
 * Reacts to the chat server's connect answer: result 1 sends the scene request, any other result
 * is logged and passed on to the login logic.
 */
#include "Packets/Handler/chat/GCChatConnectHandler.h"

#include "Packets/Login/TOS/CGReqGameScene.h"
#include "Packets/chat/GCChatConnect.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"

namespace Packets {

int GCChatConnectHandler::ExecuteHandler(GCChatConnect* packet) {
    try {
        if (packet->m_nResult == 1) {
            // The role is in the world: the scene request takes it on.
            CGReqGameScene request;
            SocketOutputStream::SendPacket(&request);
            return 0;
        }
        const char* text = "char server connetct error\t!";
        engine::log("%s", text);
        // Without a running login logic the log is the only output. A refused connect still
        // returns 0, since 1 is kept for exceptions.
        if (LoginLogic* login = loginroad::runningLoginLogic())
            login->onLoginErrorWithMsg(text);
    } catch (...) {
        MyAssert("Classes/Packets/Handler/chat/GCChatConnectHandler", __LINE__, "ExecuteHandler", "FALSE",
                 "");
        return 1;
    }
    return 0;
}

} // namespace Packets
