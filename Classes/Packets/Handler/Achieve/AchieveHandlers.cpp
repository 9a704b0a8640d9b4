/*
 * Turns achievement messages into a UI event, a queue entry and an on-screen text. The list
 * handler passes pointers into the message through event 240, while the acquire handler looks the
 * achievement up in the database to name it and to decide whether to queue it.
 */
#include "Packets/Handler/Achieve/AchieveHandlers.h"

#include <string>

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"

namespace Packets {

namespace {

constexpr int kListEvent = 240;
constexpr int kGainedText = 100027;
constexpr int kTipLine = 5;

} // namespace

int GCAchieveListHandler::ExecuteHandler(GCAchieveList* packet) {
    return guardedHandler(packet, [packet] {
        // The pointers reach into the message; listeners draw before it goes.
        Events::EVENTPARAM param;
        // Ints and pointers share one slot numbering: ints take 0, 1 and 4, pointers 2 and 3.
        // Listeners depend on these positions.
        param.nParam1[0] = GCAchieveList::PACKET_ID;
        param.nParam1[1] = packet->m_nCanClaim;
        param.nParam1[4] = packet->m_nTotalPoints;
        param.pParam[2] = &packet->m_list;
        param.pParam[3] = &packet->m_rewards;
        Events::EventInterface::ExecuteCallbackEvent(kListEvent, &param);
    });
}

int GCAchieveAcquireHandler::ExecuteHandler(GCAchieveAcquire* packet) {
    return guardedHandler(packet, [packet] {
        DBManager* db = DBManager::getInstance();
        // A missing database or row does not stop the handler: the name becomes empty, nothing is
        // queued, and the text is still shown.
        const T_ACHIEVE* row = db ? db->queryAchieve(packet->m_nAchieveID) : nullptr;
        const std::string name = row ? row->f_name : std::string();
        // Only an achievement that grants a title earns the notice.
        if (row && !row->f_title.empty())
            if (engine::Array* queue = DataManager::getInstance()->getAchieveData())
                queue->addObject(engine::Integer::create(packet->m_nAchieveID));
        // The show type is set before SHOWMSG ends the chain, so that the text goes out with it.
        UIShowMsg msg(kGainedText);
        msg.m_nShowType = kTipLine;
        msg << name << UIShowMsg::SHOWMSG;
    });
}

int GCAchieveLingQuHandler::ExecuteHandler(GCAchieveLingQu* packet) {
    return guardedHandler(packet, [] {});
}

} // namespace Packets
