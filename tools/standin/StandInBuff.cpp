// The stand-in world's buffs: every role enters with one timed blessing, so
// the HUD shows its buff icon and button, and with its restorative supplies
// known (amounts left, nothing restoring), so the restoration indicators show
// full and the supply window has totals.
#include <string>
#include <vector>

#include "Packets/GCPlayerBuffPacket.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The blessing of the stand-in configuration database (t_skill_effect).
constexpr int kBlessingBuff = 91001;
constexpr int kBlessingMilliseconds = 30 * 60 * 1000;

std::string buffFrame(int roleId, int buffId, int milliseconds, int amount) {
    Packets::GCPlayerBuffPacket buff;
    buff.m_nTargetType = 1;
    buff.m_nPlayerID = roleId;
    buff.m_nBuffID = buffId;
    buff.m_nDuration = milliseconds;
    buff.m_nBlood = amount;
    return frameOf(buff);
}

} // namespace

void StandInWorld::appendBuffFrames(std::vector<std::string>& frames, int roleId) {
    frames.push_back(buffFrame(roleId, kBlessingBuff, kBlessingMilliseconds, 0));
    // The HP and MP supplies: amounts left, duration 0 (no restoration running).
    frames.push_back(buffFrame(roleId, 90001, 0, 3000));
    frames.push_back(buffFrame(roleId, 90002, 0, 2000));
}

} // namespace standin
