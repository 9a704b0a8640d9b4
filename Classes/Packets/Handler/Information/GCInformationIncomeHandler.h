#pragma once
namespace Packets {
class GCInformationIncome;
class GCInformationIncomeHandler {
public:
    // Nothing: the message is read and dropped.
    static int ExecuteHandler(GCInformationIncome* packet);
};
} // namespace Packets
