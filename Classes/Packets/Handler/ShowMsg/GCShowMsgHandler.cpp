#include "Packets/Handler/ShowMsg/GCShowMsgHandler.h"

#include "Packets/Handler/ShowMsg/DisplayKinds.h"
#include "Packets/ShowMsg/GCShowMsg.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCShowMsgHandler::ExecuteHandler(GCShowMsg* packet) {
    try {
        // The server's text is the only argument of an empty message, so it
        // is shown as sent and never read as a format.
        for (int kind : displayKinds(packet->m_strKinds)) {
            UIShowMsg msg;
            msg.m_nShowType = kind;
            msg << packet->m_strText << UIShowMsg::SHOWMSG;
        }
    } catch (...) {
        MyAssert(GCShowMsg::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
