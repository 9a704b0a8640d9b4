// The message registry's rows of the folders Packets/Player to Packets/Social (see PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Player/GCHeadTitle.h"
#include "Packets/Player/GCPlayerAttackDone.h"
#include "Packets/Player/GCPlayerEquipState.h"
#include "Packets/Player/GCPlayerLeave.h"
#include "Packets/Player/GCPlayerRevive.h"
#include "Packets/Player/GCRoleAttribute.h"
#include "Packets/Player/GCRoleAttributeChange.h"
#include "Packets/Player/GCWalk.h"
#include "Packets/Rank/RankMessages.h"
#include "Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotSkillPacket.h"
#include "Packets/RefiningMonsterPot/TOC/RefiningMonsterPotReplies.h"
#include "Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotShoujiPacket.h"
#include "Packets/RefiningMonsterPot/TOS/RefiningMonsterPotRequests.h"
#include "Packets/Setting/CGSetting.h"
#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Shop/GCMallList.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/Shop/GCShopItemInfo.h"
#include "Packets/Shop/GCVipGiftGet.h"
#include "Packets/Shop/GCVipGiftPrompt.h"
#include "Packets/Shop/GCVipGoodInformation.h"
#include "Packets/Shop/GCVipInformation.h"
#include "Packets/ShowMsg/GCShowMsg.h"
#include "Packets/ShowMsg/GCShowMsgEx.h"
#include "Packets/Skill/GCInitSkill.h"
#include "Packets/SkillExchange/GCExtractSkill.h"
#include "Packets/SkillExchange/GCGetSkill.h"
#include "Packets/SkillExchange/GCOpenSkillExchange.h"
#include "Packets/Social/CGSocialBAdd.h"
#include "Packets/Social/CGSocialBDelete.h"
#include "Packets/Social/CGSocialFriendAdd.h"
#include "Packets/Social/CGSocialFriendDelete.h"
#include "Packets/Social/CGSocialFriendsList.h"
#include "Packets/Social/CGSocialInvite.h"
#include "Packets/Social/CGSocialTrainingDecide.h"
#include "Packets/Social/GCSocialBAdd.h"
#include "Packets/Social/GCSocialBDelete.h"
#include "Packets/Social/GCSocialFriendAdd.h"
#include "Packets/Social/GCSocialFriendDelete.h"
#include "Packets/Social/GCSocialFriendsList.h"
#include "Packets/Social/GCSocialTraining.h"
#include "Packets/Social/GCSocialTrainingDecide.h"
#include "Packets/realm/CGRealmUpdate.h"
#include "Packets/realm/CGRealmUpdateVariation.h"
#include "Packets/realm/GCRealm.h"
#include "Packets/realm/GCRealmUpdate.h"
#include "Packets/realm/GCRealmUpdateDelay.h"
#include "Packets/realm/GCRealmUpdateVariation.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/GCInquireMap.h"
#include "Packets/scene/GCPlayerUpdate.h"
#include "Packets/scene/GCTransmitMap.h"
#include "Packets/scene/TOC/GCJump.h"
#include "Packets/scene/TOC/GCPlayerAttributeInfo.h"
#include "Packets/scene/TOC/GCSyncRosPos.h"
#include "Packets/sit/CGSit.h"
#include "Packets/sit/CGSitList.h"
#include "Packets/sit/GCSit.h"
#include "Packets/sit/GCSitList.h"
#include "Packets/sit/GCSitProfit.h"

namespace Packets {

namespace {

// Each row joins a message id, its name, its folder and the factory made from its class. Groups
// follow folder order with case ignored, so realm stands between Rank and RefiningMonsterPot,
// while the includes put the lower-case folders last. Ids rise within a group but not across the
// table: Player ends at 60000 and Rank starts again at 50303, so a binary search over the whole
// array would fail. Names starting with CG carry odd ids here and names starting with GC even
// ones, as with CGRealmUpdate 54205 and GCRealmUpdate 54206. Keep that parity when adding a row.
const PacketRow kRows[] = {
    // Packets/Player
    {10022, "GCRoleAttribute", "Packets/Player", makeFactory<Packets::GCRoleAttributeFactory>},
    {10062, "GCWalk", "Packets/Player", makeFactory<Packets::GCWalkFactory>},
    {10080, "GCPlayerLeave", "Packets/Player", makeFactory<Packets::GCPlayerLeaveFactory>},
    {10086, "GCPlayerAttackDone", "Packets/Player", makeFactory<Packets::GCPlayerAttackDoneFactory>},
    {10108, "GCRoleAttributeChange", "Packets/Player", makeFactory<Packets::GCRoleAttributeChangeFactory>},
    {10506, "GCHeadTitle", "Packets/Player", makeFactory<Packets::GCHeadTitleFactory>},
    {20076, "GCPlayerRevive", "Packets/Player", makeFactory<Packets::GCPlayerReviveFactory>},
    {60000, "GCPlayerEquipState", "Packets/Player", makeFactory<Packets::GCPlayerEquipStateFactory>},
    // Packets/Rank
    {50303, "CGRankPersonLevel", "Packets/Rank", makeFactory<Packets::CGRankPersonLevelFactory>},
    {50304, "GCRankPersonLevel", "Packets/Rank", makeFactory<Packets::GCRankPersonLevelFactory>},
    {50305, "CGRankMoney", "Packets/Rank", makeFactory<Packets::CGRankMoneyFactory>},
    {50306, "GCRankMoney", "Packets/Rank", makeFactory<Packets::GCRankMoneyFactory>},
    {50309, "CGRankHorse", "Packets/Rank", makeFactory<Packets::CGRankHorseFactory>},
    {50310, "GCRankHorse", "Packets/Rank", makeFactory<Packets::GCRankHorseFactory>},
    {50317, "CGRankLianZhan", "Packets/Rank", makeFactory<Packets::CGRankLianZhanFactory>},
    {50318, "GCRankLianZhan", "Packets/Rank", makeFactory<Packets::GCRankLianZhanFactory>},
    {50328, "GCRankWuGong", "Packets/Rank", makeFactory<Packets::GCRankWuGongFactory>},
    {50329, "CGRankWuGong", "Packets/Rank", makeFactory<Packets::CGRankWuGongFactory>},
    {50337, "CGRankInfo", "Packets/Rank", makeFactory<Packets::CGRankInfoFactory>},
    {50338, "GCRankInfo", "Packets/Rank", makeFactory<Packets::GCRankInfoFactory>},
    {50365, "CGRankJingJie", "Packets/Rank", makeFactory<Packets::CGRankJingJieFactory>},
    {50366, "GCRankJingJie", "Packets/Rank", makeFactory<Packets::GCRankJingJieFactory>},
    {50391, "CGRankShenTong", "Packets/Rank", makeFactory<Packets::CGRankShenTongFactory>},
    {50392, "GCRankShenTong", "Packets/Rank", makeFactory<Packets::GCRankShenTongFactory>},
    {80001, "CGRankFaBao", "Packets/Rank", makeFactory<Packets::CGRankFaBaoFactory>},
    {80002, "GCRankFaBao", "Packets/Rank", makeFactory<Packets::GCRankFaBaoFactory>},
    {80034, "GCRankWing", "Packets/Rank", makeFactory<Packets::GCRankWingFactory>},
    {80036, "GCRankBangHui", "Packets/Rank", makeFactory<Packets::GCRankBangHuiFactory>},
    {80037, "CGRankWing", "Packets/Rank", makeFactory<Packets::CGRankWingFactory>},
    {80041, "CGRankBangHui", "Packets/Rank", makeFactory<Packets::CGRankBangHuiFactory>},
    // Packets/realm
    {54202, "GCRealm", "Packets/realm", makeFactory<Packets::GCRealmFactory>},
    {54205, "CGRealmUpdate", "Packets/realm", makeFactory<Packets::CGRealmUpdateFactory>},
    {54206, "GCRealmUpdate", "Packets/realm", makeFactory<Packets::GCRealmUpdateFactory>},
    {54209, "CGRealmUpdateVariation", "Packets/realm", makeFactory<Packets::CGRealmUpdateVariationFactory>},
    {54210, "GCRealmUpdateVariation", "Packets/realm", makeFactory<Packets::GCRealmUpdateVariationFactory>},
    {54212, "GCRealmUpdateDelay", "Packets/realm", makeFactory<Packets::GCRealmUpdateDelayFactory>},
    // Packets/RefiningMonsterPot/TOC
    {10278, "GCRefiningMonsterpotSkillPacket", "Packets/RefiningMonsterPot/TOC",
     makeFactory<Packets::GCRefiningMonsterpotSkillPacketFactory>},
    {50902, "GCRefiningMonsterpotShoujiPacket", "Packets/RefiningMonsterPot/TOC",
     makeFactory<Packets::GCRefiningMonsterpotShoujiPacketFactory>},
    {50904, "GCRefiningMonsterpotTijiaoPacket", "Packets/RefiningMonsterPot/TOC",
     makeFactory<Packets::GCRefiningMonsterpotTijiaoPacketFactory>},
    {50906, "GCRefiningMonsterpotLianHuaPacket", "Packets/RefiningMonsterPot/TOC",
     makeFactory<Packets::GCRefiningMonsterpotLianHuaPacketFactory>},
    {50908, "GCRefiningMonsterpotZhaoHunPacket", "Packets/RefiningMonsterPot/TOC",
     makeFactory<Packets::GCRefiningMonsterpotZhaoHunPacketFactory>},
    // Packets/RefiningMonsterPot/TOS
    {10277, "CGRefiningMonsterpotSkillPacket", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::CGRefiningMonsterpotSkillPacketFactory>},
    {50901, "CGRefiningMonsterpotShoujiPacket", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::CGRefiningMonsterpotShoujiPacketFactory>},
    {50903, "CGRefiningMonsterpotTijiaoPacket", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::CGRefiningMonsterpotTijiaoPacketFactory>},
    {50905, "CGRefiningMonsterpotLianHuaPacket", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::CGRefiningMonsterpotLianHuaPacketFactory>},
    {50907, "CGRefiningMonsterpotZhaoHunPacket", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::CGRefiningMonsterpotZhaoHunPacketFactory>},
    {50911, "CGDemonPotResult", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::CGDemonPotResultFactory>},
    {50912, "GCDemonPotResult", "Packets/RefiningMonsterPot/TOS",
     makeFactory<Packets::GCDemonPotResultFactory>},
    // Packets/scene
    {10020, "GCEntrySceneStatus", "Packets/scene", makeFactory<Packets::GCEntrySceneStatusFactory>},
    {10132, "GCInquireMap", "Packets/scene", makeFactory<Packets::GCInquireMapFactory>},
    {10134, "GCTransmitMap", "Packets/scene", makeFactory<Packets::GCTransmitMapFactory>},
    {10502, "GCPlayerUpdate", "Packets/scene", makeFactory<Packets::GCPlayerUpdateFactory>},
    // Packets/scene/TOC
    {10064, "GCJump", "Packets/scene/TOC", makeFactory<Packets::GCJumpFactory>},
    {20108, "GCPlayerAttributeInfo", "Packets/scene/TOC", makeFactory<Packets::GCPlayerAttributeInfoFactory>},
    {30000, "GCSyncRosPos", "Packets/scene/TOC", makeFactory<Packets::GCSyncRosPosFactory>},
    // Packets/Setting
    {27001, "CGSetting", "Packets/Setting", makeFactory<Packets::CGSettingFactory>},
    // Packets/Shop
    {12102, "GCMallList", "Packets/Shop", makeFactory<Packets::GCMallListFactory>},
    {12103, "CGShopItemBuy", "Packets/Shop", makeFactory<Packets::CGShopItemBuyFactory>},
    {12104, "GCShopItemBuy", "Packets/Shop", makeFactory<Packets::GCShopItemBuyFactory>},
    {12107, "CGShopItemInfo", "Packets/Shop", makeFactory<Packets::CGShopItemInfoFactory>},
    {12108, "GCShopItemInfo", "Packets/Shop", makeFactory<Packets::GCShopItemInfoFactory>},
    {58008, "GCVipInformation", "Packets/Shop", makeFactory<Packets::GCVipInformationFactory>},
    {58010, "GCVipGiftGet", "Packets/Shop", makeFactory<Packets::GCVipGiftGetFactory>},
    {58012, "GCVipGiftPrompt", "Packets/Shop", makeFactory<Packets::GCVipGiftPromptFactory>},
    {58032, "GCVipGoodInformation", "Packets/Shop", makeFactory<Packets::GCVipGoodInformationFactory>},
    // Packets/ShowMsg
    {22222, "GCShowMsg", "Packets/ShowMsg", makeFactory<Packets::GCShowMsgFactory>},
    {22224, "GCShowMsgEx", "Packets/ShowMsg", makeFactory<Packets::GCShowMsgExFactory>},
    // Packets/sit
    {50506, "GCSitProfit", "Packets/sit", makeFactory<Packets::GCSitProfitFactory>},
    {50507, "CGSitList", "Packets/sit", makeFactory<Packets::CGSitListFactory>},
    {50508, "GCSitList", "Packets/sit", makeFactory<Packets::GCSitListFactory>},
    {50587, "CGSit", "Packets/sit", makeFactory<Packets::CGSitFactory>},
    {50588, "GCSit", "Packets/sit", makeFactory<Packets::GCSitFactory>},
    // Packets/Skill
    {10276, "GCInitSkill", "Packets/Skill", makeFactory<Packets::GCInitSkillFactory>},
    // Packets/SkillExchange
    {60202, "GCOpenSkillExchange", "Packets/SkillExchange", makeFactory<Packets::GCOpenSkillExchangeFactory>},
    {60204, "GCExtractSkill", "Packets/SkillExchange", makeFactory<Packets::GCExtractSkillFactory>},
    {60206, "GCGetSkill", "Packets/SkillExchange", makeFactory<Packets::GCGetSkillFactory>},
    // Packets/Social
    {10303, "CGSocialFriendAdd", "Packets/Social", makeFactory<Packets::CGSocialFriendAddFactory>},
    {10304, "GCSocialFriendAdd", "Packets/Social", makeFactory<Packets::GCSocialFriendAddFactory>},
    {10307, "CGSocialFriendsList", "Packets/Social", makeFactory<Packets::CGSocialFriendsListFactory>},
    {10308, "GCSocialFriendsList", "Packets/Social", makeFactory<Packets::GCSocialFriendsListFactory>},
    {10309, "CGSocialFriendDelete", "Packets/Social", makeFactory<Packets::CGSocialFriendDeleteFactory>},
    {10310, "GCSocialFriendDelete", "Packets/Social", makeFactory<Packets::GCSocialFriendDeleteFactory>},
    {10353, "CGSocialBAdd", "Packets/Social", makeFactory<Packets::CGSocialBAddFactory>},
    {10354, "GCSocialBAdd", "Packets/Social", makeFactory<Packets::GCSocialBAddFactory>},
    {10359, "CGSocialBDelete", "Packets/Social", makeFactory<Packets::CGSocialBDeleteFactory>},
    {10360, "GCSocialBDelete", "Packets/Social", makeFactory<Packets::GCSocialBDeleteFactory>},
    {50511, "CGSocialTrainingDecide", "Packets/Social", makeFactory<Packets::CGSocialTrainingDecideFactory>},
    {50512, "GCSocialTrainingDecide", "Packets/Social", makeFactory<Packets::GCSocialTrainingDecideFactory>},
    {50520, "GCSocialTraining", "Packets/Social", makeFactory<Packets::GCSocialTrainingFactory>},
    {52271, "CGSocialInvite", "Packets/Social", makeFactory<Packets::CGSocialInviteFactory>},
};

} // namespace

// Gives code outside this file its way to the rows, since kRows has internal linkage and can't be
// named elsewhere. That linkage also lets PacketCatalogue8.cpp use the same array name without a
// clash at link time. A row's id can't be worked out from its partner's: CGRankWuGong is 50329 but
// GCRankWuGong is 50328, and CGRankWing is 80037 but GCRankWing is 80034. The folder doesn't give
// the direction either, because GCDemonPotResult is listed under TOS beside CGDemonPotResult. Look
// up the row itself instead of computing one from another.
TableRange<PacketRow> packetRowsPart7() {
    // The array itself is passed, with no row count written beside it, so adding or removing a row
    // needs no second edit here. The array has static storage and is const, so its rows stay in
    // place and unchanged until the program ends. A new row does need an include that declares its
    // factory, and the header need not bear the message's name: RankMessages.h is the one Rank
    // header for that whole group. The name and folder are plain strings the compiler can't check
    // against the class, so change them together with the factory when a message is renamed or
    // moved.
    return tableRange(kRows);
}

} // namespace Packets
