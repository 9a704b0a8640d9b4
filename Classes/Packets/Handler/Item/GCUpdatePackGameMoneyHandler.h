#pragma once
namespace Packets {
class GCUpdatePackGameMoney;
class GCUpdatePackGameMoneyHandler {
public:
    // Tells the bag and the warehouse to re-read the money.
    static int ExecuteHandler(GCUpdatePackGameMoney* packet);
};
} // namespace Packets
