/*
 * Answers the message by raising the mail tip event with a count of zero; the message itself isn't
 * read and no stored mail is touched.
 */
#include "Packets/Handler/Information/GCEmailAllReadHandler.h"

#include "Packets/Handler/Information/MailHandlerSupport.h"
#include "Packets/Information/GCEmailAllRead.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCEmailAllReadHandler::ExecuteHandler(GCEmailAllRead* /*packet*/) {
    try {
        mail::raiseMailTip(0);
    } catch (...) {
        MyAssert(GCEmailAllRead::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
