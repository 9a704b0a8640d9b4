#pragma once
// What the mail handlers share: the stored list, the events the mail box and
// the HUD's mail tip hear, and the walk of the read and take answers.
#include <cstdint>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/EmailListData.h"

namespace Packets {
namespace mail {

// The HUD's mail tip: int 1 is the count of mails whose attachments are not taken.
constexpr int kMailTipEvent = 447;

inline void raiseRefresh() {
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_REFRESH_EMAIL_LIST);
}

inline void raiseMailTip(int count) {
    Events::EVENTPARAM param;
    param.nParam1[1] = count;
    Events::EventInterface::ExecuteCallbackEvent(kMailTipEvent, &param);
}

// From the last stored mail to the first: every mail of the id gets the flag
// and one refresh, when the server's result is 1.
inline void markMails(uint8_t result, int32_t mailId, uint8_t CEamilList::CEamil::*flag) {
    auto& mails = DataManager::getInstance()->mailList;
    if (mails.empty() || result != 1)
        return;
    for (std::size_t i = mails.size(); i-- > 0;) {
        if (mails[i].mailId != mailId)
            continue;
        mails[i].*flag = 1;
        raiseRefresh();
    }
}

} // namespace mail
} // namespace Packets
