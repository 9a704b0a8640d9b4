#pragma once
// The callback events of the stall: the bag's stall button and the stall
// handlers raise them, the stall controller listens.
#include "common/Event/CallbackEventID.h"

namespace stall {

// The bag's stall button: show the own stall.
constexpr Events::CallbackEventID kOpenOwnStall = 381;
// A player's stall goods arrived; int 0 is the owner id.
constexpr Events::CallbackEventID kStallGoodsArrived = 382;
// The own stall's goods changed.
constexpr Events::CallbackEventID kOwnStallChanged = 383;
// The own stall's name changed.
constexpr Events::CallbackEventID kStallNameChanged = 384;
// A page of the stall list arrived.
constexpr Events::CallbackEventID kStallListChanged = 385;

// The stall cells of the goods store's stall container.
constexpr int kFirstStallCell = 2000;
constexpr int kStallCells = 12;

} // namespace stall
