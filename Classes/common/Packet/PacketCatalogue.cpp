#include "common/Packet/PacketCatalogue.h"

#include <cstring>
#include <iterator>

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
#include "Packets/CGFangChenMi.h"
#include "Packets/CGShenTong.h"
#include "Packets/CGSpaceName_51003.h"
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
#include "Packets/DemonBlackMarket/DemonBlackMarketPackets.h"
#include "Packets/Divine/DivineMessages.h"
#include "Packets/Faction/CGFactionApplyJoin.h"
#include "Packets/Faction/CGFactionApplyJoin2.h"
#include "Packets/Faction/CGFactionApplyValidate.h"
#include "Packets/Faction/CGFactionChangeNotice.h"
#include "Packets/Faction/CGFactionChangePost.h"
#include "Packets/Faction/CGFactionChangeTitle.h"
#include "Packets/Faction/CGFactionCheckName.h"
#include "Packets/Faction/CGFactionCityGetTaxes.h"
#include "Packets/Faction/CGFactionCityMaster.h"
#include "Packets/Faction/CGFactionCityTaxRate.h"
#include "Packets/Faction/CGFactionContributionItem.h"
#include "Packets/Faction/CGFactionContributionList.h"
#include "Packets/Faction/CGFactionContributionMoney.h"
#include "Packets/Faction/CGFactionCreate.h"
#include "Packets/Faction/CGFactionDismiss.h"
#include "Packets/Faction/CGFactionGuardianAnimal.h"
#include "Packets/Faction/CGFactionGuardianAnimalGoHome.h"
#include "Packets/Faction/CGFactionGuardianAnimalNew.h"
#include "Packets/Faction/CGFactionGuardianAnimalWorship.h"
#include "Packets/Faction/CGFactionInvite.h"
#include "Packets/Faction/CGFactionKick.h"
#include "Packets/Faction/CGFactionList.h"
#include "Packets/Faction/CGFactionMijingEnter.h"
#include "Packets/Faction/CGFactionMijingEnter2.h"
#include "Packets/Faction/CGFactionMijingSetTime.h"
#include "Packets/Faction/CGFactionMijingTime.h"
#include "Packets/Faction/CGFactionOther.h"
#include "Packets/Faction/CGFactionQuit.h"
#include "Packets/Faction/CGFactionRecruitCondition.h"
#include "Packets/Faction/CGFactionSearchPlayer.h"
#include "Packets/Faction/CGFactionSelf.h"
#include "Packets/Faction/CGFactionSetRecruitCondition.h"
#include "Packets/Faction/CGFactionUIZhuWei.h"
#include "Packets/Faction/CGFactionUpgrade.h"
#include "Packets/Faction/CGFactionUpgradeInfo.h"
#include "Packets/Faction/CGFactionWarApply.h"
#include "Packets/Faction/CGFactionWarDailyAward.h"
#include "Packets/Faction/CGFactionWarEnter.h"
#include "Packets/Faction/CGFactionWarGroup.h"
#include "Packets/Faction/CGFactionWarLookDailyAward.h"
#include "Packets/Faction/CGFactionWarTakeFlag.h"
#include "Packets/Faction/CGFactionZhuWei.h"
#include "Packets/Faction/GCFactionApplyJoin.h"
#include "Packets/Faction/GCFactionApplyJoinList.h"
#include "Packets/Faction/GCFactionApplyValidate.h"
#include "Packets/Faction/GCFactionChangeNotice.h"
#include "Packets/Faction/GCFactionChangePost.h"
#include "Packets/Faction/GCFactionChangeTitle.h"
#include "Packets/Faction/GCFactionCheckName.h"
#include "Packets/Faction/GCFactionCityGetTaxes.h"
#include "Packets/Faction/GCFactionCityMaster.h"
#include "Packets/Faction/GCFactionCityTaxRate.h"
#include "Packets/Faction/GCFactionContributionItem.h"
#include "Packets/Faction/GCFactionContributionList.h"
#include "Packets/Faction/GCFactionContributionMoney.h"
#include "Packets/Faction/GCFactionCreate.h"
#include "Packets/Faction/GCFactionDismiss.h"
#include "Packets/Faction/GCFactionFlagInDelayed.h"
#include "Packets/Faction/GCFactionFlagInsert.h"
#include "Packets/Faction/GCFactionFlagSynBed.h"
#include "Packets/Faction/GCFactionFlagSynchro.h"
#include "Packets/Faction/GCFactionFlagUI.h"
#include "Packets/Faction/GCFactionGuardianAnimal.h"
#include "Packets/Faction/GCFactionInvite.h"
#include "Packets/Faction/GCFactionJoinPlayerNotice.h"
#include "Packets/Faction/GCFactionKick.h"
#include "Packets/Faction/GCFactionList.h"
#include "Packets/Faction/GCFactionMax.h"
#include "Packets/Faction/GCFactionMijingDamageRanking.h"
#include "Packets/Faction/GCFactionMijingMyDamage.h"
#include "Packets/Faction/GCFactionMijingSkillLaunch.h"
#include "Packets/Faction/GCFactionMijingSkillPrepare.h"
#include "Packets/Faction/GCFactionMijingStart.h"
#include "Packets/Faction/GCFactionMijingTime.h"
#include "Packets/Faction/GCFactionMyMax.h"
#include "Packets/Faction/GCFactionNewsNotice.h"
#include "Packets/Faction/GCFactionOther.h"
#include "Packets/Faction/GCFactionQuit.h"
#include "Packets/Faction/GCFactionRecommend.h"
#include "Packets/Faction/GCFactionRecruitCondition.h"
#include "Packets/Faction/GCFactionRefuseJoinList.h"
#include "Packets/Faction/GCFactionSearchPlayer.h"
#include "Packets/Faction/GCFactionSelf.h"
#include "Packets/Faction/GCFactionSetRecruitCondition.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "Packets/Faction/GCFactionUpgrade.h"
#include "Packets/Faction/GCFactionUpgradeInfo.h"
#include "Packets/Faction/GCFactionWarEnd.h"
#include "Packets/Faction/GCFactionWarFlagState.h"
#include "Packets/Faction/GCFactionWarGroup.h"
#include "Packets/Faction/GCFactionWarLookDailyAward.h"
#include "Packets/Faction/GCFactionWarStart.h"
#include "Packets/Faction/GCFactionWarTakeFlag.h"
#include "Packets/Faction/GCFactionWarTakeFlagResult.h"
#include "Packets/Faction/GCUIZhuWei.h"
#include "Packets/Farm/TOC/FarmMessages.h"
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
#include "Packets/Goods/CGPiGoodsNum.h"
#include "Packets/Goods/GCBodyGoods.h"
#include "Packets/Goods/GCDropGood.h"
#include "Packets/Goods/GCGetGoods.h"
#include "Packets/Goods/GCLoseGoods.h"
#include "Packets/Goods/GCPiGoodsNum.h"
#include "Packets/Goods/GCSellGoods.h"
#include "Packets/Helper/CGHelperNeedReq.h"
#include "Packets/Helper/CGHelperProfitReq.h"
#include "Packets/Helper/CGHelperRiseOrderAwardReq.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/Helper/GCHelperNeedResp.h"
#include "Packets/Helper/GCHelperProfitResp.h"
#include "Packets/Helper/GCHelperReachResp.h"
#include "Packets/Helper/GCHelperRiseOrderAwardResp.h"
#include "Packets/Helper/GCHelperRiseOrderResp.h"
#include "Packets/Information/GCEmailAllRead.h"
#include "Packets/Information/GCEmailGet.h"
#include "Packets/Information/GCEmailList.h"
#include "Packets/Information/GCEmailRead.h"
#include "Packets/Information/GCInformationChange.h"
#include "Packets/Information/GCInformationIncome.h"
#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/CGGameMoneyExchangeItem.h"
#include "Packets/Item/CGInlayGem.h"
#include "Packets/Item/CGItemDestroy.h"
#include "Packets/Item/CGItemMove.h"
#include "Packets/Item/CGItemResolve.h"
#include "Packets/Item/CGItemSplit.h"
#include "Packets/Item/CGItemUse.h"
#include "Packets/Item/CGPackageActivate.h"
#include "Packets/Item/CGPackageGameMoney.h"
#include "Packets/Item/CGPopGem.h"
#include "Packets/Item/CGResolve.h"
#include "Packets/Item/CGStorageActivate.h"
#include "Packets/Item/CGStorageGameMoney.h"
#include "Packets/Item/CGStorageTidy.h"
#include "Packets/Item/GCEquipBodyAddOrDelete.h"
#include "Packets/Item/GCEquipLookError.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/Item/GCInlayGem.h"
#include "Packets/Item/GCItemDelete.h"
#include "Packets/Item/GCItemMove.h"
#include "Packets/Item/GCItemResolveBox.h"
#include "Packets/Item/GCItemResolveBox2.h"
#include "Packets/Item/GCItemResolveBox3.h"
#include "Packets/Item/GCItemResolveResult.h"
#include "Packets/Item/GCPackageActivate.h"
#include "Packets/Item/GCPackageItemList.h"
#include "Packets/Item/GCPackageItemUpdate.h"
#include "Packets/Item/GCPopGem.h"
#include "Packets/Item/GCStorageActivate.h"
#include "Packets/Item/GCStorageItemList.h"
#include "Packets/Item/GCTempPackageItemList.h"
#include "Packets/Item/GCUpdatePackGameMoney.h"
#include "Packets/Item/GiftPackMessages.h"
#include "Packets/Login/TOC/GCCreateRole.h"
#include "Packets/Login/TOC/GCDeleteRole.h"
#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOC/GCRandomName.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGDeleteRole.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGRandomName.h"
#include "Packets/Login/TOS/CGReqGameScene.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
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
#include "Packets/deal/CGDeal.h"
#include "Packets/deal/CGZelqMall.h"
#include "Packets/deal/CGZelqSel.h"
#include "Packets/deal/GCDeal.h"
#include "Packets/deal/GCZelqMall.h"
#include "Packets/deal/GCZelqSel.h"
#include "Packets/dialog/CGPlayerDeath.h"
#include "Packets/dialog/GCPlayerDeath.h"
#include "Packets/dialog/GCReliveCountDown.h"
#include "Packets/equipstrengthen/CGEquipDegreePromote.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipPropertyChange.h"
#include "Packets/equipstrengthen/CGEquipPropertyReset.h"
#include "Packets/equipstrengthen/CGEquipStrengThen.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "Packets/equipstrengthen/CGItemUnite.h"
#include "Packets/equipstrengthen/CGSyntheticGems.h"
#include "Packets/equipstrengthen/GCEquipDegreePromote.h"
#include "Packets/equipstrengthen/GCEquipProperty.h"
#include "Packets/equipstrengthen/GCEquipPropertyChange.h"
#include "Packets/equipstrengthen/GCEquipPropertyReset.h"
#include "Packets/equipstrengthen/GCEquipStrengThen.h"
#include "Packets/equipstrengthen/GCEquipStrengThenError.h"
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "Packets/equipstrengthen/GCItemUnite.h"
#include "Packets/equipstrengthen/GCSyntheticGems.h"
#include "Packets/gamePlay/GCGamePlayBiZuo.h"
#include "Packets/gamePlay/GCGamePlayBoss.h"
#include "Packets/gamePlay/GCGamePlayBossInfo.h"
#include "Packets/gamePlay/GCGamePlayEveryDay.h"
#include "Packets/gamePlay/GCGamePlayFB.h"
#include "Packets/gamePlay/GCHuSong.h"
#include "Packets/horse/GCHorse.h"
#include "Packets/horse/GCHorseMessages.h"
#include "Packets/horse/HorseRequests.h"
#include "Packets/instance/CGInstance.h"
#include "Packets/instance/CGInstanceAcceptReward.h"
#include "Packets/instance/CGInstanceFail.h"
#include "Packets/instance/CGInstanceOff.h"
#include "Packets/instance/CGInstanceRandomReward.h"
#include "Packets/instance/CGInstanceSingle.h"
#include "Packets/instance/CGInstanceSweep.h"
#include "Packets/instance/GCInstance.h"
#include "Packets/instance/GCInstanceAcceptReward.h"
#include "Packets/instance/GCInstanceBoshu.h"
#include "Packets/instance/GCInstanceDiscReward.h"
#include "Packets/instance/GCInstanceFail.h"
#include "Packets/instance/GCInstanceRandomReward.h"
#include "Packets/instance/GCInstanceReward.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "Packets/instance/GCInstanceTeam.h"
#include "Packets/instance/GCInstanceTeamConfirm.h"
#include "Packets/instance/GCInstanceTeamPutInSucceed.h"
#include "Packets/instance/GCInstanceTeamPutinFile.h"
#include "Packets/instance/GCInstanceTime.h"
#include "Packets/instance/GCOpenNetScene.h"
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
#include "Packets/wing/CGWingOpenUI.h"
#include "Packets/wing/CGWingUIJinJie.h"
#include "Packets/wing/CGWingUINetPage.h"
#include "Packets/wing/GCWingOpenUI.h"
#include "Packets/wing/GCWingUIJinJie.h"
#include "Packets/wing/GCWingUINetPage.h"

namespace Packets {

namespace {

// Every message id the client makes a message for, with the class made and the
// folder under Classes/ that holds it, folder by folder and ascending within a
// folder. A row's factory stays null until its class is built; building a
// message class means including its header above and naming its factory here.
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
    // Packets/deal
    {59101, "CGDeal", "Packets/deal", makeFactory<Packets::CGDealFactory>},
    {59102, "GCDeal", "Packets/deal", makeFactory<Packets::GCDealFactory>},
    {59113, "CGZelqSel", "Packets/deal", makeFactory<Packets::CGZelqSelFactory>},
    {59115, "CGZelqMall", "Packets/deal", makeFactory<Packets::CGZelqMallFactory>},
    {59136, "GCZelqSel", "Packets/deal", makeFactory<Packets::GCZelqSelFactory>},
    {59138, "GCZelqMall", "Packets/deal", makeFactory<Packets::GCZelqMallFactory>},
    // Packets/dialog
    {20046, "GCPlayerDeath", "Packets/dialog", makeFactory<Packets::GCPlayerDeathFactory>},
    {20075, "CGPlayerDeath", "Packets/dialog", makeFactory<Packets::CGPlayerDeathFactory>},
    {20078, "GCReliveCountDown", "Packets/dialog", makeFactory<Packets::GCReliveCountDownFactory>},
    // Packets/Divine
    {53928, "GCDivineUI", "Packets/Divine", makeFactory<Packets::GCDivineUIFactory>},
    {53930, "GCDivineResult", "Packets/Divine", makeFactory<Packets::GCDivineResultFactory>},
    // Packets/equipstrengthen
    {50103, "CGEquipStrengThen", "Packets/equipstrengthen", makeFactory<Packets::CGEquipStrengThenFactory>},
    {50104, "GCEquipStrengThen", "Packets/equipstrengthen", makeFactory<Packets::GCEquipStrengThenFactory>},
    {50109, "CGEquipPropertyReset", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipPropertyResetFactory>},
    {50110, "GCEquipPropertyReset", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipPropertyResetFactory>},
    {50117, "CGEquipDegreePromote", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipDegreePromoteFactory>},
    {50118, "GCEquipDegreePromote", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipDegreePromoteFactory>},
    {50119, "CGItemUnite", "Packets/equipstrengthen", makeFactory<Packets::CGItemUniteFactory>},
    {50120, "GCItemUnite", "Packets/equipstrengthen", makeFactory<Packets::GCItemUniteFactory>},
    {50125, "CGEquipStrengthQuery", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipStrengthQueryFactory>},
    {50126, "GCEquipStrengthQuery", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipStrengthQueryFactory>},
    {50135, "CGEquipProperty", "Packets/equipstrengthen", makeFactory<Packets::CGEquipPropertyFactory>},
    {50136, "GCEquipProperty", "Packets/equipstrengthen", makeFactory<Packets::GCEquipPropertyFactory>},
    {50150, "GCEquipStrengThenError", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipStrengThenErrorFactory>},
    {50191, "CGEquipPropertyChange", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipPropertyChangeFactory>},
    {50192, "GCEquipPropertyChange", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipPropertyChangeFactory>},
    {50193, "CGSyntheticGems", "Packets/equipstrengthen", makeFactory<Packets::CGSyntheticGemsFactory>},
    {50194, "GCSyntheticGems", "Packets/equipstrengthen", makeFactory<Packets::GCSyntheticGemsFactory>},
    // Packets/Faction
    {10036, "GCFactionFlagSynchro", "Packets/Faction", makeFactory<Packets::GCFactionFlagSynchroFactory>},
    {10038, "GCFactionFlagSynBed", "Packets/Faction", makeFactory<Packets::GCFactionFlagSynBedFactory>},
    {10410, "GCFactionMijingSkillPrepare", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingSkillPrepareFactory>},
    {10412, "GCFactionMijingSkillLaunch", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingSkillLaunchFactory>},
    {51031, "CGFactionList", "Packets/Faction", makeFactory<Packets::CGFactionListFactory>},
    {51032, "GCFactionList", "Packets/Faction", makeFactory<Packets::GCFactionListFactory>},
    {51033, "CGFactionOther", "Packets/Faction", makeFactory<Packets::CGFactionOtherFactory>},
    {51034, "GCFactionOther", "Packets/Faction", makeFactory<Packets::GCFactionOtherFactory>},
    {51035, "CGFactionSelf", "Packets/Faction", makeFactory<Packets::CGFactionSelfFactory>},
    {51036, "GCFactionSelf", "Packets/Faction", makeFactory<Packets::GCFactionSelfFactory>},
    {51037, "CGFactionCreate", "Packets/Faction", makeFactory<Packets::CGFactionCreateFactory>},
    {51038, "GCFactionCreate", "Packets/Faction", makeFactory<Packets::GCFactionCreateFactory>},
    {51039, "CGFactionApplyJoin2", "Packets/Faction", makeFactory<Packets::CGFactionApplyJoin2Factory>},
    {51040, "GCFactionApplyJoin", "Packets/Faction", makeFactory<Packets::GCFactionApplyJoinFactory>},
    {51041, "CGFactionApplyValidate", "Packets/Faction", makeFactory<Packets::CGFactionApplyValidateFactory>},
    {51042, "GCFactionApplyValidate", "Packets/Faction", makeFactory<Packets::GCFactionApplyValidateFactory>},
    {51043, "CGFactionInvite", "Packets/Faction", makeFactory<Packets::CGFactionInviteFactory>},
    {51044, "GCFactionInvite", "Packets/Faction", makeFactory<Packets::GCFactionInviteFactory>},
    {51047, "CGFactionSearchPlayer", "Packets/Faction", makeFactory<Packets::CGFactionSearchPlayerFactory>},
    {51048, "GCFactionSearchPlayer", "Packets/Faction", makeFactory<Packets::GCFactionSearchPlayerFactory>},
    {51049, "CGFactionKick", "Packets/Faction", makeFactory<Packets::CGFactionKickFactory>},
    {51050, "GCFactionKick", "Packets/Faction", makeFactory<Packets::GCFactionKickFactory>},
    {51053, "CGFactionDismiss", "Packets/Faction", makeFactory<Packets::CGFactionDismissFactory>},
    {51056, "GCFactionDismiss", "Packets/Faction", makeFactory<Packets::GCFactionDismissFactory>},
    {51057, "CGFactionQuit", "Packets/Faction", makeFactory<Packets::CGFactionQuitFactory>},
    {51058, "GCFactionQuit", "Packets/Faction", makeFactory<Packets::GCFactionQuitFactory>},
    {51059, "CGFactionChangePost", "Packets/Faction", makeFactory<Packets::CGFactionChangePostFactory>},
    {51061, "CGFactionChangeTitle", "Packets/Faction", makeFactory<Packets::CGFactionChangeTitleFactory>},
    {51062, "GCFactionChangePost", "Packets/Faction", makeFactory<Packets::GCFactionChangePostFactory>},
    {51063, "CGFactionChangeNotice", "Packets/Faction", makeFactory<Packets::CGFactionChangeNoticeFactory>},
    {51068, "GCFactionJoinPlayerNotice", "Packets/Faction",
     makeFactory<Packets::GCFactionJoinPlayerNoticeFactory>},
    {51069, "CGFactionCheckName", "Packets/Faction", makeFactory<Packets::CGFactionCheckNameFactory>},
    {51070, "GCFactionCheckName", "Packets/Faction", makeFactory<Packets::GCFactionCheckNameFactory>},
    {51072, "GCFactionNewsNotice", "Packets/Faction", makeFactory<Packets::GCFactionNewsNoticeFactory>},
    {51074, "GCFactionChangeTitle", "Packets/Faction", makeFactory<Packets::GCFactionChangeTitleFactory>},
    {51076, "GCFactionChangeNotice", "Packets/Faction", makeFactory<Packets::GCFactionChangeNoticeFactory>},
    {51077, "CGFactionApplyJoin", "Packets/Faction", makeFactory<Packets::CGFactionApplyJoinFactory>},
    {51080, "GCFactionFlagUI", "Packets/Faction", makeFactory<Packets::GCFactionFlagUIFactory>},
    {51081, "CGFactionContributionList", "Packets/Faction",
     makeFactory<Packets::CGFactionContributionListFactory>},
    {51082, "GCFactionContributionList", "Packets/Faction",
     makeFactory<Packets::GCFactionContributionListFactory>},
    {51091, "CGFactionContributionMoney", "Packets/Faction",
     makeFactory<Packets::CGFactionContributionMoneyFactory>},
    {51092, "GCFactionContributionMoney", "Packets/Faction",
     makeFactory<Packets::GCFactionContributionMoneyFactory>},
    {51093, "CGFactionContributionItem", "Packets/Faction",
     makeFactory<Packets::CGFactionContributionItemFactory>},
    {51094, "GCFactionContributionItem", "Packets/Faction",
     makeFactory<Packets::GCFactionContributionItemFactory>},
    {51096, "GCFactionFlagInsert", "Packets/Faction", makeFactory<Packets::GCFactionFlagInsterFactory>},
    {51109, "CGFactionCityTaxRate", "Packets/Faction", makeFactory<Packets::CGFactionCityTaxRateFactory>},
    {51110, "GCFactionCityTaxRate", "Packets/Faction", makeFactory<Packets::GCFactionCityTaxRateFactory>},
    {51113, "CGFactionCityGetTaxes", "Packets/Faction", makeFactory<Packets::CGFactionCityGetTaxesFactory>},
    {51114, "GCFactionCityGetTaxes", "Packets/Faction", makeFactory<Packets::GCFactionCityGetTaxesFactory>},
    {51129, "CGFactionWarGroup", "Packets/Faction", makeFactory<Packets::CGFactionWarGroupFactory>},
    {51130, "GCFactionWarGroup", "Packets/Faction", makeFactory<Packets::GCFactionWarGroupFactory>},
    {51131, "CGFactionWarApply", "Packets/Faction", makeFactory<Packets::CGFactionWarApplyFactory>},
    {51153, "CGFactionUpgradeInfo", "Packets/Faction", makeFactory<Packets::CGFactionUpgradeInfoFactory>},
    {51154, "GCFactionUpgradeInfo", "Packets/Faction", makeFactory<Packets::GCFactionUpgradeInfoFactory>},
    {51155, "CGFactionUpgrade", "Packets/Faction", makeFactory<Packets::CGFactionUpgradeFactory>},
    {51156, "GCFactionUpgrade", "Packets/Faction", makeFactory<Packets::GCFactionUpgradeFactory>},
    {51161, "CGFactionMijingSetTime", "Packets/Faction", makeFactory<Packets::CGFactionMijingSetTimeFactory>},
    {51162, "GCFactionMijingStart", "Packets/Faction", makeFactory<Packets::GCFactionMijingStartFactory>},
    {51163, "CGFactionMijingEnter2", "Packets/Faction", makeFactory<Packets::CGFactionMijingEnter2Factory>},
    {51164, "GCFactionMijingTime", "Packets/Faction", makeFactory<Packets::GCFactionMijingTimeFactory>},
    {51165, "CGFactionMijingEnter", "Packets/Faction", makeFactory<Packets::CGFactionMijingEnterFactory>},
    {51167, "CGFactionMijingTime", "Packets/Faction", makeFactory<Packets::CGFactionMijingTimeFactory>},
    {51170, "GCFactionFlagInDelayed", "Packets/Faction", makeFactory<Packets::GCFactionFlagInDelayedFactory>},
    {51171, "CGFactionCityMaster", "Packets/Faction", makeFactory<Packets::CGFactionCityMasterFactory>},
    {51172, "GCFactionCityMaster", "Packets/Faction", makeFactory<Packets::GCFactionCityMasterFactory>},
    {51173, "CGFactionWarDailyAward", "Packets/Faction", makeFactory<Packets::CGFactionWarDailyAwardFactory>},
    {51175, "CGFactionWarLookDailyAward", "Packets/Faction",
     makeFactory<Packets::CGFactionWarLookDailyAwardFactory>},
    {51176, "GCFactionWarLookDailyAward", "Packets/Faction",
     makeFactory<Packets::GCFactionWarLookDailyAwardFactory>},
    {51182, "GCFactionApplyJoinList", "Packets/Faction", makeFactory<Packets::GCFactionApplyJoinListFactory>},
    {51184, "GCFactionRefuseJoinList", "Packets/Faction",
     makeFactory<Packets::GCFactionRefuseJoinListFactory>},
    {51190, "GCFactionWarStart", "Packets/Faction", makeFactory<Packets::GCFactionWarStartFactory>},
    {51192, "GCFactionWarEnd", "Packets/Faction", makeFactory<Packets::GCFactionWarEndFactory>},
    {51211, "CGFactionRecruitCondition", "Packets/Faction",
     makeFactory<Packets::CGFactionRecruitConditionFactory>},
    {51212, "GCFactionRecruitCondition", "Packets/Faction",
     makeFactory<Packets::GCFactionRecruitConditionFactory>},
    {51215, "CGFactionSetRecruitCondition", "Packets/Faction",
     makeFactory<Packets::CGFactionSetRecruitConditionFactory>},
    {51220, "GCFactionSetRecruitCondition", "Packets/Faction",
     makeFactory<Packets::GCFactionSetRecruitConditionFactory>},
    {51272, "GCFactionRecommend", "Packets/Faction", makeFactory<Packets::GCFactionRecommendFactory>},
    {51273, "CGFactionGuardianAnimal", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalFactory>},
    {51274, "GCFactionGuardianAnimal", "Packets/Faction",
     makeFactory<Packets::GCFactionGuardianAnimalFactory>},
    {51275, "CGFactionGuardianAnimalWorship", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalWorshipFactory>},
    {51277, "CGFactionGuardianAnimalGoHome", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalGoHomeFactory>},
    {51279, "CGFactionGuardianAnimalNew", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalNewFactory>},
    {61310, "GCFactionWarFlagState", "Packets/Faction", makeFactory<Packets::GCFactionWarFlagStateFactory>},
    {61311, "CGFactionWarTakeFlag", "Packets/Faction", makeFactory<Packets::CGFactionWarTakeFlagFactory>},
    {61312, "GCFactionWarTakeFlag", "Packets/Faction", makeFactory<Packets::GCFactionWarTakeFlagFactory>},
    {61314, "GCFactionWarTakeFlagResult", "Packets/Faction",
     makeFactory<Packets::GCFactionWarTakeFlagResultFactory>},
    {61315, "CGFactionWarEnter", "Packets/Faction", makeFactory<Packets::CGFactionWarEnterFactory>},
    {61317, "CGFactionZhuWei", "Packets/Faction", makeFactory<Packets::CGFactionZhuWeiFactory>},
    {61318, "GCUIZhuWei", "Packets/Faction", makeFactory<Packets::GCUIZhuWeiFactory>},
    {61319, "CGFactionUIZhuWei", "Packets/Faction", makeFactory<Packets::CGFactionUIZhuWeiFactory>},
    {61320, "GCFactionUIZhuWei", "Packets/Faction", makeFactory<Packets::GCFactionUIZhuWeiFactory>},
    {61322, "GCFactionMax", "Packets/Faction", makeFactory<Packets::GCFactionMaxFactory>},
    {61324, "GCFactionMyMax", "Packets/Faction", makeFactory<Packets::GCFactionMyMaxFactory>},
    {85396, "GCFactionMijingMyDamage", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingMyDamageFactory>},
    {85398, "GCFactionMijingDamageRanking", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingDamageRankingFactory>},
    // Packets/Farm/TOC
    {56002, "GCOpenAlchemyfurnace", "Packets/Farm/TOC", makeFactory<Packets::GCOpenAlchemyfurnaceFactory>},
    {56012, "GCAlchemyfurnace", "Packets/Farm/TOC", makeFactory<Packets::GCAlchemyfurnaceFactory>},
    {56014, "GCAmmoInfo", "Packets/Farm/TOC", makeFactory<Packets::GCAmmoInfoFactory>},
    {56102, "GCOpenRefiningpharmacists", "Packets/Farm/TOC",
     makeFactory<Packets::GCOpenRefiningpharmacistsFactory>},
    {60502, "GCOpenFarm", "Packets/Farm/TOC", makeFactory<Packets::GCOpenFarmFactory>},
    {60504, "GCReclamation", "Packets/Farm/TOC", makeFactory<Packets::GCReclamationFactory>},
    {60506, "GCSowing", "Packets/Farm/TOC", makeFactory<Packets::GCSowingFactory>},
    {60508, "GCFertilize", "Packets/Farm/TOC", makeFactory<Packets::GCFertilizeFactory>},
    {60510, "GCReceipt", "Packets/Farm/TOC", makeFactory<Packets::GCReceiptFactory>},
    {60512, "GCWeeding", "Packets/Farm/TOC", makeFactory<Packets::GCWeedingFactory>},
    {60514, "GCPest", "Packets/Farm/TOC", makeFactory<Packets::GCPestFactory>},
    {60516, "GCFriends", "Packets/Farm/TOC", makeFactory<Packets::GCFriendsFactory>},
    {60518, "GCcheckOtherFarm", "Packets/Farm/TOC", makeFactory<Packets::GCcheckOtherFarmFactory>},
    {60524, "GCPlantStateChange", "Packets/Farm/TOC", makeFactory<Packets::GCPlantStateChangeFactory>},
    {60526, "GCExtension", "Packets/Farm/TOC", makeFactory<Packets::GCExtensionFactory>},
    {60532, "GCSeedlist", "Packets/Farm/TOC", makeFactory<Packets::GCSeedlistFactory>},
    // Packets/gamePlay
    {11174, "GCGamePlayBossInfo", "Packets/gamePlay", makeFactory<Packets::GCGamePlayBossInfoFactory>},
    {20030, "GCHuSong", "Packets/gamePlay", makeFactory<Packets::GCHuSongFactory>},
    {70076, "GCGamePlayEveryDay", "Packets/gamePlay", makeFactory<Packets::GCGamePlayEveryDayFactory>},
    {70078, "GCGamePlayFB", "Packets/gamePlay", makeFactory<Packets::GCGamePlayFBFactory>},
    {70080, "GCGamePlayBoss", "Packets/gamePlay", makeFactory<Packets::GCGamePlayBossFactory>},
    {70084, "GCGamePlayBiZuo", "Packets/gamePlay", makeFactory<Packets::GCGamePlayBiZuoFactory>},
    // Packets/Goods
    {10040, "GCBodyGoods", "Packets/Goods", makeFactory<Packets::GCBodyGoodsFactory>},
    {10042, "GCSellGoods", "Packets/Goods", makeFactory<Packets::GCSellGoodsFactory>},
    {10071, "CGPiGoodsNum", "Packets/Goods", makeFactory<Packets::CGPiGoodsNumFactory>},
    {10072, "GCPiGoodsNum", "Packets/Goods", makeFactory<Packets::GCPiGoodsNumFactory>},
    {11162, "GCDropGood", "Packets/Goods", makeFactory<Packets::GCDropGoodFactory>},
    {11212, "GCGetGoods", "Packets/Goods", makeFactory<Packets::GCGetGoodsFactory>},
    {11214, "GCLoseGoods", "Packets/Goods", makeFactory<Packets::GCLoseGoodsFactory>},
    // Packets/Helper
    {40031, "CGHelperProfitReq", "Packets/Helper", makeFactory<Packets::CGHelperProfitFactory>},
    {40032, "GCHelperProfitResp", "Packets/Helper", makeFactory<Packets::GCHelperProfitFactory>},
    {40037, "CGHelperNeedReq", "Packets/Helper", makeFactory<Packets::CGHelperNeedFactory>},
    {40038, "GCHelperNeedResp", "Packets/Helper", makeFactory<Packets::GCHelperNeedFactory>},
    {90231, "CGHelperRiseOrderReq", "Packets/Helper", makeFactory<Packets::CGHelperRiseOrderFactory>},
    {90232, "GCHelperRiseOrderResp", "Packets/Helper", makeFactory<Packets::GCHelperRiseOrderFactory>},
    {90233, "CGHelperRiseOrderAwardReq", "Packets/Helper",
     makeFactory<Packets::CGHelperRiseOrderAwardFactory>},
    {90234, "GCHelperRiseOrderAwardResp", "Packets/Helper",
     makeFactory<Packets::GCHelperRiseOrderAwardFactory>},
    {90236, "GCHelperReachResp", "Packets/Helper", makeFactory<Packets::GCHelperReachRespFactory>},
    // Packets/horse
    {11198, "GCUIStoreHouseHorseMove", "Packets/horse", makeFactory<Packets::GCUIStoreHouseHorseMoveFactory>},
    {50011, "CGHorseAttribute", "Packets/horse", makeFactory<Packets::CGHorseAttributeFactory>},
    {50014, "GCHorseAttributeTS", "Packets/horse", makeFactory<Packets::GCHorseAttributeTSFactory>},
    {50026, "GCHorseAttributeJJ", "Packets/horse", makeFactory<Packets::GCHorseAttributeJJFactory>},
    {50027, "CGHorseUpgrade", "Packets/horse", makeFactory<Packets::CGHorseUpgradeFactory>},
    {50028, "GCHorseUpgrade", "Packets/horse", makeFactory<Packets::GCHorseUpgradeFactory>},
    {50030, "GCHorseList", "Packets/horse", makeFactory<Packets::GCHorseListFactory>},
    {50032, "GCHorse", "Packets/horse", makeFactory<Packets::GCHorseFactory>},
    {50034, "GCHorseUp", "Packets/horse", makeFactory<Packets::GCHorseUpFactory>},
    {50036, "GCHorseDown", "Packets/horse", makeFactory<Packets::GCHorseDownFactory>},
    {50041, "CGHorseFree", "Packets/horse", makeFactory<Packets::CGHorseFreeFactory>},
    {50042, "GCHorseFree", "Packets/horse", makeFactory<Packets::GCHorseFreeFactory>},
    {50048, "GCHorseUpDelay", "Packets/horse", makeFactory<Packets::GCHorseUpDelayFactory>},
    {50049, "CGAddHorseField", "Packets/horse", makeFactory<Packets::CGAddHorseFieldFactory>},
    {50050, "GCAddHorseField", "Packets/horse", makeFactory<Packets::GCAddHorseFieldFactory>},
    {50062, "GCUIStoreHouseHorseLookUp", "Packets/horse",
     makeFactory<Packets::GCUIStoreHouseHorseLookUpFactory>},
    {60002, "GCOtherPlayerHorseState", "Packets/horse", makeFactory<Packets::GCOtherPlayerHorseStateFactory>},
    // Packets/Information
    {60602, "GCEmailList", "Packets/Information", makeFactory<Packets::GCEmailListFactory>},
    {60604, "GCEmailRead", "Packets/Information", makeFactory<Packets::GCEmailReadFactory>},
    {60606, "GCEmailGet", "Packets/Information", makeFactory<Packets::GCEmailGetFactory>},
    {60608, "GCEmailAllRead", "Packets/Information", makeFactory<Packets::GCEmailAllReadFactory>},
    {70202, "GCInformationChange", "Packets/Information", makeFactory<Packets::GCInformationChangeFactory>},
    {99996, "GCInformationIncome", "Packets/Information", makeFactory<Packets::GCInformationIncomeFactory>},
    // Packets/instance
    {10300, "GCOpenNetScene", "Packets/instance", makeFactory<Packets::GCOpenNetSceneFactory>},
    {10704, "GCInstanceTeam", "Packets/instance", makeFactory<Packets::GCInstanceTeamFactory>},
    {10706, "GCInstanceTeamConfirm", "Packets/instance", makeFactory<Packets::GCInstanceTeamConfirmFactory>},
    {10708, "GCInstanceTeamPutInSucceed", "Packets/instance",
     makeFactory<Packets::GCInstanceTeamPutInSucceedFactory>},
    {10710, "GCInstanceTeamPutinFile", "Packets/instance",
     makeFactory<Packets::GCInstanceTeamPutinFileFactory>},
    {10711, "CGInstance", "Packets/instance", makeFactory<Packets::CGInstanceFactory>},
    {10712, "GCInstance", "Packets/instance", makeFactory<Packets::GCInstanceFactory>},
    {10722, "GCInstanceBoshu", "Packets/instance", makeFactory<Packets::GCInstanceBoshuFactory>},
    {10724, "GCInstanceTime", "Packets/instance", makeFactory<Packets::GCInstanceTimeFactory>},
    {10725, "CGInstanceOff", "Packets/instance", makeFactory<Packets::CGInstanceOffFactory>},
    {10732, "GCInstanceReward", "Packets/instance", makeFactory<Packets::GCInstanceRewardFactory>},
    {10733, "CGInstanceRandomReward", "Packets/instance",
     makeFactory<Packets::CGInstanceRandomRewardFactory>},
    {10734, "GCInstanceRandomReward", "Packets/instance",
     makeFactory<Packets::GCInstanceRandomRewardFactory>},
    {10735, "CGInstanceAcceptReward", "Packets/instance",
     makeFactory<Packets::CGInstanceAcceptRewardFactory>},
    {10736, "GCInstanceAcceptReward", "Packets/instance",
     makeFactory<Packets::GCInstanceAcceptRewardFactory>},
    {10737, "CGInstanceSingle", "Packets/instance", makeFactory<Packets::CGInstanceSingleFactory>},
    {10738, "GCInstanceDiscReward", "Packets/instance", makeFactory<Packets::GCInstanceDiscRewardFactory>},
    {10739, "CGInstanceFail", "Packets/instance", makeFactory<Packets::CGInstanceFailFactory>},
    {10740, "GCInstanceFail", "Packets/instance", makeFactory<Packets::GCInstanceFailFactory>},
    {10741, "CGInstanceSweep", "Packets/instance", makeFactory<Packets::CGInstanceSweepFactory>},
    {10742, "GCInstanceSweep", "Packets/instance", makeFactory<Packets::GCInstanceSweepFactory>},
    // Packets/Item
    {10024, "GCPackageItemList", "Packets/Item", makeFactory<Packets::GCPackageItemListFactory>},
    {10026, "GCStorageItemList", "Packets/Item", makeFactory<Packets::GCStorageItemListFactory>},
    {10054, "GCTempPackageItemList", "Packets/Item", makeFactory<Packets::GCTempPackageItemListFactory>},
    {10075, "CGItemMove", "Packets/Item", makeFactory<Packets::CGItemMoveFactory>},
    {10076, "GCItemMove", "Packets/Item", makeFactory<Packets::GCItemMoveFactory>},
    {10176, "GCPackageItemUpdate", "Packets/Item", makeFactory<Packets::GCPackageItemUpdateFactory>},
    {10178, "GCItemDelete", "Packets/Item", makeFactory<Packets::GCItemDeleteFactory>},
    {10180, "GCEquipBodyAddOrDelete", "Packets/Item", makeFactory<Packets::GCEquipBodyAddOrDeleteFactory>},
    {11165, "CGGameMoneyExchangeItem", "Packets/Item", makeFactory<Packets::CGGameMoneyExchangeItemFactory>},
    {11181, "CGItemDestroy", "Packets/Item", makeFactory<Packets::CGItemDestroyFactory>},
    {11183, "CGItemSplit", "Packets/Item", makeFactory<Packets::CGItemSplitFactory>},
    {11187, "CGStorageTidy", "Packets/Item", makeFactory<Packets::CGStorageTidyFactory>},
    {11189, "CGPackageActivate", "Packets/Item", makeFactory<Packets::CGPackageActivateFactory>},
    {11190, "GCPackageActivate", "Packets/Item", makeFactory<Packets::GCPackageActivateFactory>},
    {11191, "CGStorageActivate", "Packets/Item", makeFactory<Packets::CGStorageActivateFactory>},
    {11192, "GCStorageActivate", "Packets/Item", makeFactory<Packets::GCStorageActivateFactory>},
    {11193, "CGStorageGameMoney", "Packets/Item", makeFactory<Packets::CGStorageGameMoneyFactory>},
    {11194, "GCUpdatePackGameMoney", "Packets/Item", makeFactory<Packets::GCUpdatePackGameMoneyFactory>},
    {11195, "CGPackageGameMoney", "Packets/Item", makeFactory<Packets::CGPackageGameMoneyFactory>},
    {11201, "CGItemUse", "Packets/Item", makeFactory<Packets::CGItemUseFactory>},
    {50101, "CGEquipLook", "Packets/Item", makeFactory<Packets::CGEquipLookFactory>},
    {50102, "GCEquipLookUp", "Packets/Item", makeFactory<Packets::GCEquipLookUpFactory>},
    {50132, "GCEquipLookError", "Packets/Item", makeFactory<Packets::GCEquipLookErrorFactory>},
    {50143, "CGItemResolve", "Packets/Item", makeFactory<Packets::CGItemResolveFactory>},
    {50144, "GCItemResolveBox", "Packets/Item", makeFactory<Packets::GCItemResolveBoxFactory>},
    {50145, "CGResolve", "Packets/Item", makeFactory<Packets::CGResolveFactory>},
    {50146, "GCItemResolveResult", "Packets/Item", makeFactory<Packets::GCItemResolveResultFactory>},
    {50152, "GCItemResolveBox2", "Packets/Item", makeFactory<Packets::GCItemResolveBox2Factory>},
    {50154, "GCItemResolveBox3", "Packets/Item", makeFactory<Packets::GCItemResolveBox3Factory>},
    {50195, "CGInlayGem", "Packets/Item", makeFactory<Packets::CGInlayGemFactory>},
    {50196, "GCInlayGem", "Packets/Item", makeFactory<Packets::GCInlayGemFactory>},
    {50197, "CGPopGem", "Packets/Item", makeFactory<Packets::CGPopGemFactory>},
    {50198, "GCPopGem", "Packets/Item", makeFactory<Packets::GCPopGemFactory>},
    {50702, "GCPackageUpGradeList", "Packets/Item", makeFactory<Packets::GCPackageUpGradeListFactory>},
    {50704, "GCPackageUpGradeListGet", "Packets/Item", makeFactory<Packets::GCPackageUpGradeListGetFactory>},
    {60102, "GCAchieveGiftList", "Packets/Item", makeFactory<Packets::GCAchieveGiftListFactory>},
    {60104, "GCAchieveGiftLotto", "Packets/Item", makeFactory<Packets::GCAchieveGiftLottoFactory>},
    {60108, "GCAchieveGiftPrize", "Packets/Item", makeFactory<Packets::GCAchieveGiftPrizeFactory>},
    // Packets/Login/TOC
    {10010, "GCRandomName", "Packets/Login/TOC", makeFactory<Packets::GCRandomNameFactory>},
    {10012, "GCLogin", "Packets/Login/TOC", makeFactory<Packets::GCLoginFactory>},
    {10014, "GCResRoles", "Packets/Login/TOC", makeFactory<Packets::GCResRolesFactory>},
    {10016, "GCCreateRole", "Packets/Login/TOC", makeFactory<Packets::GCCreateRoleFactory>},
    {10018, "GCDeleteRole", "Packets/Login/TOC", makeFactory<Packets::GCDeleteRoleFactory>},
    {10106, "GCRoleLogin", "Packets/Login/TOC", makeFactory<Packets::GCRoleLoginFactory>},
    // Packets/Login/TOS
    {10009, "CGRandomName", "Packets/Login/TOS", makeFactory<Packets::CGRandomNameFactory>},
    {10011, "CGLogin", "Packets/Login/TOS", makeFactory<Packets::CGLoginFactory>},
    {10013, "CGReqRoles", "Packets/Login/TOS", makeFactory<Packets::CGReqRolesFactory>},
    {10015, "CGCreateRole", "Packets/Login/TOS", makeFactory<Packets::CGCreateRoleFactory>},
    {10017, "CGDeleteRole", "Packets/Login/TOS", makeFactory<Packets::CGDeleteRoleFactory>},
    {10019, "CGReqGameScene", "Packets/Login/TOS", makeFactory<Packets::CGReqGameSceneFactory>},
    {10105, "CGRoleLogin", "Packets/Login/TOS", makeFactory<Packets::CGRoleLoginFactory>},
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

const DeclaredMaxSize kDeclaredMaxSizes[] = {
    // Empty bodies.
    {11187, 0},
    {53950, 0},
    // The ids two classes share: the maxima of the classes registered.
    {10019, 0},
    {57005, 1},
    {60204, 10},
    {60206, 1},
    // The equipment look-up and its two answers; the own stall's goods.
    {50101, 10},
    {50102, 3933},
    {50132, 14},
    {10042, 980},
    // Lists that may exceed one 51,200-byte frame.
    {10260, 105595},
    {51182, 138242},
    {51184, 132098},
    {99996, 52838},
    {60602, 160104},
    {90000, 534282},
    {90006, 1602847},
    {57072, 54702},
    {40032, 204513},
    {40038, 136936},
    {90232, 337876},
    {51722, 430701},
};

struct NamedApart {
    const char* className;
    const char* factoryName;
};

const NamedApart kNamedApart[] = {
    {"GCHelperReachResp", "GCHelperReachRespFactory"},
    {"GCPlayerBuffDelPacket", "GCBuffDelFactory"},
    {"GCPlayerBuffPacket", "GCBuffFactory"},
    {"GCFactionFlagInsert", "GCFactionFlagInsterFactory"},
};

bool endsWith(const std::string& text, const char* ending) {
    const std::size_t length = std::strlen(ending);
    return text.size() > length && text.compare(text.size() - length, length, ending) == 0;
}

} // namespace

TableRange<PacketRow> packetCatalogue() {
    return {std::begin(kRows), std::end(kRows)};
}

TableRange<DeclaredMaxSize> declaredMaxSizes() {
    return {std::begin(kDeclaredMaxSizes), std::end(kDeclaredMaxSizes)};
}

std::string factoryClassName(const std::string& className) {
    for (const NamedApart& named : kNamedApart)
        if (className == named.className)
            return named.factoryName;
    std::string name = className;
    if (endsWith(name, "Resp"))
        name.resize(name.size() - 4);
    else if (endsWith(name, "Req"))
        name.resize(name.size() - 3);
    return name + "Factory";
}

} // namespace Packets
