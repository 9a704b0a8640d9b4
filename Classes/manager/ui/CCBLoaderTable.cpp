// The layout-loader table: every layout class name of the game, in its fixed
// registration order, with the maker of its loader. A row is attached (its
// maker filled in) by the change that builds its class; the run of generic
// panel names (16 to 169) is bound to the panel. Special bindings, where the
// name differs from the class it builds: 3 the layout format's menu name
// (CustomMenuLoader), 171 UIItemActionLoader, 173 and 174
// UIItemActionClickLoader, 390 and 391 UIScrollNPCFunctionItemLoader.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomBlockButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/CustomMenu.h"
#include "common/custom/ui/CustomMenuView.h"
#include "common/custom/ui/CustomScrollControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomScrollView2.h"
#include "common/custom/ui/CustomScrollView3.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/custom/ui/CustomVerticalTextControlButton.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/login/UILogin.h"
#include "manager/scene/login/UILoginDeleteRole.h"
#include "manager/scene/login/UILoginServerBar.h"
#include "manager/scene/login/UIPassport.h"
#include "manager/scene/login/UIRegister.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuide.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "manager/ui/Guide/UIGuideTask.h"
#include "manager/ui/Guide/UISkillGuide.h"
#include "manager/ui/PKStateNode.h"
#include "manager/ui/UIDefaultPanel.h"
#include "manager/ui/UIInstanceCount.h"
#include "manager/ui/UIMainTaskTrack.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/UI_Num_ani.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIReborn2.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Activity/UIActivity7DayList.h"
#include "manager/ui/uimain/Activity/UIActivityButtonLayer.h"
#include "manager/ui/uimain/Activity/UIActivityCDKey.h"
#include "manager/ui/uimain/Activity/UIActivityCDKeyReward.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01ListItem.h"
#include "manager/ui/uimain/Activity/UIActivityCorvaneItem01.h"
#include "manager/ui/uimain/Activity/UIActivityFortunetelling.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"
#include "manager/ui/uimain/Activity/UIActivityMagicTree.h"
#include "manager/ui/uimain/Activity/UIActivityReward.h"
#include "manager/ui/uimain/Activity/UIActivityTips.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteous.h"
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"
#include "manager/ui/uimain/Activity/UILimitedTimeActivity.h"
#include "manager/ui/uimain/Activity/UIOSN.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivity.h"
#include "manager/ui/uimain/Activity/UIRechargeSix.h"
#include "manager/ui/uimain/Activity/UIScrollActivity7Day.h"
#include "manager/ui/uimain/Activity/UIScrollLimitedTimeActivity01.h"
#include "manager/ui/uimain/Activity/UIShareActivity.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignBar.h"
#include "manager/ui/uimain/Activity/UISignDesc.h"
#include "manager/ui/uimain/Activity/UISignScroll2.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletin.h"
#include "manager/ui/uimain/Activity/UIWealthofHeaven.h"
#include "manager/ui/uimain/Activity/fanpai.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Artifact/UIArtifactCK.h"
#include "manager/ui/uimain/Artifact/UIArtifactLH.h"
#include "manager/ui/uimain/Assistant/UIAssistant.h"
#include "manager/ui/uimain/Assistant/UIAssistantContent.h"
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderTips.h"
#include "manager/ui/uimain/Buff/UIBuff.h"
#include "manager/ui/uimain/Buff/UISupply.h"
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhs.h"
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhsItem01.h"
#include "manager/ui/uimain/Gameplay/UIDDDXDescribe.h"
#include "manager/ui/uimain/Gameplay/UIGRHS.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/Gameplay/UIGameplayBossTips.h"
#include "manager/ui/uimain/Gameplay/UIGameplayPart.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenFriend.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenSowing.h"
#include "manager/ui/uimain/Hook/UIHookEnd.h"
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"
#include "manager/ui/uimain/Hook/UIHookRecord.h"
#include "manager/ui/uimain/Hook/UIHookStart.h"
#include "manager/ui/uimain/Infomation/UIInformationMail.h"
#include "manager/ui/uimain/Infomation/UIInformationMailBar.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/Infomation/UIScrollInfo04.h"
#include "manager/ui/uimain/Infomation/UIScrollInformationMail.h"
#include "manager/ui/uimain/NPCfunction/UIFunctionAnimtion.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionJJC.h"
#include "manager/ui/uimain/NPCfunction/UIScrollNPCFunctionItem.h"
#include "manager/ui/uimain/Revive/UIReviveDDDX.h"
#include "manager/ui/uimain/Revive/UIReviveYB.h"
#include "manager/ui/uimain/Reward/CountdownReward.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/Reward/XinshoulibaoEffect.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"
#include "manager/ui/uimain/Stall/UIBuyingChakan.h"
#include "manager/ui/uimain/Stall/UIBuyingDingjia.h"
#include "manager/ui/uimain/Stall/UIBuyingList.h"
#include "manager/ui/uimain/Stall/UIBuyingList01.h"
#include "manager/ui/uimain/Stall/UIScrollBuyingChakan.h"
#include "manager/ui/uimain/Team/UITeam.h"
#include "manager/ui/uimain/Team/UITeamPopup.h"
#include "manager/ui/uimain/Team/UITeamSearchPlayer.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"
#include "manager/ui/uimain/Tips/LayoutOnlyTips.h"
#include "manager/ui/uimain/Tips/UIQuitTips.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips07.h"
#include "manager/ui/uimain/Tips/UITips08.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Tips/UITips3.h"
#include "manager/ui/uimain/Tips/UITips4.h"
#include "manager/ui/uimain/Tips/Wait.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute01.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute06.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute07.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute08.h"
#include "manager/ui/uimain/attribute/UIPlayerSpaceName.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerAttributeLeft.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerSpaceName.h"
#include "manager/ui/uimain/badges/Badges.h"
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"
#include "manager/ui/uimain/demonpot/UIDemonPot.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLayer2.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2Bar.h"
#include "manager/ui/uimain/demonpot/UIScrollDemonPot.h"
#include "manager/ui/uimain/drop/UIItemDrop.h"
#include "manager/ui/uimain/duel/UIDuel.h"
#include "manager/ui/uimain/duel/UIDuelExchange.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthPages.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthScroll.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionAnimalAltar.h"
#include "manager/ui/uimain/faction/UIFactionApplyList.h"
#include "manager/ui/uimain/faction/UIFactionApplyValidate.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"
#include "manager/ui/uimain/faction/UIFactionCallAnimal.h"
#include "manager/ui/uimain/faction/UIFactionChangePost.h"
#include "manager/ui/uimain/faction/UIFactionChangeTitle.h"
#include "manager/ui/uimain/faction/UIFactionCity.h"
#include "manager/ui/uimain/faction/UIFactionCreate.h"
#include "manager/ui/uimain/faction/UIFactionDonate.h"
#include "manager/ui/uimain/faction/UIFactionDonateList.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "manager/ui/uimain/faction/UIFactionInformation.h"
#include "manager/ui/uimain/faction/UIFactionList.h"
#include "manager/ui/uimain/faction/UIFactionListNew.h"
#include "manager/ui/uimain/faction/UIFactionListNew01.h"
#include "manager/ui/uimain/faction/UIFactionListNewTips.h"
#include "manager/ui/uimain/faction/UIFactionLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIFactionMemberLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionMijingDamageRanking.h"
#include "manager/ui/uimain/faction/UIFactionMijingMyDamage.h"
#include "manager/ui/uimain/faction/UIFactionMijingSetTime.h"
#include "manager/ui/uimain/faction/UIFactionRecommend.h"
#include "manager/ui/uimain/faction/UIFactionRecruitCondition.h"
#include "manager/ui/uimain/faction/UIFactionSearchPlayer.h"
#include "manager/ui/uimain/faction/UIFactionUpgrade.h"
#include "manager/ui/uimain/faction/UIFactionWar.h"
#include "manager/ui/uimain/faction/UIFactionWarGroup.h"
#include "manager/ui/uimain/faction/UIFactionWarRule.h"
#include "manager/ui/uimain/faction/UIScrollFactionMemberList.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorsePopups.h"
#include "manager/ui/uimain/horse/UIInfoSkill.h"
#include "manager/ui/uimain/horse/UIScrollInfoSkill2.h"
#include "manager/ui/uimain/instance/UIInstanceNew.h"
#include "manager/ui/uimain/instance/UIInstanceNewBar.h"
#include "manager/ui/uimain/instance/UIInstanceNewScroll.h"
#include "manager/ui/uimain/instance/UIInstanceNewScrollText.h"
#include "manager/ui/uimain/instance/UIInstanceReward.h"
#include "manager/ui/uimain/instance/UIInstanceReward3.h"
#include "manager/ui/uimain/instance/UIInstanceTeamTrans.h"
#include "manager/ui/uimain/instance/UIScrollInstance.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo02.h"
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"
#include "manager/ui/uimain/mall/UICalculators.h"
#include "manager/ui/uimain/mall/UICoinMall.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallBar.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"
#include "manager/ui/uimain/mall/UIMallXJFYTips.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "manager/ui/uimain/mall/UIRecharge2.h"
#include "manager/ui/uimain/mall/UIScrollMall.h"
#include "manager/ui/uimain/marriage/UICouples.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJade.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeItem.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeTips.h"
#include "manager/ui/uimain/marriage/UICouplesDivorce.h"
#include "manager/ui/uimain/marriage/UICouplesFlower.h"
#include "manager/ui/uimain/marriage/UICouplesJadeShop.h"
#include "manager/ui/uimain/marriage/UICouplesMarry.h"
#include "manager/ui/uimain/marriage/UICouplesPropose.h"
#include "manager/ui/uimain/otherattribute/UIOtherPlayerAttribute.h"
#include "manager/ui/uimain/package/UIGemMounting.h"
#include "manager/ui/uimain/package/UIPackage.h"
#include "manager/ui/uimain/package/UIPackageActive.h"
#include "manager/ui/uimain/package/UIPackageDestroy.h"
#include "manager/ui/uimain/package/UIPackageSplit.h"
#include "manager/ui/uimain/package/UIPackageXinshou.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"
#include "manager/ui/uimain/package/UIResolve.h"
#include "manager/ui/uimain/package/UIScrollPackage.h"
#include "manager/ui/uimain/package/UITempPackage.h"
#include "manager/ui/uimain/rank/UIRanking.h"
#include "manager/ui/uimain/realm/UIRealm.h"
#include "manager/ui/uimain/set/UIChangePassword.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UINPCShopSelling.h"
#include "manager/ui/uimain/shopBuy/UIScrollNPCShop01.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "manager/ui/uimain/sit/UIRealmSearchPlayer.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid2.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillRight2.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"
#include "manager/ui/uimain/skill0327/UISkillPreview.h"
#include "manager/ui/uimain/social/UIInquirePlayer.h"
#include "manager/ui/uimain/social/UIScrollSocial.h"
#include "manager/ui/uimain/social/UISearchPlayer.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"
#include "manager/ui/uimain/social/UISocialfinefriends.h"
#include "manager/ui/uimain/storehouse/UIMoneyExchange.h"
#include "manager/ui/uimain/storehouse/UIScrollStoreHouse.h"
#include "manager/ui/uimain/storehouse/UIStoreHouse.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorse.h"
#include "manager/ui/uimain/task/UITaskDesc.h"
#include "manager/ui/uimain/task/UITaskList.h"
#include "manager/ui/uimain/task/UITaskListBar.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/task/UITaskLogDetail.h"
#include "manager/ui/uimain/task/UITaskTypeList.h"
#include "manager/ui/uimain/task/UITaskWeekLoop01.h"
#include "manager/ui/uimain/task/UITaskWeekLoopSubmitEquip.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatDialogue.h"
#include "manager/ui/uimain/uichat/UIChatInsert.h"
#include "manager/ui/uimain/uichat/UIChatInteractive.h"
#include "manager/ui/uimain/uichat/UIChatRight01.h"
#include "manager/ui/uimain/uichat/UIChatWhisper.h"
#include "manager/ui/uimain/uichat/UIChatWhisperDialogue.h"
#include "manager/ui/uimain/uimap0415/UICurrentMapClick.h"
#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"
#include "manager/ui/uimain/uimap0415/UIScrollCurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIWorldMap.h"

namespace {
// The generic panel's rows.
constexpr LayoutLoaderMaker kPanel = layoutLoaderMaker<UIDefaultPanelLoader>;
} // namespace

// CCBLoader::Init walks this list twice: first to find the menu row, then to register the loaders
// in list order. It finds the menu row by the position number, not by the name, so the number 3
// must stay with "CCMenu". If another row took that number, the engine's loader for that other
// name would be unregistered, while the engine's menu loader would stay and, as the first one
// bound, win over the game's. The numbers run from 1 to 645 in step with the list, so the row at
// index i has position i + 1.
const std::vector<LayoutLoaderRow>& CCBLoader::layoutLoaderRows() {
    // Built once, on the first call, and shared by later ones; the language guarantees that this
    // first construction is done by one thread only. The names are string literals, so the
    // pointers stay valid for the whole run. A null maker, as at 396, 573 and 577 to 585, keeps
    // the place: Init still counts the name as used but registers nothing for it. Rows that share
    // a maker, such as the panel's, still get one maker call per name. A name entered twice keeps
    // its first row, and Init reports the second.
    static const std::vector<LayoutLoaderRow> rows = {
        {1, "CCSpriteButton", layoutLoaderMaker<CCSpriteButtonLoader>},
        {2, "CustomSpriteButton", layoutLoaderMaker<CustomSpriteButtonLoader>},
        {3, "CCMenu", layoutLoaderMaker<CustomMenuLoader>},
        {4, "CustomScrollView", layoutLoaderMaker<CustomScrollViewLoader>},
        {5, "CustomScrollView2", layoutLoaderMaker<CustomScrollView2Loader>},
        {6, "CustomScrollView3", layoutLoaderMaker<CustomScrollView3Loader>},
        {7, "CustomScrollView21", layoutLoaderMaker<CustomScrollView21Loader>},
        {8, "CustomControlButton", layoutLoaderMaker<CustomControlButtonLoader>},
        {9, "CustomBlockButton", layoutLoaderMaker<CustomBlockButtonLoader>},
        {10, "CustomVerticalTextControlButton", layoutLoaderMaker<CustomVerticalTextControlButtonLoader>},
        {11, "CustomScrollControlButton", layoutLoaderMaker<CustomScrollControlButtonLoader>},
        {12, "CustomEditBox", layoutLoaderMaker<CustomEditBoxLoader>},
        {13, "CustomTableView", layoutLoaderMaker<CustomTableViewLoader>},
        {14, "CustomTableViewGroup", layoutLoaderMaker<CustomTableViewGroupLoader>},
        {15, "CustomMenuView", layoutLoaderMaker<CustomMenuViewLoader>},
        {16, "UIScrollDuelProfile", kPanel},
        {17, "UIScrollLoginServerList", kPanel},
        {18, "UIScrollLoginServerListNode", kPanel},
        {19, "UIScrollFactionWarRule", kPanel},
        {20, "jinengtisheng", kPanel},
        {21, "jiemianrenjiaoxia", kPanel},
        {22, "jiemianrenjiaoxias", kPanel},
        {23, "jiemianrenxuanzhong", kPanel},
        {24, "qianyinzhenhun", kPanel},
        {25, "qianyinzhenhuns", kPanel},
        {26, "shubiaodianji", kPanel},
        {27, "luandaojisha", kPanel},
        {28, "luanrenjisha", kPanel},
        {29, "luandaojishas", kPanel},
        {30, "hengsaoqianjun", kPanel},
        {31, "hengsaoqianjuns", kPanel},
        {32, "xuanfengyouzhan", kPanel},
        {33, "xuanfengyouzhans", kPanel},
        {34, "qianrenqiangfa", kPanel},
        {35, "ninghunmingqus", kPanel},
        {36, "putonggongji", kPanel},
        {37, "fengleijianfa", kPanel},
        {38, "qianhunyouqu", kPanel},
        {39, "qijuejianfa", kPanel},
        {40, "youmingqiangjues", kPanel},
        {41, "yufengjianjues", kPanel},
        {42, "rouyunjianjues", kPanel},
        {43, "shengji", kPanel},
        {44, "uiguangdian", kPanel},
        {45, "dujiechenggong", kPanel},
        {46, "dujieshibai", kPanel},
        {47, "tupojingjiess", kPanel},
        {48, "tupojingjie", kPanel},
        {49, "xiuweijingjie", kPanel},
        {50, "fuhuo", kPanel},
        {51, "lianyaohushouhun", kPanel},
        {52, "lianyaohumanji", kPanel},
        {53, "libaofaguang", kPanel},
        {54, "jinjichang", kPanel},
        {55, "keduihuarenwu", kPanel},
        {56, "kejierenwu", kPanel},
        {57, "wanchengrenwu", kPanel},
        {58, "weijiaorenwu", kPanel},
        {59, "jingjichangshengli", kPanel},
        {60, "jingjichangshibai", kPanel},
        {61, "zhaohunclick1", kPanel},
        {62, "zhaohunclick2", kPanel},
        {63, "zhaohunempty", kPanel},
        {64, "zhaohunfinish", kPanel},
        {65, "UIPlayerAttribute06_ani", kPanel},
        {66, "UISkillDescription_ani", kPanel},
        {67, "UIScrollSkillMid_ani01", kPanel},
        {68, "SkillLvupTipicon", kPanel},
        {69, "MailTipicon", kPanel},
        {70, "zaixianshichang", kPanel},
        {71, "loading", kPanel},
        {72, "zuoqishengji", kPanel},
        {73, "wupinshengji", kPanel},
        {74, "baiguyingong", kPanel},
        {75, "liujizhenmogong", kPanel},
        {76, "UIFactionWarStart", kPanel},
        {77, "BPMJTips", kPanel},
        {78, "BOSSTips", kPanel},
        {79, "ZMTTips", kPanel},
        {80, "FactionApplyJoinTips", kPanel},
        {81, "UITaskEffect", kPanel},
        {82, "suanming", kPanel},
        {83, "LYHeffect_0", kPanel},
        {84, "LYHeffect_1", kPanel},
        {85, "LYHeffect_1_bg", kPanel},
        {86, "LYHeffect_2", kPanel},
        {87, "LYHeffect_2_bg", kPanel},
        {88, "LYHeffect_3", kPanel},
        {89, "LYHeffect_3_bg", kPanel},
        {90, "LYHeffect_4", kPanel},
        {91, "LYHeffect_4_bg", kPanel},
        {92, "LYHeffect_5", kPanel},
        {93, "LYHeffect_6", kPanel},
        {94, "UIGameplayYdhsani", kPanel},
        {95, "xunbao", kPanel},
        {96, "Boss_guiwang", kPanel},
        {97, "Boss_xiniu", kPanel},
        {98, "Boss_xiniu_bg", kPanel},
        {99, "GHeffect_1", kPanel},
        {100, "GHeffect_2", kPanel},
        {101, "GHeffect_3", kPanel},
        {102, "GHeffect_4", kPanel},
        {103, "GHeffect_5", kPanel},
        {104, "GHeffect_6", kPanel},
        {105, "GHeffect_7", kPanel},
        {106, "GHeffect_8", kPanel},
        {107, "GHeffect_9", kPanel},
        {108, "GHeffect_10", kPanel},
        {109, "GHeffect_11", kPanel},
        {110, "GHeffect_12", kPanel},
        {111, "GHeffect_13", kPanel},
        {112, "FBeffect_0_0", kPanel},
        {113, "FBeffect_0_1", kPanel},
        {114, "FBeffect_0_2", kPanel},
        {115, "FBeffect_0_2i", kPanel},
        {116, "FBeffect_1_0", kPanel},
        {117, "FBeffect_1_1", kPanel},
        {118, "FBeffect_1_2", kPanel},
        {119, "FBeffect_1_0i", kPanel},
        {120, "FBeffect_start", kPanel},
        {121, "FBeffect_2_0", kPanel},
        {122, "FBeffect_2_1", kPanel},
        {123, "FBeffect_3_0", kPanel},
        {124, "FBeffect_3_1", kPanel},
        {125, "FBeffect_3_1_bg", kPanel},
        {126, "FBeffect_3_2", kPanel},
        {127, "FBeffect_3_2i", kPanel},
        {128, "FBeffect_4_0", kPanel},
        {129, "FBeffect_4_1", kPanel},
        {130, "FBeffect_4_1_bg", kPanel},
        {131, "FBeffect_4_2", kPanel},
        {132, "FBeffect_4_2i", kPanel},
        {133, "FBeffect_5_0", kPanel},
        {134, "FBeffect_5_2", kPanel},
        {135, "bujichitexiao", kPanel},
        {136, "xuecaotexiao", kPanel},
        {137, "jinzhongzhao", kPanel},
        {138, "jinzhongzhaofangyu", kPanel},
        {139, "jinzhongzhaoposui", kPanel},
        {140, "light1", kPanel},
        {141, "light2", kPanel},
        {142, "light3", kPanel},
        {143, "dianran", kPanel},
        {144, "dianran_bg", kPanel},
        {145, "jiedong", kPanel},
        {146, "ranshao", kPanel},
        {147, "ranshao_bg", kPanel},
        {148, "ximie", kPanel},
        {149, "ximie_bg", kPanel},
        {150, "zhaoliang", kPanel},
        {151, "siwang", kPanel},
        {152, "shifa1", kPanel},
        {153, "shifa2", kPanel},
        {154, "guiwanglichang", kPanel},
        {155, "guiwangdengchang", kPanel},
        {156, "guiwangluodi", kPanel},
        {157, "xianzidazhao", kPanel},
        {158, "xianzidazhaochixu", kPanel},
        {159, "shagou", kPanel},
        {160, "guiwangluodibg", kPanel},
        {161, "xianzidazhaogongji", kPanel},
        {162, "guiwangshouchuang", kPanel},
        {163, "UILoginAnimation", kPanel},
        {164, "TaskTips01", kPanel},
        {165, "TaskTips02", kPanel},
        {166, "YWBQTips", kPanel},
        {167, "TGCFTips", kPanel},
        {168, "DDDXTips", kPanel},
        {169, "GRHSTips", kPanel},
        {170, "UIItemAction", layoutLoaderMaker<UIItemActionLoader>},
        {171, "UIItemAction1", layoutLoaderMaker<UIItemActionLoader>},
        {172, "UIItemActionClick", layoutLoaderMaker<UIItemActionClickLoader>},
        {173, "UIItemActionClick1", layoutLoaderMaker<UIItemActionClickLoader>},
        {174, "UIItemActionClick2", layoutLoaderMaker<UIItemActionClickLoader>},
        {175, "UIScrollPackage", layoutLoaderMaker<UIScrollPackageLoader>},
        {176, "UIPackageActive", layoutLoaderMaker<UIPackageActiveLoader>},
        {177, "UIPackage", layoutLoaderMaker<UIPackageLoader>},
        {178, "UITempPackage", layoutLoaderMaker<UITempPackageLoader>},
        {179, "UIPackageDestroy", layoutLoaderMaker<UIPackageDestroyLoader>},
        {180, "UIPackageSplit", layoutLoaderMaker<UIPackageSplitLoader>},
        {181, "UIGemMounting", layoutLoaderMaker<UIGemMountingLoader>},
        {182, "UIResolve", layoutLoaderMaker<UIResolveLoader>},
        {183, "UIMoneyExchange", layoutLoaderMaker<UIMoneyExchangeLoader>},
        {184, "UIScrollStoreHouse", layoutLoaderMaker<UIScrollStoreHouseLoader>},
        {185, "UIStoreHouse", layoutLoaderMaker<UIStoreHouseLoader>},
        {186, "UIShop", layoutLoaderMaker<UIShopLoader>},
        {187, "UIScrollNPCShop01", layoutLoaderMaker<UIScrollNPCShop01Loader>},
        {188, "UIScrollNPCShop01Item", layoutLoaderMaker<UIScrollNPCShop01ItemLoader>},
        {189, "UINPCShopBuying", layoutLoaderMaker<UINPCShopBuyingLoader>},
        {190, "UINPCShopSelling", layoutLoaderMaker<UINPCShopSellingLoader>},
        {191, "UIMap", layoutLoaderMaker<UIMapLoader>},
        {192, "UIWorldMap", layoutLoaderMaker<UIWorldMapLoader>},
        {193, "UICurrentlyMap", layoutLoaderMaker<UICurrentlyMapLoader>},
        {194, "UICurrentMapClick", layoutLoaderMaker<UICurrentMapClickLoader>},
        {195, "UIScrollCurrentlyMap", layoutLoaderMaker<UIScrollCurrentlyMapLoader>},
        {196, "UIMapTransport", layoutLoaderMaker<UIMapTransportLoader>},
        {197, "UIMapDeliver", layoutLoaderMaker<UIMapDeliverLoader>},
        {198, "UIHorseHint1", layoutLoaderMaker<UIHorseHint1Loader>},
        {199, "UIHorseHint2", layoutLoaderMaker<UIHorseHint2Loader>},
        {200, "UIHorseHint3", layoutLoaderMaker<UIHorseHint3Loader>},
        {201, "UIHorseHint4", layoutLoaderMaker<UIHorseHint4Loader>},
        {202, "UIHorseHint5", layoutLoaderMaker<UIHorseHint5Loader>},
        {203, "UIHorseHint6", layoutLoaderMaker<UIHorseHint6Loader>},
        {204, "UIInfoSkill", layoutLoaderMaker<UIInfoSkillLoader>},
        {205, "UIHorsePopup1", layoutLoaderMaker<UIHorsePopup1Loader>},
        {206, "UIHorsePopup2", layoutLoaderMaker<UIHorsePopup2Loader>},
        {207, "UIHorseStrength", layoutLoaderMaker<UIHorseStrengthLoader>},
        {208, "UIHorse", layoutLoaderMaker<UIHorseLoader>},
        {209, "UIScrollInfoSkill", layoutLoaderMaker<UIScrollInfoSkillLoader>},
        {210, "UIScrollSkillMid", layoutLoaderMaker<UIScrollSkillMidLoader>},
        {211, "UIScrollSkillMid2", layoutLoaderMaker<UIScrollSkillMid2Loader>},
        {212, "UIScrollSkillMid3", layoutLoaderMaker<UIScrollSkillMid3Loader>},
        {213, "UISkill", layoutLoaderMaker<UISkillLoader>},
        {214, "UIScrollSkillRight2", layoutLoaderMaker<UIScrollSkillRight2Loader>},
        {215, "UISkillDescription", layoutLoaderMaker<UISkillDescriptionLoader>},
        {216, "UISkillPreview", layoutLoaderMaker<UISkillPreviewLoader>},
        {217, "UIActivityUpdatecourteous", layoutLoaderMaker<UIActivityUpdatecourteousLoader>},
        {218, "UIALvuperScrollViewNode01", layoutLoaderMaker<UIALvuperScrollViewNode01Loader>},
        {219, "UIActivityLogin", layoutLoaderMaker<UIActivityLoginLoader>},
        {220, "UIActivityLvuper", layoutLoaderMaker<UIActivityLvuperLoader>},
        {221, "UIActivityLvuper_01", layoutLoaderMaker<UIActivityLvuper_01Loader>},
        {222, "UIActivityTips", layoutLoaderMaker<UIActivityTipsLoader>},
        {223, "UIActivityLvuperList", layoutLoaderMaker<UIActivityLvuperListLoader>},
        {224, "UIActivityLvuperListItem", layoutLoaderMaker<UIActivityLvuperListItemLoader>},
        {225, "UIOpenServerLayer1", layoutLoaderMaker<UIOpenServerLayer1Loader>},
        {226, "UIOpenServerLayer2", layoutLoaderMaker<UIOpenServerLayer2Loader>},
        {227, "UIOpenServerLayer3", layoutLoaderMaker<UIOpenServerLayer3Loader>},
        {228, "UIScrollOpenServerLayer1", layoutLoaderMaker<UIScrollOpenServerLayer1Loader>},
        {229, "UIScrollOpenServerLayer2", layoutLoaderMaker<UIScrollOpenServerLayer2Loader>},
        {230, "UIScrollOpenServerLayer3", layoutLoaderMaker<UIScrollOpenServerLayer3Loader>},
        {231, "UIScrollOpenServerBar", layoutLoaderMaker<UIScrollOpenServerBarLoader>},
        {232, "UIOpenServerActivity", layoutLoaderMaker<UIOpenServerActivityLoader>},
        {233, "UIOSN", layoutLoaderMaker<UIOSNLoader>},
        {234, "UIOSNLayer01", layoutLoaderMaker<UIOSNLayer01Loader>},
        {235, "UIOSNLayer02", layoutLoaderMaker<UIOSNLayer02Loader>},
        {236, "UIScrollOSN", layoutLoaderMaker<UIScrollOSNLoader>},
        {237, "UIScrollOSNLayer01", layoutLoaderMaker<UIScrollOSNLayer01Loader>},
        {238, "UIScrollOSNLayer02", layoutLoaderMaker<UIScrollOSNLayer02Loader>},
        {239, "UIEquipStrength", layoutLoaderMaker<UIEquipStrengthLoader>},
        {240, "UIEquipStrengthLayer1", layoutLoaderMaker<UIEquipStrengthLayer1Loader>},
        {241, "UIEquipStrengthLayer2", layoutLoaderMaker<UIEquipStrengthLayer2Loader>},
        {242, "UIEquipStrengthLayer3", layoutLoaderMaker<UIEquipStrengthLayer3Loader>},
        {243, "UIEquipStrengthLayer4", layoutLoaderMaker<UIEquipStrengthLayer4Loader>},
        {244, "UIEquipStrengthPopup1", layoutLoaderMaker<UIEquipStrengthPopup1Loader>},
        {245, "UITaskLog", layoutLoaderMaker<UITaskLogLoader>},
        {246, "UITaskTypeList", layoutLoaderMaker<UITaskTypeListLoader>},
        {247, "UITaskList", layoutLoaderMaker<UITaskListLoader>},
        {248, "UITaskDesc", layoutLoaderMaker<UITaskDescLoader>},
        {249, "UITaskListBar", layoutLoaderMaker<UITaskListBarLoader>},
        {250, "UITaskLogDetail", layoutLoaderMaker<UITaskLogDetailLoader>},
        {251, "UITaskWeekLoop01", layoutLoaderMaker<UITaskWeekLoop01Loader>},
        {252, "UITaskWeekLoop02", layoutLoaderMaker<UITaskWeekLoop02Loader>},
        {253, "UITaskWeekLoopItem", layoutLoaderMaker<UITaskWeekLoopItemLoader>},
        {254, "UIScrollTaskWeekLoopItem", layoutLoaderMaker<UIScrollTaskWeekLoopItemLoader>},
        {255, "UITaskWeekLoopSubmitEquip", layoutLoaderMaker<UITaskWeekLoopSubmitEquipLoader>},
        {256, "UILayerGray", layoutLoaderMaker<UILayerGrayLoader>},
        {257, "UIFactionList", layoutLoaderMaker<UIFactionListLoader>},
        {258, "UIFactionList01", layoutLoaderMaker<UIFactionList01Loader>},
        {259, "UIFactionListNew", layoutLoaderMaker<UIFactionListNewLoader>},
        {260, "UIFactionListNew01", layoutLoaderMaker<UIFactionListNew01Loader>},
        {261, "UIFactionListNewTips01", layoutLoaderMaker<UIFactionListNewTips01Loader>},
        {262, "UIFactionListNewTips02", layoutLoaderMaker<UIFactionListNewTips02Loader>},
        {263, "UIFactionListNewTips04", layoutLoaderMaker<UIFactionListNewTips04Loader>},
        {264, "UIFactionRecruitCondition", layoutLoaderMaker<UIFactionRecruitConditionLoader>},
        {265, "UIFactionCreate", layoutLoaderMaker<UIFactionCreateLoader>},
        {266, "UIFaction", layoutLoaderMaker<UIFactionLoader>},
        {267, "UIFactionCity", layoutLoaderMaker<UIFactionCityLoader>},
        {268, "UIScrollFactionCity", layoutLoaderMaker<UIScrollFactionCityLoader>},
        {269, "UIFactionTax", layoutLoaderMaker<UIFactionTaxLoader>},
        {270, "UIFactionInformation", layoutLoaderMaker<UIFactionInformationLoader>},
        {271, "UIFactionInformation_01", layoutLoaderMaker<UIFactionInformation_01Loader>},
        {272, "UIFactionInformation_02", layoutLoaderMaker<UIFactionInformation_02Loader>},
        {273, "UIFactionInformation_03", layoutLoaderMaker<UIFactionInformation_03Loader>},
        {274, "UIFactionInformation_04", layoutLoaderMaker<UIFactionInformation_04Loader>},
        {275, "UIFactionMemberList", layoutLoaderMaker<UIFactionMemberListLoader>},
        {276, "UIScrollFactionMemberList", layoutLoaderMaker<UIScrollFactionMemberListLoader>},
        {277, "UIFactionDonateList", layoutLoaderMaker<UIFactionDonateListLoader>},
        {278, "UIScrollFactionDonateList", layoutLoaderMaker<UIScrollFactionDonateListLoader>},
        {279, "UIFactionDonateCopper", layoutLoaderMaker<UIFactionDonateCopperLoader>},
        {280, "UIFactionDonateItem", layoutLoaderMaker<UIFactionDonateItemLoader>},
        {281, "UIFactionDonateItem2", layoutLoaderMaker<UIFactionDonateItem2Loader>},
        {282, "UIFactionLookMenu", layoutLoaderMaker<UIFactionLookMenuLoader>},
        {283, "UIFactionApplyValidate", layoutLoaderMaker<UIFactionApplyValidateLoader>},
        {284, "UIFactionMemberLookMenu", layoutLoaderMaker<UIFactionMemberLookMenuLoader>},
        {285, "UIFactionChangePost", layoutLoaderMaker<UIFactionChangePostLoader>},
        {286, "UIFactionChangeTitle", layoutLoaderMaker<UIFactionChangeTitleLoader>},
        {287, "UIFactionSearchPlayer", layoutLoaderMaker<UIFactionSearchPlayerLoader>},
        {288, "UIScrollFactionSearchPlayer", layoutLoaderMaker<UIScrollFactionSearchPlayerLoader>},
        {289, "UIFactionUpgrade", layoutLoaderMaker<UIFactionUpgradeLoader>},
        {290, "UIFactionWar", layoutLoaderMaker<UIFactionWarLoader>},
        {291, "UIFactionWarRule", layoutLoaderMaker<UIFactionWarRuleLoader>},
        {292, "UIFactionWarDailyAward", layoutLoaderMaker<UIFactionWarDailyAwardLoader>},
        {293, "UIFactionWarGroup", layoutLoaderMaker<UIFactionWarGroupLoader>},
        {294, "UIScrollFactionWarGroup03", layoutLoaderMaker<UIScrollFactionWarGroup03Loader>},
        {295, "UIFactionWarGroup01", layoutLoaderMaker<UIFactionWarGroup01Loader>},
        {296, "UIScrollFactionWarGroup01Item", layoutLoaderMaker<UIScrollFactionWarGroup01ItemLoader>},
        {297, "UIFactionMijingSetTime", layoutLoaderMaker<UIFactionMijingSetTimeLoader>},
        {298, "UIFactionMijingMyDamage", layoutLoaderMaker<UIFactionMijingMyDamageLoader>},
        {299, "UIFactionMijingDamageRanking", layoutLoaderMaker<UIFactionMijingDamageRankingLoader>},
        {300, "UIFactionAnimalAltar", layoutLoaderMaker<UIFactionAnimalAltarLoader>},
        {301, "UIFactionCallAnimal", layoutLoaderMaker<UIFactionCallAnimalLoader>},
        {302, "UIFactionApplyList", layoutLoaderMaker<UIFactionApplyListLoader>},
        {303, "UIScrollFactionApplyList", layoutLoaderMaker<UIScrollFactionApplyListLoader>},
        {304, "UIFactionRecommend", layoutLoaderMaker<UIFactionRecommendLoader>},
        {305, "UIFactionBanner", layoutLoaderMaker<UIFactionBannerLoader>},
        {306, "UIFactionBannerRule", layoutLoaderMaker<UIFactionBannerRuleLoader>},
        {307, "UIScrollBannerList", layoutLoaderMaker<UIScrollBannerListLoader>},
        {308, "UIReviveYB", layoutLoaderMaker<UIReviveYBLoader>},
        {309, "UIReviveDDDX", layoutLoaderMaker<UIReviveDDDXLoader>},
        {310, "UIDDDXDescribe", layoutLoaderMaker<UIDDDXDescribeLoader>},
        {311, "UIChatRight01", layoutLoaderMaker<UIChatRight01Loader>},
        {312, "UIChat", layoutLoaderMaker<UIChatLoader>},
        {313, "UIChatInsert", layoutLoaderMaker<UIChatInsertLoader>},
        {314, "UIScrollChatInsert01", layoutLoaderMaker<UIScrollChatInsert01Loader>},
        {315, "UIScrollChatInsert02", layoutLoaderMaker<UIScrollChatInsert02Loader>},
        {316, "UIScrollChatInsert03", layoutLoaderMaker<UIScrollChatInsert03Loader>},
        {317, "UIChatDialogue01", layoutLoaderMaker<UIChatDialogue01Loader>},
        {318, "UIChatDialogue02", layoutLoaderMaker<UIChatDialogue02Loader>},
        {319, "UIChatWhisper", layoutLoaderMaker<UIChatWhisperLoader>},
        {320, "UIChatWhisperDialogue01", layoutLoaderMaker<UIChatWhisperDialogue01Loader>},
        {321, "UIChatWhisperDialogue02", layoutLoaderMaker<UIChatWhisperDialogue02Loader>},
        {322, "UIChatWhisperLeftBtn", layoutLoaderMaker<UIChatWhisperLeftBtnLoader>},
        {323, "UIChatSelectfriends", layoutLoaderMaker<UIChatSelectfriendsLoader>},
        {324, "UIChatSelectfriendsList", layoutLoaderMaker<UIChatSelectfriendsListLoader>},
        {325, "UIChatInteractive", layoutLoaderMaker<UIChatInteractiveLoader>},
        {326, "UIScrollPlayerAttributeLeft", layoutLoaderMaker<UIScrollPlayerAttributeLeftLoader>},
        {327, "UIScrollPlayerAttributeLeft02", layoutLoaderMaker<UIScrollPlayerAttributeLeft02Loader>},
        {328, "UIScrollPlayerAttributeLeft03", layoutLoaderMaker<UIScrollPlayerAttributeLeft03Loader>},
        {329, "UIPlayerAttribute06", layoutLoaderMaker<UIPlayerAttribute06Loader>},
        {330, "UIPlayerSpaceName", layoutLoaderMaker<UIPlayerSpaceNameLoader>},
        {331, "UIScrollPlayerSpaceName", layoutLoaderMaker<UIScrollPlayerSpaceNameLoader>},
        {332, "UIPlayerAttribute", layoutLoaderMaker<UIPlayerAttributeLoader>},
        {333, "UIPlayerAttribute01", layoutLoaderMaker<UIPlayerAttribute01Loader>},
        {334, "UIOtherPlayerAttribute", layoutLoaderMaker<UIOtherPlayerAttributeLoader>},
        {335, "UIOtherPlayerAttribute01", layoutLoaderMaker<UIOtherPlayerAttribute01Loader>},
        {336, "UIOtherPlayerAttribute02", layoutLoaderMaker<UIOtherPlayerAttribute02Loader>},
        {337, "UIOtherScrollPlayerAttributeLeft", layoutLoaderMaker<UIOtherScrollPlayerAttributeLeftLoader>},
        {338, "UIPlayerAttribute07", layoutLoaderMaker<UIPlayerAttribute07Loader>},
        {339, "UIFactionEncourageList", layoutLoaderMaker<UIFactionEncourageListLoader>},
        {340, "UIFactionEncourage", layoutLoaderMaker<UIFactionEncourageLoader>},
        {341, "UIScrollFactionEncourageList", layoutLoaderMaker<UIScrollFactionEncourageListLoader>},
        {342, "UIPlayerAttribute08", layoutLoaderMaker<UIPlayerAttribute08Loader>},
        {343, "UIArtifact", layoutLoaderMaker<UIArtifactLoader>},
        {344, "UIArtifactCK", layoutLoaderMaker<UIArtifactCKLoader>},
        {345, "UIArtifactLH", layoutLoaderMaker<UIArtifactLHLoader>},
        {346, "UIScrollInfoSkill2", layoutLoaderMaker<UIScrollInfoSkill2Loader>},
        {347, "UICouplesFlower", layoutLoaderMaker<UICouplesFlowerLoader>},
        {348, "UICouples", layoutLoaderMaker<UICouplesLoader>},
        {349, "UICouplesChangeJade", layoutLoaderMaker<UICouplesChangeJadeLoader>},
        {350, "UICouplesDivorce", layoutLoaderMaker<UICouplesDivorceLoader>},
        {351, "UICouplesMarry", layoutLoaderMaker<UICouplesMarryLoader>},
        {352, "UICouplesPropose", layoutLoaderMaker<UICouplesProposeLoader>},
        {353, "UICouplesJade01", layoutLoaderMaker<UICouplesJade01Loader>},
        {354, "UICouplesJadeShop", layoutLoaderMaker<UICouplesJadeShopLoader>},
        {355, "UICouplesChangeJadeItem", layoutLoaderMaker<UICouplesChangeJadeItemLoader>},
        {356, "UICouplesChangeJadeTips", layoutLoaderMaker<UICouplesChangeJadeTipsLoader>},
        {357, "UIRealm", layoutLoaderMaker<UIRealmLoader>},
        {358, "UIScrollInfoEquips01", layoutLoaderMaker<UIScrollInfoEquips01Loader>},
        {359, "UIInfoEquips01", layoutLoaderMaker<UIInfoEquips01Loader>},
        {360, "UIScrollInfoItems01", layoutLoaderMaker<UIScrollInfoItems01Loader>},
        {361, "UIInfoItems01", layoutLoaderMaker<UIInfoItems01Loader>},
        {362, "UIItemInfoNEW", layoutLoaderMaker<UIItemInfoNEWLoader>},
        {363, "UIScrollItemInfo01", layoutLoaderMaker<UIScrollItemInfo01Loader>},
        {364, "UIScrollItemInfo02", layoutLoaderMaker<UIScrollItemInfo02Loader>},
        {365, "UIScrollSocial01", layoutLoaderMaker<UIScrollSocial01Loader>},
        {366, "UIScrollSocial02", layoutLoaderMaker<UIScrollSocial02Loader>},
        {367, "UIScrollSocial03", layoutLoaderMaker<UIScrollSocial03Loader>},
        {368, "UIScrollSocial04", layoutLoaderMaker<UIScrollSocial04Loader>},
        {369, "UISocial", layoutLoaderMaker<UISocialLoader>},
        {370, "UISearchPlayer", layoutLoaderMaker<UISearchPlayerLoader>},
        {371, "UIScrollSearchPlayer", layoutLoaderMaker<UIScrollSearchPlayerLoader>},
        {372, "UIInquirePlayer", layoutLoaderMaker<UIInquirePlayerLoader>},
        {373, "UISocialfinefriends", layoutLoaderMaker<UISocialfinefriendsLoader>},
        {374, "UISocialEntrance", layoutLoaderMaker<UISocialEntranceLoader>},
        {375, "UIReborn", layoutLoaderMaker<UIRebornLoader>},
        {376, "UIReborn2", layoutLoaderMaker<UIReborn2Loader>},
        {377, "UIScrollSHHLeft01", layoutLoaderMaker<UIScrollSHHLeft01Loader>},
        {378, "UIScrollSHHCarry", layoutLoaderMaker<UIScrollSHHCarryLoader>},
        {379, "UIStoreHouseHorse", layoutLoaderMaker<UIStoreHouseHorseLoader>},
        {380, "UISHHAttribute", layoutLoaderMaker<UISHHAttributeLoader>},
        {381, "UISHHCarry", layoutLoaderMaker<UISHHCarryLoader>},
        {382, "UISHHActive", layoutLoaderMaker<UISHHActiveLoader>},
        {383, "UIBuying", layoutLoaderMaker<UIBuyingLoader>},
        {384, "UILogin", layoutLoaderMaker<UILoginLoader>},
        {385, "UILoginDeleteRole", layoutLoaderMaker<UILoginDeleteRoleLoader>},
        {386, "UILoginServerBar", layoutLoaderMaker<UILoginServerBarLoader>},
        {387, "UIRegister", layoutLoaderMaker<UIRegisterLoader>},
        {388, "UINPCFunction", layoutLoaderMaker<UINPCFunctionLoader>},
        {389, "UIScrollNPCFunction", layoutLoaderMaker<UIScrollNPCFunctionLoader>},
        {390, "UIScrollNPCFunctionItem01", layoutLoaderMaker<UIScrollNPCFunctionItemLoader>},
        {391, "UIScrollNPCFunctionItem02", layoutLoaderMaker<UIScrollNPCFunctionItemLoader>},
        {392, "UIScrollNPCFunctionTask", layoutLoaderMaker<UIScrollNPCFunctionTaskLoader>},
        {393, "UISetting", layoutLoaderMaker<UISettingLoader>},
        {394, "UIMain_0316", layoutLoaderMaker<UIMain_0316Loader>},
        {395, "UIMainTaskTrack", layoutLoaderMaker<UIMainTaskTrackLoader>},
        {396, "UIInstance", nullptr},
        {397, "UIScrollInstance", layoutLoaderMaker<UIScrollInstanceLoader>},
        {398, "UIInstanceReward", layoutLoaderMaker<UIInstanceRewardLoader>},
        {399, "UIInstanceCount", layoutLoaderMaker<UIInstanceCountLoader>},
        {400, "UIMapDeliver1", layoutLoaderMaker<UIMapDeliver1Loader>},
        {401, "UITeam", layoutLoaderMaker<UITeamLoader>},
        {402, "UITeamtxt01", layoutLoaderMaker<UITeamtxt01Loader>},
        {403, "UITeamOther01", layoutLoaderMaker<UITeamOther01Loader>},
        {404, "UITeamOther02", layoutLoaderMaker<UITeamOther02Loader>},
        {405, "UITeamSearchPlayer", layoutLoaderMaker<UITeamSearchPlayerLoader>},
        {406, "UIScrollTeamSearchPlayer", layoutLoaderMaker<UIScrollTeamSearchPlayerLoader>},
        {407, "UITeamPopup", layoutLoaderMaker<UITeamPopupLoader>},
        {408, "UITips1", layoutLoaderMaker<UITips1Loader>},
        {409, "UITips2", layoutLoaderMaker<UITips2Loader>},
        {410, "UITips3", layoutLoaderMaker<UITips3Loader>},
        {411, "UITips4", layoutLoaderMaker<UITips4Loader>},
        {412, "UIQuitTips", layoutLoaderMaker<UIQuitTipsLoader>},
        {413, "UITips05", layoutLoaderMaker<UITips05Loader>},
        {414, "UITips07", layoutLoaderMaker<UITips07Loader>},
        {415, "UITips08", layoutLoaderMaker<UITips08Loader>},
        {416, "Wait", layoutLoaderMaker<WaitLoader>},
        {417, "UIItemDrop", layoutLoaderMaker<UIItemDropLoader>},
        {418, "CustomLabelTTFLink", layoutLoaderMaker<CustomLabelTTFLinkLoader>},
        {419, "UIInformationMailBar", layoutLoaderMaker<UIInformationMailBarLoader>},
        {420, "UIInformationMail", layoutLoaderMaker<UIInformationMailLoader>},
        {421, "UIScrollInfo04", layoutLoaderMaker<UIScrollInfo04Loader>},
        {422, "UIScrollInformationMail", layoutLoaderMaker<UIScrollInformationMailLoader>},
        {423, "UIPackageXinshou", layoutLoaderMaker<UIPackageXinshouLoader>},
        {424, "UIPackagechengjiu", layoutLoaderMaker<UIPackagechengjiuLoader>},
        {425, "UIMall", layoutLoaderMaker<UIMallLoader>},
        {426, "UIScrollMall", layoutLoaderMaker<UIScrollMallLoader>},
        {427, "UIMallBar", layoutLoaderMaker<UIMallBarLoader>},
        {428, "UIMallXJFY", layoutLoaderMaker<UIMallXJFYLoader>},
        {429, "UIMallXJFYNode", layoutLoaderMaker<UIMallXJFYNodeLoader>},
        {430, "UIMallXJFYTips", layoutLoaderMaker<UIMallXJFYTipsLoader>},
        {431, "UIMallXJFYScroll", layoutLoaderMaker<UIMallXJFYScrollLoader>},
        {432, "UICalculators", layoutLoaderMaker<UICalculatorsLoader>},
        {433, "UIAchievement", layoutLoaderMaker<UIAchievementLoader>},
        {434, "UIAchievementBar", layoutLoaderMaker<UIAchievementBarLoader>},
        {435, "UIAchievementLayer1", layoutLoaderMaker<UIAchievementLayer1Loader>},
        {436, "UIAchievementLayer2", layoutLoaderMaker<UIAchievementLayer2Loader>},
        {437, "UIAchievementLayer3", layoutLoaderMaker<UIAchievementLayer3Loader>},
        {438, "UIAchievementLayer4", layoutLoaderMaker<UIAchievementLayer4Loader>},
        {439, "UIScrollAchievement", layoutLoaderMaker<UIScrollAchievementLoader>},
        {440, "UIAchievementPopup", layoutLoaderMaker<UIAchievementPopupLoader>},
        {441, "UIBuyingbusiness", layoutLoaderMaker<UIBuyingbusinessLoader>},
        {442, "UIAchievementNew", layoutLoaderMaker<UIAchievementNewLoader>},
        {443, "UIHerbalGarden", layoutLoaderMaker<UIHerbalGardenLoader>},
        {444, "UIHerbalGardenShop", layoutLoaderMaker<UIHerbalGardenShopLoader>},
        {445, "UIHerbalGardenBuy", layoutLoaderMaker<UIHerbalGardenBuyLoader>},
        {446, "UIHerbalGardenFriend", layoutLoaderMaker<UIHerbalGardenFriendLoader>},
        {447, "UIScrollHerbalGardenLeft1", layoutLoaderMaker<UIScrollHerbalGardenLeft1Loader>},
        {448, "UIScrollHerbalGardenLeft", layoutLoaderMaker<UIScrollHerbalGardenLeftLoader>},
        {449, "UIHerbalGardenAlchemyfurnace", layoutLoaderMaker<UIHerbalGardenAlchemyfurnaceLoader>},
        {450, "UIHerbalGardenRefiningpharmacists",
         layoutLoaderMaker<UIHerbalGardenRefiningpharmacistsLoader>},
        {451, "UIHerbalGardenSowing", layoutLoaderMaker<UIHerbalGardenSowingLoader>},
        {452, "UIHerbalGardenLevelUp", layoutLoaderMaker<UIHerbalGardenLevelUpLoader>},
        {453, "UIHookStart", layoutLoaderMaker<UIHookStartLoader>},
        {454, "UIHookEnd", layoutLoaderMaker<UIHookEndLoader>},
        {455, "UIHookEnd2New", layoutLoaderMaker<UIHookEnd2NewLoader>},
        {456, "UIHookRecord", layoutLoaderMaker<UIHookRecordLoader>},
        {457, "UIHookRecordScrollViewList", layoutLoaderMaker<UIHookRecordScrollViewListLoader>},
        {458, "UIScrollHookEnd", layoutLoaderMaker<UIScrollHookEndLoader>},
        {459, "UIScrollHookEnd02", layoutLoaderMaker<UIScrollHookEnd02Loader>},
        {460, "UIBuff", layoutLoaderMaker<UIBuffLoader>},
        {461, "UIScrollBuff", layoutLoaderMaker<UIScrollBuffLoader>},
        {462, "UIScrollBuffContent", layoutLoaderMaker<UIScrollBuffContentLoader>},
        {463, "UIInstanceTeamTrans", layoutLoaderMaker<UIInstanceTeamTransLoader>},
        {464, "UIGemSynthesis", layoutLoaderMaker<UIGemSynthesisLoader>},
        {465, "UIGemSynthesisPopup", layoutLoaderMaker<UIGemSynthesisPopupLoader>},
        {466, "UIItemUnite", layoutLoaderMaker<UIItemUniteLoader>},
        {467, "UIGemSynthesisBoth", layoutLoaderMaker<UIGemSynthesisBothLoader>},
        {468, "CheckScene", layoutLoaderMaker<CheckSceneLoader>},
        {469, "LoadingGameScene", layoutLoaderMaker<LoadingGameSceneLoader>},
        {470, "PKStateNode", layoutLoaderMaker<PKStateNodeLoader>},
        {471, "XinshoulibaoEffect", layoutLoaderMaker<XinshoulibaoEffectLoader>},
        {472, "CountdownReward", layoutLoaderMaker<CountdownRewardLoader>},
        {473, "UIGuide", layoutLoaderMaker<UIGuideLoader>},
        {474, "UIGuideNew", layoutLoaderMaker<UIGuideNewLoader>},
        {475, "UISkillGuide", layoutLoaderMaker<UISkillGuideLoader>},
        {476, "UIGuideTask524", layoutLoaderMaker<UIGuideTask524Loader>},
        {477, "UIGuideTask115", layoutLoaderMaker<UIGuideTask115Loader>},
        {478, "UIGuideTask117", layoutLoaderMaker<UIGuideTask117Loader>},
        {479, "UIGuideTask120", layoutLoaderMaker<UIGuideTask120Loader>},
        {480, "UIGuideTask122", layoutLoaderMaker<UIGuideTask122Loader>},
        {481, "UIGuideTask900", layoutLoaderMaker<UIGuideTask900Loader>},
        {482, "UIGuideTask902", layoutLoaderMaker<UIGuideTask902Loader>},
        {483, "UIGuideTask132", layoutLoaderMaker<UIGuideTask132Loader>},
        {484, "UIGuideTask904", layoutLoaderMaker<UIGuideTask904Loader>},
        {485, "UIGuideTask176", layoutLoaderMaker<UIGuideTask176Loader>},
        {486, "UIGuideTask901", layoutLoaderMaker<UIGuideTask901Loader>},
        {487, "UIGuideTask907", layoutLoaderMaker<UIGuideTask907Loader>},
        {488, "UIGuideTask908", layoutLoaderMaker<UIGuideTask908Loader>},
        {489, "UIGuideTask909", layoutLoaderMaker<UIGuideTask909Loader>},
        {490, "UIGuideTask910", layoutLoaderMaker<UIGuideTask910Loader>},
        {491, "UIGuideTask911", layoutLoaderMaker<UIGuideTask911Loader>},
        {492, "UIGuideTask912", layoutLoaderMaker<UIGuideTask912Loader>},
        {493, "UIGuideTask913", layoutLoaderMaker<UIGuideTask913Loader>},
        {494, "UIGuideTask914", layoutLoaderMaker<UIGuideTask914Loader>},
        {495, "UIGuideTask915", layoutLoaderMaker<UIGuideTask915Loader>},
        {496, "UIGuideTask138", layoutLoaderMaker<UIGuideTask138Loader>},
        {497, "UIGuideTask2011", layoutLoaderMaker<UIGuideTask2011Loader>},
        {498, "UIDemonPot", layoutLoaderMaker<UIDemonPotLoader>},
        {499, "UIDemonPotLayer2", layoutLoaderMaker<UIDemonPotLayer2Loader>},
        {500, "UIDemonPotResult", layoutLoaderMaker<UIDemonPotResultLoader>},
        {501, "UIScrollDemonPot", layoutLoaderMaker<UIScrollDemonPotLoader>},
        {502, "UIDuel", layoutLoaderMaker<UIDuelLoader>},
        {503, "UIDuelAdd", layoutLoaderMaker<UIDuelAddLoader>},
        {504, "UIDuelBar", layoutLoaderMaker<UIDuelBarLoader>},
        {505, "UIDuelExchange", layoutLoaderMaker<UIDuelExchangeLoader>},
        {506, "UIDuelProfile", layoutLoaderMaker<UIDuelProfileLoader>},
        {507, "UIDuelRankingLIst", layoutLoaderMaker<UIDuelRankingLIstLoader>},
        {508, "UIDuelReward", layoutLoaderMaker<UIDuelRewardLoader>},
        {509, "UIScrollDuelExchange", layoutLoaderMaker<UIScrollDuelExchangeLoader>},
        {510, "UIDuelTips", layoutLoaderMaker<UIDuelTipsLoader>},
        {511, "UIDuelPlayer", layoutLoaderMaker<UIDuelPlayerLoader>},
        {512, "UINPCFunctionJJC", layoutLoaderMaker<UINPCFunctionJJCLoader>},
        {513, "UISkillExchange", layoutLoaderMaker<UISkillExchangeLoader>},
        {514, "UIShareActivity", layoutLoaderMaker<UIShareActivityLoader>},
        {515, "UIShareActivityList", layoutLoaderMaker<UIShareActivityListLoader>},
        {516, "UIShareActivityScrollView01", layoutLoaderMaker<UIShareActivityScrollView01Loader>},
        {517, "UIActivityShareTips", layoutLoaderMaker<UIActivityShareTipsLoader>},
        {518, "UIActivity7Day", layoutLoaderMaker<UIActivity7DayLoader>},
        {519, "UIScrollActivity7Day", layoutLoaderMaker<UIScrollActivity7DayLoader>},
        {520, "UIActivity7DayList", layoutLoaderMaker<UIActivity7DayListLoader>},
        {521, "UIFirstRecharge", layoutLoaderMaker<UIFirstRechargeLoader>},
        {522, "UIFirstRechargeNew", layoutLoaderMaker<UIFirstRechargeNewLoader>},
        {523, "UIActivityLuckWheel", layoutLoaderMaker<UIActivityLuckWheelLoader>},
        {524, "UIActivityInviteFriends", layoutLoaderMaker<UIActivityInviteFriendsLoader>},
        {525, "UIInviteFriendsList", layoutLoaderMaker<UIInviteFriendsListLoader>},
        {526, "UIInviteFriendsScrollView01", layoutLoaderMaker<UIInviteFriendsScrollView01Loader>},
        {527, "UICoinMall", layoutLoaderMaker<UICoinMallLoader>},
        {528, "UIScrollCoinMallBar", layoutLoaderMaker<UIScrollCoinMallBarLoader>},
        {529, "UI_Num_ani", layoutLoaderMaker<UI_Num_aniLoader>},
        {530, "UIRealmTips01", layoutLoaderMaker<UIRealmTips01Loader>},
        {531, "UIRealmSearchPlayer", layoutLoaderMaker<UIRealmSearchPlayerLoader>},
        {532, "UIRanking", layoutLoaderMaker<UIRankingLoader>},
        {533, "UIRankingTips", layoutLoaderMaker<UIRankingTipsLoader>},
        {534, "UIScrollRankingLeft", layoutLoaderMaker<UIScrollRankingLeftLoader>},
        {535, "UIScrollRankingList", layoutLoaderMaker<UIScrollRankingListLoader>},
        {536, "UIBuyingChakan", layoutLoaderMaker<UIBuyingChakanLoader>},
        {537, "UIScrollBuyingChakan", layoutLoaderMaker<UIScrollBuyingChakanLoader>},
        {538, "UIBuyingList", layoutLoaderMaker<UIBuyingListLoader>},
        {539, "UIBuyingList01", layoutLoaderMaker<UIBuyingList01Loader>},
        {540, "UIBuyingDingjia", layoutLoaderMaker<UIBuyingDingjiaLoader>},
        {541, "UIActivityCorvane", layoutLoaderMaker<UIActivityCorvaneLoader>},
        {542, "UIActivityCorvane01", layoutLoaderMaker<UIActivityCorvane01Loader>},
        {543, "UIActivityCorvane01ListItem", layoutLoaderMaker<UIActivityCorvane01ListItemLoader>},
        {544, "UIActivityCorvaneItem01", layoutLoaderMaker<UIActivityCorvaneItem01Loader>},
        {545, "UIAssistantScrollView", layoutLoaderMaker<UIAssistantScrollViewLoader>},
        {546, "UIAssistantContentList01", layoutLoaderMaker<UIAssistantContentList01Loader>},
        {547, "UIAssistantContentList", layoutLoaderMaker<UIAssistantContentListLoader>},
        {548, "UIAssistantContent", layoutLoaderMaker<UIAssistantContentLoader>},
        {549, "UIAssistant", layoutLoaderMaker<UIAssistantLoader>},
        {550, "UIRiseOrderMain", layoutLoaderMaker<UIRiseOrderMainLoader>},
        {551, "UIRiseOrderTips", layoutLoaderMaker<UIRiseOrderTipsLoader>},
        {552, "UIRiseOrder", layoutLoaderMaker<UIRiseOrderLoader>},
        {553, "UIActivityFortunetelling", layoutLoaderMaker<UIActivityFortunetellingLoader>},
        {554, "UIActivityFortunetelling01", layoutLoaderMaker<UIActivityFortunetelling01Loader>},
        {555, "DivorceTips", layoutLoaderMaker<DivorceTipsLoader>},
        {556, "TreeTips", layoutLoaderMaker<TreeTipsLoader>},
        {557, "CorvaneTips", layoutLoaderMaker<CorvaneTipsLoader>},
        {558, "MarryTips", layoutLoaderMaker<MarryTipsLoader>},
        {559, "PlayTips", layoutLoaderMaker<PlayTipsLoader>},
        {560, "RefiningmonsterpotTips", layoutLoaderMaker<RefiningmonsterpotTipsLoader>},
        {561, "RewardTips", layoutLoaderMaker<RewardTipsLoader>},
        {562, "SendFlowerTips", layoutLoaderMaker<SendFlowerTipsLoader>},
        {563, "TreasureHuntTips", layoutLoaderMaker<TreasureHuntTipsLoader>},
        {564, "RewardTips02", layoutLoaderMaker<RewardTips02Loader>},
        {565, "FirstPayTips", layoutLoaderMaker<FirstPayTipsLoader>},
        {566, "UIAssistantBtn", layoutLoaderMaker<UIAssistantBtnLoader>},
        {567, "UIRiseOrderBtn", layoutLoaderMaker<UIRiseOrderBtnLoader>},
        {568, "ClickLightGround", layoutLoaderMaker<ClickLightGroundLoader>},
        {569, "UIGameplay", layoutLoaderMaker<UIGameplayLoader>},
        {570, "UIGameplayPart01", layoutLoaderMaker<UIGameplayPart01Loader>},
        {571, "UIGameplayPart02", layoutLoaderMaker<UIGameplayPart02Loader>},
        {572, "UIGameplayPart03", layoutLoaderMaker<UIGameplayPart03Loader>},
        {573, "UIGameplayPart04", nullptr},
        {574, "UIGameplayBossTips", layoutLoaderMaker<UIGameplayBossTipsLoader>},
        {575, "UIGameplayYdhs", layoutLoaderMaker<UIGameplayYdhsLoader>},
        {576, "UIGameplayYdhsItem01", layoutLoaderMaker<UIGameplayYdhsItem01Loader>},
        {577, "UIGameplayNew01", nullptr},
        {578, "UIGameplayNew01Part01", nullptr},
        {579, "UIGameplayNew01Part01view01", nullptr},
        {580, "UIGameplayNew01Part03", nullptr},
        {581, "UIGameplayNew01Part03view01", nullptr},
        {582, "UIGameplayNew01Part04", nullptr},
        {583, "UIGameplayNew01Part04view01", nullptr},
        {584, "UIGameplaySkillList", nullptr},
        {585, "UIGameplaySkillListview01", nullptr},
        {586, "UILimitedTimeActivity", layoutLoaderMaker<UILimitedTimeActivityLoader>},
        {587, "UIScrollLimitedTimeActivity01", layoutLoaderMaker<UIScrollLimitedTimeActivity01Loader>},
        {588, "UILimitedTimeActivityScroll", layoutLoaderMaker<UILimitedTimeActivityScrollLoader>},
        {589, "CustomTimeActivity", layoutLoaderMaker<CustomTimeActivityLoader>},
        {590, "UIWealthofHeaven", layoutLoaderMaker<UIWealthofHeavenLoader>},
        {591, "UIActivityCDKey", layoutLoaderMaker<UIActivityCDKeyLoader>},
        {592, "UIActivityCDKeyReward", layoutLoaderMaker<UIActivityCDKeyRewardLoader>},
        {593, "UIActivityReward", layoutLoaderMaker<UIActivityRewardLoader>},
        {594, "UIActivityCustomScrollView2", layoutLoaderMaker<UIActivityCustomScrollView2Loader>},
        {595, "UIActivityButtonLayer", layoutLoaderMaker<UIActivityButtonLayerLoader>},
        {596, "UIActivityButtonLayer02", layoutLoaderMaker<UIActivityButtonLayer02Loader>},
        {597, "UIMainButtonTips", layoutLoaderMaker<UIMainButtonTipsLoader>},
        {598, "UIMainButtonTips01", layoutLoaderMaker<UIMainButtonTips01Loader>},
        {599, "UIFunctionAnimtion", layoutLoaderMaker<UIFunctionAnimtionLoader>},
        {600, "UISupply", layoutLoaderMaker<UISupplyLoader>},
        {601, "UIMail", layoutLoaderMaker<UIMailLoader>},
        {602, "UIUpdateBulletin", layoutLoaderMaker<UIUpdateBulletinLoader>},
        {603, "UIUpdateBulletinTxt", layoutLoaderMaker<UIUpdateBulletinTxtLoader>},
        {604, "UIUpdateBulletinNew", layoutLoaderMaker<UIUpdateBulletinNewLoader>},
        {605, "UIUpdateBulletinTxtNew", layoutLoaderMaker<UIUpdateBulletinTxtNewLoader>},
        {606, "UIActivityMagicTreeWarehouse", layoutLoaderMaker<UIActivityMagicTreeWarehouseLoader>},
        {607, "UIActivityMagicTree", layoutLoaderMaker<UIActivityMagicTreeLoader>},
        {608, "UIActivityMagicTreeLable01", layoutLoaderMaker<UIActivityMagicTreeLable01Loader>},
        {609, "fanpai", layoutLoaderMaker<fanpaiLoader>},
        {610, "UIRecharge", layoutLoaderMaker<UIRechargeLoader>},
        {611, "UIRecharge2", layoutLoaderMaker<UIRecharge2Loader>},
        {612, "UIRechargeSix", layoutLoaderMaker<UIRechargeSixLoader>},
        {613, "UIChangePassword", layoutLoaderMaker<UIChangePasswordLoader>},
        {614, "UIScrollTeamServerDuelProfile", layoutLoaderMaker<UIScrollTeamServerDuelProfileLoader>},
        {615, "UITeamServerDuel", layoutLoaderMaker<UITeamServerDuelLoader>},
        {616, "UITeamServerDuelAdd", layoutLoaderMaker<UITeamServerDuelAddLoader>},
        {617, "UITeamServerDuelPlayer", layoutLoaderMaker<UITeamServerDuelPlayerLoader>},
        {618, "UITeamServerDuelProfile", layoutLoaderMaker<UITeamServerDuelProfileLoader>},
        {619, "UITeamServerDuelTips", layoutLoaderMaker<UITeamServerDuelTipsLoader>},
        {620, "UIFactionWarResult", layoutLoaderMaker<UIFactionWarResultLoader>},
        {621, "UIMonthPay", layoutLoaderMaker<UIMonthPayLoader>},
        {622, "UIGRHS", layoutLoaderMaker<UIGRHSLoader>},
        {623, "UIGRHSDescribe", layoutLoaderMaker<UIGRHSDescribeLoader>},
        {624, "UIGRHSPerson", layoutLoaderMaker<UIGRHSPersonLoader>},
        {625, "UISignDesc", layoutLoaderMaker<UISignDescLoader>},
        {626, "UISign", layoutLoaderMaker<UISignLoader>},
        {627, "UISignBar", layoutLoaderMaker<UISignBarLoader>},
        {628, "UIDemonPotResult2", layoutLoaderMaker<UIDemonPotResult2Loader>},
        {629, "UIDemonPotResult2Bar", layoutLoaderMaker<UIDemonPotResult2BarLoader>},
        {630, "UIEquipStrengthNew", layoutLoaderMaker<UIEquipStrengthNewLoader>},
        {631, "UIEquipStrengthLayer1New", layoutLoaderMaker<UIEquipStrengthLayer1NewLoader>},
        {632, "UIEquipStrengthLayer2New", layoutLoaderMaker<UIEquipStrengthLayer2NewLoader>},
        {633, "UIEquipStrengthLayer3New", layoutLoaderMaker<UIEquipStrengthLayer3NewLoader>},
        {634, "UIEquipStrengthLayer4New", layoutLoaderMaker<UIEquipStrengthLayer4NewLoader>},
        {635, "UIEquipStrengthLayer5New", layoutLoaderMaker<UIEquipStrengthLayer5NewLoader>},
        {636, "UIEquipStrengthLayer6New", layoutLoaderMaker<UIEquipStrengthLayer6NewLoader>},
        {637, "UIEquipStrengthLayer5NewScroll", layoutLoaderMaker<UIEquipStrengthLayer5NewScrollLoader>},
        {638, "UIEquipStrengthScroll", layoutLoaderMaker<UIEquipStrengthScrollLoader>},
        {639, "UIInstanceNew", layoutLoaderMaker<UIInstanceNewLoader>},
        {640, "UIInstanceNewBar", layoutLoaderMaker<UIInstanceNewBarLoader>},
        {641, "UIInstanceNewScroll", layoutLoaderMaker<UIInstanceNewScrollLoader>},
        {642, "UIInstanceNewScrollText", layoutLoaderMaker<UIInstanceNewScrollTextLoader>},
        {643, "UIPassport", layoutLoaderMaker<UIPassportLoader>},
        {644, "UIInstanceReward3", layoutLoaderMaker<UIInstanceReward3Loader>},
        {645, "UISignScroll2", layoutLoaderMaker<UISignScroll2Loader>},
    };
    // Hands out a reference to the shared list, not a copy. It stays valid until static objects
    // are destroyed at program exit, and callers cannot change it through this reference. Init can
    // therefore be run over the same rows again, with the makers called anew for the library it
    // creates.
    return rows;
}
