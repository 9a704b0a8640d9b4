/*
 * Acts on the reply to a role deletion: result 1 asks the server for the account's roles again,
 * while any other result is only logged and still returns 0.
 */
#include "Packets/Handler/Login/GCDeleteRoleHandler.h"

#include "Packets/Login/TOC/GCDeleteRole.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/scene/login/LoginRoad.h"

namespace Packets {

int GCDeleteRoleHandler::ExecuteHandler(GCDeleteRole* packet) {
    try {
        if (packet->m_nResult != 1) {
            engine::log("GCDeleteRoleHandler: the role was not deleted, text %d", packet->m_nErrorID);
            return 0;
        }
        engine::log("GCDeleteRoleHandler: the role was deleted");
        // No local role list is edited here; the request sent to the server is the whole update.
        CGReqRoles request;
        SocketOutputStream::SendPacket(&request);
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Login/GCDeleteRoleHandler", __LINE__, "ExecuteHandler", "FALSE",
                 "");
        return 1;
    }
    return 0;
}

} // namespace Packets
