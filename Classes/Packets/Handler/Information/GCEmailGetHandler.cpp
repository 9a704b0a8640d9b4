/*
 * Selects the taken flag and leaves the search, the check of the result and the events to the
 * shared markMails helper.
 */
#include "Packets/Handler/Information/GCEmailGetHandler.h"

#include "Packets/Handler/Information/MailHandlerSupport.h"
#include "Packets/Information/GCEmailGet.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCEmailGetHandler::ExecuteHandler(GCEmailGet* packet) {
    try {
        // A refusal in the message's result isn't a handler failure: the return value stays 0.
        mail::markMails(packet->m_nResult, packet->m_nMailId, &CEamilList::CEamil::isTaken);
    } catch (...) {
        MyAssert(GCEmailGet::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
