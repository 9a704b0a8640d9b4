#pragma once
// The arena's server handlers. The arena controller reads most messages from
// their packet events, so their handlers only answer 0.
namespace Packets {

class GCJJCInfo;
class GCJJCAddChallengeCount;
class GCJJCClearCDTime;
class GCJJCElitePaihang;
class GCJJCElitePaiHangInfo;
class GCJJCRequestFight;
class GCJJLiQuReward;
class GCJJCShengWangList;
class GCJJCShengWangBuy;

// Handled by its listeners alone.
template <class Message> class ArenaListenedHandler {
public:
    static int ExecuteHandler(Message*) { return 0; }
};

class GCJJCInfoHandler_85702 : public ArenaListenedHandler<GCJJCInfo> {};
class GCJJCAddChallengeCountHandler_85704 : public ArenaListenedHandler<GCJJCAddChallengeCount> {};
class GCJJCClearCDTimeHandler_85706 : public ArenaListenedHandler<GCJJCClearCDTime> {};
class GCJJCElitePaihangHandler_85708 : public ArenaListenedHandler<GCJJCElitePaihang> {};
class GCJJCElitePaiHangInfoHandler_85710 : public ArenaListenedHandler<GCJJCElitePaiHangInfo> {};
class GCJJLiQuRewardHandler_85720 : public ArenaListenedHandler<GCJJLiQuReward> {};
class GCJJCShengWangBuyHandler_53254 : public ArenaListenedHandler<GCJJCShengWangBuy> {};

// Replaces the client state's shop list with the message's rows.
class GCJJCShengWangListHandler_53252 {
public:
    static int ExecuteHandler(GCJJCShengWangList* packet);
};

// Ends the guide duel and shows the fight's result on the HUD.
class GCJJCRequestFightHandler_85718 {
public:
    static int ExecuteHandler(GCJJCRequestFight* packet);
};

} // namespace Packets
