// The message registry's rows of the folders Packets/Activity/blessTree to Packets/Corvane (see
// PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "Packets/Activity/sign/CGSignList.h"
#include "Packets/Activity/sign/SignMessages.h"
#include "Packets/ActivityScene/CGZhenmotaEnter.h"
#include "Packets/ActivityScene/GCBossStart.h"
#include "Packets/ActivityScene/GCZhenmotaDamageRanking.h"
#include "Packets/ActivityScene/GCZhenmotaMyDamage.h"
#include "Packets/ActivityScene/GCZhenmotaStart.h"
#include "Packets/Arena/ArenaAnswers.h"
#include "Packets/Arena/ArenaRequests.h"
#include "Packets/Arena/CGLeaveJJC.h"
#include "Packets/AutoPlayer/CGAutoSetting.h"
#include "Packets/AutoPlayer/CGAutoState.h"
#include "Packets/AutoPlayer/GCAutoMonsterPosition.h"
#include "Packets/AutoPlayer/GCAutoReplaceTarget.h"
#include "Packets/AutoPlayer/GCAutoSetting.h"
#include "Packets/AutoPlayer/GCAutoSettingInfo.h"
#include "Packets/AutoPlayer/GCAutoState.h"
#include "Packets/AutoPlayer/GCAutoUpdateTime.h"
#include "Packets/BaiTanPacket/TOC/GCGoodToShelves.h"
#include "Packets/BaiTanPacket/TOC/GCModifyTanWeiName.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiGoodUpdate.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiList.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiPlayerList.h"
#include "Packets/Cimelia/CGCimeliaActReq.h"
#include "Packets/Cimelia/CGCimeliaArtifactInfoReq.h"
#include "Packets/Cimelia/CGCimeliaArtifactReq.h"
#include "Packets/Cimelia/CGCimeliaFightReq.h"
#include "Packets/Cimelia/CGCimeliaInfoReq.h"
#include "Packets/Cimelia/CGCimeliaListReq.h"
#include "Packets/Cimelia/CGCimeliaUpgradeInfoReq.h"
#include "Packets/Cimelia/CGCimeliaUpgradeReq.h"
#include "Packets/Cimelia/GCCimeliaArtifactResp.h"
#include "Packets/Cimelia/GCCimeliaFightResp.h"
#include "Packets/Cimelia/GCCimeliaInfoResp.h"
#include "Packets/Cimelia/GCCimeliaListResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeInfoResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeResp.h"
#include "Packets/Collect/GCColletDelayed.h"
#include "Packets/Collect/GCColletResult.h"
#include "Packets/Corvane/CorvaneMessages.h"
#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "Packets/analogyanimation/CGAnalogyAnimationEnd.h"
#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "Packets/battle/TOC/GCAttackInfluence.h"
#include "Packets/battle/TOC/GCChase.h"
#include "Packets/battle/TOC/GCMonsterDie.h"
#include "Packets/battle/TOC/GCRoleIntoView.h"
#include "Packets/buy/CGChongZhi.h"
#include "Packets/buy/GCChongZhi.h"
#include "Packets/buy/GCGongHuiMa.h"
#include "Packets/chat/CGChatConnect.h"
#include "Packets/chat/GCChatCommon.h"
#include "Packets/chat/GCChatConnect.h"
#include "Packets/chat/GCChatError.h"
#include "Packets/chat/GCChatFaction.h"
#include "Packets/chat/GCChatFriendList.h"
#include "Packets/chat/GCChatHorn.h"
#include "Packets/chat/GCChatPrivate.h"
#include "Packets/chat/GCChatSelectPeople.h"
#include "Packets/chat/GCChatTeam.h"
#include "Packets/chat/GCChatWorld.h"

namespace Packets {

namespace {

// Ties numeric message ids to a name, a folder and a factory, and hands the whole set to a caller
// as one range. The data is a constant table that the code here does not change, and the one
// function below it, packetRowsPart2, is the way out of this file for it. Control runs in one
// direction: a caller asks for the part, receives the range and walks the rows itself. No lookup,
// duplicate check or message construction happens here, so a mistake in a row passes through to
// whoever reads the range.
const PacketRow kRows[] = {
    // Packets/Activity/blessTree
    {90242, "GCBlessTreeNum", "Packets/Activity/blessTree", makeFactory<Packets::GCBlessTreeNumFactory>},
    {90244, "GCBlessPackage", "Packets/Activity/blessTree", makeFactory<Packets::GCBlessPackageFactory>},
    {90246, "GCBlessTreeUI", "Packets/Activity/blessTree", makeFactory<Packets::GCBlessTreeUIFactory>},
    // Packets/Activity/sign
    {54301, "CGSignList", "Packets/Activity/sign", makeFactory<Packets::CGSignListFactory>},
    {54302, "GCSignList", "Packets/Activity/sign", makeFactory<Packets::GCSignListFactory>},
    {54303, "CGSign", "Packets/Activity/sign", makeFactory<Packets::CGSignFactory>},
    {54305, "CGSignTotal", "Packets/Activity/sign", makeFactory<Packets::CGSignTotalFactory>},
    {54307, "CGSignTotalFill", "Packets/Activity/sign", makeFactory<Packets::CGSignTotalFillFactory>},
    // Packets/ActivityScene
    {85354, "GCZhenmotaStart", "Packets/ActivityScene", makeFactory<Packets::GCZhenmotaStartFactory>},
    {85356, "GCBossStart", "Packets/ActivityScene", makeFactory<Packets::GCBossStartFactory>},
    {85357, "CGZhenmotaEnter", "Packets/ActivityScene", makeFactory<Packets::CGZhenmotaEnterFactory>},
    {85390, "GCZhenmotaDamageRanking", "Packets/ActivityScene",
     makeFactory<Packets::GCZhenmotaDamageRankingFactory>},
    {85394, "GCZhenmotaMyDamage", "Packets/ActivityScene", makeFactory<Packets::GCZhenmotaMyDamageFactory>},
    // Packets/analogyanimation
    {54001, "CGAnalogyAnimation", "Packets/analogyanimation",
     makeFactory<Packets::CGAnalogyAnimationFactory>},
    {54002, "GCAnalogyAnimation", "Packets/analogyanimation",
     makeFactory<Packets::GCAnalogyAnimationFactory>},
    {54003, "CGAnalogyAnimationEnd", "Packets/analogyanimation",
     makeFactory<Packets::CGAnalogyAnimationEndFactory>},
    // Packets/Arena
    {53251, "CGJJCShengWangList", "Packets/Arena", makeFactory<Packets::CGJJCShengWangListFactory>},
    {53252, "GCJJCShengWangList", "Packets/Arena", makeFactory<Packets::GCJJCShengWangListFactory>},
    {53253, "CGJJCShengWangBuy", "Packets/Arena", makeFactory<Packets::CGJJCShengWangBuyFactory>},
    {53254, "GCJJCShengWangBuy", "Packets/Arena", makeFactory<Packets::GCJJCShengWangBuyFactory>},
    {85701, "CGJJCInfo", "Packets/Arena", makeFactory<Packets::CGJJCInfoFactory>},
    {85702, "GCJJCInfo", "Packets/Arena", makeFactory<Packets::GCJJCInfoFactory>},
    {85703, "CGJJCAddChallengeCount", "Packets/Arena", makeFactory<Packets::CGJJCAddChallengeCountFactory>},
    {85704, "GCJJCAddChallengeCount", "Packets/Arena", makeFactory<Packets::GCJJCAddChallengeCountFactory>},
    {85705, "CGJJCClearCDTime", "Packets/Arena", makeFactory<Packets::CGJJCClearCDTimeFactory>},
    {85706, "GCJJCClearCDTime", "Packets/Arena", makeFactory<Packets::GCJJCClearCDTimeFactory>},
    {85707, "CGJJCElitePaihang", "Packets/Arena", makeFactory<Packets::CGJJCElitePaihangFactory>},
    {85708, "GCJJCElitePaihang", "Packets/Arena", makeFactory<Packets::GCJJCElitePaihangFactory>},
    {85709, "CGJJCElitePaiHangInfo", "Packets/Arena", makeFactory<Packets::CGJJCElitePaiHangInfoFactory>},
    {85710, "GCJJCElitePaiHangInfo", "Packets/Arena", makeFactory<Packets::GCJJCElitePaiHangInfoFactory>},
    {85711, "CGJJCFightMsg", "Packets/Arena", makeFactory<Packets::CGJJCFightMsgFactory>},
    {85713, "CGJJCRequestFight", "Packets/Arena", makeFactory<Packets::CGJJCRequestFightFactory>},
    {85715, "CGJJCRequestGetReward", "Packets/Arena", makeFactory<Packets::CGJJCRequestGetRewardFactory>},
    {85718, "GCJJCRequestFight", "Packets/Arena", makeFactory<Packets::GCJJCRequestFightFactory>},
    {85719, "CGLeaveJJC", "Packets/Arena", makeFactory<Packets::CGLeaveJJCFactory>},
    {85720, "GCJJLiQuReward", "Packets/Arena", makeFactory<Packets::GCJJLiQuRewardFactory>},
    // Packets/AutoPlayer
    {40110, "GCAutoMonsterPosition", "Packets/AutoPlayer",
     makeFactory<Packets::GCAutoMonsterPositionFactory>},
    {50581, "CGAutoSetting", "Packets/AutoPlayer", makeFactory<Packets::CGAutoSettingFactory>},
    {50582, "GCAutoSetting", "Packets/AutoPlayer", makeFactory<Packets::GCAutoSettingFactory>},
    {50583, "CGAutoState", "Packets/AutoPlayer", makeFactory<Packets::CGAutoStateFactory>},
    {50584, "GCAutoState", "Packets/AutoPlayer", makeFactory<Packets::GCAutoStateFactory>},
    {50590, "GCAutoUpdateTime", "Packets/AutoPlayer", makeFactory<Packets::GCAutoUpdateTimeFactory>},
    {50592, "GCAutoSettingInfo", "Packets/AutoPlayer", makeFactory<Packets::GCAutoSettingInfoFactory>},
    {50594, "GCAutoReplaceTarget", "Packets/AutoPlayer", makeFactory<Packets::GCAutoReplaceTargetFactory>},
    // Packets/BaiTanPacket/TOC
    {13002, "GCGoodToShelves", "Packets/BaiTanPacket/TOC", makeFactory<Packets::GCGoodToShelvesFactory>},
    {13006, "GCTanWeiList", "Packets/BaiTanPacket/TOC", makeFactory<Packets::GCTanWeiListFactory>},
    {13012, "GCTanWeiPlayerList", "Packets/BaiTanPacket/TOC",
     makeFactory<Packets::GCTanWeiPlayerListFactory>},
    {13016, "GCModifyTanWeiName", "Packets/BaiTanPacket/TOC",
     makeFactory<Packets::GCModifyTanWeiNameFactory>},
    {13018, "GCTanWeiGoodUpdate", "Packets/BaiTanPacket/TOC",
     makeFactory<Packets::GCTanWeiGoodUpdateFactory>},
    // Packets/battle/TOC
    {10028, "GCRoleIntoView", "Packets/battle/TOC", makeFactory<Packets::GCRoleIntoViewFactory>},
    {10148, "GCAttackInfluence", "Packets/battle/TOC", makeFactory<Packets::GCAttackInfluenceFactory>},
    {10906, "GCChase", "Packets/battle/TOC", makeFactory<Packets::GCChaseFactory>},
    {20040, "GCMonsterDie", "Packets/battle/TOC", makeFactory<Packets::GCMonsterDieFactory>},
    // Packets/buy
    {10055, "CGChongZhi", "Packets/buy", makeFactory<Packets::CGChongZhiFactory>},
    {10056, "GCChongZhi", "Packets/buy", makeFactory<Packets::GCChongZhiFactory>},
    {53100, "GCGongHuiMa", "Packets/buy", makeFactory<Packets::GCGongHuiMaFactory>},
    // Packets/chat
    {10348, "GCChatSelectPeople", "Packets/chat", makeFactory<Packets::GCChatSelectPeopleFactory>},
    {10350, "GCChatFriendList", "Packets/chat", makeFactory<Packets::GCChatFriendListFactory>},
    {30101, "CGChatConnect", "Packets/chat", makeFactory<Packets::CGChatConnectFactory>},
    {30102, "GCChatConnect", "Packets/chat", makeFactory<Packets::GCChatConnectFactory>},
    {30106, "GCChatPrivate", "Packets/chat", makeFactory<Packets::GCChatPrivateFactory>},
    {30108, "GCChatFaction", "Packets/chat", makeFactory<Packets::GCChatFactionFactory>},
    {30110, "GCChatTeam", "Packets/chat", makeFactory<Packets::GCChatTeamFactory>},
    {30112, "GCChatCommon", "Packets/chat", makeFactory<Packets::GCChatCommonFactory>},
    {30114, "GCChatWorld", "Packets/chat", makeFactory<Packets::GCChatWorldFactory>},
    {30116, "GCChatHorn", "Packets/chat", makeFactory<Packets::GCChatHornFactory>},
    {30120, "GCChatError", "Packets/chat", makeFactory<Packets::GCChatErrorFactory>},
    // Packets/Cimelia
    {60703, "CGCimeliaActReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaActFactory>},
    {60705, "CGCimeliaInfoReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaInfoFactory>},
    {60706, "GCCimeliaInfoResp", "Packets/Cimelia", makeFactory<Packets::GCCimeliaInfoFactory>},
    {60707, "CGCimeliaArtifactReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaArtifactFactory>},
    {60708, "GCCimeliaArtifactResp", "Packets/Cimelia", makeFactory<Packets::GCCimeliaArtifactFactory>},
    {60709, "CGCimeliaArtifactInfoReq", "Packets/Cimelia",
     makeFactory<Packets::CGCimeliaArtifactInfoFactory>},
    {60711, "CGCimeliaUpgradeInfoReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaUpgradeInfoFactory>},
    {60712, "GCCimeliaUpgradeInfoResp", "Packets/Cimelia", makeFactory<Packets::GCCimeliaUpgradeInfoFactory>},
    {60713, "CGCimeliaUpgradeReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaUpgradeFactory>},
    {60714, "GCCimeliaUpgradeResp", "Packets/Cimelia", makeFactory<Packets::GCCimeliaUpgradeFactory>},
    {60717, "CGCimeliaListReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaListFactory>},
    {60718, "GCCimeliaListResp", "Packets/Cimelia", makeFactory<Packets::GCCimeliaListFactory>},
    {90120, "GCCimeliaFightResp", "Packets/Cimelia", makeFactory<Packets::GCCimeliaFightFactory>},
    {90121, "CGCimeliaFightReq", "Packets/Cimelia", makeFactory<Packets::CGCimeliaFightFactory>},
    // Packets/Collect
    {50044, "GCColletDelayed", "Packets/Collect", makeFactory<Packets::GCColletDelayedFactory>},
    {50046, "GCColletResult", "Packets/Collect", makeFactory<Packets::GCColletResultFactory>},
    // Packets/Corvane
    {57005, "CGCorvaneReceive", "Packets/Corvane", makeFactory<Packets::CGCorvaneReceiveFactory>},
    {57016, "GCCorvaneNewHandPackage", "Packets/Corvane",
     makeFactory<Packets::GCCorvaneNewHandPackageFactory>},
    {57018, "GCCorvaneDayPackage", "Packets/Corvane", makeFactory<Packets::GCCorvaneDayPackageFactory>},
    {57024, "GCCorvaneReceiveSuccess", "Packets/Corvane",
     makeFactory<Packets::GCCorvaneReceiveSuccessFactory>},
    {70025, "CGCorvaneUpdatePackage", "Packets/Corvane", makeFactory<Packets::CGCorvaneUpdatePackageFactory>},
    {70026, "GCCorvaneUpdatePackage", "Packets/Corvane", makeFactory<Packets::GCCorvaneUpdatePackageFactory>},
    {70027, "CGCorvaneDayReceive", "Packets/Corvane", makeFactory<Packets::CGCorvaneDayReceiveFactory>},
    {70029, "CGCorvaneLight", "Packets/Corvane", makeFactory<Packets::CGCorvaneLightFactory>},
    {70037, "CGCorvaneLevelPackage", "Packets/Corvane", makeFactory<Packets::CGCorvaneLevelPackageFactory>},
    {70038, "GCCorvaneLevelPackage", "Packets/Corvane", makeFactory<Packets::GCCorvaneLevelPackageFactory>},
};

} // namespace

// Stands outside the unnamed namespace so that other translation units can link to it, while kRows
// stays private to this one. That is why the array can share its name with the table of another
// part, but this function needs a name of its own within Packets. It takes no arguments and keeps
// no state between calls, so each call describes the same rows in the same order. A new row added
// to kRows reaches callers through it with no change here.
TableRange<PacketRow> packetRowsPart2() {
    // The array is passed by name with no row count beside it, and its length comes from the
    // initializer because the brackets of kRows are empty. Adding or removing a row therefore
    // leaves no number to update. kRows has static storage duration, so a range that refers to its
    // elements stays valid after this function returns; a table local to the function and not
    // static would be gone by then.
    return tableRange(kRows);
}

} // namespace Packets
