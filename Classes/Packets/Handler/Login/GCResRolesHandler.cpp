#include "Packets/Handler/Login/GCResRolesHandler.h"

#include "Packets/Login/TOC/GCResRoles.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"

namespace Packets {

int GCResRolesHandler::ExecuteHandler(GCResRoles* packet) {
    try {
        // The account enters with its first role at once; a first role of
        // id 0 means the account has none yet.
        if (!packet->m_roles.empty() && packet->m_roles.front().m_nRoleID != 0) {
            loginroad::sendRoleLogin(packet->m_roles.front().m_nRoleID, 0);
        } else if (LoginLogic* login = loginroad::runningLoginLogic()) {
            login->replaceSubLayer(LoginLogic::KSubLayer_CreateRole);
        }
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Login/GCResRolesHandler", __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
