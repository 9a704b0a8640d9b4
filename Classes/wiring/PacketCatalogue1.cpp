// The message registry's rows of the folders Packets to Packets/Activity (see PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Achieve/GCOpenDesignation.h"
#include "Packets/Activity/ActivityRewardMessages.h"
#include "Packets/Activity/CDKeyMessages.h"
#include "Packets/Activity/CGActivityHeavenReq.h"
#include "Packets/Activity/CGActivityOpenServerAwardReq.h"
#include "Packets/Activity/CGActivityOpenServerReq.h"
#include "Packets/Activity/CGActivityUpdate_57071.h"
#include "Packets/Activity/CGShare.h"
#include "Packets/Activity/CGUIOSN.h"
#include "Packets/Activity/CGUIOSNBoss.h"
#include "Packets/Activity/CGUpdateBulletinList.h"
#include "Packets/Activity/FirstRechargeMessages.h"
#include "Packets/Activity/HeavenMessages.h"
#include "Packets/Activity/InviteMessages.h"
#include "Packets/Activity/LevelRaceMessages.h"
#include "Packets/Activity/LoginGiftMessages.h"
#include "Packets/Activity/LuckWheelMessages.h"
#include "Packets/Activity/OpenServerMessages.h"
#include "Packets/Activity/SevenDayMessages.h"
#include "Packets/Activity/ShareMessages.h"
#include "Packets/Activity/TimeActivityMessages.h"
#include "Packets/Activity/UpdateBulletinMessages.h"
#include "Packets/Activity/UpdateGiftMessages.h"
#include "Packets/CGFangChenMi.h"
#include "Packets/CGShenTong.h"
#include "Packets/CGSpaceName_51003.h"
#include "Packets/DemonBlackMarket/DemonBlackMarketPackets.h"
#include "Packets/GCDefaultSkill.h"
#include "Packets/GCDigTreasureCoordinate.h"
#include "Packets/GCLearnSkill.h"
#include "Packets/GCNeedLvUpSkill_10270.h"
#include "Packets/GCPKMode.h"
#include "Packets/GCPlayerBuffDelPacket.h"
#include "Packets/GCPlayerBuffPacket.h"
#include "Packets/GCPreventLost_10070.h"
#include "Packets/GCPreventLost_10074.h"
#include "Packets/GCShenTong.h"
#include "Packets/GCSkillExp.h"
#include "Packets/GCSpaceName_51004.h"
#include "Packets/GCTaxRate.h"
#include "Packets/GCTeamInformation.h"
#include "Packets/GCTripleChop.h"
#include "Packets/GCTripleChopTime.h"
#include "Packets/GCUISkillLogicUpLevel.h"
#include "Packets/GCUpdateWugongExtra.h"
#include "Packets/GCUpdateWugongLayer.h"
#include "Packets/GCVipPacket.h"
#include "Packets/RefiningMonsterPot/TOS/RefiningMonsterPotRequests.h"

namespace Packets {

namespace {

// Lists the messages of three folder groups so that a registry can find a message by its number
// and get the factory for it. Each row holds the id, the message name, the folder label and a
// makeFactory instance. The instance is named without being called, so filling the table creates
// no factory. Rows are grouped by folder and rise by id within each group, and no id occurs twice,
// so a new row belongs at its number's place. packetRowsPart1 is the way to the rows from outside.
const PacketRow kRows[] = {
    // Packets
    {10070, "GCPreventLost_10070", "Packets", makeFactory<Packets::GCPreventLost_10070Factory>},
    {10073, "CGFangChenMi", "Packets", makeFactory<Packets::CGFangChenMiFactory>},
    {10074, "GCPreventLost_10074", "Packets", makeFactory<Packets::GCPreventLost_10074Factory>},
    {10142, "GCPlayerBuffDelPacket", "Packets", makeFactory<Packets::GCBuffDelFactory>},
    {10150, "GCPlayerBuffPacket", "Packets", makeFactory<Packets::GCBuffFactory>},
    {10208, "GCTeamInformation", "Packets", makeFactory<Packets::GCTeamInformationFactory>},
    {10270, "GCNeedLvUpSkill_10270", "Packets", makeFactory<Packets::GCNeedLvUpSkill_10270Factory>},
    {10272, "GCUISkillLogicUpLevel", "Packets", makeFactory<Packets::GCUISkillLogicUpLevelFactory>},
    {10274, "GCLearnSkill", "Packets", makeFactory<Packets::GCLearnSkillFactory>},
    {10280, "GCDefaultSkill", "Packets", makeFactory<Packets::GCDefaultSkillFactory>},
    {10284, "GCSkillExp", "Packets", makeFactory<Packets::GCSkillExpFactory>},
    {10294, "GCUpdateWugongLayer", "Packets", makeFactory<Packets::GCUpdateWugongLayerFactory>},
    {10296, "GCUpdateWugongExtra", "Packets", makeFactory<Packets::GCUpdateWugongExtraFactory>},
    {10902, "GCPKMode", "Packets", makeFactory<Packets::GCPKModeFactory>},
    {12001, "GCTripleChop", "Packets", makeFactory<Packets::GCTripleChopFactory>},
    {12002, "GCTripleChopTime", "Packets", makeFactory<Packets::GCTripleChopTimeFactory>},
    {40028, "GCShenTong", "Packets", makeFactory<Packets::GCShenTongFactory>},
    {40029, "CGShenTong", "Packets", makeFactory<Packets::CGShenTongFactory>},
    {50909, "CGRefingmonsterpotYijian", "Packets", makeFactory<Packets::CGRefingmonsterpotYijianFactory>},
    {51003, "CGSpaceName_51003", "Packets", makeFactory<Packets::CGSpaceName_51003Factory>},
    {51004, "GCSpaceName_51004", "Packets", makeFactory<Packets::GCSpaceName_51004Factory>},
    {51142, "GCTaxRate", "Packets", makeFactory<Packets::GCTaxRateFactory>},
    {58004, "GCVipPacket", "Packets", makeFactory<Packets::GCVipPacketFactory>},
    {61200, "GCDigTreasureCoordinate", "Packets", makeFactory<Packets::GCDigTreasureCoordinateFactory>},
    {85066, "GCDemonBlackMarketUpdate", "Packets", makeFactory<Packets::GCDemonBlackMarketUpdateFactory>},
    {85067, "CGYDHSRef", "Packets", makeFactory<Packets::CGYDHSRefFactory>},
    // Packets/Achieve
    {51002, "GCAchieveList", "Packets/Achieve", makeFactory<Packets::GCAchieveListFactory>},
    {51008, "GCAchieveAcquire", "Packets/Achieve", makeFactory<Packets::GCAchieveAcquireFactory>},
    {51012, "GCOpenDesignation", "Packets/Achieve", makeFactory<Packets::GCOpenDesignationFactory>},
    {51016, "GCAchieveLingQu", "Packets/Achieve", makeFactory<Packets::GCAchieveLingQuFactory>},
    // Packets/Activity
    {50374, "GCActivityRankLVData", "Packets/Activity", makeFactory<Packets::GCActivityRankLVDataFactory>},
    {50714, "GCActivityLvUper", "Packets/Activity", makeFactory<Packets::GCActivityLvUperFactory>},
    {50716, "GCActivityLvUperEnd", "Packets/Activity", makeFactory<Packets::GCActivityLvUperEndFactory>},
    {50717, "CGActivityTipsGet", "Packets/Activity", makeFactory<Packets::CGActivityTipsGetFactory>},
    {51017, "CGShare", "Packets/Activity", makeFactory<Packets::CGShareFactory>},
    {51018, "GCShare", "Packets/Activity", makeFactory<Packets::GCShareFactory>},
    {51019, "CGShareSpace", "Packets/Activity", makeFactory<Packets::CGShareSpaceFactory>},
    {51020, "GCShareSpace", "Packets/Activity", makeFactory<Packets::GCShareSpaceFactory>},
    {51021, "CGShareReward", "Packets/Activity", makeFactory<Packets::CGShareRewardFactory>},
    {51022, "GCShareReward", "Packets/Activity", makeFactory<Packets::GCShareRewardFactory>},
    {51023, "CGInviteList", "Packets/Activity", makeFactory<Packets::CGInviteListFactory>},
    {51024, "GCInviteList", "Packets/Activity", makeFactory<Packets::GCInviteListFactory>},
    {51025, "CGInviteReward", "Packets/Activity", makeFactory<Packets::CGInviteRewardFactory>},
    {51026, "GCInviteReward", "Packets/Activity", makeFactory<Packets::GCInviteRewardFactory>},
    {51027, "CGInvite", "Packets/Activity", makeFactory<Packets::CGInviteFactory>},
    {51702, "GCActivityContentLV", "Packets/Activity", makeFactory<Packets::GCActivityContentLVFactory>},
    {51711, "CGActivityOpenServerUIReq", "Packets/Activity",
     makeFactory<Packets::CGActivityOpenServerUIFactory>},
    {51712, "GCActivityOpenServerResp", "Packets/Activity",
     makeFactory<Packets::GCActivityOpenServerFactory>},
    {51713, "CGActivityOpenServerReq", "Packets/Activity", makeFactory<Packets::CGActivityOpenServerFactory>},
    {51714, "GCActivityOpenServerType1Resp", "Packets/Activity",
     makeFactory<Packets::GCActivityOpenServerType1Factory>},
    {51716, "GCActivityOpenServerType2Resp", "Packets/Activity",
     makeFactory<Packets::GCActivityOpenServerType2Factory>},
    {51718, "GCActivityOpenServerType3Resp", "Packets/Activity",
     makeFactory<Packets::GCActivityOpenServerType3Factory>},
    {51719, "CGActivityOpenServerAwardReq", "Packets/Activity",
     makeFactory<Packets::CGActivityOpenServerAwardFactory>},
    {51720, "GCActivityOpenServerAwardResp", "Packets/Activity",
     makeFactory<Packets::GCActivityOpenServerAwardFactory>},
    {51721, "CGUIOSN", "Packets/Activity", makeFactory<Packets::CGUIOSNFactory>},
    {51722, "GCUIOSN", "Packets/Activity", makeFactory<Packets::GCUIOSNFactory>},
    {51723, "CGUIOSNBoss", "Packets/Activity", makeFactory<Packets::CGUIOSNBossFactory>},
    {51724, "GCUIOSNBoss", "Packets/Activity", makeFactory<Packets::GCUIOSNBossFactory>},
    {53053, "CGActivityTime", "Packets/Activity", makeFactory<Packets::CGActivityTimeFactory>},
    {53054, "GCActivityTime", "Packets/Activity", makeFactory<Packets::GCActivityTimeFactory>},
    {53055, "CGActivityTimeType", "Packets/Activity", makeFactory<Packets::CGActivityTimeTypeFactory>},
    {53056, "GCActivityTimeType", "Packets/Activity", makeFactory<Packets::GCActivityTimeTypeFactory>},
    {53057, "CGActivityTimeReceive", "Packets/Activity", makeFactory<Packets::CGActivityTimeReceiveFactory>},
    {53058, "GCActivityTimeReceive", "Packets/Activity", makeFactory<Packets::GCActivityTimeReceiveFactory>},
    {53102, "GCActivityCDKey", "Packets/Activity", makeFactory<Packets::GCActivityCDKeyFactory>},
    {57000, "GCActivityRewardList", "Packets/Activity", makeFactory<Packets::GCActivityRewardListFactory>},
    {57002, "GCActivityListInfo", "Packets/Activity", makeFactory<Packets::GCActivityListInfoFactory>},
    {57006, "GCActivityFirstRecharge", "Packets/Activity",
     makeFactory<Packets::GCActivityFirstRechargeFactory>},
    {57010, "GCLoginGift", "Packets/Activity", makeFactory<Packets::GCLoginGiftFactory>},
    {57062, "GCLoginGiftGet", "Packets/Activity", makeFactory<Packets::GCLoginGiftGetFactory>},
    {57070, "GCActivityUpdate_57070", "Packets/Activity",
     makeFactory<Packets::GCActivityUpdate_57070Factory>},
    {57071, "CGActivityUpdate_57071", "Packets/Activity",
     makeFactory<Packets::CGActivityUpdate_57071Factory>},
    {57072, "GCActivityUpdate_57072", "Packets/Activity",
     makeFactory<Packets::GCActivityUpdate_57072Factory>},
    {57076, "GCActivityUpdate_57076", "Packets/Activity",
     makeFactory<Packets::GCActivityUpdate_57076Factory>},
    {57082, "GCActivitySevenDay", "Packets/Activity", makeFactory<Packets::GCActivitySevenDayFactory>},
    {57084, "GCActivitySevenDayGet", "Packets/Activity", makeFactory<Packets::GCActivitySevenDayGetFactory>},
    {57091, "CGUpdateBulletinList", "Packets/Activity", makeFactory<Packets::CGUpdateBulletinListFactory>},
    {57092, "GCUpdateBulletinList", "Packets/Activity", makeFactory<Packets::GCUpdateBulletinListFactory>},
    {57093, "CGUpdateBulletinRecive", "Packets/Activity",
     makeFactory<Packets::CGUpdateBulletinReciveFactory>},
    {57094, "GCUpdateBulletinRecive", "Packets/Activity",
     makeFactory<Packets::GCUpdateBulletinReciveFactory>},
    {57190, "GCActivityHeavenCountResp", "Packets/Activity",
     makeFactory<Packets::GCActivityHeavenCountFactory>},
    {57191, "CGActivityHeavenReq", "Packets/Activity", makeFactory<Packets::CGActivityHeavenFactory>},
    {57192, "GCActivityScheduelResp", "Packets/Activity", makeFactory<Packets::GCActivityScheduelFactory>},
    {57194, "GCActivityHeavenResp", "Packets/Activity", makeFactory<Packets::GCActivityHeavenFactory>},
    {59202, "GCActivityLuckWheelInfo", "Packets/Activity",
     makeFactory<Packets::GCActivityLuckWheelInfoFactory>},
    {59204, "GCActivityLuckWheelInfoLottery", "Packets/Activity",
     makeFactory<Packets::GCActivityLuckWheelInfoLotteryFactory>},
    {70034, "GCActivityRankTime", "Packets/Activity", makeFactory<Packets::GCActivityRankTimeFactory>},
};

} // namespace

// The array sits in an unnamed namespace and cannot be named from other source files, so this
// function is how its rows are reached. The array has static storage, so its rows remain in place
// for the whole run. A caller that runs while other files' static objects are still being set up
// should not count on the rows unless they are constant-initialised.
TableRange<PacketRow> packetRowsPart1() {
    // The array is passed whole, with no separate count beside it, so a row added to or removed
    // from the table needs no change here.
    return tableRange(kRows);
}

} // namespace Packets
