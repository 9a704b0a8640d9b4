/*
 * Swaps the stored mails for the server's full list and then tells the windows.
 */
#include "Packets/Handler/Information/GCEmailListHandler.h"

#include "Packets/Handler/Information/MailHandlerSupport.h"
#include "Packets/Information/GCEmailList.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCEmailListHandler::ExecuteHandler(GCEmailList* packet) {
    try {
        DataManager* state = DataManager::getInstance();
        state->mailList.clear();
        state->mailList.assign(packet->m_list.mails.begin(), packet->m_list.mails.end());
        mail::raiseRefresh();
        // The count is taken from the client state, so the new list must be in place first, or the
        // tip would show the old number.
        mail::raiseMailTip(state->getNotRewardEamilNum());
    } catch (...) {
        MyAssert(GCEmailList::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
