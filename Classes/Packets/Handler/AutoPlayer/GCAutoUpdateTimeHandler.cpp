#include "Packets/Handler/AutoPlayer/GCAutoUpdateTimeHandler.h"

#include "Packets/AutoPlayer/GCAutoUpdateTime.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {
constexpr LanguageID kAutoTimeText = 113;
constexpr int kChatKind = 1;
} // namespace

int GCAutoUpdateTimeHandler::ExecuteHandler(GCAutoUpdateTime* packet) {
    try {
        // The value is put into the stored text by the text look-up's own
        // substitution; the text is never a format.
        UIShowMsg msg;
        msg << Language::GetText(kAutoTimeText, "%d", packet->m_nValue);
        msg.m_nShowType = kChatKind;
        msg << UIShowMsg::SHOWMSG;
    } catch (...) {
        MyAssert(GCAutoUpdateTime::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
