/*
 * Shows one fixed text from the language table when the message arrives; nothing in the packet is
 * read.
 */
#include "Packets/Handler/NewbieGuide/GCPlayerMoneyLimitHandler.h"

#include "Packets/NewbieGuide/GCPlayerMoneyLimit.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {
constexpr LanguageID kMoneyLimitText = 6805;
} // namespace

int GCPlayerMoneyLimitHandler::ExecuteHandler(GCPlayerMoneyLimit* /*packet*/) {
    try {
        UIShowMsg msg;
        // The text has to go in before SHOWMSG, which comes last to put the finished message on
        // screen.
        msg << Language::GetText(kMoneyLimitText) << UIShowMsg::SHOWMSG;
    } catch (...) {
        MyAssert(GCPlayerMoneyLimit::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
