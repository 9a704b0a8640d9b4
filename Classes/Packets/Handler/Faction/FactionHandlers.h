/*
 * Declares the entry points that take guild messages from the server into the client's state and
 * windows. Most names come from the message's name with Handler added; the rest are spelled out
 * through a local macro that is undefined again at the end.
 */
#pragma once
// The handlers of the guild's server messages: one static ExecuteHandler each,
// answering 0 when handled and 1 when it failed. Seven are named apart from
// their messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER(GCFactionApplyJoin);
PACKET_HANDLER(GCFactionApplyJoinList);
PACKET_HANDLER(GCFactionApplyValidate);
PACKET_HANDLER(GCFactionChangeNotice);
PACKET_HANDLER(GCFactionChangePost);
PACKET_HANDLER(GCFactionChangeTitle);
PACKET_HANDLER(GCFactionCheckName);
// Its definition answers 0 without looking at the message, so null counts as handled too.
PACKET_HANDLER(GCFactionCityGetTaxes);
PACKET_HANDLER(GCFactionCityMaster);
PACKET_HANDLER(GCFactionCityTaxRate);
PACKET_HANDLER(GCFactionContributionItem);
PACKET_HANDLER(GCFactionContributionList);
PACKET_HANDLER(GCFactionContributionMoney);
PACKET_HANDLER(GCFactionCreate);
PACKET_HANDLER(GCFactionDismiss);
PACKET_HANDLER(GCFactionFlagInDelayed);
PACKET_HANDLER(GCFactionFlagSynBed);
PACKET_HANDLER(GCFactionFlagSynchro);
PACKET_HANDLER(GCFactionFlagUI);
PACKET_HANDLER(GCFactionGuardianAnimal);
PACKET_HANDLER(GCFactionInvite);
PACKET_HANDLER(GCFactionJoinPlayerNotice);
PACKET_HANDLER(GCFactionKick);
PACKET_HANDLER(GCFactionList);
PACKET_HANDLER(GCFactionMijingDamageRanking);
PACKET_HANDLER(GCFactionMijingMyDamage);
PACKET_HANDLER(GCFactionMijingSkillLaunch);
PACKET_HANDLER(GCFactionMijingSkillPrepare);
PACKET_HANDLER(GCFactionMijingStart);
PACKET_HANDLER(GCFactionMijingTime);
PACKET_HANDLER(GCFactionNewsNotice);
PACKET_HANDLER(GCFactionOther);
PACKET_HANDLER(GCFactionQuit);
PACKET_HANDLER(GCFactionRecruitCondition);
PACKET_HANDLER(GCFactionRefuseJoinList);
PACKET_HANDLER(GCFactionSearchPlayer);
PACKET_HANDLER(GCFactionSelf);
PACKET_HANDLER(GCFactionSetRecruitCondition);
PACKET_HANDLER(GCFactionUpgrade);
PACKET_HANDLER(GCFactionUpgradeInfo);
PACKET_HANDLER(GCFactionWarFlagState);
PACKET_HANDLER(GCFactionWarGroup);
PACKET_HANDLER(GCFactionWarLookDailyAward);
PACKET_HANDLER(GCFactionWarStart);
PACKET_HANDLER(GCFactionWarTakeFlag);
PACKET_HANDLER(GCFactionWarTakeFlagResult);

// Takes the handler's name as a separate argument, for names that are not the message's plus
// Handler. The message is only forward declared, which is enough for a pointer parameter; a source
// that reads its fields has to include the message's header. The closing semicolon is left to each
// use.
#define FACTION_HANDLER_NAMED(Message, Handler)                                                              \
    class Message;                                                                                           \
    class Handler {                                                                                          \
    public:                                                                                                  \
        static int ExecuteHandler(Message* packet);                                                          \
    }
// The handler's spelling differs from the message's, and a definition has to use the handler's.
FACTION_HANDLER_NAMED(GCFactionFlagInsert, GCFactionFlagInseterHandler);
// The number is part of the class name, so definitions and calls carry it as well.
FACTION_HANDLER_NAMED(GCFactionMax, GCFactionMaxHandler_61322);
FACTION_HANDLER_NAMED(GCFactionMyMax, GCFactionMyMaxHandler_61324);
FACTION_HANDLER_NAMED(GCFactionRecommend, GCFactionRecommendHandler_51272);
FACTION_HANDLER_NAMED(GCFactionUIZhuWei, GCFactionUIZhuWeiHandler_61320);
FACTION_HANDLER_NAMED(GCFactionWarEnd, GCFactionWarEndHandler_51192);
FACTION_HANDLER_NAMED(GCUIZhuWei, GCUIZhuWeiHandler_61318);
#undef FACTION_HANDLER_NAMED

} // namespace Packets
