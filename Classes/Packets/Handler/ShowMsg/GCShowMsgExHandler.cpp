/*
 * Shows a text known by its ID once for each display kind the server lists. Every kind gets a
 * fresh message, which takes the arguments in packet order, then the colour and the kind, and last
 * the SHOWMSG marker. A kind listed twice shows the text twice.
 */
#include "Packets/Handler/ShowMsg/GCShowMsgExHandler.h"

#include "Packets/Handler/ShowMsg/DisplayKinds.h"
#include "Packets/ShowMsg/GCShowMsgEx.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"

namespace Packets {

int GCShowMsgExHandler::ExecuteHandler(GCShowMsgEx* packet) {
    try {
        for (int kind : displayKinds(packet->m_strKinds)) {
            UIShowMsg msg(packet->m_nTextID);
            for (const std::string& arg : packet->m_args)
                msg << arg;
            // A text without a colour of its own keeps the display's default.
            DBManager* db = DBManager::getInstance();
            // Without a database the colour is 0, which leaves the default in place.
            const int colour = db ? db->queryLanguageColor(packet->m_nTextID) : 0;
            if (colour > 0)
                msg.m_colorText = Utils::getColorForID(colour);
            msg.m_nShowType = kind;
            msg << UIShowMsg::SHOWMSG;
        }
    } catch (...) {
        MyAssert(GCShowMsgEx::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
