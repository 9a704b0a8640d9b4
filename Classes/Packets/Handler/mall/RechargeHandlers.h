#pragma once
// The handlers of the recharge, monthly card, first-recharge, switch and
// publisher-deal messages. None of them grants anything: balances, VIP and
// gifts change only through the server's own state messages.
namespace Packets {

class GCMonthCar;
class GCRecharge;
class GCRechargeFrist;
class GCRechargeFristType;
class GCChongZhi;
class GCGongHuiMa;
class GCAppStoreIAP;
class GCDeal;
class GCZelqSel;
class GCZelqMall;

#define RECHARGE_HANDLER(Message)                                                                            \
    class Message##Handler {                                                                                 \
    public:                                                                                                  \
        static int ExecuteHandler(Message* packet);                                                          \
    };
RECHARGE_HANDLER(GCMonthCar)
RECHARGE_HANDLER(GCRecharge)
RECHARGE_HANDLER(GCRechargeFrist)
RECHARGE_HANDLER(GCRechargeFristType)
RECHARGE_HANDLER(GCChongZhi)
RECHARGE_HANDLER(GCGongHuiMa)
RECHARGE_HANDLER(GCAppStoreIAP)
RECHARGE_HANDLER(GCDeal)
RECHARGE_HANDLER(GCZelqSel)
RECHARGE_HANDLER(GCZelqMall)
#undef RECHARGE_HANDLER

} // namespace Packets
