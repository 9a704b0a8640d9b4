// The message registry's rows of the folders Packets/Social/TOC to Packets/wing (see PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Social/TOC/GCEnemyScout.h"
#include "Packets/Social/TOC/GCSearchPlayers.h"
#include "Packets/Social/TOC/GCSocialBlack.h"
#include "Packets/Social/TOC/GCSocialEnemy.h"
#include "Packets/Social/TOC/GCSocialEnemyDel.h"
#include "Packets/Social/TOC/GCSocialFriendAddBe.h"
#include "Packets/Social/TOC/GCSocialRecentContact_DEL.h"
#include "Packets/Social/TOC/GCSocialRecentContacts.h"
#include "Packets/Social/TOS/CGEnemyScout.h"
#include "Packets/Social/TOS/CGSearchPlayers.h"
#include "Packets/Social/TOS/CGSocialBlack.h"
#include "Packets/Social/TOS/CGSocialEnemy.h"
#include "Packets/Social/TOS/CGSocialRecentContacts.h"
#include "Packets/SubLine/CGOutTown.h"
#include "Packets/SubLine/CGSubLine.h"
#include "Packets/SubLine/GCGameFigureChange.h"
#include "Packets/SubLine/GCOutTown.h"
#include "Packets/SubLine/GCSubLine.h"
#include "Packets/Task/CGTaskAccept.h"
#include "Packets/Task/CGTaskCancel.h"
#include "Packets/Task/CGTaskLoopInfo.h"
#include "Packets/Task/CGTaskLoopRefreshStar.h"
#include "Packets/Task/CGTaskLoopSubmit.h"
#include "Packets/Task/CGTaskSubmit.h"
#include "Packets/Task/CGTaskTeleport.h"
#include "Packets/Task/CGTaskTrack.h"
#include "Packets/Task/GCTaskDeleteData.h"
#include "Packets/Task/GCTaskList.h"
#include "Packets/Task/GCTaskLoopAccept.h"
#include "Packets/Task/GCTaskLoopInfo.h"
#include "Packets/Task/GCTaskTeleport.h"
#include "Packets/Task/GCTaskTrack.h"
#include "Packets/Task/TaskAnswer.h"
#include "Packets/Team/TOC/GCApplyJoinTeam.h"
#include "Packets/Team/TOC/GCAskisCaptain.h"
#include "Packets/Team/TOC/GCBekicked.h"
#include "Packets/Team/TOC/GCCreateTeam.h"
#include "Packets/Team/TOC/GCExitTeam.h"
#include "Packets/Team/TOC/GCIntentJoinTeam.h"
#include "Packets/Team/TOC/GCInviteTeam.h"
#include "Packets/Team/TOC/GCInvitedJoinTeam.h"
#include "Packets/Team/TOC/GCOtherPlayer.h"
#include "Packets/Team/TOC/GCOtherTeam.h"
#include "Packets/Team/TOC/GCSetNewCaptain.h"
#include "Packets/Team/TOC/GCTeamChange.h"
#include "Packets/Team/TOC/GCTeamMemberHPChange.h"
#include "Packets/Team/TOC/GCTeamNotiff.h"
#include "Packets/Team/TOC/GCTeamNotiffPosition.h"
#include "Packets/Team/TOC/GCTeamPlayerFarAway.h"
#include "Packets/Team/TOC/GCTeamSetting.h"
#include "Packets/Team/TOC/GCTeamerCoordInfo.h"
#include "Packets/Team/TOC/GCchangeCaptain.h"
#include "Packets/Team/TOC/GCchangeDeclare.h"
#include "Packets/Team/TOC/GCisCaptain.h"
#include "Packets/Team/TOC/GCkickedPlayer.h"
#include "Packets/Team/TOC/GCnottifTeamerLeave.h"
#include "Packets/Team/TOC/GCteamPanelInfo.h"
#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "Packets/Trade/GCAcceptRequestTrade.h"
#include "Packets/Trade/GCRequestTrade.h"
#include "Packets/Trade/GCTradeChangeGoods.h"
#include "Packets/Trade/GCTradeChangeMoney.h"
#include "Packets/Trade/GCTradeResult.h"
#include "Packets/Trade/GCTradeState.h"
#include "Packets/UIMap/CGWorldMapSelectPlace.h"
#include "Packets/UIMap/CGWorldMapTransport.h"
#include "Packets/wing/CGWingOpenUI.h"
#include "Packets/wing/CGWingUIJinJie.h"
#include "Packets/wing/CGWingUINetPage.h"
#include "Packets/wing/GCWingOpenUI.h"
#include "Packets/wing/GCWingUIJinJie.h"
#include "Packets/wing/GCWingUINetPage.h"

namespace Packets {

namespace {

// The columns and the order are those of part 7: folders sorted with case ignored, ids rising
// inside a folder and starting again at the next, as when Social/TOC ends at 10382 and Social/TOS
// starts at 10301. CG names have odd ids and GC names even ones here too. Neighbouring ids may be
// spread over groups or even parts: CGSearchPlayers 10301 is under TOS and GCSearchPlayers 10302
// under TOC, while CGWorldMapSelectPlace 10131 is here and GCInquireMap 10132 in part 7. Look
// through both tables before giving out an id that seems to be free.
const PacketRow kRows[] = {
    // Packets/Social/TOC
    {10302, "GCSearchPlayers", "Packets/Social/TOC", makeFactory<Packets::GCSearchPlayersFactory>},
    {10306, "GCSocialFriendAddBe", "Packets/Social/TOC", makeFactory<Packets::GCSocialFriendAddBeFactory>},
    {10332, "GCSocialRecentContacts", "Packets/Social/TOC",
     makeFactory<Packets::GCSocialRecentContactsFactory>},
    {10334, "GCSocialRecentContact_DEL", "Packets/Social/TOC",
     makeFactory<Packets::GCSocialRecentContact_DELFactory>},
    {10342, "GCSocialEnemy", "Packets/Social/TOC", makeFactory<Packets::GCSocialEnemyFactory>},
    {10344, "GCSocialEnemyDel", "Packets/Social/TOC", makeFactory<Packets::GCSocialEnemyDelFactory>},
    {10358, "GCSocialBlack", "Packets/Social/TOC", makeFactory<Packets::GCSocialBlackFactory>},
    {10382, "GCEnemyScout", "Packets/Social/TOC", makeFactory<Packets::GCEnemyScoutFactory>},
    // Packets/Social/TOS
    {10301, "CGSearchPlayers", "Packets/Social/TOS", makeFactory<Packets::CGSearchPlayersFactory>},
    {10331, "CGSocialRecentContacts", "Packets/Social/TOS",
     makeFactory<Packets::CGSocialRecentContactsFactory>},
    {10341, "CGSocialEnemy", "Packets/Social/TOS", makeFactory<Packets::CGSocialEnemyFactory>},
    {10357, "CGSocialBlack", "Packets/Social/TOS", makeFactory<Packets::CGSocialBlackFactory>},
    {10381, "CGEnemyScout", "Packets/Social/TOS", makeFactory<Packets::CGEnemyScoutFactory>},
    // Packets/SubLine
    {10111, "CGSubLine", "Packets/SubLine", makeFactory<Packets::CGSubLineFactory>},
    {40209, "CGOutTown", "Packets/SubLine", makeFactory<Packets::CGOutTownFactory>},
    {40300, "GCOutTown", "Packets/SubLine", makeFactory<Packets::GCOutTownFactory>},
    {49990, "GCGameFigureChange", "Packets/SubLine", makeFactory<Packets::GCGameFigureChangeFactory>},
    {51134, "GCSubLine", "Packets/SubLine", makeFactory<Packets::GCSubLineFactory>},
    // Packets/Task
    {10260, "GCTaskList", "Packets/Task", makeFactory<Packets::GCTaskListFactory>},
    {10261, "CGTaskAccept", "Packets/Task", makeFactory<Packets::CGTaskAcceptFactory>},
    {10262, "GCTaskAccept", "Packets/Task", makeFactory<Packets::GCTaskAcceptFactory>},
    {10263, "CGTaskSubmit", "Packets/Task", makeFactory<Packets::CGTaskSubmitFactory>},
    {10264, "GCTaskSubmit", "Packets/Task", makeFactory<Packets::GCTaskSubmitFactory>},
    {10265, "CGTaskCancel", "Packets/Task", makeFactory<Packets::CGTaskCancelFactory>},
    {10266, "GCTaskCancel", "Packets/Task", makeFactory<Packets::GCTaskCancelFactory>},
    {10267, "CGTaskTrack", "Packets/Task", makeFactory<Packets::CGTaskTrackFactory>},
    {10268, "GCTaskTrack", "Packets/Task", makeFactory<Packets::GCTaskTrackFactory>},
    {10269, "CGTaskLoopSubmit", "Packets/Task", makeFactory<Packets::CGTaskLoopSubmitFactory>},
    {20000, "GCTaskLoopAccept", "Packets/Task", makeFactory<Packets::GCTaskLoopAcceptFactory>},
    {20002, "GCTaskLoopSubmit", "Packets/Task", makeFactory<Packets::GCTaskLoopSubmitFactory>},
    {20004, "GCTaskLoopCancel", "Packets/Task", makeFactory<Packets::GCTaskLoopCancelFactory>},
    {20007, "CGTaskLoopRefreshStar", "Packets/Task", makeFactory<Packets::CGTaskLoopRefreshStarFactory>},
    {20020, "GCTaskDeleteData", "Packets/Task", makeFactory<Packets::GCTaskDeleteDataFactory>},
    {20022, "GCTaskLoopInfo", "Packets/Task", makeFactory<Packets::GCTaskLoopInfoFactory>},
    {20025, "CGTaskLoopInfo", "Packets/Task", makeFactory<Packets::CGTaskLoopInfoFactory>},
    {20027, "CGTaskTeleport", "Packets/Task", makeFactory<Packets::CGTaskTeleportFactory>},
    {20028, "GCTaskTeleport", "Packets/Task", makeFactory<Packets::GCTaskTeleportFactory>},
    // Packets/Team/TOC
    {10182, "GCInviteTeam", "Packets/Team/TOC", makeFactory<Packets::GCInviteTeamFactory>},
    {10184, "GCInvitedJoinTeam", "Packets/Team/TOC", makeFactory<Packets::GCInvitedJoinTeamFactory>},
    {10188, "GCApplyJoinTeam", "Packets/Team/TOC", makeFactory<Packets::GCApplyJoinTeamFactory>},
    {10190, "GCIntentJoinTeam", "Packets/Team/TOC", makeFactory<Packets::GCIntentJoinTeamFactory>},
    {10194, "GCTeamSetting", "Packets/Team/TOC", makeFactory<Packets::GCTeamSettingFactory>},
    {10196, "GCchangeDeclare", "Packets/Team/TOC", makeFactory<Packets::GCchangeDeclareFactory>},
    {10198, "GCCreateTeam", "Packets/Team/TOC", makeFactory<Packets::GCCreateTeamFactory>},
    {10200, "GCExitTeam", "Packets/Team/TOC", makeFactory<Packets::GCExitTeamFactory>},
    {10202, "GCchangeCaptain", "Packets/Team/TOC", makeFactory<Packets::GCchangeCaptainFactory>},
    {10204, "GCAskisCaptain", "Packets/Team/TOC", makeFactory<Packets::GCAskisCaptainFactory>},
    {10206, "GCisCaptain", "Packets/Team/TOC", makeFactory<Packets::GCisCaptainFactory>},
    {10212, "GCteamPanelInfo", "Packets/Team/TOC", makeFactory<Packets::GCteamPanelInfoFactory>},
    {10214, "GCOtherPlayer", "Packets/Team/TOC", makeFactory<Packets::GCOtherPlayerFactory>},
    {10216, "GCOtherTeam", "Packets/Team/TOC", makeFactory<Packets::GCOtherTeamFactory>},
    {10218, "GCkickedPlayer", "Packets/Team/TOC", makeFactory<Packets::GCkickedPlayerFactory>},
    {10220, "GCBekicked", "Packets/Team/TOC", makeFactory<Packets::GCBekickedFactory>},
    {10222, "GCnottifTeamerLeave", "Packets/Team/TOC", makeFactory<Packets::GCnottifTeamerLeaveFactory>},
    {10224, "GCSetNewCaptain", "Packets/Team/TOC", makeFactory<Packets::GCSetNewCaptainFactory>},
    {10228, "GCTeamNotiff", "Packets/Team/TOC", makeFactory<Packets::GCTeamNotiffFactory>},
    {10234, "GCTeamMemberHPChange", "Packets/Team/TOC", makeFactory<Packets::GCTeamMemberHPChangeFactory>},
    {10244, "GCTeamNotiffPosition", "Packets/Team/TOC", makeFactory<Packets::GCTeamNotiffPositionFactory>},
    {10246, "GCTeamerCoordInfo", "Packets/Team/TOC", makeFactory<Packets::GCTeamerCoordInfoFactory>},
    {10248, "GCTeamPlayerFarAway", "Packets/Team/TOC", makeFactory<Packets::GCTeamPlayerFarAwayFactory>},
    {10250, "GCTeamChange", "Packets/Team/TOC", makeFactory<Packets::GCTeamChangeFactory>},
    // Packets/TeamServerDuel
    {10116, "GCKuaFu", "Packets/TeamServerDuel", makeFactory<Packets::GCKuaFuFactory>},
    {54011, "CGTeamServerDuel", "Packets/TeamServerDuel", makeFactory<Packets::CGTeamServerDuelFactory>},
    {54012, "GCTeamServerDuel", "Packets/TeamServerDuel", makeFactory<Packets::GCTeamServerDuelFactory>},
    {54013, "CGTeamServerDuelAdd", "Packets/TeamServerDuel",
     makeFactory<Packets::CGTeamServerDuelAddFactory>},
    {54014, "GCTeamServerDuelAdd", "Packets/TeamServerDuel",
     makeFactory<Packets::GCTeamServerDuelAddFactory>},
    {54015, "CGKuaFu", "Packets/TeamServerDuel", makeFactory<Packets::CGKuaFuFactory>},
    {85358, "GCDaDaoDuXing", "Packets/TeamServerDuel", makeFactory<Packets::GCDaDaoDuXingFactory>},
    // Packets/Trade
    {10824, "GCRequestTrade", "Packets/Trade", makeFactory<Packets::GCRequestTradeFactory>},
    {10828, "GCAcceptRequestTrade", "Packets/Trade", makeFactory<Packets::GCAcceptRequestTradeFactory>},
    {10838, "GCTradeState", "Packets/Trade", makeFactory<Packets::GCTradeStateFactory>},
    {10840, "GCTradeResult", "Packets/Trade", makeFactory<Packets::GCTradeResultFactory>},
    {10842, "GCTradeChangeGoods", "Packets/Trade", makeFactory<Packets::GCTradeChangeGoodsFactory>},
    {10844, "GCTradeChangeMoney", "Packets/Trade", makeFactory<Packets::GCTradeChangeMoneyFactory>},
    // Packets/UIMap
    {10131, "CGWorldMapSelectPlace", "Packets/UIMap", makeFactory<Packets::CGWorldMapSelectPlaceFactory>},
    {10133, "CGWorldMapTransport", "Packets/UIMap", makeFactory<Packets::CGWorldMapTransportFactory>},
    // Packets/wing
    {53951, "CGWingOpenUI", "Packets/wing", makeFactory<Packets::CGWingOpenUIFactory>},
    {53952, "GCWingOpenUI", "Packets/wing", makeFactory<Packets::GCWingOpenUIFactory>},
    {53953, "CGWingUINetPage", "Packets/wing", makeFactory<Packets::CGWingUINetPageFactory>},
    {53954, "GCWingUINetPage", "Packets/wing", makeFactory<Packets::GCWingUINetPageFactory>},
    {53967, "CGWingUIJinJie", "Packets/wing", makeFactory<Packets::CGWingUIJinJieFactory>},
    {53968, "GCWingUIJinJie", "Packets/wing", makeFactory<Packets::GCWingUIJinJieFactory>},
};

} // namespace

// Hands out the second of the two tables shown, under a name of its own, because the anonymous
// namespace keeps this kRows apart from the one in part 7. Code that looks for a message by id has
// to consider more than one part, since the id ranges overlap: this table runs from 10111 to 85358
// and part 7 from 10020 to 80041. Matching names don't promise matching ids either. CGKuaFu is
// 54015 while GCKuaFu is 10116, and CGTaskLoopInfo is 20025 while GCTaskLoopInfo is 20022.
TableRange<PacketRow> packetRowsPart8() {
    // As in part 7, the extent comes from the array argument, so a row counts as soon as it stands
    // inside the braces. Several rows here take their factory from a header named after something
    // else: GCKuaFu and GCDaDaoDuXing have no include of their own and come in with
    // TeamServerDuelMessages.h or another header of the list. Before removing an include that
    // seems to match no row, check which factories it declares. The name column follows the
    // class's exact spelling, with its odd case and underscores, as in GCkickedPlayer and
    // GCSocialRecentContact_DEL.
    return tableRange(kRows);
}

} // namespace Packets
