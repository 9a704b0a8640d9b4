#pragma once
// What the auto-battle windows share: the claim ticket, the durations and the
// ticket purchase.
#include <string>

#include "common/Event/EventDefine.h"

namespace engine {
class Ref;
}

namespace hook {

// The ticket one stored run costs to claim.
constexpr int kClaimTicket = 1015;

// A run's length as "hh:mm:ss"; the hours go past a day.
std::string durationText(int startTime, int endTime);
// Asks the shop about buying the item (the quick-buy answer is the shop's).
void requestBuy(int goodsId);
// The bag's count of the item.
int bagCount(int goodsId);
// Registers the target's bag-change handler once while `on`, drops it otherwise.
void followBagChanges(engine::Ref* target, Events::EVENT_EXE handler, bool on);
// Sends the claim of the run with this key; an empty key sends nothing.
void claimRun(const std::string& key);

} // namespace hook
