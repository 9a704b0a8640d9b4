/*
 * Takes GCMonsterLiaoLuo by pointer, so a forward declaration is enough.
 */
#pragma once
namespace Packets {

class GCMonsterLiaoLuo;
class GCMonsterDiaoLuoHandler_90004 {
public:
    static int ExecuteHandler(GCMonsterLiaoLuo* packet);
};

} // namespace Packets
