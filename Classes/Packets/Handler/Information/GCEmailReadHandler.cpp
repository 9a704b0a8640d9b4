/*
 * Works like the handler for taken mails, but passes the read flag to the shared markMails helper.
 */
#include "Packets/Handler/Information/GCEmailReadHandler.h"

#include "Packets/Handler/Information/MailHandlerSupport.h"
#include "Packets/Information/GCEmailRead.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCEmailReadHandler::ExecuteHandler(GCEmailRead* packet) {
    try {
        // The member pointer decides which flag is set, so both handlers share one search.
        mail::markMails(packet->m_nResult, packet->m_nMailId, &CEamilList::CEamil::isRead);
    } catch (...) {
        MyAssert(GCEmailRead::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
