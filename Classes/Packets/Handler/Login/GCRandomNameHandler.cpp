/*
 * Hands the name from the reply to the running login scene as a C string. An exception on the way
 * is reported through MyAssert and turned into return value 1; otherwise the result is 0.
 */
#include "Packets/Handler/Login/GCRandomNameHandler.h"

#include "Packets/Login/TOC/GCRandomName.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"

namespace Packets {

int GCRandomNameHandler::ExecuteHandler(GCRandomName* packet) {
    try {
        // Dropped once the login scene has gone.
        if (LoginLogic* login = loginroad::runningLoginLogic())
            login->STC_RandomName(packet->m_strName.c_str());
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Login/GCRandomNameHandler", __LINE__, "ExecuteHandler", "FALSE",
                 "");
        return 1;
    }
    return 0;
}

} // namespace Packets
