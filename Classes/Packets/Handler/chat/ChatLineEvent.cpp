/*
 * Turns received chat lines into a callback event. Public and private lines share one event id and
 * the slots 0 to 5, which one helper fills, so listeners tell them apart by the channel in slot 1.
 */
#include "Packets/Handler/chat/ChatLineEvent.h"

#include "Packets/chat/ChatLineRecords.h"
#include "common/Event/EventInterface.h"
#include "data/chat/ChatInfo.h"
#include "engine/base/Value.h"

namespace chatevents {

namespace {

// The slots every line fills.
Events::EVENTPARAM lineParam(int vip, int channel, int roleId, int headId, const std::string& name,
                             const std::string& text) {
    Events::EVENTPARAM param;
    param.nParam1[0] = vip;
    param.nParam1[1] = channel;
    param.nParam1[2] = roleId;
    param.nParam1[3] = headId;
    param.pParam[4] = engine::String::create(name);
    param.pParam[5] = engine::String::create(text);
    return param;
}

} // namespace

void raiseLine(int channel, const Packets::ChatLineRecord& line) {
    Events::EVENTPARAM param = lineParam(line.m_nVIPLevel, channel, line.m_nRoleID, line.m_nHeadID,
                                         line.m_strRoleName, line.m_strText);
    Events::EventInterface::ExecuteCallbackEvent(kChatLineEvent, &param);
}

// Takes no channel, since it is fixed to the private one.
void raisePrivateLine(const Packets::ChatPrivateLineRecord& line) {
    Events::EVENTPARAM param = lineParam(line.m_nVIPLevel, CHAT_CHANNEL_PRIVATE, line.m_nRoleID,
                                         line.m_nHeadID, line.m_strRoleName, line.m_strText);
    // These slots continue after the shared ones. Lines from raiseLine leave them unset, so
    // listeners should read them for the private channel only.
    param.nParam1[6] = line.m_nTargetRoleID;
    param.pParam[7] = engine::String::create(line.m_strTargetRoleName);
    param.nParam1[8] = line.m_nSchool;
    param.nParam1[9] = line.m_nLevel;
    Events::EventInterface::ExecuteCallbackEvent(kChatLineEvent, &param);
}

} // namespace chatevents
