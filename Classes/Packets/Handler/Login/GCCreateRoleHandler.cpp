/*
 * Acts on the reply to a role creation: result 1 logs the new role in at once through loginroad,
 * and any other result puts the refusal text on the login scene.
 */
#include "Packets/Handler/Login/GCCreateRoleHandler.h"

#include "Packets/Login/TOC/GCCreateRole.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"

namespace Packets {

int GCCreateRoleHandler::ExecuteHandler(GCCreateRole* packet) {
    try {
        if (packet->m_nResult == 1) {
            Utils::gameCreateRole();
            // The new role goes straight into login without a fresh request for the role list,
            // unlike after a deletion.
            loginroad::sendRoleLogin(static_cast<int>(packet->m_nRoleID), 0);
            return 0;
        }
        // A refusal after the login scene has gone has no page to show it on.
        if (LoginLogic* login = loginroad::runningLoginLogic())
            login->errorTip_createRole(UIShowMsg(static_cast<int>(packet->m_nErrorID)).GetShowText());
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Login/GCCreateRoleHandler", __LINE__, "ExecuteHandler", "FALSE",
                 "");
        return 1;
    }
    return 0;
}

} // namespace Packets
