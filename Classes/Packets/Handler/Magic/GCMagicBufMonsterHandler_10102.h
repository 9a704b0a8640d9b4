/*
 * Takes GCMagicBufMonster by pointer, so a forward declaration is enough.
 */
#pragma once
namespace Packets {

class GCMagicBufMonster;
class GCMagicBufMonsterHandler_10102 {
public:
    static int ExecuteHandler(GCMagicBufMonster* packet);
};

} // namespace Packets
