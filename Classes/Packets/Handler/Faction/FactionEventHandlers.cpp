// The guild messages whose handlers only raise an event: each handler is its
// rows, in the order of their conditions. Pointers handed over point into the
// message and live only while the event is dispatched.
#include <algorithm>

#include "Packets/Faction/GCFactionApplyJoinList.h"
#include "Packets/Faction/GCFactionCityMaster.h"
#include "Packets/Faction/GCFactionCityTaxRate.h"
#include "Packets/Faction/GCFactionContributionList.h"
#include "Packets/Faction/GCFactionGuardianAnimal.h"
#include "Packets/Faction/GCFactionList.h"
#include "Packets/Faction/GCFactionMijingDamageRanking.h"
#include "Packets/Faction/GCFactionMijingMyDamage.h"
#include "Packets/Faction/GCFactionMijingStart.h"
#include "Packets/Faction/GCFactionMijingTime.h"
#include "Packets/Faction/GCFactionOther.h"
#include "Packets/Faction/GCFactionRecommend.h"
#include "Packets/Faction/GCFactionRecruitCondition.h"
#include "Packets/Faction/GCFactionSearchPlayer.h"
#include "Packets/Faction/GCFactionSelf.h"
#include "Packets/Faction/GCFactionUpgradeInfo.h"
#include "Packets/Faction/GCFactionWarEnd.h"
#include "Packets/Faction/GCFactionWarGroup.h"
#include "Packets/Faction/GCFactionWarLookDailyAward.h"
#include "Packets/Faction/GCFactionWarStart.h"
#include "Packets/Handler/Faction/FactionHandlerSupport.h"
#include "data/faction/FactionTool.h"
#include "engine/base/Value.h"

namespace Packets {

using namespace faction_handlers;
using Events::EVENTPARAM;

namespace {

// Event ids given as plain numbers: the listeners have to use the same ones, and nothing here
// checks that they do.
constexpr Events::CallbackEventID kFactionList = 53;
constexpr Events::CallbackEventID kApplyJoinList = 141;
constexpr Events::CallbackEventID kRecommend = 424;
constexpr Events::CallbackEventID kUpgradeInfo = 109;
constexpr Events::CallbackEventID kCityMaster = 113;
constexpr Events::CallbackEventID kWarGroupPair = 120;
constexpr Events::CallbackEventID kWarGroup = 118;
constexpr Events::CallbackEventID kWarDailyAward = 116;
constexpr Events::CallbackEventID kWarStart = 122;
constexpr Events::CallbackEventID kWarStop = 123;
constexpr Events::CallbackEventID kWarEnd = 0;
constexpr Events::CallbackEventID kGuardianAnimal = 137;
constexpr Events::CallbackEventID kGuardianAnimalGone = 139;
constexpr Events::CallbackEventID kMijingStart = 124;
constexpr Events::CallbackEventID kMijingTime = 132;
constexpr Events::CallbackEventID kMijingMyDamage = 133;
constexpr Events::CallbackEventID kMijingRanking = 135;
// Events 133 and 135 also serve another mode; 0 marks the guild's realm.
constexpr int kGuildMijing = 0;

// A page: the list, the page and the page count.
template <class M> void page(M& m, EVENTPARAM& e) {
    // Slots are numbered across the parameter arrays: slot 0 lies in pParam, slots 1 and 2 in
    // nParam1. A listener must read each slot from the array it was written to. Page 2 of 5
    // arrives as the list, 2 and 5.
    e.pParam[0] = &m.m_list;
    e.nParam1[1] = m.m_nPage;
    e.nParam1[2] = m.m_nPageCount;
}
// For messages that hand over their list without page numbers; only slot 0 is set.
template <class M> void list(M& m, EVENTPARAM& e) {
    e.pParam[0] = &m.m_list;
}

// A tax amount as an unsigned integer: a negative or too large amount (or
// no number) would be undefined in the conversion, so it is held within the
// unsigned range first.
uint32_t taxAmount(double amount) {
    // Written as "not greater" instead of "less or equal" because every comparison with NaN is
    // false: -5, 0 and NaN all give 0 this way.
    if (!(amount > 0))
        return 0;
    // 4294967295 is the largest 32-bit unsigned value. 5000000000 is held at it, while 12.9 is cut
    // to 12.
    return amount >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(amount);
}

// The slots of the second int array are ints; the amount's bits go there.
int32_t asSlot(uint32_t amount) {
    // Amounts above 2147483647 look negative in the slot: 3000000000 becomes -1294967296. A
    // listener gets the amount back by converting the slot to uint32_t.
    return static_cast<int32_t>(amount);
}

} // namespace

int GCFactionListHandler::ExecuteHandler(GCFactionList* packet) {
    // A row holds a condition, an event and the function that fills the parameters; a null
    // condition means the row applies to every message. The table is static, built on the first
    // call and shared by later ones, so it must not hold anything taken from a message.
    static const EventRow<GCFactionList> rows[] = {{nullptr, kFactionList, page<GCFactionList>}};
    return raiseRows(packet, rows);
}

int GCFactionSelfHandler::ExecuteHandler(GCFactionSelf* packet) {
    static const EventRow<GCFactionSelf> rows[] = {
        {nullptr, Events::CE_UI_FACTIONMEMBERLIST_SETCONTENT, page<GCFactionSelf>}};
    return raiseRows(packet, rows);
}

int GCFactionContributionListHandler::ExecuteHandler(GCFactionContributionList* packet) {
    static const EventRow<GCFactionContributionList> rows[] = {
        {nullptr, Events::CE_UI_FACTIONDONATELIST_SETCONTENT, page<GCFactionContributionList>}};
    return raiseRows(packet, rows);
}

int GCFactionSearchPlayerHandler::ExecuteHandler(GCFactionSearchPlayer* packet) {
    // The name takes slot 1 here, so the page moves to slot 2 and the shared page filler, which
    // puts the page in slot 1, does not fit.
    static const EventRow<GCFactionSearchPlayer> rows[] = {
        {nullptr, Events::CE_UI_FACTIONSEARCHPLAYER_SETCONTENT, [](GCFactionSearchPlayer& m, EVENTPARAM& e) {
             e.pParam[0] = &m.m_list;
             // The characters of the name, not the string object.
             e.pParam[1] = const_cast<char*>(m.m_strPlayerName.c_str());
             e.nParam1[2] = m.m_nPage;
         }}};
    return raiseRows(packet, rows);
}

int GCFactionApplyJoinListHandler::ExecuteHandler(GCFactionApplyJoinList* packet) {
    static const EventRow<GCFactionApplyJoinList> rows[] = {
        {nullptr, kApplyJoinList, list<GCFactionApplyJoinList>}};
    return raiseRows(packet, rows);
}

int GCFactionRecommendHandler_51272::ExecuteHandler(GCFactionRecommend* packet) {
    static const EventRow<GCFactionRecommend> rows[] = {{nullptr, kRecommend, list<GCFactionRecommend>}};
    return raiseRows(packet, rows);
}

int GCFactionUpgradeInfoHandler::ExecuteHandler(GCFactionUpgradeInfo* packet) {
    // The whole info structure goes over as one pointer, so a listener depends on its type and not
    // on single slots.
    static const EventRow<GCFactionUpgradeInfo> rows[] = {
        {nullptr, kUpgradeInfo, [](GCFactionUpgradeInfo& m, EVENTPARAM& e) { e.pParam[0] = &m.m_info; }}};
    return raiseRows(packet, rows);
}

int GCFactionOtherHandler::ExecuteHandler(GCFactionOther* packet) {
    // Listeners of this event get a FactionData, so the message is copied into a local one. That
    // local lives until the dispatch returns, which is why this handler is written out and not a
    // row; a listener that needs the data later must copy it.
    return run(packet, [](GCFactionOther& m) {
        FactionData data;
        data.m_factionDB = m.m_factionDB;
        data.m_factionFlagDB = m.m_factionFlagDB;
        data.m_corePlayerList = m.m_corePlayerList;
        data.m_nValue1 = m.m_nValue1;
        data.m_strMasterName = m.m_strMasterName;
        data.m_nPlayerCount = m.m_nPlayerCount;
        data.m_nValue2 = m.m_nValue2;
        data.m_nValue3 = m.m_nValue3;
        data.m_nFlag1 = m.m_nFlag1;
        data.m_nValue4 = m.m_nValue4;
        data.m_nJuyuanLingNum = m.m_nJuyuanLingNum;
        EVENTPARAM e(&data);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTION_SETCONTENT, &e);
    });
}

int GCFactionRecruitConditionHandler::ExecuteHandler(GCFactionRecruitCondition* packet) {
    // The message says whether recruitment is closed and the event whether it is open, so the flag
    // is turned round: 0 is sent as 1, any other value as 0. The text goes over as the address of
    // the message's field, in slot 3.
    static const EventRow<GCFactionRecruitCondition> rows[] = {
        {nullptr, Events::CE_UI_FACTIONRECRUITCONDITION_SETCONTENT,
         [](GCFactionRecruitCondition& m, EVENTPARAM& e) {
             // Open recruitment is 1.
             e.nParam1[0] = m.m_nRecruitClosed == 0 ? 1 : 0;
             e.nParam1[1] = m.m_nLvLimit;
             e.nParam1[2] = m.m_nAutoRecruit;
             e.pParam[3] = &m.m_strText;
         }}};
    return raiseRows(packet, rows);
}

int GCFactionCityMasterHandler::ExecuteHandler(GCFactionCityMaster* packet) {
    return run(packet, [](GCFactionCityMaster& m) {
        // A double does not fit an integer slot, so its address is passed. The variable must
        // outlive the dispatch, which a row's filling function could not provide for its own
        // locals. The division turns 90000 into 90 seconds.
        double seconds = m.m_dTime / 1000;
        EVENTPARAM e;
        e.nParam1[0] = m.m_nFactionID;
        e.pParam[1] = &m.m_strFactionName;
        e.pParam[2] = &seconds;
        e.pParam[3] = &m.m_list;
        Events::EventInterface::ExecuteCallbackEvent(kCityMaster, &e);
    });
}

int GCFactionCityTaxRateHandler::ExecuteHandler(GCFactionCityTaxRate* packet) {
    static const EventRow<GCFactionCityTaxRate> rows[] = {
        {nullptr, Events::CE_UI_FACTIONTAX_SETCONTENT, [](GCFactionCityTaxRate& m, EVENTPARAM& e) {
             e.nParam1[0] = m.m_nTaxRate;
             // The two amounts use nParam2, while the rates around them use nParam1. Surplus taxes
             // of 3000000000 therefore arrive as a negative int in nParam2[2], see asSlot.
             e.nParam2[1] = asSlot(taxAmount(m.m_dYesterdayTaxes));
             e.nParam2[2] = asSlot(taxAmount(m.m_dSurplusTaxes));
             e.nParam1[3] = m.m_nDailyGetRate;
             e.nParam1[4] = m.m_nMinTaxRate;
             e.nParam1[5] = m.m_nMaxTaxRate;
         }}};
    return raiseRows(packet, rows);
}

int GCFactionWarGroupHandler::ExecuteHandler(GCFactionWarGroup* packet) {
    return run(packet, [](GCFactionWarGroup& m) {
        // Types 1 and 2 come with two lists, types 4 and 16 with one. Any other type is dropped
        // without an event, though the message still counts as handled.
        const int type = m.m_nGroupType;
        const bool pair = type == 1 || type == 2;
        if (!pair && type != 4 && type != 16)
            return;
        double seconds = m.m_dTime / 1000;
        EVENTPARAM e;
        e.pParam[0] = &seconds;
        e.nParam1[1] = type;
        e.pParam[2] = &m.m_list;
        // Only the pair event fills slot 3, so listeners of kWarGroup must not expect a second
        // list there.
        if (pair)
            e.pParam[3] = &m.m_list2;
        // Type 2 raises event 120 with both lists, type 16 raises event 118 with the first one
        // only.
        Events::EventInterface::ExecuteCallbackEvent(pair ? kWarGroupPair : kWarGroup, &e);
    });
}

int GCFactionWarLookDailyAwardHandler::ExecuteHandler(GCFactionWarLookDailyAward* packet) {
    // Both flags go over as integers and the award as a pointer in slot 2.
    static const EventRow<GCFactionWarLookDailyAward> rows[] = {
        {nullptr, kWarDailyAward, [](GCFactionWarLookDailyAward& m, EVENTPARAM& e) {
             e.nParam1[0] = m.m_nFlag1;
             e.nParam1[1] = m.m_nFlag2;
             e.pParam[2] = &m.m_award;
         }}};
    return raiseRows(packet, rows);
}

int GCFactionWarStartHandler::ExecuteHandler(GCFactionWarStart* packet) {
    // The order of the rows matters: the second has no condition and stands for a start value of
    // 0, so it has to stay behind the test for a nonzero one. Neither event carries data.
    static const EventRow<GCFactionWarStart> rows[] = {
        {[](const GCFactionWarStart& m) { return m.m_nStart != 0; }, kWarStart, nullptr},
        {nullptr, kWarStop, nullptr}};
    return raiseRows(packet, rows);
}

int GCFactionWarEndHandler_51192::ExecuteHandler(GCFactionWarEnd* packet) {
    // Slot 3 holds an engine::String object made from the text, not the address of the message's
    // field as in the recruitment handler. A listener has to cast each of them differently.
    static const EventRow<GCFactionWarEnd> rows[] = {
        {nullptr, kWarEnd, [](GCFactionWarEnd& m, EVENTPARAM& e) {
             e.nParam1[0] = m.m_nValue1;
             e.nParam1[1] = m.m_nValue2;
             e.nParam1[2] = m.m_nCountdown;
             e.pParam[3] = engine::String::create(m.m_strText);
         }}};
    return raiseRows(packet, rows);
}

int GCFactionGuardianAnimalHandler::ExecuteHandler(GCFactionGuardianAnimal* packet) {
    // Three cases: a nonzero animal id raises event 137 with the full state; id 0 with the own
    // player's id raises event 139; id 0 with another player's id matches no row, so no event is
    // raised.
    static const EventRow<GCFactionGuardianAnimal> rows[] = {
        {[](const GCFactionGuardianAnimal& m) { return m.m_nGuardianAnimalID != 0; }, kGuardianAnimal,
         [](GCFactionGuardianAnimal& m, EVENTPARAM& e) {
             // The order of this array is the order of the slots: the animal id lands in
             // nParam1[0], the progress in nParam1[5], the animation kind in nParam1[8]. Inserting
             // a value in the middle would shift the later ones for every listener, and nParam1
             // must have room for all nine.
             const int32_t fields[] = {m.m_nGuardianAnimalID, m.m_nAnimalLv,    m.m_nFreeWorshipOpen,
                                       m.m_nWorshipFreeNum,   m.m_nProgressMax, m.m_nProgress,
                                       m.m_nPlayerID,         m.m_nState,       m.m_nAnimationKind};
             std::copy(std::begin(fields), std::end(fields), e.nParam1);
         }},
        // The own beast went away.
        {[](const GCFactionGuardianAnimal& m) { return m.m_nPlayerID == FactionTool::getPlayerID(); },
         kGuardianAnimalGone, [](GCFactionGuardianAnimal&, EVENTPARAM& e) { e.nParam1[0] = 0; }}};
    return raiseRows(packet, rows);
}

int GCFactionMijingStartHandler::ExecuteHandler(GCFactionMijingStart* packet) {
    // The event is the whole message to the listeners: with no filling function, no parameter is
    // set from the packet.
    static const EventRow<GCFactionMijingStart> rows[] = {{nullptr, kMijingStart, nullptr}};
    return raiseRows(packet, rows);
}

int GCFactionMijingTimeHandler::ExecuteHandler(GCFactionMijingTime* packet) {
    static const EventRow<GCFactionMijingTime> rows[] = {
        {nullptr, kMijingTime, [](GCFactionMijingTime& m, EVENTPARAM& e) { e.nParam1[0] = m.m_nTimeType; }}};
    return raiseRows(packet, rows);
}

int GCFactionMijingMyDamageHandler::ExecuteHandler(GCFactionMijingMyDamage* packet) {
    static const EventRow<GCFactionMijingMyDamage> rows[] = {
        {nullptr, kMijingMyDamage, [](GCFactionMijingMyDamage& m, EVENTPARAM& e) {
             // The realm's marker takes slot 0, so the message's own values begin at slot 1.
             e.nParam1[0] = kGuildMijing;
             e.nParam1[1] = m.m_nFlag1;
             e.nParam1[2] = m.m_nValue1;
             e.nParam1[3] = m.m_nValue2;
         }}};
    return raiseRows(packet, rows);
}

int GCFactionMijingDamageRankingHandler::ExecuteHandler(GCFactionMijingDamageRanking* packet) {
    return run(packet, [](GCFactionMijingDamageRanking& m) {
        // The local gives pParam[2] a double to point at. It must stay alive until
        // ExecuteCallbackEvent returns, and a listener may read it only during the event.
        double damage = m.m_dValue1;
        EVENTPARAM e;
        e.nParam1[0] = kGuildMijing;
        // m_nValue1 is a different field from m_dValue1 above: the integer goes into its slot
        // directly, the double by address.
        e.nParam1[1] = m.m_nValue1;
        e.pParam[2] = &damage;
        e.pParam[3] = &m.m_list;
        Events::EventInterface::ExecuteCallbackEvent(kMijingRanking, &e);
    });
}

} // namespace Packets
