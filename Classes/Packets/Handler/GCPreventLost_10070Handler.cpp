/*
 * Shows the message's notice as a tip in the game scene and keeps nothing in the client state.
 */
#include "Packets/Handler/GCPreventLost_10070Handler.h"

#include "Packets/GCPreventLost_10070.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace Packets {

int GCPreventLost_10070Handler::ExecuteHandler(GCPreventLost_10070* packet) {
    try {
        // All three pointer arguments are null, so the notice text is the whole content passed to
        // the tip.
        UITips2::createAndShowInGameScene(packet->m_notice.GetShowText(), nullptr, nullptr, nullptr,
                                          UITips2::kCloseNothing);
    } catch (...) {
        MyAssert("Classes/Packets/Handler/GCPreventLost_10070Handler", __LINE__, "ExecuteHandler", "FALSE",
                 "");
        return 1;
    }
    return 0;
}

} // namespace Packets
