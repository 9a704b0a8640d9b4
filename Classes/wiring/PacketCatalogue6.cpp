// The message registry's rows of the folders Packets/Magic to Packets/PK (see PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Magic/GCMagicBufMonster.h"
#include "Packets/Magic/GCMagicBufPlayer.h"
#include "Packets/Magic/GCMagicBufPlayerOff.h"
#include "Packets/Magic/GCMagicBufXishou.h"
#include "Packets/Magic/GCMagicEnterView.h"
#include "Packets/Magic/GCMagicLeaveView.h"
#include "Packets/Magic/GCMagicMove.h"
#include "Packets/Magic/GCMagicWalk.h"
#include "Packets/Marriage/CGMarriageUIReq.h"
#include "Packets/Marriage/CGTargetInfoReq.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "Packets/Monster/GCBossRefresh.h"
#include "Packets/Monster/GCMonsterDieID.h"
#include "Packets/Monster/GCMonsterIntoView.h"
#include "Packets/Monster/GCMonsterKiller.h"
#include "Packets/Monster/GCMonsterLeave.h"
#include "Packets/Monster/GCMonsterLiaoLuo.h"
#include "Packets/Monster/GCMonsterSpeak.h"
#include "Packets/Monster/GCMonsterWalk.h"
#include "Packets/NPCShop/CGNPCShopFix.h"
#include "Packets/NPCShop/CGNPCShopFixInfo.h"
#include "Packets/NPCShop/CGNPCShopItemBuy.h"
#include "Packets/NPCShop/CGNPCShopItemInfo.h"
#include "Packets/NPCShop/GCNPCShopFix.h"
#include "Packets/NPCShop/GCNPCShopFixInfo.h"
#include "Packets/NPCShop/GCNPCShopItemBuy.h"
#include "Packets/NPCShop/GCNPCShopItemSell.h"
#include "Packets/NewbieGuide/CGGetAllIDs.h"
#include "Packets/NewbieGuide/CGServerSave.h"
#include "Packets/NewbieGuide/CGServerSaveNames.h"
#include "Packets/NewbieGuide/GCCompareWeapon.h"
#include "Packets/NewbieGuide/GCFristSkill.h"
#include "Packets/NewbieGuide/GCFristWeapon.h"
#include "Packets/NewbieGuide/GCGuideWing.h"
#include "Packets/NewbieGuide/GCPlayerMoneyLimit.h"
#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "Packets/PK/CGGuaJi.h"
#include "Packets/PK/CGHookGetReward.h"
#include "Packets/PK/CGHookGetReward2.h"
#include "Packets/PK/CGHookList.h"
#include "Packets/PK/GCAttackTagretList.h"
#include "Packets/PK/GCGuaJi.h"
#include "Packets/PK/GCHook.h"
#include "Packets/PK/GCHookList.h"
#include "Packets/PK/GCHook_2.h"
#include "Packets/PK/GCOffLineName.h"
#include "Packets/mall/CGBuyMonthCar.h"
#include "Packets/mall/CGMonthCar.h"
#include "Packets/mall/CGMonthCarGet.h"
#include "Packets/mall/CGRecharge.h"
#include "Packets/mall/CGRechargeFrist.h"
#include "Packets/mall/CGRechargeFristGet.h"
#include "Packets/mall/GCMonthCar.h"
#include "Packets/mall/GCRecharge.h"
#include "Packets/mall/GCRechargeFrist.h"
#include "Packets/mall/GCRechargeFristType.h"

namespace Packets {

namespace {

// Number ranges are not reserved for one folder: 90003 and 90005 belong to PK while 90004 between
// them belongs to Monster, so check a new number against every group and the other parts, not just
// its neighbours. Request and reply names do not always sit next to each other either:
// CGMarriageAskReq is 52221 and GCMarriageAskResp 52228, while CGMarriageProposeReq 52227 comes
// after GCMarriageProposeResp 52226. In the Marriage rows the name keeps its Req or Resp ending
// but the factory class drops it, so 52311 CGMarriageUIReq takes CGMarriageUIFactory.
const PacketRow kRows[] = {
    // Packets/Magic
    {10102, "GCMagicBufMonster", "Packets/Magic", makeFactory<Packets::GCMagicBufMonsterFactory>},
    {10154, "GCMagicBufPlayerOff", "Packets/Magic", makeFactory<Packets::GCMagicBufPlayerOffFactory>},
    {10162, "GCMagicBufPlayer", "Packets/Magic", makeFactory<Packets::GCMagicBufPlayerFactory>},
    {50822, "GCMagicLeaveView", "Packets/Magic", makeFactory<Packets::GCMagicLeaveViewFactory>},
    {50824, "GCMagicWalk", "Packets/Magic", makeFactory<Packets::GCMagicWalkFactory>},
    {50828, "GCMagicMove", "Packets/Magic", makeFactory<Packets::GCMagicMoveFactory>},
    {90100, "GCMagicBufXishou", "Packets/Magic", makeFactory<Packets::GCMagicBufXishouFactory>},
    {90108, "GCMagicEnterView", "Packets/Magic", makeFactory<Packets::GCMagicEnterViewFactory>},
    // Packets/mall
    {50531, "CGMonthCar", "Packets/mall", makeFactory<Packets::CGMonthCarFactory>},
    {50532, "GCMonthCar", "Packets/mall", makeFactory<Packets::GCMonthCarFactory>},
    {50533, "CGBuyMonthCar", "Packets/mall", makeFactory<Packets::CGBuyMonthCarFactory>},
    {50535, "CGMonthCarGet", "Packets/mall", makeFactory<Packets::CGMonthCarGetFactory>},
    {57101, "CGRechargeFrist", "Packets/mall", makeFactory<Packets::CGRechargeFristFactory>},
    {57102, "GCRechargeFrist", "Packets/mall", makeFactory<Packets::GCRechargeFristFactory>},
    {57103, "CGRechargeFristGet", "Packets/mall", makeFactory<Packets::CGRechargeFristGetFactory>},
    {57104, "GCRechargeFristType", "Packets/mall", makeFactory<Packets::GCRechargeFristTypeFactory>},
    {90009, "CGRecharge", "Packets/mall", makeFactory<Packets::CGRechargeFactory>},
    {90010, "GCRecharge", "Packets/mall", makeFactory<Packets::GCRechargeFactory>},
    // Packets/Marriage
    {10377, "CGSFlowerReq", "Packets/Marriage", makeFactory<Packets::CGSFlowerFactory>},
    {10378, "GCSFlowerResp", "Packets/Marriage", makeFactory<Packets::GCSFlowerFactory>},
    {10380, "GCMarriageSFlowerResp", "Packets/Marriage", makeFactory<Packets::GCMarriageSFlowerFactory>},
    {52213, "CGTargetInfoReq", "Packets/Marriage", makeFactory<Packets::CGTargetInfoFactory>},
    {52214, "GCTargetInfoResp", "Packets/Marriage", makeFactory<Packets::GCTargetInfoFactory>},
    {52217, "CGMarriageParShopReq", "Packets/Marriage", makeFactory<Packets::CGMarriageParShopFactory>},
    {52218, "GCMarriageParShopResp", "Packets/Marriage", makeFactory<Packets::GCMarriageParShopFactory>},
    {52219, "CGMarriageBuyReq", "Packets/Marriage", makeFactory<Packets::CGMarriageBuyFactory>},
    {52220, "GCMarriageBuyResp", "Packets/Marriage", makeFactory<Packets::GCMarriageBuyFactory>},
    {52221, "CGMarriageAskReq", "Packets/Marriage", makeFactory<Packets::CGMarriageAskFactory>},
    {52226, "GCMarriageProposeResp", "Packets/Marriage", makeFactory<Packets::GCMarriageProposeFactory>},
    {52227, "CGMarriageProposeReq", "Packets/Marriage", makeFactory<Packets::CGMarriageProposeFactory>},
    {52228, "GCMarriageAskResp", "Packets/Marriage", makeFactory<Packets::GCMarriageAskFactory>},
    {52237, "CGMarriageParUIReq", "Packets/Marriage", makeFactory<Packets::CGMarriageParUIFactory>},
    {52238, "GCMarriageParUIResp", "Packets/Marriage", makeFactory<Packets::GCMarriageParUIFactory>},
    {52239, "CGMarriageJadeReq", "Packets/Marriage", makeFactory<Packets::CGMarriageJadeFactory>},
    {52240, "GCMarriageJadeResp", "Packets/Marriage", makeFactory<Packets::GCMarriageJadeFactory>},
    {52241, "CGMarriageParJadeReq", "Packets/Marriage", makeFactory<Packets::CGMarriageParJadeFactory>},
    {52242, "GCMarriageParJadeResp", "Packets/Marriage", makeFactory<Packets::GCMarriageParJadeFactory>},
    {52305, "CGMarriageDisReq", "Packets/Marriage", makeFactory<Packets::CGMarriageDisFactory>},
    {52306, "GCMarriageDisResp", "Packets/Marriage", makeFactory<Packets::GCMarriageDisFactory>},
    {52308, "GCMarriageDisMissResp", "Packets/Marriage", makeFactory<Packets::GCMarriageDisMissFactory>},
    {52309, "CGMarriageDisMissReq", "Packets/Marriage", makeFactory<Packets::CGMarriageDisMissFactory>},
    {52311, "CGMarriageUIReq", "Packets/Marriage", makeFactory<Packets::CGMarriageUIFactory>},
    {52312, "GCMarriageUIResp", "Packets/Marriage", makeFactory<Packets::GCMarriageUIFactory>},
    {52313, "CGMarriageParPointReq", "Packets/Marriage", makeFactory<Packets::CGMarriageParPointFactory>},
    {52314, "GCMarriageParPointResp", "Packets/Marriage", makeFactory<Packets::GCMarriageParPointFactory>},
    {52315, "CGMarriageParPosionReq", "Packets/Marriage", makeFactory<Packets::CGMarriageParPosionFactory>},
    {52316, "GCMarriageFlowerResp", "Packets/Marriage", makeFactory<Packets::GCMarriageFlowerFactory>},
    {52364, "GCMarriageLineResp", "Packets/Marriage", makeFactory<Packets::GCMarriageLineFactory>},
    {52371, "CGMarriageKissReq", "Packets/Marriage", makeFactory<Packets::CGMarriageKissFactory>},
    {52372, "GCMarriageKissResp", "Packets/Marriage", makeFactory<Packets::GCMarriageKissFactory>},
    // Packets/Monster
    {10032, "GCMonsterIntoView", "Packets/Monster", makeFactory<Packets::GCMonsterIntoViewFactory>},
    {10094, "GCMonsterWalk", "Packets/Monster", makeFactory<Packets::GCMonsterWalkFactory>},
    {10096, "GCMonsterLeave", "Packets/Monster", makeFactory<Packets::GCMonsterLeaveFactory>},
    {10098, "GCMonsterSpeak", "Packets/Monster", makeFactory<Packets::GCMonsterSpeakFactory>},
    {11032, "GCBossRefresh", "Packets/Monster", makeFactory<Packets::GCBossRefreshFactory>},
    {11168, "GCMonsterKiller", "Packets/Monster", makeFactory<Packets::GCMonsterKillerFactory>},
    {20048, "GCMonsterDieID", "Packets/Monster", makeFactory<Packets::GCMonsterDieIDFactory>},
    {90004, "GCMonsterLiaoLuo", "Packets/Monster", makeFactory<Packets::GCMonsterLiaoLuoFactory>},
    // Packets/NewbieGuide
    {50651, "CGGetAllIDs", "Packets/NewbieGuide", makeFactory<Packets::CGGetAllIDsFactory>},
    {50653, "CGServerSave", "Packets/NewbieGuide", makeFactory<Packets::CGServerSaveFactory>},
    {50666, "GCFristWeapon", "Packets/NewbieGuide", makeFactory<Packets::GCFristWeaponFactory>},
    {50668, "GCCompareWeapon", "Packets/NewbieGuide", makeFactory<Packets::GCCompareWeaponFactory>},
    {50670, "GCFristSkill", "Packets/NewbieGuide", makeFactory<Packets::GCFristSkillFactory>},
    {50679, "CGServerSaveNames", "Packets/NewbieGuide", makeFactory<Packets::CGServerSaveNamesFactory>},
    {50692, "GCPlayerOnline", "Packets/NewbieGuide", makeFactory<Packets::GCPlayerOnlineFactory>},
    {50698, "GCPlayerMoneyLimit", "Packets/NewbieGuide", makeFactory<Packets::GCPlayerMoneyLimitFactory>},
    {53950, "GCGuideWing", "Packets/NewbieGuide", makeFactory<Packets::GCGuideWingFactory>},
    // Packets/NPCShop
    {10881, "CGNPCShopItemBuy", "Packets/NPCShop", makeFactory<Packets::CGNPCShopItemBuyFactory>},
    {10882, "GCNPCShopItemBuy", "Packets/NPCShop", makeFactory<Packets::GCNPCShopItemBuyFactory>},
    {10884, "GCNPCShopItemSell", "Packets/NPCShop", makeFactory<Packets::GCNPCShopItemSellFactory>},
    {50131, "CGNPCShopItemInfo", "Packets/NPCShop", makeFactory<Packets::CGNPCShopItemInfoFactory>},
    {50221, "CGNPCShopFixInfo", "Packets/NPCShop", makeFactory<Packets::CGNPCShopFixInfoFactory>},
    {50222, "GCNPCShopFixInfo", "Packets/NPCShop", makeFactory<Packets::GCNPCShopFixInfoFactory>},
    {50223, "CGNPCShopFix", "Packets/NPCShop", makeFactory<Packets::CGNPCShopFixFactory>},
    {50224, "GCNPCShopFix", "Packets/NPCShop", makeFactory<Packets::GCNPCShopFixFactory>},
    // Packets/PK
    {10088, "GCAttackTagretList", "Packets/PK", makeFactory<Packets::GCAttackTagretListFactory>},
    {50585, "CGGuaJi", "Packets/PK", makeFactory<Packets::CGGuaJiFactory>},
    {50586, "GCGuaJi", "Packets/PK", makeFactory<Packets::GCGuaJiFactory>},
    {60902, "GCOffLineName", "Packets/PK", makeFactory<Packets::GCOffLineNameFactory>},
    {89999, "CGHookList", "Packets/PK", makeFactory<Packets::CGHookListFactory>},
    {90000, "GCHook", "Packets/PK", makeFactory<Packets::GCHookFactory>},
    {90003, "CGHookGetReward", "Packets/PK", makeFactory<Packets::CGHookGetRewardFactory>},
    {90005, "CGHookGetReward2", "Packets/PK", makeFactory<Packets::CGHookGetReward2Factory>},
    {90006, "GCHookList", "Packets/PK", makeFactory<Packets::GCHookListFactory>},
    {90008, "GCHook_2", "Packets/PK", makeFactory<Packets::GCHook_2Factory>},
};

} // namespace

// Covers just the seven folders grouped above, from Magic to PK. A message that belongs to another
// folder goes into the table of the part that holds that folder, for example Item in part 5 or
// horse in part 4. The same number in two parts would pass the compiler unnoticed, because each
// table is a separate array and nothing here compares them.
TableRange<PacketRow> packetRowsPart6() {
    // Passes on the complete table without filtering, so CG and GC rows come out mixed, and a
    // caller that wants one direction has to pick them out itself. The array is const, so the rows
    // stay as written from one call to the next. Its last entry, 90008, is an ordinary row and not
    // an end marker, so a loop has to stop at the bounds of the range and not look for a special
    // final value.
    return tableRange(kRows);
}

} // namespace Packets
