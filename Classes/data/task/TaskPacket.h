#pragma once
// The one sender of every task request; each builds its message and sends
// it at once, awaiting nothing.
class TaskPacket {
public:
    TaskPacket() = delete;

    static void requestTaskAccept(int taskId);
    // The item position goes as 16 bits (-1, for none, as 0xFFFF).
    static void requestTaskSubmit(int taskId, int itemPosition, int choice);
    static void requestTaskCancel(int taskId);
    // The kind goes as 8 bits.
    static void requestTaskTrack(int taskId, int kind, int value);
    static void requestTaskLoopSubmit(int taskId);
    static void requestTaskLoopInfo(int taskId);
    static void requestTaskLoopRefreshStar(int taskId);
    // x and y go as 16 bits each.
    static void requestTaskTeleport(int taskId, int sceneId, int x, int y, int distance, int npcId);
};
