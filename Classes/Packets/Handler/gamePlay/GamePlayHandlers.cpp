/*
 * Turns gameplay and escort messages into events. The list messages share one template that points
 * the event at their list, while the escort message fills integer slots. Each runs inside
 * dungeon::guarded, whose result becomes the handler's return value.
 */
#include "Packets/Handler/gamePlay/GamePlayHandlers.h"

#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/gamePlay/GCGamePlayBiZuo.h"
#include "Packets/gamePlay/GCGamePlayBoss.h"
#include "Packets/gamePlay/GCGamePlayBossInfo.h"
#include "Packets/gamePlay/GCGamePlayEveryDay.h"
#include "Packets/gamePlay/GCGamePlayFB.h"
#include "Packets/gamePlay/GCHuSong.h"

namespace Packets {

namespace {

// The escort window: ints 1 to 7.
constexpr int kEscortEvent = 2;

// The gameplay windows read the list in pointer 1 during the raise.
template <class Message> int raiseList(Message* packet, int event) {
    return dungeon::guarded(Message::SOURCE_PATH, [&] {
        Events::EVENTPARAM param;
        // The list stays in the packet, so a listener that needs rows after the raise has to copy
        // them.
        param.pParam[1] = &packet->m_list;
        dungeon::raise(event, &param);
    });
}

} // namespace

int GCGamePlayFBHandler::ExecuteHandler(GCGamePlayFB* packet) {
    // The list messages differ only in their event number, 405 to 409.
    return raiseList(packet, 405);
}

int GCGamePlayBossHandler::ExecuteHandler(GCGamePlayBoss* packet) {
    return raiseList(packet, 406);
}

int GCGamePlayBossInfoHandler::ExecuteHandler(GCGamePlayBossInfo* packet) {
    return raiseList(packet, 407);
}

int GCGamePlayEveryDayHandler::ExecuteHandler(GCGamePlayEveryDay* packet) {
    return raiseList(packet, 408);
}

int GCGamePlayBiZuoHandler::ExecuteHandler(GCGamePlayBiZuo* packet) {
    return raiseList(packet, 409);
}

int GCHuSongHandler_20030::ExecuteHandler(GCHuSong* packet) {
    return dungeon::guarded(GCHuSong::SOURCE_PATH, [&] {
        Events::EVENTPARAM param;
        // The order fixes the slots: values[0], the grade, lands in int 1 and values[6],
        // m_nValue4, in int 7.
        const int values[] = {packet->m_nGrade,  packet->m_nCount1, packet->m_nCount2, packet->m_nValue1,
                              packet->m_nValue2, packet->m_nValue3, packet->m_nValue4};
        for (int i = 0; i < 7; ++i)
            param.nParam1[i + 1] = values[i];
        dungeon::raise(kEscortEvent, &param);
    });
}

} // namespace Packets
