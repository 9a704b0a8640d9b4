/*
 * Builds each task request as a local message and passes it to SocketOutputStream::SendPacket
 * before returning. Requests that carry just a task id share one template, while the others fill
 * their own fields and narrow some of them. Callers get no result back.
 */
#include "data/task/TaskPacket.h"

#include <cstdint>

#include "Packets/Task/CGTaskAccept.h"
#include "Packets/Task/CGTaskCancel.h"
#include "Packets/Task/CGTaskLoopInfo.h"
#include "Packets/Task/CGTaskLoopRefreshStar.h"
#include "Packets/Task/CGTaskLoopSubmit.h"
#include "Packets/Task/CGTaskSubmit.h"
#include "Packets/Task/CGTaskTeleport.h"
#include "Packets/Task/CGTaskTrack.h"
#include "common/Packet/SocketIOStream.h"

namespace {

// The template argument alone decides which message goes out; the type needs an m_nTaskID that
// takes an int.
template <class Request> void sendTaskId(int taskId) {
    Request packet;
    packet.m_nTaskID = taskId;
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

void TaskPacket::requestTaskAccept(int taskId) {
    sendTaskId<Packets::CGTaskAccept>(taskId);
}

void TaskPacket::requestTaskSubmit(int taskId, int itemPosition, int choice) {
    Packets::CGTaskSubmit packet;
    packet.m_nTaskID = taskId;
    // Positions must fit a signed 16-bit value, since 40000 would go out as -25536.
    packet.m_nItemPos = static_cast<int16_t>(itemPosition);
    packet.m_nChoice = choice;
    SocketOutputStream::SendPacket(&packet);
}

void TaskPacket::requestTaskCancel(int taskId) {
    sendTaskId<Packets::CGTaskCancel>(taskId);
}

void TaskPacket::requestTaskTrack(int taskId, int kind, int value) {
    Packets::CGTaskTrack packet;
    packet.m_nTaskID = taskId;
    // Kinds must lie in 0 to 255; 256 would go out as 0.
    packet.m_nKind = static_cast<uint8_t>(kind);
    packet.m_nValue = value;
    SocketOutputStream::SendPacket(&packet);
}

void TaskPacket::requestTaskLoopSubmit(int taskId) {
    sendTaskId<Packets::CGTaskLoopSubmit>(taskId);
}

void TaskPacket::requestTaskLoopInfo(int taskId) {
    sendTaskId<Packets::CGTaskLoopInfo>(taskId);
}

void TaskPacket::requestTaskLoopRefreshStar(int taskId) {
    sendTaskId<Packets::CGTaskLoopRefreshStar>(taskId);
}

void TaskPacket::requestTaskTeleport(int taskId, int sceneId, int x, int y, int distance, int npcId) {
    Packets::CGTaskTeleport packet;
    packet.m_nTaskID = taskId;
    packet.m_nSceneID = sceneId;
    // Cell coordinates have the same signed 16-bit limit as the item position.
    packet.m_nX = static_cast<int16_t>(x);
    packet.m_nY = static_cast<int16_t>(y);
    packet.m_nDistance = distance;
    packet.m_nNpcID = npcId;
    SocketOutputStream::SendPacket(&packet);
}
