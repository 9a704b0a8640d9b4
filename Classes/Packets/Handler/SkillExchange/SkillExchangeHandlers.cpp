/*
 * Copies the numbers of each skill exchange reply into the slots of an event parameter and raises
 * the event that belongs to the message. Listeners must read the same slot numbers as are filled
 * here. The parameter holds plain integers and no pointers into the packet.
 */
#include "Packets/Handler/SkillExchange/SkillExchangeHandlers.h"

#include "Packets/Handler/HandlerGuard.h"
#include "Packets/SkillExchange/GCExtractSkill.h"
#include "Packets/SkillExchange/GCGetSkill.h"
#include "Packets/SkillExchange/GCOpenSkillExchange.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"

namespace Packets {

int GCOpenSkillExchangeHandler::ExecuteHandler(GCOpenSkillExchange* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nSkillItemID;
        param.nParam1[1] = packet->m_nValue;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_OPENSKILLEXCHANGE, &param);
    });
}

int GCExtractSkillHandler::ExecuteHandler(GCExtractSkill* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // The result is passed on without being examined, so telling success from failure is left
        // to the listener. The other three values are sent in either case.
        param.nParam1[0] = packet->m_nResult;
        param.nParam1[1] = packet->m_nItemID;
        param.nParam1[2] = packet->m_nMaterialCount;
        param.nParam1[3] = packet->m_nValue;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SKILLEXCHANGE, &param);
    });
}

int GCGetSkillHandler::ExecuteHandler(GCGetSkill* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nResult;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_GETSKILLBOOK, &param);
    });
}

} // namespace Packets
