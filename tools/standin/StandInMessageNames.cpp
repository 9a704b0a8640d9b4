// The names of the messages the client sends that the message registry does not list, because the client
// makes no factory for them: the world's log names every message it receives. Each row takes its id from the
// class, so a name cannot drift from its id.
#include <map>

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Achieve/CGOpenDesignation.h"
#include "Packets/Activity/CDKeyMessages.h"
#include "Packets/Activity/CGGiftContent.h"
#include "Packets/Activity/FirstRechargeMessages.h"
#include "Packets/Activity/LevelRaceMessages.h"
#include "Packets/Activity/LoginGiftMessages.h"
#include "Packets/Activity/LuckWheelMessages.h"
#include "Packets/Activity/SevenDayMessages.h"
#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "Packets/AppStoreIAP/CGAppStoreIAP.h"
#include "Packets/Arena/ArenaRequests.h"
#include "Packets/BaiTanPacket/TOS/CGBuyGoodOnShelves.h"
#include "Packets/BaiTanPacket/TOS/CGGoodToShelves.h"
#include "Packets/BaiTanPacket/TOS/CGModifyTanWeiName.h"
#include "Packets/BaiTanPacket/TOS/CGModifyTanWeiPrice.h"
#include "Packets/BaiTanPacket/TOS/CGTanWeiList.h"
#include "Packets/BaiTanPacket/TOS/CGTanWeiPlayerList.h"
#include "Packets/CGPush.h"
#include "Packets/CGVipInformation.h"
#include "Packets/CGchangeskill.h"
#include "Packets/Collect/CGCollet.h"
#include "Packets/Collect/CGColletBreak.h"
#include "Packets/Divine/DivineMessages.h"
#include "Packets/Faction/CGFactionFlagInsert.h"
#include "Packets/Faction/CGFactionFlagUI.h"
#include "Packets/Faction/CGFactionRecommend.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "Packets/Information/CGEmailDelete.h"
#include "Packets/Information/CGEmailGet.h"
#include "Packets/Information/CGEmailRead.h"
#include "Packets/Information/CGInformationChange.h"
#include "Packets/Information/CGInformationIncome.h"
#include "Packets/Item/CGPackageTidy.h"
#include "Packets/Item/GiftPackMessages.h"
#include "Packets/Login/TOS/CGReqLodingFinish.h"
#include "Packets/NPCShop/CGNPCShopItemSell.h"
#include "Packets/PK/CGDuelGuideEnd.h"
#include "Packets/PK/CGPkModeChange.h"
#include "Packets/Player/CGPlayerAttack.h"
#include "Packets/Player/CGPlayerTraining.h"
#include "Packets/Player/CGWalk.h"
#include "Packets/Shop/CGMallList.h"
#include "Packets/Shop/CGVipGiftGet.h"
#include "Packets/Shop/CGVipGoodInformation.h"
#include "Packets/SkillExchange/CGExtractSkill.h"
#include "Packets/SkillExchange/CGGetSkill.h"
#include "Packets/SkillExchange/CGOpenSkillExchange.h"
#include "Packets/Social/CGSocialEnemyDel.h"
#include "Packets/Social/CGSocialTraining.h"
#include "Packets/Team/CGteamPanelInfo.h"
#include "Packets/Team/TOS/CGApplyJoinTeam.h"
#include "Packets/Team/TOS/CGCreateTeam.h"
#include "Packets/Team/TOS/CGExitTeam.h"
#include "Packets/Team/TOS/CGIntentJoinTeam.h"
#include "Packets/Team/TOS/CGInviteTeam.h"
#include "Packets/Team/TOS/CGInvitedJoinTeam.h"
#include "Packets/Team/TOS/CGOtherPlayer.h"
#include "Packets/Team/TOS/CGOtherTeam.h"
#include "Packets/Team/TOS/CGTeamSetting.h"
#include "Packets/Team/TOS/CGUpdataTeam.h"
#include "Packets/Team/TOS/CGchangeCaptain.h"
#include "Packets/Team/TOS/CGchangeDeclare.h"
#include "Packets/Team/TOS/CGisCaptain.h"
#include "Packets/Team/TOS/CGkickedPlayer.h"
#include "Packets/Trade/CGAcceptRequestTrade.h"
#include "Packets/Trade/CGCancelTrade.h"
#include "Packets/Trade/CGFinishTrade.h"
#include "Packets/Trade/CGLockTrade.h"
#include "Packets/Trade/CGRequestTrade.h"
#include "Packets/Trade/CGTradePutInGoods.h"
#include "Packets/Trade/CGTradePutInMoney.h"
#include "Packets/Trade/CGTradeTakeOutGoods.h"
#include "Packets/chat/CGChatCommon.h"
#include "Packets/chat/CGChatFaction.h"
#include "Packets/chat/CGChatFriendList.h"
#include "Packets/chat/CGChatHorn.h"
#include "Packets/chat/CGChatPrivate.h"
#include "Packets/chat/CGChatSelectPeople.h"
#include "Packets/chat/CGChatTeam.h"
#include "Packets/chat/CGChatWorld.h"
#include "Packets/gamePlay/CGGamePlay.h"
#include "Packets/gamePlay/CGGamePlayBossInfo.h"
#include "Packets/horse/HorseRequests.h"
#include "Packets/instance/CGInstanceNPC.h"
#include "Packets/instance/CGInstanceNPCLING.h"
#include "Packets/scene/TOS/CGExitScene.h"
#include "Packets/scene/TOS/CGJump.h"
#include "Packets/scene/TOS/CGOffLine.h"
#include "Packets/scene/TOS/CGSceneChange.h"
#include "Packets/scene/TOS/CGheartBeat.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "common/Packet/PacketCatalogue.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Builds one row from a bare class name. The Packets:: prefix is put before the name only in the
// id expression, while the # operator turns the argument itself into text, so SENT(CGWalk) gives
// the id Packets::CGWalk::PACKET_ID and the text "CGWalk". Write the argument without its
// namespace, or the row will not compile. The cast gives the map its int key whatever integral or
// enum type PACKET_ID has. The comma after each row belongs to the list and not to the macro.
#define SENT(Name)                                                                                           \
    { static_cast<int>(Packets::Name::PACKET_ID), #Name }

// The map is a local static, so it is built on the first call and does not depend on the order in
// which other files' globals are initialised. C++ lets only one thread run that first build, and
// as the map is const afterwards, later lookups need no lock. The returned reference stays good
// until the statics are destroyed at the program's end.
const std::map<int, const char*>& sentOnly() {
    // The values are string literals, which live as long as the program, so the map stores bare
    // pointers and owns no text. A key can stand only once: if two classes shared an id, one of
    // their rows would be dropped without any error, and its messages would be logged under the
    // other's name. The rows are kept in byte order, capitals before small letters (CGWeeding
    // comes before CGchangeCaptain), which makes a missing or repeated name easy to spot. Lookups
    // do not depend on that order, since the map sorts by id. A new row also needs its class's
    // header included above.
    static const std::map<int, const char*> names = {
        SENT(CGAcceptRequestTrade),
        SENT(CGAchieveGiftLotto),
        SENT(CGAchieveGiftPrize),
        SENT(CGAchieveLingQu),
        SENT(CGAchieveList),
        SENT(CGActivityCDKey),
        SENT(CGActivityFirstRechargeGet),
        SENT(CGActivityLuckWheelInfoGet),
        SENT(CGActivityRankLVData),
        SENT(CGActivitySevenDay),
        SENT(CGAlchemyfurnace),
        SENT(CGAmmoInfo),
        SENT(CGAppStoreIAP),
        SENT(CGApplyJoinTeam),
        SENT(CGAutoHoe),
        SENT(CGAutoRecipt),
        SENT(CGAutoSeed),
        SENT(CGBlessTreeShake),
        SENT(CGBlessTreeUI),
        SENT(CGBuyGoodOnShelves),
        SENT(CGCancelTrade),
        SENT(CGChatCommon),
        SENT(CGChatFaction),
        SENT(CGChatFriendList),
        SENT(CGChatHorn),
        SENT(CGChatPrivate),
        SENT(CGChatSelectPeople),
        SENT(CGChatTeam),
        SENT(CGChatWorld),
        SENT(CGCollet),
        SENT(CGColletBreak),
        SENT(CGCreateTeam),
        SENT(CGDivineUI),
        SENT(CGDuelGuideEnd),
        SENT(CGEatDY),
        SENT(CGEmailDelete),
        SENT(CGEmailGet),
        SENT(CGEmailRead),
        SENT(CGExitScene),
        SENT(CGExitTeam),
        SENT(CGExtension),
        SENT(CGExtractSkill),
        SENT(CGFactionFlagInsert),
        SENT(CGFactionFlagUI),
        SENT(CGFactionRecommend),
        SENT(CGFertilize),
        SENT(CGFinishTrade),
        SENT(CGFriends),
        SENT(CGGamePlay),
        SENT(CGGamePlayBossInfo),
        SENT(CGGetSkill),
        SENT(CGGiftContent),
        SENT(CGGoodToShelves),
        SENT(CGHorse),
        SENT(CGHorseDown),
        SENT(CGHorseList),
        SENT(CGHorseUp),
        SENT(CGInformationChange),
        SENT(CGInformationIncome),
        SENT(CGInstanceNPC),
        SENT(CGInstanceNPCLING),
        SENT(CGIntentJoinTeam),
        SENT(CGInviteTeam),
        SENT(CGInvitedJoinTeam),
        SENT(CGJJLiQuReward),
        SENT(CGJump),
        SENT(CGLockTrade),
        SENT(CGLoginExtraGiftGet),
        SENT(CGLoginGiftGet),
        SENT(CGMallList),
        SENT(CGModifyTanWeiName),
        SENT(CGModifyTanWeiPrice),
        SENT(CGNPCShopItemSell),
        SENT(CGOffLine),
        SENT(CGOpenAlchemyfurnace),
        SENT(CGOpenDesignation),
        SENT(CGOpenFarm),
        SENT(CGOpenRefiningpharmacists),
        SENT(CGOpenSkillExchange),
        SENT(CGOtherPlayer),
        SENT(CGOtherTeam),
        SENT(CGPackageTidy),
        SENT(CGPest),
        SENT(CGPkModeChange),
        SENT(CGPlayerAttack),
        SENT(CGPlayerTraining),
        SENT(CGPush),
        SENT(CGReceipt),
        SENT(CGReclamation),
        SENT(CGReqLodingFinish),
        SENT(CGRequestDivine),
        SENT(CGRequestTrade),
        SENT(CGSceneChange),
        SENT(CGSeedBuy),
        SENT(CGSeedlist),
        SENT(CGSocialEnemyDel),
        SENT(CGSocialTraining),
        SENT(CGSowing),
        SENT(CGTanWeiList),
        SENT(CGTanWeiPlayerList),
        SENT(CGTeamSetting),
        SENT(CGTradePutInGoods),
        SENT(CGTradePutInMoney),
        SENT(CGTradeTakeOutGoods),
        SENT(CGUpdataTeam),
        SENT(CGVipGiftGet),
        SENT(CGVipGoodInformation),
        SENT(CGVipInformation),
        SENT(CGWalk),
        SENT(CGWeeding),
        SENT(CGchangeCaptain),
        SENT(CGchangeDeclare),
        SENT(CGchangeskill),
        SENT(CGcheckOtherFarm),
        SENT(CGheartBeat),
        SENT(CGisCaptain),
        SENT(CGkickedPlayer),
        SENT(CGloadSceneSuccess),
        SENT(CGteamPanelInfo),
    };
    // Handing out the map itself and not a copy matters to messageName, which calls this function
    // twice and compares iterators from the two calls.
    return names;
}

#undef SENT

} // namespace

// Looks the id up in three steps: the shared packet catalogue first, then the table above, and
// last the bare number, so an unknown id still gives a usable text and not an error. The order
// decides which name wins when both lists know an id. The body touches no member of the world, so
// it needs no lock on the world's state, and the caller gets a string of its own to keep.
std::string StandInWorld::messageName(int id) {
    // A linear scan, run anew on each call: the first row with the id ends it. A class that is
    // later added to the catalogue while it still stands in sentOnly does no harm, because its row
    // there is then simply not reached.
    for (const Packets::PacketRow& row : Packets::packetCatalogue())
        if (static_cast<int>(row.id) == id)
            return row.className;
    // The iterator from find may only be compared with the end of the same container. This holds
    // because both calls return a reference to the one static map; were sentOnly to return by
    // value, the two iterators would come from different temporaries and the lookup would be
    // undefined.
    if (auto it = sentOnly().find(id); it != sentOnly().end())
        return it->second;
    // An id in neither list becomes its decimal digits: if 99999 is unknown, the name is "99999".
    // A number in the log therefore points to a message that has no row in either list.
    return std::to_string(id);
}

} // namespace standin
