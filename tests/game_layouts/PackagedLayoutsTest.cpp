// Every layout of the stand-in package, read from the built packs through the
// window class its root names: each member the class binds is there, under
// the class the class binds it as. A window whose layout joins the package
// adds one row to kPackagedLayouts; the map effects come from the effect table. the map effects come from the
// effect table.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LayoutGeometry.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "data/DigTreasure/DigTreasureManager.h"
#include "data/chat/ChatInfo.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutParser.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "game_state/GameStateFixture.h"
#include "manager/effect/ParticleManager.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/UILogin.h"
#include "manager/scene/login/UILoginDeleteRole.h"
#include "manager/scene/login/UILoginServerBar.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuide.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "manager/ui/Guide/UIGuideTask.h"
#include "manager/ui/Guide/UISkillGuide.h"
#include "manager/ui/PKStateNode.h"
#include "manager/ui/UIDefaultPanel.h"
#include "manager/ui/UIInstanceCount.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMainTaskTrack.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/UI_Num_ani.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIReborn2.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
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
#include "manager/ui/uimain/mall/UICalculatorsLogic.h"
#include "manager/ui/uimain/mall/UICoinMall.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallBar.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"
#include "manager/ui/uimain/mall/UIMallXJFYNode.h"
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
#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"
#include "manager/ui/uimain/uimap0415/UIScrollCurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIWorldMap.h"
#include "packs/ZpExplorer.h"
#include "support/FrameStepper.h"
#include "support/GuideLayouts.h"
#include "tools/layout_source/LayoutSource.h"

namespace {

namespace fs = std::filesystem;

// What a layout's root leaves unbound: the members its class binds that the
// file lacks or holds under another class, or one line saying the root is not
// of the class.
using UnboundCheck = std::vector<std::string> (*)(engine::Node* root);

// Makes the check for one window class; an instance such as unboundOf<UILogin> has the signature
// of UnboundCheck, so its address can stand in a row. W has to offer a static layoutMembers()
// list. A layout whose class has no such list takes rootOf in its row instead.
template <class W> std::vector<std::string> unboundOf(engine::Node* root) {
    // The cast answers null both for a root of another class and for a null root, so the two end
    // in the same one-line answer. That line is in brackets and is no member name, so the filter
    // in unboundIn, which takes off the names a file binds, leaves it in the report.
    W* window = dynamic_cast<W*>(root);
    if (!window)
        return {"(the root is not of the window's class)"};
    // The list of members comes from the class and their state from this one loaded object. The
    // answer therefore tells how the window stands after loading, not what its file says; a member
    // that the window has emptied itself can be in it, and unboundIn takes that one off again by
    // asking the file.
    return uilayout::unboundMembers(*window, W::layoutMembers());
}

// A guide overlay: the first-login cover, or a task overlay of its table row.
std::vector<std::string> unboundOfGuideOverlay(engine::Node* root) {
    // This class has a static member list of its own, so it goes through the template like an
    // ordinary window. The root is known only at run time here, because the same check is put on
    // every overlay row and the row does not say which of the two kinds its layout is.
    if (dynamic_cast<UIGuideNew*>(root))
        return unboundOf<UIGuideNew>(root);
    // Which names a task overlay binds depends on its table row and not on its C++ type, so there
    // is no static list for unboundOf to read. The loaded object is asked instead, and its answer
    // has the same form: a vector of names, empty when nothing is missing.
    if (auto* overlay = dynamic_cast<UIGuideTaskLayer*>(root))
        return overlay->unboundNames();
    // Reached by a root of neither kind, a null root included. The wording is the same as in the
    // templates, so a report reads alike whichever check made it.
    return {"(the root is not of the window's class)"};
}

// A layout whose root binds nothing: only its class is checked.
template <class W> std::vector<std::string> rootOf(engine::Node* root) {
    // How much this proves depends on W. With engine::Node any root that is a node passes, so the
    // row says little more than that the layout can be read. With engine::Layer or UIDefaultPanel
    // the root has to be of that class or derived from it.
    if (!dynamic_cast<W*>(root))
        return {"(the root is not of the window's class)"};
    // An empty answer means that nothing is wrong with the root. The row can still fail, since
    // unboundIn adds the loader's check lines to whatever the check answers.
    return {};
}

// Pairs a layout with the check its root must pass. The path doubles as the key that
// EveryLayoutSourceHasItsRow looks up, so it has to be spelled exactly as the package path, letter
// case included. The row does not own the path: the characters it points to must outlive it, which
// holds for the literals of the table and for the static strings in packagedLayouts. Several rows
// may share one class, as UIItemAction.ccbi and UIItemAction1.ccbi do.
struct PackagedLayout {
    // The path the game reads it by.
    const char* path;
    // Called by unboundIn with the loaded root and without a test for null, so a row must name a
    // check. It is not called when the layout cannot be read.
    UnboundCheck unbound;
};

// Works by joining neighbouring string literals: F "Login/UILogin.ccbi" becomes
// "20130603/Files/Login/UILogin.ccbi" at compile time. It can therefore stand only before a
// literal; a row whose path is a constant, or lies in another folder such as 20130323/Files,
// spells its path without it. The name is undefined again right after the table, so that one
// letter does not reach the code below.
#define F "20130603/Files/"
// One row per layout of the package.
const PackagedLayout kPackagedLayouts[] = {
    // The start: logo animation, check scene, login screen with its pages and loading.
    {F "Login/UILoginAnimation.ccbi", rootOf<UIDefaultPanel>},
    {F "Login/CheckScene.ccbi", unboundOf<CheckScene>},
    {F "Login/UILogin.ccbi", unboundOf<UILogin>},
    {F "Login/UILoginServerBar.ccbi", unboundOf<UILoginServerBar>},
    {F "Login/UILoginDeleteRole.ccbi", unboundOf<UILoginDeleteRole>},
    {F "Login/UIQuitTips.ccbi", unboundOf<UIQuitTips>},
    {F "Login/LoadingGameScene.ccbi", unboundOf<LoadingGameScene>},
    // Message boxes and prompts.
    {F "Tips/UITips1.ccbi", unboundOf<UITips1>},
    {F "Tips/UITips2.ccbi", unboundOf<UITips2>},
    {F "Tips/UITips3.ccbi", unboundOf<UITips3>},
    {F "Tips/UITips4.ccbi", unboundOf<UITips4>},
    {F "Tips/UITips05.ccbi", unboundOf<UITips05>},
    {F "Tips/UITips07.ccbi", unboundOf<UITips07>},
    {F "Tips/UITips08.ccbi", unboundOf<UITips08>},
    {F "Tips/Wait.ccbi", unboundOf<Wait>},
    {F "SpecialTips/MarryTips.ccbi", rootOf<MarryTips>},
    {F "SpecialTips/DivorceTips.ccbi", rootOf<DivorceTips>},
    {F "SpecialTips/SendFlowerTips.ccbi", rootOf<SendFlowerTips>},
    {F "SpecialTips/TreasureHuntTips.ccbi", rootOf<TreasureHuntTips>},
    // Tip icons of kinds whose windows are not built: any root serves as the icon.
    {F "SpecialTips/BPMJTips.ccbi", rootOf<engine::Node>},
    {F "SpecialTips/ZMTTips.ccbi", rootOf<engine::Node>},
    {F "SpecialTips/FactionApplyJoinTips.ccbi", rootOf<engine::Node>},
    {F "SpecialTips/BOSSTips.ccbi", rootOf<engine::Node>},
    {F "SpecialTips/DDDXTips.ccbi", rootOf<UIDefaultPanel>},
    {F "SpecialTips/TGCFTips.ccbi", rootOf<UIDefaultPanel>},
    {F "SpecialTips/YWBQTips.ccbi", rootOf<UIDefaultPanel>},
    {F "SpecialTips/GRHSTips.ccbi", rootOf<UIDefaultPanel>},
    {F "Main/UIFactionWarStart.ccbi", rootOf<engine::Node>},
    {F "Main/SkillLvupTipicon.ccbi", rootOf<engine::Node>},
    {F "Main/MailTipicon.ccbi", rootOf<engine::Node>},
    // The HUD and the layouts it nests or reads.
    {F "Main/UIMain_0316.ccbi", unboundOf<UIMain_0316>},
    {F "Main/UIMainTaskTrack.ccbi", unboundOf<UIMainTaskTrack>},
    {F "Main/PKStateNode.ccbi", unboundOf<PKStateNode>},
    {F "Main/UIInstanceCount.ccbi", unboundOf<UIInstanceCount>},
    {F "Main/XinshoulibaoEffect.ccbi", unboundOf<XinshoulibaoEffect>},
    {F "Main/CountdownReward.ccbi", unboundOf<CountdownReward>},
    {F "Main/CorvaneTips.ccbi", unboundOf<CorvaneTips>},
    {F "Main/RewardTips.ccbi", unboundOf<RewardTips>},
    {F "Main/RewardTips02.ccbi", unboundOf<RewardTips02>},
    {F "Main/UIMainButtonTips.ccbi", unboundOf<UIMainButtonTips>},
    {F "Main/UIMainButtonTips01.ccbi", unboundOf<UIMainButtonTips01>},
    {F "Main/FirstPayTips.ccbi", unboundOf<FirstPayTips>},
    {F "Main/PlayTips.ccbi", unboundOf<PlayTips>},
    {F "Main/TreeTips.ccbi", unboundOf<TreeTips>},
    {F "Main/UIAssistantBtn.ccbi", unboundOf<UIAssistantBtn>},
    {F "Main/UIRiseOrderBtn.ccbi", unboundOf<UIRiseOrderBtn>},
    {F "Main/RefiningmonsterpotTips.ccbi", unboundOf<RefiningmonsterpotTips>},
    {F "Main/UI_Num_ani.ccbi", unboundOf<UI_Num_ani>},
    // Windows the HUD opens.
    {"20130603/Files/Setting/UISetting.ccbi", unboundOf<UISetting>},
    {F "Setting/UIChangePassword.ccbi", unboundOf<UIChangePassword>},
    {F "HerbalGarden/UIHerbalGarden.ccbi", unboundOf<UIHerbalGarden>},
    {F "HerbalGarden/UIHerbalGardenShop.ccbi", unboundOf<UIHerbalGardenShop>},
    {F "HerbalGarden/UIHerbalGardenBuy.ccbi", unboundOf<UIHerbalGardenBuy>},
    {F "HerbalGarden/UIHerbalGardenSowing.ccbi", unboundOf<UIHerbalGardenSowing>},
    {F "HerbalGarden/UIHerbalGardenFriend.ccbi", unboundOf<UIHerbalGardenFriend>},
    {F "HerbalGarden/UIHerbalGardenAlchemyfurnace.ccbi", unboundOf<UIHerbalGardenAlchemyfurnace>},
    {F "HerbalGarden/UIScrollHerbalGardenLeft.ccbi", unboundOf<UIScrollHerbalGardenLeft>},
    {F "HerbalGarden/UIHerbalGardenRefiningpharmacists.ccbi", unboundOf<UIHerbalGardenRefiningpharmacists>},
    {F "HerbalGarden/UIScrollHerbalGardenLeft1.ccbi", unboundOf<UIScrollHerbalGardenLeft1>},
    {F "HerbalGarden/UIHerbalGardenLevelUp.ccbi", unboundOf<UIHerbalGardenLevelUp>},
    {F "Buying/UIBuyingbusiness.ccbi", unboundOf<UIBuyingbusiness>},
    {F "Buying/UIBuyingChakan.ccbi", unboundOf<UIBuyingChakan>},
    {F "Buying/UIBuyingDingjia.ccbi", unboundOf<UIBuyingDingjia>},
    {F "Buying/UIBuyingList.ccbi", unboundOf<UIBuyingList>},
    {F "Buying/UIBuyingList01.ccbi", unboundOf<UIBuyingList01>},
    {F "Buying/UIScrollBuyingChakan.ccbi", unboundOf<UIScrollBuyingChakan>},
    {F "Mall/UICalculators.ccbi", unboundOf<UICalculators>},
    {F "Drop/UIItemDrop.ccbi", unboundOf<UIItemDrop>},
    {F "Duel/UIDuel.ccbi", unboundOf<UIDuel>},
    {F "Duel/UIDuelAdd.ccbi", unboundOf<UIDuelAdd>},
    {F "Duel/UIDuelBar.ccbi", unboundOf<UIDuelBar>},
    {F "Duel/UIDuelExchange.ccbi", unboundOf<UIDuelExchange>},
    {F "Duel/UIDuelPlayer.ccbi", unboundOf<UIDuelPlayer>},
    {F "Duel/UIDuelProfile.ccbi", unboundOf<UIDuelProfile>},
    {F "Duel/UIDuelRankingLIst.ccbi", unboundOf<UIDuelRankingLIst>},
    {F "Duel/UIDuelReward.ccbi", unboundOf<UIDuelReward>},
    {F "Duel/UIDuelTips.ccbi", unboundOf<UIDuelTips>},
    {F "Duel/UIScrollDuelExchange.ccbi", unboundOf<UIScrollDuelExchange>},
    {F "Reborn/UIReborn.ccbi", unboundOf<UIReborn>},
    {F "Reborn/UIReborn2.ccbi", unboundOf<UIReborn2>},
    {F "Revive/UIReviveYB.ccbi", unboundOf<UIReviveYB>},
    {F "Revive/UIReviveDDDX.ccbi", unboundOf<UIReviveDDDX>},
    {F "Realm/UIRealmTips01.ccbi", unboundOf<UIRealmTips01>},
    {F "Realm/UIRealmSearchPlayer.ccbi", unboundOf<UIRealmSearchPlayer>},
    {"20130603/Files/Map/UIMap.ccbi", unboundOf<UIMap>},
    {F "Map/UIWorldMap.ccbi", unboundOf<UIWorldMap>},
    {F "Map/UICurrentlyMap.ccbi", unboundOf<UICurrentlyMap>},
    {F "Map/UIScrollCurrentlyMap.ccbi", unboundOf<UIScrollCurrentlyMap>},
    {F "Map/UIMapTransport.ccbi", unboundOf<UIMapTransport>},
    {F "Map/UIMapDeliver.ccbi", unboundOf<UIMapDeliver>},
    {F "Map/UIMapDeliver1.ccbi", unboundOf<UIMapDeliver1>},
    {F "Package/UIPackage.ccbi", unboundOf<UIPackage>},
    {F "Package/UIScrollPackage.ccbi", unboundOf<UIScrollPackage>},
    {F "Package/UIPackageActive.ccbi", unboundOf<UIPackageActive>},
    {F "Package/UIPackageXinshou.ccbi", unboundOf<UIPackageXinshou>},
    {"20130323/Files/Items/UIInfoItems01.ccbi", unboundOf<UIInfoItems01>},
    {"20130323/Files/Items/UIScrollInfoItems01.ccbi", unboundOf<UIScrollInfoItems01>},
    {"20130323/Files/Items/UIInfoEquips01.ccbi", unboundOf<UIInfoEquips01>},
    {"20130323/Files/Items/UIScrollInfoEquips01.ccbi", unboundOf<UIScrollInfoEquips01>},
    {F "Layer/UILayerGray.ccbi", unboundOf<UILayerGray>},
    {F "Package/UIPackagechengjiu.ccbi", unboundOf<UIPackagechengjiu>},
    {F "StoreHouse/UIStoreHouse.ccbi", unboundOf<UIStoreHouse>},
    {F "StoreHouse/UIScrollStoreHouse.ccbi", unboundOf<UIScrollStoreHouse>},
    {F "StoreHouse/UIMoneyExchange.ccbi", unboundOf<UIMoneyExchange>},
    {F "Package/UIItemInfoNEW.ccbi", unboundOf<UIItemInfoNEW>},
    {F "Package/UIPackageDestroy.ccbi", unboundOf<UIPackageDestroy>},
    {F "Package/UIPackageSplit.ccbi", unboundOf<UIPackageSplit>},
    {F "Hook/UIHookStart.ccbi", unboundOf<UIHookStart>},
    {F "Hook/UIHookEnd.ccbi", unboundOf<UIHookEnd>},
    {F "Hook/UIScrollHookEnd.ccbi", unboundOf<UIScrollHookEnd>},
    {F "Hook/UIScrollHookEnd02.ccbi", unboundOf<UIScrollHookEnd02>},
    {F "Hook/UIHookEnd2New.ccbi", unboundOf<UIHookEnd2New>},
    {F "Hook/UIHookRecord.ccbi", unboundOf<UIHookRecord>},
    {F "Hook/UIHookRecordScrollViewList.ccbi", unboundOf<UIHookRecordScrollViewList>},
    {F "Package/UIResolve.ccbi", unboundOf<UIResolve>},
    {F "Package/UITempPackage.ccbi", unboundOf<UITempPackage>},
    {F "Package/UIScrollItemInfo01.ccbi", unboundOf<UIScrollItemInfo01>},
    {F "Package/UIScrollItemInfo02.ccbi", unboundOf<UIScrollItemInfo02>},
    {F "Package/UIScrollInfoSkill2.ccbi", unboundOf<UIScrollInfoSkill2>},
    {F "Attribute/UIPlayerAttribute.ccbi", unboundOf<UIPlayerAttribute>},
    {F "Attribute/UIScrollPlayerAttributeLeft.ccbi", unboundOf<UIScrollPlayerAttributeLeft>},
    {F "Attribute/UIScrollPlayerAttributeLeft02.ccbi", unboundOf<UIScrollPlayerAttributeLeft02>},
    {F "Attribute/UIScrollPlayerAttributeLeft03.ccbi", unboundOf<UIScrollPlayerAttributeLeft03>},
    {F "OtherPlayerAttribute/UIOtherPlayerAttribute.ccbi", unboundOf<UIOtherPlayerAttribute>},
    {F "OtherPlayerAttribute/UIOtherPlayerAttribute01.ccbi", unboundOf<UIOtherPlayerAttribute01>},
    {F "OtherPlayerAttribute/UIOtherPlayerAttribute02.ccbi", unboundOf<UIOtherPlayerAttribute02>},
    {F "OtherPlayerAttribute/UIOtherScrollPlayerAttributeLeft.ccbi",
     unboundOf<UIOtherScrollPlayerAttributeLeft>},
    {F "Attribute/UIPlayerAttribute01.ccbi", unboundOf<UIPlayerAttribute01>},
    {F "Attribute/UIPlayerAttribute06.ccbi", unboundOf<UIPlayerAttribute06>},
    {F "Attribute/UIPlayerAttribute07.ccbi", unboundOf<UIPlayerAttribute07>},
    {F "Attribute/UIPlayerAttribute08.ccbi", unboundOf<UIPlayerAttribute08>},
    {F "Attribute/UIPlayerSpaceName.ccbi", unboundOf<UIPlayerSpaceName>},
    {F "Attribute/UIScrollPlayerSpaceName.ccbi", unboundOf<UIScrollPlayerSpaceName>},
    {F "Realm/UIRealm.ccbi", unboundOf<UIRealm>},
    {F "Infomation/UIMail.ccbi", unboundOf<UIMail>},
    {F "Infomation/UIMailList.ccbi", rootOf<engine::Layer>},
    {F "Infomation/UIInformationMailBar.ccbi", unboundOf<UIInformationMailBar>},
    {F "Infomation/UIInformationMail.ccbi", unboundOf<UIInformationMail>},
    {F "Infomation/UIScrollInformationMail.ccbi", unboundOf<UIScrollInformationMail>},
    {F "Infomation/UIScrollInfo04.ccbi", unboundOf<UIScrollInfo04>},
    {F "Couples/UICouplesFlower.ccbi", unboundOf<UICouplesFlower>},
    {F "Couples/UICouples.ccbi", unboundOf<UICouples>},
    {F "Couples/UICouplesDivorce.ccbi", unboundOf<UICouplesDivorce>},
    {F "Couples/UICouplesChangeJade.ccbi", unboundOf<UICouplesChangeJade>},
    {F "Couples/UICouplesChangeJadeTips.ccbi", unboundOf<UICouplesChangeJadeTips>},
    {F "Couples/UICouplesChangeJadeItem.ccbi", unboundOf<UICouplesChangeJadeItem>},
    {F "Couples/UICouplesPropose.ccbi", unboundOf<UICouplesPropose>},
    {F "Couples/UICouplesMarry.ccbi", unboundOf<UICouplesMarry>},
    {"20130603/Files/Social/UISocial.ccbi", unboundOf<UISocial>},
    {F "Social/UIScrollSocial01.ccbi", unboundOf<UIScrollSocial01>},
    {F "Social/UIScrollSocial02.ccbi", unboundOf<UIScrollSocial02>},
    {F "Social/UIScrollSocial03.ccbi", unboundOf<UIScrollSocial03>},
    {F "Social/UIScrollSocial04.ccbi", unboundOf<UIScrollSocial04>},
    {F "Social/UISocialfinefriends.ccbi", unboundOf<UISocialfinefriends>},
    {F "Social/UISocialEntrance.ccbi", unboundOf<UISocialEntrance>},
    {F "Social/UISearchPlayer.ccbi", unboundOf<UISearchPlayer>},
    {F "Social/UIScrollSearchPlayer.ccbi", unboundOf<UIScrollSearchPlayer>},
    {F "Social/UIInquirePlayer.ccbi", unboundOf<UIInquirePlayer>},
    {"20130603/Files/Team/UITeam.ccbi", unboundOf<UITeam>},
    {F "Team/UITeamOther01.ccbi", unboundOf<UITeamOther01>},
    {F "Team/UITeamOther02.ccbi", unboundOf<UITeamOther02>},
    {F "Team/UITeamtxt01.ccbi", unboundOf<UITeamtxt01>},
    {F "Team/UITeamPopup.ccbi", unboundOf<UITeamPopup>},
    {F "Team/UITeamSearchPlayer.ccbi", unboundOf<UITeamSearchPlayer>},
    {F "Team/UIScrollTeamSearchPlayer.ccbi", unboundOf<UIScrollTeamSearchPlayer>},
    {F "Action/UIItemAction.ccbi", unboundOf<UIItemAction>},
    {F "Action/UIItemAction1.ccbi", unboundOf<UIItemAction>},
    {F "Action/UIItemActionClick.ccbi", rootOf<UIItemActionClick>},
    {F "Buying/UIBuying.ccbi", unboundOf<UIBuying>},
    {F "shop/UIShop.ccbi", unboundOf<UIShop>},
    {F "shop/UIScrollNPCShop01.ccbi", unboundOf<UIScrollNPCShop01>},
    {F "shop/UIScrollNPCShop01Item.ccbi", unboundOf<UIScrollNPCShop01Item>},
    {F "shop/UINPCShopBuying.ccbi", unboundOf<UINPCShopBuying>},
    {F "shop/UINPCShopSelling.ccbi", unboundOf<UINPCShopSelling>},
    {F "Mall/UIMall.ccbi", unboundOf<UIMall>},
    {F "Mall/UIScrollMall.ccbi", unboundOf<UIScrollMall>},
    {F "Mall/UIMallXJFY.ccbi", unboundOf<UIMallXJFY>},
    {F "Couples/UICouplesJadeShop.ccbi", unboundOf<UICouplesJadeShop>},
    {F "Couples/UICouplesJade01.ccbi", unboundOf<UICouplesJade01>},
    {F "Mall/UIMallXJFYNode.ccbi", unboundOf<UIMallXJFYNode>},
    {F "Mall/UIMallXJFYScroll.ccbi", unboundOf<UIMallXJFYScroll>},
    {F "Mall/UIMallXJFYTips.ccbi", unboundOf<UIMallXJFYTips>},
    {F "Mall/UIMallBar.ccbi", unboundOf<UIMallBar>},
    {F "Mall/UIRecharge.ccbi", unboundOf<UIRecharge>},
    {F "Mall/UIRecharge2.ccbi", unboundOf<UIRecharge2>},
    {F "Mall/UIMonthPay.ccbi", unboundOf<UIMonthPay>},
    {F "Mall/UICoinMall.ccbi", unboundOf<UICoinMall>},
    {F "Mall/UIScrollCoinMallBar.ccbi", unboundOf<UIScrollCoinMallBar>},
    {F "EquipStrength/UIEquipStrengthNew.ccbi", unboundOf<UIEquipStrengthNew>},
    {F "EquipStrength/UIEquipStrengthPopup1.ccbi", unboundOf<UIEquipStrengthPopup1>},
    {F "EquipStrength/UIEquipStrengthScroll.ccbi", unboundOf<UIEquipStrengthScroll>},
    {F "EquipStrength/UIEquipStrengthLayer1New.ccbi", unboundOf<UIEquipStrengthLayer1New>},
    {F "EquipStrength/UIEquipStrengthLayer2New.ccbi", unboundOf<UIEquipStrengthLayer2New>},
    {F "EquipStrength/UIEquipStrengthLayer3New.ccbi", unboundOf<UIEquipStrengthLayer3New>},
    {F "EquipStrength/UIEquipStrengthLayer4New.ccbi", unboundOf<UIEquipStrengthLayer4New>},
    {F "EquipStrength/UIEquipStrengthLayer5New.ccbi", unboundOf<UIEquipStrengthLayer5New>},
    {F "EquipStrength/UIEquipStrengthLayer6New.ccbi", unboundOf<UIEquipStrengthLayer6New>},
    {F "EquipStrength/UIEquipStrengthLayer5NewScroll.ccbi", unboundOf<UIEquipStrengthLayer5NewScroll>},
    {"20130603/Files/EquipStrength/UIEquipStrength.ccbi", unboundOf<UIEquipStrength>},
    {F "EquipStrength/UIEquipStrengthLayer1.ccbi", unboundOf<UIEquipStrengthLayer1>},
    {F "EquipStrength/UIEquipStrengthLayer2.ccbi", unboundOf<UIEquipStrengthLayer2>},
    {F "EquipStrength/UIEquipStrengthLayer3.ccbi", unboundOf<UIEquipStrengthLayer3>},
    {F "EquipStrength/UIEquipStrengthLayer4.ccbi", unboundOf<UIEquipStrengthLayer4>},
    {"20130603/Files/EquipStrength/UIGemSynthesisBoth.ccbi", unboundOf<UIGemSynthesisBoth>},
    {F "EquipStrength/UIGemSynthesis.ccbi", unboundOf<UIGemSynthesis>},
    {F "EquipStrength/UIGemSynthesisPopup.ccbi", unboundOf<UIGemSynthesisPopup>},
    {F "EquipStrength/UIItemUnite.ccbi", unboundOf<UIItemUnite>},
    {F "Package/UIGemMounting.ccbi", unboundOf<UIGemMounting>},
    {F "Instance/UIInstanceNew.ccbi", unboundOf<UIInstanceNew>},
    {F "Instance/UIInstanceNewBar.ccbi", unboundOf<UIInstanceNewBar>},
    {F "Instance/UIInstanceNewScroll.ccbi", unboundOf<UIInstanceNewScroll>},
    {F "Instance/UIInstanceNewScrollText.ccbi", unboundOf<UIInstanceNewScrollText>},
    {F "Instance/UIScrollInstance.ccbi", unboundOf<UIScrollInstance>},
    {F "Instance/UIInstanceReward.ccbi", unboundOf<UIInstanceReward>},
    {F "Instance/UIInstanceReward3.ccbi", unboundOf<UIInstanceReward3>},
    {F "Instance/UIInstanceTeamTrans.ccbi", unboundOf<UIInstanceTeamTrans>},
    {F "Gameplay/UIDDDXDescribe.ccbi", unboundOf<UIDDDXDescribe>},
    {F "Gameplay/UIGameplay.ccbi", unboundOf<UIGameplay>},
    {F "Gameplay/UIGameplayPart01.ccbi", unboundOf<UIGameplayPart01>},
    {F "Gameplay/UIGameplayPart02.ccbi", unboundOf<UIGameplayPart02>},
    {F "Gameplay/UIGameplayPart03.ccbi", unboundOf<UIGameplayPart03>},
    {F "Gameplay/UIGameplayBossTips.ccbi", unboundOf<UIGameplayBossTips>},
    {F "Gameplay/UIGRHS.ccbi", unboundOf<UIGRHS>},
    {F "Gameplay/UIGRHSPerson.ccbi", unboundOf<UIGRHSPerson>},
    {F "Gameplay/UIGRHSDescribe.ccbi", unboundOf<UIGRHSDescribe>},
    {F "Skill/UISkill.ccbi", unboundOf<UISkill>},
    {F "Skill/UIScrollSkillMid.ccbi", unboundOf<UIScrollSkillMid>},
    {F "Skill/UIScrollSkillMid2.ccbi", unboundOf<UIScrollSkillMid2>},
    {F "Skill/UIScrollSkillMid3.ccbi", unboundOf<UIScrollSkillMid3>},
    {F "Skill/UISkillDescription.ccbi", unboundOf<UISkillDescription>},
    {F "Skill/UIScrollSkillRight2.ccbi", unboundOf<UIScrollSkillRight2>},
    {F "Skill/UISkillDescription_ani.ccbi", rootOf<UIDefaultPanel>},
    {F "Skill/UISkillPreview.ccbi", unboundOf<UISkillPreview>},
    {F "Skill/UISkillExchange.ccbi", unboundOf<UISkillExchange>},
    // The mount window, its popups and the skill panel.
    {F "Horse/UIHorse.ccbi", unboundOf<UIHorse>},
    {F "StoreHouse/UIStoreHouseHorse.ccbi", unboundOf<UIStoreHouseHorse>},
    {F "StoreHouse/UIScrollSHHLeft01.ccbi", unboundOf<UIScrollSHHLeft01>},
    {F "StoreHouse/UISHHCarry.ccbi", unboundOf<UISHHCarry>},
    {F "StoreHouse/UIScrollSHHCarry.ccbi", unboundOf<UIScrollSHHCarry>},
    {F "StoreHouse/UISHHAttribute.ccbi", unboundOf<UISHHAttribute>},
    {F "StoreHouse/UISHHActive.ccbi", unboundOf<UISHHActive>},
    {F "Horse/UIHorsePopup1.ccbi", unboundOf<UIHorsePopup1>},
    {F "Horse/UIHorsePopup2.ccbi", unboundOf<UIHorsePopup2>},
    {F "Horse/UIHorseHint1.ccbi", unboundOf<UIHorseHint1>},
    {F "Horse/UIHorseHint2.ccbi", unboundOf<UIHorseHint2>},
    {F "Horse/UIHorseHint3.ccbi", unboundOf<UIHorseHint3>},
    {F "Horse/UIHorseHint4.ccbi", unboundOf<UIHorseHint4>},
    {F "Horse/UIHorseHint5.ccbi", unboundOf<UIHorseHint5>},
    {F "Horse/UIHorseHint6.ccbi", unboundOf<UIHorseHint6>},
    {F "Horse/UIHorseStrength.ccbi", unboundOf<UIHorseStrength>},
    {F "Skill/UIInfoSkill.ccbi", unboundOf<UIInfoSkill>},
    {F "Achievement/UIRanking.ccbi", unboundOf<UIRanking>},
    {F "Achievement/UIScrollRankingLeft.ccbi", unboundOf<UIScrollRankingLeft>},
    {F "Achievement/UIScrollRankingList.ccbi", unboundOf<UIScrollRankingList>},
    {F "Achievement/UIRankingTips.ccbi", unboundOf<UIRankingTips>},
    {F "Achievement/UIAchievement.ccbi", unboundOf<UIAchievement>},
    {F "Achievement/UIAchievementLayer1.ccbi", unboundOf<UIAchievementLayer1>},
    {F "Achievement/UIAchievementLayer2.ccbi", unboundOf<UIAchievementLayer2>},
    {F "Achievement/UIAchievementLayer3.ccbi", unboundOf<UIAchievementLayer3>},
    {F "Achievement/UIAchievementLayer4.ccbi", unboundOf<UIAchievementLayer4>},
    {F "Achievement/UIScrollAchievement.ccbi", unboundOf<UIScrollAchievement>},
    {F "Achievement/UIAchievementBar.ccbi", unboundOf<UIAchievementBar>},
    {F "Achievement/UIAchievementPopup.ccbi", unboundOf<UIAchievementPopup>},
    {F "Achievement/UIAchievementNew.ccbi", unboundOf<UIAchievementNew>},
    {F "Skill/UIScrollInfoSkill.ccbi", unboundOf<UIScrollInfoSkill>},
    // The cross-server team duel window, its opponent entry, popups and panels.
    {F "TeamServerDuel/UITeamServerDuel.ccbi", unboundOf<UITeamServerDuel>},
    {F "TeamServerDuel/UITeamServerDuelPlayer.ccbi", unboundOf<UITeamServerDuelPlayer>},
    {F "TeamServerDuel/UITeamServerDuelAdd.ccbi", unboundOf<UITeamServerDuelAdd>},
    {F "TeamServerDuel/UITeamServerDuelProfile.ccbi", unboundOf<UITeamServerDuelProfile>},
    {F "TeamServerDuel/UIScrollTeamServerDuelProfile.ccbi", unboundOf<UIScrollTeamServerDuelProfile>},
    {F "TeamServerDuel/UITeamServerDuelTips.ccbi", unboundOf<UITeamServerDuelTips>},
    // The buff window with its row and description contents, and the supply window.
    {F "buff/UIBuff.ccbi", unboundOf<UIBuff>},
    {F "buff/UIScrollBuff.ccbi", unboundOf<UIScrollBuff>},
    {F "buff/UIScrollBuffContent.ccbi", unboundOf<UIScrollBuffContent>},
    {F "buff/UISupply.ccbi", unboundOf<UISupply>},
    {F "Assistant/UIAssistant.ccbi", unboundOf<UIAssistant>},
    {F "Assistant/UIAssistantScrollView.ccbi", unboundOf<UIAssistantScrollView>},
    {F "Assistant/UIAssistantContent.ccbi", unboundOf<UIAssistantContent>},
    {F "Assistant/UIAssistantContentList.ccbi", unboundOf<UIAssistantContentList>},
    {F "Assistant/UIAssistantContentList01.ccbi", unboundOf<UIAssistantContentList01>},
    {F "Assistant/UIRiseOrderMain.ccbi", unboundOf<UIRiseOrderMain>},
    {F "Assistant/UIRiseOrder.ccbi", unboundOf<UIRiseOrder>},
    {F "Assistant/UIRiseOrderTips.ccbi", unboundOf<UIRiseOrderTips>},
    // The artifact window and its attribute and feed sub-pages.
    {F "Artifact/UIArtifact.ccbi", unboundOf<UIArtifact>},
    {F "Artifact/UIArtifactCK.ccbi", unboundOf<UIArtifactCK>},
    {F "Artifact/UIArtifactLH.ccbi", unboundOf<UIArtifactLH>},
    {F "demonpot/UIDemonPot.ccbi", unboundOf<UIDemonPot>},
    {F "Gameplay/UIGameplayYdhs.ccbi", unboundOf<UIGameplayYdhs>},
    {F "Gameplay/UIGameplayYdhsItem01.ccbi", unboundOf<UIGameplayYdhsItem01>},
    {F "Gameplay/UIGameplayYdhsani.ccbi", rootOf<engine::Node>},
    {F "demonpot/UIDemonPotLayer2.ccbi", unboundOf<UIDemonPotLayer2>},
    {F "demonpot/UIScrollDemonPot.ccbi", unboundOf<UIScrollDemonPot>},
    {F "demonpot/UIDemonPotResult.ccbi", unboundOf<UIDemonPotResult>},
    {F "demonpot/UIDemonPotResult2.ccbi", unboundOf<UIDemonPotResult2>},
    {F "demonpot/UIDemonPotResult2Bar.ccbi", unboundOf<UIDemonPotResult2Bar>},
    {F "Activity/UISign.ccbi", unboundOf<UISign>},
    {F "Activity/UISignBar.ccbi", unboundOf<UISignBar>},
    {F "Activity/UISignScroll2.ccbi", unboundOf<UISignScroll2>},
    {F "Activity/UISignDesc.ccbi", unboundOf<UISignDesc>},
    {F "Activity/UIActivity7Day.ccbi", unboundOf<UIActivity7Day>},
    {F "Activity/UIActivityCorvane.ccbi", unboundOf<UIActivityCorvane>},
    {F "Activity/UIActivityCorvane01.ccbi", unboundOf<UIActivityCorvane01>},
    {F "Activity/UIActivityCorvane01ListItem.ccbi", unboundOf<UIActivityCorvane01ListItem>},
    {F "Activity/UIActivityCorvaneItem01.ccbi", unboundOf<UIActivityCorvaneItem01>},
    {F "Activity/UIFirstRecharge.ccbi", unboundOf<UIFirstRecharge>},
    {F "Activity/UIActivityLuckWheel.ccbi", unboundOf<UIActivityLuckWheel>},
    {F "Activity/UIWealthofHeaven.ccbi", unboundOf<UIWealthofHeaven>},
    {F "Activity/UIActivityFortunetelling.ccbi", unboundOf<UIActivityFortunetelling>},
    {F "Activity/UIActivityFortunetelling01.ccbi", unboundOf<UIActivityFortunetelling01>},
    {F "Activity/UIFirstRechargeNew.ccbi", unboundOf<UIFirstRechargeNew>},
    {F "Activity/UIRechargeSix.ccbi", unboundOf<UIRechargeSix>},
    {F "Activity/UIActivityMagicTree.ccbi", unboundOf<UIActivityMagicTree>},
    {F "Activity/UIActivityMagicTreeLable01.ccbi", unboundOf<UIActivityMagicTreeLable01>},
    {F "Activity/UIActivityMagicTreeWarehouse.ccbi", unboundOf<UIActivityMagicTreeWarehouse>},
    {F "Activity/UIActivityCDKey.ccbi", unboundOf<UIActivityCDKey>},
    {F "Activity/UIActivityCDKeyReward.ccbi", unboundOf<UIActivityCDKeyReward>},
    {F "Activity/UIShareActivity.ccbi", unboundOf<UIShareActivity>},
    {F "Activity/UIShareActivityList.ccbi", unboundOf<UIShareActivityList>},
    {F "Activity/UIActivityShareTips.ccbi", unboundOf<UIActivityShareTips>},
    {F "Activity/UIShareActivityScrollView01.ccbi", unboundOf<UIShareActivityScrollView01>},
    {F "Activity/UIActivityInviteFriends.ccbi", unboundOf<UIActivityInviteFriends>},
    {F "Activity/UIInviteFriendsList.ccbi", unboundOf<UIInviteFriendsList>},
    {F "Activity/UIInviteFriendsScrollView01.ccbi", unboundOf<UIInviteFriendsScrollView01>},
    {F "Activity/UIActivityLogin.ccbi", unboundOf<UIActivityLogin>},
    {F "Activity/UIActivityTips.ccbi", unboundOf<UIActivityTips>},
    {F "Activity/UIActivityReward.ccbi", unboundOf<UIActivityReward>},
    {F "Activity/UIActivityCustomScrollView2.ccbi", unboundOf<UIActivityCustomScrollView2>},
    {F "Activity/UIActivityButtonLayer.ccbi", unboundOf<UIActivityButtonLayer>},
    {F "Activity/UIActivityButtonLayer02.ccbi", unboundOf<UIActivityButtonLayer02>},
    {F "Activity/UILimitedTimeActivity.ccbi", unboundOf<UILimitedTimeActivity>},
    {F "Activity/UIScrollLimitedTimeActivity01.ccbi", unboundOf<UIScrollLimitedTimeActivity01>},
    {F "Activity/UILimitedTimeActivityScroll.ccbi", unboundOf<UILimitedTimeActivityScroll>},
    {F "Activity/UIOpenServerActivity.ccbi", unboundOf<UIOpenServerActivity>},
    {F "Activity/UIOpenServerLayer1.ccbi", unboundOf<UIOpenServerLayer1>},
    {F "Activity/UIOpenServerLayer2.ccbi", unboundOf<UIOpenServerLayer2>},
    {F "Activity/UIOpenServerLayer3.ccbi", unboundOf<UIOpenServerLayer3>},
    {F "Activity/UIScrollOpenServerLayer1.ccbi", unboundOf<UIScrollOpenServerLayer1>},
    {F "Activity/UIScrollOpenServerLayer2.ccbi", unboundOf<UIScrollOpenServerLayer2>},
    {F "Activity/UIScrollOpenServerLayer3.ccbi", unboundOf<UIScrollOpenServerLayer3>},
    {F "Activity/UIScrollOpenServerBar.ccbi", unboundOf<UIScrollOpenServerBar>},
    {F "Activity/UIOSN.ccbi", unboundOf<UIOSN>},
    {F "Activity/UIOSNLayer01.ccbi", unboundOf<UIOSNLayer01>},
    {F "Activity/UIOSNLayer02.ccbi", unboundOf<UIOSNLayer02>},
    {F "Activity/UIScrollOSN.ccbi", unboundOf<UIScrollOSN>},
    {F "Activity/UIScrollOSNLayer01.ccbi", unboundOf<UIScrollOSNLayer01>},
    {F "Activity/UIScrollOSNLayer02.ccbi", unboundOf<UIScrollOSNLayer02>},
    {F "Action/CustomTimeActivity.ccbi", unboundOf<CustomTimeActivity>},
    {F "Activity/fanpai.ccbi", unboundOf<fanpai>},
    {F "Activity/UIActivityLvuper.ccbi", unboundOf<UIActivityLvuper>},
    {F "Activity/UIActivityLvuper_01.ccbi", unboundOf<UIActivityLvuper_01>},
    {F "Activity/UIALvuperScrollViewNode01.ccbi", unboundOf<UIALvuperScrollViewNode01>},
    {F "Activity/UIActivityLvuperList.ccbi", unboundOf<UIActivityLvuperList>},
    {F "Activity/UIActivityLvuperListItem.ccbi", unboundOf<UIActivityLvuperListItem>},
    {F "Activity/UIActivityUpdatecourteous.ccbi", unboundOf<UIActivityUpdatecourteous>},
    {F "Activity/UIUpdateBulletin.ccbi", unboundOf<UIUpdateBulletin>},
    {F "Activity/UIUpdateBulletinTxt.ccbi", unboundOf<UIUpdateBulletinTxt>},
    {F "Activity/UIUpdateBulletinTxtNew.ccbi", unboundOf<UIUpdateBulletinTxtNew>},
    {F "Attribute/UIPlayerAttribute06_ani.ccbi", rootOf<engine::Node>},
    {F "Main/TaskTrackEffect.ccbi", rootOf<engine::Node>},
    {F "task/UITaskLog.ccbi", unboundOf<UITaskLog>},
    {F "task/UITaskTypeList.ccbi", unboundOf<UITaskTypeList>},
    {F "task/UITaskList.ccbi", unboundOf<UITaskList>},
    {F "task/UITaskListBar.ccbi", unboundOf<UITaskListBar>},
    {F "task/UITaskLogDetail.ccbi", unboundOf<UITaskLogDetail>},
    {F "task/UITaskDesc.ccbi", unboundOf<UITaskDesc>},
    {F "task/UITaskWeekLoop01.ccbi", unboundOf<UITaskWeekLoop01>},
    {F "task/UITaskWeekLoop02.ccbi", unboundOf<UITaskWeekLoop02>},
    {F "task/UITaskWeekLoopItem.ccbi", unboundOf<UITaskWeekLoopItem>},
    {F "task/UIScrollTaskWeekLoopItem.ccbi", unboundOf<UIScrollTaskWeekLoopItem>},
    {F "task/UITaskWeekLoopSubmitEquip.ccbi", unboundOf<UITaskWeekLoopSubmitEquip>},
    {DigTreasureManager::kEffectLayout, rootOf<engine::Node>},
    // The chat window, its line views' content, bubbles and popup.
    {F "Chat/UIChat.ccbi", unboundOf<UIChat>},
    {F "Chat/UIChatRightList.ccbi", rootOf<engine::Layer>},
    {F "Chat/UIChatDialogue01.ccbi", unboundOf<UIChatDialogue01>},
    {F "Chat/UIChatDialogue02.ccbi", unboundOf<UIChatDialogue02>},
    {F "Chat/UIChatRight01.ccbi", rootOf<UIChatRight01>},
    {F "Chat/UIChatInteractive.ccbi", unboundOf<UIChatInteractive>},
    {F "Chat/UIChatWhisper.ccbi", unboundOf<UIChatWhisper>},
    {F "Chat/UIChatWhisperLeftBtn.ccbi", unboundOf<UIChatWhisperLeftBtn>},
    {F "Chat/UIChatWhisperDialogue01.ccbi", unboundOf<UIChatWhisperDialogue01>},
    {F "Chat/UIChatWhisperDialogue02.ccbi", unboundOf<UIChatWhisperDialogue02>},
    {F "Chat/UIChatSelectfriends.ccbi", unboundOf<UIChatSelectfriends>},
    {F "Chat/UIChatSelectfriendsList.ccbi", unboundOf<UIChatSelectfriendsList>},
    {F "Chat/UIChatInsert.ccbi", unboundOf<UIChatInsert>},
    {F "Chat/UIScrollChatInsert01.ccbi", unboundOf<UIScrollChatInsert01>},
    {F "Chat/UIScrollChatInsert02.ccbi", unboundOf<UIScrollChatInsert02>},
    {F "Chat/UIScrollChatInsert03.ccbi", unboundOf<UIScrollChatInsert03>},
    // The NPC dialog and its list.
    {F "NPCFunction/UINPCFunction.ccbi", unboundOf<UINPCFunction>},
    {F "NPCFunction/UIScrollNPCFunction.ccbi", unboundOf<UIScrollNPCFunction>},
    {F "NPCFunction/UIScrollNPCFunctionItem01.ccbi", unboundOf<UIScrollNPCFunctionItem>},
    {F "NPCFunction/UIScrollNPCFunctionItem02.ccbi", unboundOf<UIScrollNPCFunctionItem>},
    {F "NPCFunction/UINPCFunctionJJC.ccbi", unboundOf<UINPCFunctionJJC>},
    {F "NPCFunction/UIFunctionAnimtion.ccbi", unboundOf<UIFunctionAnimtion>},
    // The guild main window, its information tabs and the member list with its row.
    {F "Faction/UIFaction.ccbi", unboundOf<UIFaction>},
    {F "Faction/UIFactionInformation.ccbi", unboundOf<UIFactionInformation>},
    {F "Faction/UIFactionInformation_01.ccbi", unboundOf<UIFactionInformation_01>},
    {F "Faction/UIFactionInformation_02.ccbi", unboundOf<UIFactionInformation_02>},
    {F "Faction/UIFactionInformation_03.ccbi", unboundOf<UIFactionInformation_03>},
    {F "Faction/UIFactionInformation_04.ccbi", unboundOf<UIFactionInformation_04>},
    {F "Faction/UIFactionMemberList.ccbi", unboundOf<UIFactionMemberList>},
    {F "Faction/UIScrollFactionMemberList.ccbi", unboundOf<UIScrollFactionMemberList>},
    {F "Faction/UIFactionRecommend.ccbi", unboundOf<UIFactionRecommend>},
    {F "Faction/UIFactionList.ccbi", unboundOf<UIFactionList>},
    {F "Faction/UIFactionList01.ccbi", unboundOf<UIFactionList01>},
    {F "Faction/UIFactionListNew.ccbi", unboundOf<UIFactionListNew>},
    {F "Faction/UIFactionListNew01.ccbi", unboundOf<UIFactionListNew01>},
    {F "Faction/UIFactionListNewTips01.ccbi", unboundOf<UIFactionListNewTips01>},
    {F "Faction/UIFactionListNewTips02.ccbi", unboundOf<UIFactionListNewTips02>},
    {F "Faction/UIFactionListNewTips04.ccbi", unboundOf<UIFactionListNewTips04>},
    {F "Faction/UIFactionUpgrade.ccbi", unboundOf<UIFactionUpgrade>},
    {F "Faction/UIFactionAnimalAltar.ccbi", unboundOf<UIFactionAnimalAltar>},
    {F "Faction/UIFactionCallAnimal.ccbi", unboundOf<UIFactionCallAnimal>},
    {F "Faction/UIFactionMijingDamageRanking.ccbi", unboundOf<UIFactionMijingDamageRanking>},
    {F "Faction/UIFactionMijingMyDamage.ccbi", unboundOf<UIFactionMijingMyDamage>},
    {F "Faction/UIFactionMijingSetTime.ccbi", unboundOf<UIFactionMijingSetTime>},
    {F "Faction/UIFactionRecruitCondition.ccbi", unboundOf<UIFactionRecruitCondition>},
    {F "Faction/UIFactionCreate.ccbi", unboundOf<UIFactionCreate>},
    {F "Faction/UIFactionCity.ccbi", unboundOf<UIFactionCity>},
    {F "Faction/UIScrollFactionCity.ccbi", unboundOf<UIScrollFactionCity>},
    {F "Faction/UIFactionTax.ccbi", unboundOf<UIFactionTax>},
    {F "Faction/UIFactionWar.ccbi", unboundOf<UIFactionWar>},
    {F "Faction/UIFactionWarRule.ccbi", unboundOf<UIFactionWarRule>},
    {F "Faction/UIScrollFactionWarRule.ccbi", rootOf<engine::Node>},
    {F "Faction/UIFactionWarDailyAward.ccbi", unboundOf<UIFactionWarDailyAward>},
    {F "Faction/UIFactionWarResult.ccbi", unboundOf<UIFactionWarResult>},
    {F "Faction/UIFactionWarGroup.ccbi", unboundOf<UIFactionWarGroup>},
    {F "Faction/UIScrollFactionWarGroup03.ccbi", unboundOf<UIScrollFactionWarGroupDelegate>},
    {F "Faction/UIFactionWarGroup01.ccbi", unboundOf<UIFactionWarGroup01>},
    {F "Faction/UIScrollFactionWarGroup01Item.ccbi", unboundOf<UIScrollFactionWarGroup01Item>},
    {F "Faction/UIFactionDonateCopper.ccbi", unboundOf<UIFactionDonateCopper>},
    {F "Faction/UIFactionDonateItem.ccbi", unboundOf<UIFactionDonateItem>},
    {F "Faction/UIFactionDonateItem2.ccbi", unboundOf<UIFactionDonateItem2>},
    {F "Faction/UIFactionDonateList.ccbi", unboundOf<UIFactionDonateList>},
    {F "Faction/UIFactionBanner.ccbi", unboundOf<UIFactionBanner>},
    {F "Faction/UIFactionBannerRule.ccbi", unboundOf<UIFactionBannerRule>},
    {F "Faction/UIScrollBannerList.ccbi", unboundOf<UIScrollBannerList>},
    {F "Faction/UIFactionEncourage.ccbi", unboundOf<UIFactionEncourage>},
    {F "Faction/UIFactionEncourageList.ccbi", unboundOf<UIFactionEncourageList>},
    {F "Faction/UIScrollFactionEncourageList.ccbi", unboundOf<UIScrollFactionEncourageList>},
    {F "Faction/UIScrollFactionDonateList.ccbi", unboundOf<UIScrollFactionDonateList>},
    {F "Faction/UIFactionLookMenu.ccbi", unboundOf<UIFactionLookMenu>},
    {F "Faction/UIFactionMemberLookMenu.ccbi", unboundOf<UIFactionMemberLookMenu>},
    {F "Faction/UIFactionChangePost.ccbi", unboundOf<UIFactionChangePost>},
    {F "Faction/UIFactionChangeTitle.ccbi", unboundOf<UIFactionChangeTitle>},
    {F "Faction/UIFactionApplyList.ccbi", unboundOf<UIFactionApplyList>},
    {F "Faction/UIScrollFactionApplyList.ccbi", unboundOf<UIScrollFactionApplyList>},
    {F "Faction/UIFactionApplyValidate.ccbi", unboundOf<UIFactionApplyValidate>},
    {F "Faction/UIFactionSearchPlayer.ccbi", unboundOf<UIFactionSearchPlayer>},
    {F "Faction/UIScrollFactionSearchPlayer.ccbi", unboundOf<UIScrollFactionSearchPlayer>},
    // The guide's popup and small panel.
    {F "Guide/UIGuide.ccbi", unboundOf<UIGuide>},
    {F "Guide/UISkillGuide.ccbi", unboundOf<UISkillGuide>},
    // The login screen's bulletin.
    {F "Activity/UIUpdateBulletinNew.ccbi", unboundOf<UIUpdateBulletinNew>},
};
#undef F

// The member names a layout file binds to its own root.
void collectRootMembers(const engine::LayoutNodeRecord& record, std::set<std::string>* names) {
    // A record whose member goes to another target is left out, but its children are still walked,
    // because a node bound to the root can lie under one that is not. Names go into a set, so a
    // name bound twice counts once and unboundIn can look it up directly.
    if (record.memberTarget == engine::kLayoutTargetDocumentRoot)
        names->insert(record.memberName);
    // Goes down the whole tree of records, since a node deep in the layout can be a member of the
    // root just as a direct child can.
    for (const engine::LayoutNodeRecord& child : record.children)
        collectRootMembers(child, names);
}

// Reads the file a second time, apart from the loader, and works on its parsed records rather than
// on nodes. What the window did to its tree or its members while it was being loaded therefore
// cannot change this answer, and unboundIn relies on that.
std::set<std::string> rootMembersOf(const std::string& path) {
    std::set<std::string> names;
    const std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getDataFromFile(path);
    engine::LayoutDocument document;
    // If the bytes do not parse, the set stays empty. In unboundIn an empty set takes no name off
    // the list, so a file that cannot be parsed here hides no missing member.
    if (engine::parseLayout(bytes.data(), bytes.size(), &document).ok)
        collectRootMembers(document.root, &names);
    return names;
}

// The rows above, one per map effect the effect table names and one per guide overlay.
std::vector<PackagedLayout> packagedLayouts() {
    // Static because the rows made below keep bare pointers into these strings. With a local
    // vector the pointers would dangle as soon as the function returned its rows.
    static std::vector<std::string> effectPaths;
    // The fixed rows come first, then the map effects, then the guide overlays. The caller gets a
    // fresh copy with each call, so it may keep or change the vector without touching the table.
    std::vector<PackagedLayout> all(std::begin(kPackagedLayouts), std::end(kPackagedLayouts));
    // The paths are gathered on the first call and kept. The vector has to be filled completely
    // before a pointer is taken from it: growing it later could move its strings, and a short
    // string keeps its characters inside itself, so they would move too. That is why filling and
    // making rows are two loops and not one.
    if (effectPaths.empty())
        for (const ParticleManager::Row& row : ParticleManager::rows())
            effectPaths.push_back(std::string(ParticleManager::kFolder) + row.name + ".ccbi");
    // The loop variable is a reference to the stored string; c_str() of a copy would point to
    // characters that are gone after the turn. The effects are held to engine::Node, so for them
    // the class of the root does not matter.
    for (const std::string& path : effectPaths)
        all.push_back({path.c_str(), rootOf<engine::Node>});
    // The guide overlays the registry loads, the first-login cover among them.
    static std::vector<std::string> overlayPaths;
    // The same two steps as for the effects, for the same reason: the static strings are finished
    // first and pointed to afterwards. The registry gives the layout without its extension, which
    // is added here because the loader and the source check both use the full file name.
    if (overlayPaths.empty())
        for (const GuideOverlayRow& row : GuideReviseLogic::overlayRows())
            overlayPaths.push_back(std::string(row.layout) + ".ccbi");
    // One check serves all these rows, as the registry row does not tell which overlay class the
    // layout's root is; unboundOfGuideOverlay finds that out from the loaded root.
    for (const std::string& path : overlayPaths)
        all.push_back({path.c_str(), unboundOfGuideOverlay});
    // The rows are returned by value but still point into the two static vectors, so they stay
    // valid after the call, also when several callers hold their own lists at the same time.
    return all;
}

class PackagedLayouts : public GameStateTest {
protected:
    // The asserts in here need a function that returns void. When one of them fails, SetUp ends at
    // once and the test framework skips the test's body but still runs TearDown, so TearDown has
    // to cope with a SetUp that stopped half way.
    void SetUp() override {
        // The base fixture goes first, as the lines below add to the state it prepares; TearDown
        // calls the base last, in the mirrored order.
        GameStateTest::SetUp();
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        // The geometry tests count on this size: it equals the default frame of GeometryRules, and
        // faults are written out with it, as in "outside the window (0,0 1280x720)". A change here
        // has to be made in the rules and in the expected texts too. The size is set before the
        // director is given the view.
        view->setFrameSize(1280, 720);
        engine::Director::getInstance()->setOpenGLView(view);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // The provider has to be in place before the packs are opened in the loop below, since
        // openZpkFile belongs to the same file utilities and the packs are meant to be served
        // through this provider.
        files.setPackProvider(ZpExplorer::sharedZpExplorer());
        // Both packs are needed and a missing one stops the test here. The pack's name is added to
        // the message, because the assert stands in a loop and would otherwise not tell which of
        // the two failed.
        for (const char* pack : {"logo.db", "package.db"})
            ASSERT_TRUE(files.openZpkFile(std::string(GAME_STANDIN_PACKAGE) + "/high/" + pack, true)) << pack;
        // Labels drawn from the package's font, as the game draws them once it has copied the font.
        engine::LabelFontSystem& fonts = engine::LabelFontSystem::getInstance();
        // The font decides how wide and high a text comes out, and the geometry tests compare such
        // sizes to the unit: "Client" is expected to be 64x26 and "Welcome" 102x26. Without this
        // font, or with another one, those expected lines would no longer match although the
        // layouts had not changed.
        ASSERT_TRUE(fonts.initWithFontFile(std::string(GAME_STANDIN_PACKAGE) + "/high/font.ttf"));
        // Set after the font file is loaded and before a test reads its first layout, so that the
        // labels of the layouts are measured with the glyphs of this font from the start.
        fonts.setRendersWithFreeType(true);
    }
    void TearDown() override {
        // The font system is a shared object, so both the font and the drawing mode set in SetUp
        // would otherwise stay on for tests that do not expect them.
        engine::LabelFontSystem::getInstance().reset();
        // The loader is released while the pack provider is still installed; the provider is reset
        // and taken out only in the two steps after it. The next test gets its loader anew from
        // GetMe().
        CCBLoader::Release();
        // Forgets the packs opened by SetUp. The explorer is one shared object, so without the
        // reset the next SetUp would open the same two packs on top of those already there.
        ZpExplorer::sharedZpExplorer()->reset();
        engine::FileUtils::getInstance().setPackProvider(nullptr);
        // Last, after everything this class added is gone, as the base set up its part first.
        GameStateTest::TearDown();
    }

    // Reads the layout through the game's loader and answers what it leaves
    // unbound, with the binding's check lines and failed reads.
    std::vector<std::string> unboundIn(const std::string& path, UnboundCheck unbound) {
        // Has to exist before the loader runs: the check lines about wrong classes and unknown
        // names are written while the layout is being read, and the rest of the function depends
        // on having caught them.
        engine::LogCapture capture;
        engine::Node* root = CCBLoader::GetMe()->GetNode(path, nullptr);
        // Without a root there is nothing to ask, and the check is not called. The answer is still
        // not empty, so a layout that cannot be read fails its row like one with a missing member.
        if (!root) {
            std::vector<std::string> why = {"(the layout is not read)"};
            // Hands over the whole log here, unlike the normal path, which picks lines out: when a
            // read fails, the reason can be in any of them, a nested file that is missing for
            // example.
            for (const engine::LogLine& line : capture.lines())
                why.push_back(line.text);
            // Ends before rootMembersOf, so a layout that was not read is not parsed a second time
            // and the first line of the answer stays the plain reason.
            return why;
        }
        // A window may take a bound node out of its tree once the file is read
        // (and empty its member): a name the file binds is bound, unless the
        // class refused the node, which the check line says.
        const std::set<std::string> bound = rootMembersOf(path);
        // Gathers two kinds of lines: first the members that neither the object holds nor the file
        // binds, then the loader's own complaints. Empty means that the layout is complete; the
        // tests compare the whole vector, so a line of either kind counts.
        std::vector<std::string> names;
        // Keeps a name only if the file does not bind it either. Example: if the check answers
        // {"a", "b"} and the file binds "a", the window has let go of "a" by itself and just "b"
        // is reported. The bracketed line about a wrong root class is in no file and so passes
        // through.
        for (const std::string& name : unbound(root))
            if (!bound.count(name))
                names.push_back(name);
        // Makes up for what the filter above hides. A node of the wrong class under a bound name
        // is in the file's set, so its name is taken off the list although the member is empty;
        // the loader's line about it is then the one trace left. The test with a CCSprite under
        // Tips1Label rests on this. The three fragments have to match the wording of the log
        // lines, so a change of that wording must be followed here.
        for (const engine::LogLine& line : capture.lines())
            if (line.text.find("is of another class") != std::string::npos ||
                line.text.find("is not known here") != std::string::npos ||
                line.text.find("onAssignCCBMemberVariable") != std::string::npos)
                names.push_back(line.text);
        // The order is fixed, names before log lines, which matters to the callers that compare
        // the whole vector with an expected one.
        return names;
    }
};

// Used for the messages of failed checks. Each entry begins with a line break and two blanks, so
// the list stands under the text that introduces it.
std::string joined(const std::vector<std::string>& names) {
    std::ostringstream out;
    // The break comes before the entry and not after it, so an empty list gives an empty string
    // and adds nothing to a message.
    for (const std::string& name : names)
        out << "\n  " << name;
    return out.str();
}

// Uses EXPECT and not ASSERT, so one incomplete layout does not hide the others: a single run
// lists every row that fails. A row whose layout is not in the packs fails here as well, by its
// "(the layout is not read)" line.
TEST_F(PackagedLayouts, EveryPackagedLayoutHoldsEveryMemberItsWindowBinds) {
    for (const PackagedLayout& layout : packagedLayouts()) {
        // The layout is loaded anew for its row, and the log capture inside the call begins and
        // ends with it, so lines written for one layout are not counted against the next.
        const std::vector<std::string> unbound = unboundIn(layout.path, layout.unbound);
        EXPECT_TRUE(unbound.empty()) << layout.path << " leaves unbound:" << joined(unbound);
    }
}

// Each layout source of the package has its row, so none goes unchecked.
TEST_F(PackagedLayouts, EveryLayoutSourceHasItsRow) {
    // Copies of the paths, compared by their characters. A set of the rows' bare pointers would
    // compare addresses and would not find a path built at run time.
    std::set<std::string> rows;
    // Takes the full list and not just the table, so that the sources of map effects and guide
    // overlays, whose rows are made from their own tables, are found too.
    for (const PackagedLayout& layout : packagedLayouts())
        rows.insert(layout.path);
    const fs::path sources(GAME_STANDIN_LAYOUT_SOURCES);
    // Pairs of source folder and package folder, kept in the order of the list. The order counts:
    // the pairs are tried one after the other on the same string below, so a later pair works on
    // what an earlier one has made of it.
    std::vector<std::pair<std::string, std::string>> folders;
    std::ifstream list(sources / "folders.txt");
    // Reads line by line so that a line with one word too few spoils nothing but itself; reading
    // words straight from the file would pair up words from different lines from there on.
    for (std::string line; std::getline(list, line);) {
        // Blank lines and lines beginning with # are passed over, and so is a line with fewer than
        // two words, since the second read fails. Words are split at white space, so neither of
        // the two names may contain a blank; whatever follows the second word is not looked at.
        std::istringstream words(line);
        std::string from, to;
        if (!line.empty() && line[0] != '#' && words >> from >> to)
            folders.emplace_back(from, to);
    }
    // Stops the test if the list cannot be opened or holds no pair. Going on without it would name
    // many sources as lacking a row when the real reason is the list.
    ASSERT_FALSE(folders.empty()) << "layouts/folders.txt";
    // Goes from the sources to the rows, which is one half of the agreement. The other half, a row
    // without a layout behind it, shows in EveryPackagedLayoutHoldsEveryMemberItsWindowBinds,
    // where the layout is not read.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        // Passes over everything else in the tree: the folders themselves and other files,
        // folders.txt among them.
        if (entry.path().extension() != ".layout")
            continue;
        // layouts/<pack>/<path>.layout is read by <path>.ccbi, at the package path that
        // layouts/folders.txt names for its source folder or for the source itself.
        std::string inSources = entry.path().lexically_relative(sources).generic_string();
        // A pair fits either as a folder in front of the path or as the whole source without its
        // extension. The "/" after the folder's name is needed: without it a pair for
        // "package/Tip" would also catch "package/Tips/x.layout". When a folder fits, the part cut
        // off is just its name, so the slash and everything after it stay as they are. The loop
        // does not stop at the first fit.
        for (const auto& [from, to] : folders)
            if (inSources.rfind(from + "/", 0) == 0)
                inSources = to + inSources.substr(from.size());
            else if (inSources == from + ".layout")
                inSources = to + ".layout";
        // Generic form with forward slashes went in, so the parts can be taken off one by one on
        // any platform and compared with the rows, which are written with forward slashes.
        const fs::path packaged(inSources);
        fs::path relative;
        // Begins at the second part, because the first one is the pack's folder and is not in the
        // path the game reads by. Example: "package/20130603/Files/Tips/UITips1.layout" becomes
        // "20130603/Files/Tips/UITips1.layout".
        for (auto part = std::next(packaged.begin()); part != packaged.end(); ++part)
            relative /= *part;
        // The last step to the form of the rows: the example above ends as
        // "20130603/Files/Tips/UITips1.ccbi", which is the path in the row of UITips1.
        relative.replace_extension(".ccbi");
        // Expects rather than asserts, so one run names all the sources without a row. The message
        // gives the path as it has to be written in the new row.
        EXPECT_TRUE(rows.count(relative.generic_string())) << relative.generic_string() << " has no row";
    }
}

// Reads the packaged source of `sourcePath` with `from` replaced by `to`,
// compiled into the package folder under a name the packs do not hold (the
// files it nests still come from the packs); returns the path to read it by.
std::string changedLayout(const testsupport::TempDir& temp, const std::string& sourcePath,
                          const std::string& from, const std::string& to) {
    // The path is relative to the folder of the layout sources and names the pack first, as in
    // "package/20130603/Files/Tips/UITips2.layout"; it is not the path the game reads by. A file
    // that cannot be opened is not reported here but leaves the text empty.
    std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/" + sourcePath);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string source = whole.str();
    // Finds the first place where the text stands, and just that one is changed. A text that
    // occurs more than once in the source has to be given with enough around it to pick out the
    // right node; the Mall case below spans two lines for this reason.
    const std::size_t at = source.find(from);
    // Guards the tests against sources that have moved on: when a packaged layout is edited so
    // that the text is gone, the failure says so, instead of an unchanged layout being read and
    // reported as having no fault. A source that could not be opened ends here too, as its text is
    // empty.
    if (at == std::string::npos) {
        // ADD_FAILURE marks the test as failed without leaving it, which also works in a function
        // that returns a value, where an ASSERT would not compile.
        ADD_FAILURE() << sourcePath << " holds no \"" << from << "\"";
        return std::string();
    }
    // The two texts may differ in length; the rest of the source moves along. An empty line or an
    // empty string as the new text takes something out of the layout without changing anything
    // else.
    source.replace(at, from.size(), to);
    // Keeps the file's name and drops its folders: "package/20130603/Files/Tips/UITips2.layout"
    // gives "changed/UITips2.ccbi". Two changes of the same source therefore get the same path and
    // the later one overwrites the earlier, so a caller has to finish reading one changed layout
    // before it makes the next.
    const std::string changed = "changed/" + fs::path(sourcePath).stem().string() + ".ccbi";
    std::string error;
    // Writes below the "package" folder of the temporary directory, while the path returned leaves
    // that folder out, as the game's own paths do. If the changed source does not compile, the
    // compiler's message becomes the test's message, and the path is returned all the same.
    EXPECT_TRUE(layoutsource::compileToFile(source, temp.file("package/" + changed), &error)) << error;
    return changed;
}

// The check itself: a packaged source with one bound member's binding taken
// out is read through the same class and names exactly that member; a node
// of another class under a bound name is named by the binding's check line.
TEST_F(PackagedLayouts, LayoutMissingOneBoundMemberIsReported) {
    // One bound member to take out and what has to be reported for it. Source and path name the
    // same layout twice, once as the file to change and once as the packaged layout to compare
    // with.
    struct Case {
        const char* source;
        const char* path;
        UnboundCheck unbound;
        // Serves both as the text to look for in the source and as the one name expected in the
        // report, so it has to be spelled as in the layout and as in the class's member list.
        const char* member;
    };
    // A small message box and the HUD: the check is shown to work on a short layout and on a large
    // one with many members, where exactly one name must still come out.
    const Case cases[] = {
        {"package/20130603/Files/Tips/UITips1.layout", "20130603/Files/Tips/UITips1.ccbi", unboundOf<UITips1>,
         "Tips1Label"},
        {"package/20130603/Files/Main/UIMain_0316.layout", "20130603/Files/Main/UIMain_0316.ccbi",
         unboundOf<UIMain_0316>, "mapName"},
    };
    // In both cases the member is taken out of the binding while its node stays in the layout, so
    // it is the missing binding that is found and not a missing picture or text.
    for (const Case& c : cases) {
        // Cuts " root Tips1Label" from the node's line: "node CCLabelTTF root Tips1Label" becomes
        // "node CCLabelTTF". The line break is part of the text looked for, so a longer name that
        // begins with the same letters does not match; it is put back by the new text, so the
        // lines after it stay where they are.
        const std::string changed =
            changedLayout(temp, c.source, std::string(" root ") + c.member + "\n", "\n");
        // Compares the whole answer, so neither a second name nor a log line may come with it. The
        // name gets through the filter of unboundIn because the changed file no longer binds it,
        // and rootMembersOf reads that same changed file.
        EXPECT_EQ(unboundIn(changed, c.unbound), std::vector<std::string>{c.member}) << c.source;
        // The packaged layout is run through the same check and must give nothing. This shows that
        // the name reported above comes from the change and not from a member that was missing all
        // along.
        EXPECT_TRUE(unboundIn(c.path, c.unbound).empty()) << c.path;
    }

    // Here the binding stays and the node's class is changed, which is the case the list of
    // unbound names cannot show: the file still binds Tips1Label, so the name is filtered out. The
    // report has to come from the loader's log line.
    const std::string wrongClass =
        changedLayout(temp, "package/20130603/Files/Tips/UITips1.layout", "node CCLabelTTF root Tips1Label",
                      "node CCSprite root Tips1Label");
    // Goes through the same check as the unchanged layout does, so the sprite meets the member
    // that the class binds as a label.
    const std::vector<std::string> reported = unboundIn(wrongClass, unboundOf<UITips1>);
    // Looks for the member's name inside a line instead of comparing the whole answer, since the
    // log line has wording of its own around the name. The full answer is added to the message for
    // the case that no line has it.
    EXPECT_TRUE(
        std::any_of(reported.begin(), reported.end(),
                    [](const std::string& line) { return line.find("Tips1Label") != std::string::npos; }))
        << "reported:" << joined(reported);
}

// The rules a window is held to on the 1280x720 frame: clear of the HUD's
// head panel, which stands over every window.
layoutcheck::GeometryRules screenRules() {
    // Starts from the defaults: a frame of 1280x720, nothing to keep clear and no scrolled
    // classes. The last are filled in by geometryFaultsOfPackage, as they have to be gathered from
    // the layouts first.
    layoutcheck::GeometryRules rules;
    // The area is measured on the packaged HUD itself rather than written down as numbers, so it
    // follows when the head panel is moved or resized in the layout.
    engine::Node* hud = CCBLoader::GetMe()->GetNode("20130603/Files/Main/UIMain_0316.ccbi", nullptr);
    // If the HUD is not read, is of another class or has no head layer bound, the list stays
    // empty, which the rules take as nothing to keep clear. The first test of this file is the one
    // that reports such a HUD. Only the box is given; the owner stays null and the name stays "the
    // head panel", as declared in ClearArea.
    if (auto* ui = dynamic_cast<UIMain_0316*>(hud); ui && ui->m_pUIHeadLayer1)
        rules.keepClear.push_back({layoutcheck::drawnBoxInWorld(ui->m_pUIHeadLayer1.get())});
    // The rules hold the box as plain numbers and no pointer to the HUD, so they can be used after
    // its node is gone.
    return rules;
}

// Layouts that are no window of their own: map effects. The HUD is held to
// the same rules (it fills the frame, so its own head panel is not in its way).
bool isWindow(const std::string& path) {
    // rfind with position 0 looks at the very beginning and nowhere else, so this asks whether the
    // path begins with the effects' folder without searching the rest of it. The rows made from
    // the effect table in packagedLayouts begin with exactly this constant.
    return path.rfind(ParticleManager::kFolder, 0) != 0;
}

// The faults of every packaged layout read through its class, a few per layout.
constexpr std::size_t kShownFaults = 4;
// Goes over the layouts twice, first to learn which classes are shown inside scroll views and then
// to judge each layout with that knowledge. One fault becomes one line that begins with the
// layout's path. A layout with many faults is cut short so that it does not push the others out of
// sight.
std::vector<std::string> geometryFaultsOfPackage() {
    // A copy of its own, as the first loop writes the scrolled classes into it.
    layoutcheck::GeometryRules rules = screenRules();
    // This loop has to be finished before the first layout is judged. A row's content can stand in
    // the table before or after the window that scrolls it, and a content judged too early would
    // be held to the frame and reported for being longer than it. All rows are looked at here, the
    // effects too.
    for (const PackagedLayout& layout : packagedLayouts())
        if (engine::Node* root = CCBLoader::GetMe()->GetNode(layout.path, nullptr))
            layoutcheck::noteScrolledClasses(root, &rules.scrolledClasses);
    std::vector<std::string> all;
    // The layouts are loaded again for this loop and not kept from the first one, so the nodes of
    // several hundred windows need not be held at the same time.
    for (const PackagedLayout& layout : packagedLayouts()) {
        engine::Node* root = CCBLoader::GetMe()->GetNode(layout.path, nullptr);
        // A layout that cannot be read is passed over, since there is nothing to measure; the
        // member test reports it with the reason. Effects are left out here because they are
        // placed on the map and have no window box to be held to.
        if (!root || !isWindow(layout.path))
            continue;
        // Judged as loaded, before a controller has filled in texts or hidden anything: what
        // counts is the layout's own state.
        const std::vector<std::string> faults = layoutcheck::geometryFaults(root, rules);
        // Both limits are needed: the first for a layout with fewer than four faults, the second
        // to stop after four.
        for (std::size_t i = 0; i < faults.size() && i < kShownFaults; ++i)
            all.push_back(std::string(layout.path) + ": " + faults[i]);
        // Example: six faults give the first four as lines and then "... 2 more"; exactly four
        // give no such line. A layout therefore adds at most five lines, and the list is empty
        // exactly when no layout that was judged has a fault.
        if (faults.size() > kShownFaults)
            all.push_back(std::string(layout.path) + ": ... " + std::to_string(faults.size() - kShownFaults) +
                          " more");
    }
    // The lines stand in the order of the rows, so two runs over the same package give the same
    // text and can be compared.
    return all;
}

// Every packaged window reads whole on the phone's frame.
TEST_F(PackagedLayouts, EveryPackagedLayoutIsDrawnWhole) {
    // One list for the whole package rather than a check for each layout, so a failed run shows
    // the faults of all windows together.
    const std::vector<std::string> faults = geometryFaultsOfPackage();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << joined(faults);
}

// The check itself: a packaged window changed in one line is named with the
// fault that line makes, at the node it moved.
TEST_F(PackagedLayouts, LayoutDrawnBrokenIsReported) {
    // One change to a packaged source and the fault it must cause. The changes are small enough to
    // cause a single fault each, which the test checks, so a new case has to be chosen so that it
    // does not break a second rule along the way.
    struct Case {
        const char* source;
        // Has to be found in the source, and its first occurrence has to be the intended one,
        // because changedLayout changes just that place.
        const char* from;
        const char* to;
        // A part of the fault's line, not the whole of it. It names the node and the kind of
        // fault, and often the measured box, so both the rule and its arithmetic are tested.
        const char* fault;
    };
    // The boxes follow from the positions. "Client" is 64x26 and centred on its position, so at
    // 1400,46 it begins at 1400-32=1368 and 46-13=33, beyond the frame's width of 1280. "Welcome",
    // 102x26 at 640,160, begins at 589,147. "Play", 26x14, reaches from 0 to 14 in height at y 7,
    // just below the icon that begins at 16; at y 30 it reaches from 23 to 37 and lies over it. A
    // new font or text size changes these numbers.
    const Case cases[] = {
        {"package/20130603/Files/Tips/UITips2.layout", "string title|1 \"Cancel\"",
         "string title|1 \"Cancel the question\"", "\"Cancel the question\": the caption"},
        {"package/20130603/Files/Tips/UITips2.layout", "position position 350 56", "position position 200 56",
         "/4 CCSpriteButton \"Cancel\": overlaps its sibling /3 CCSpriteButton \"OK\""},
        {"package/20130603/Files/Tips/UITips2.layout", "string title|1 \"OK\"", "string title|1 \"\"",
         "/3 CCSpriteButton: a button with neither a caption nor a picture of its own"},
        {"package/20130603/Files/Tips/UITips2.layout", "size preferedSize 480 280",
         "size preferedSize 480 40",
         "/0 Scale9Sprite: its nine-slice picture (0,0 480x40) draws its corners over"},
        {"package/20130603/Files/Tips/UITips2.layout", "size preferedSize 160 56", "size preferedSize 100 40",
         "/3 CCSpriteButton \"OK\": its picture (160x56) is drawn past its box (100x40)"},
        {"package/20130603/Files/Login/UILogin.layout", "position position 1080 46",
         "position position 1400 46",
         "LabelTTF \"Client\": at 1368,33 64x26, outside the window (0,0 1280x720)"},
        // A text beside a button: on another button's caption, on a button's
        // icon; an icon's caption held by its button, over the icon; an icon
        // with a caption of its own, which is drawn over it.
        {"package/20130603/Files/Login/UILogin.layout", "position position 640 248",
         "position position 640 160",
         "LabelTTF \"Welcome\": at 589,147 102x26, covers the caption of its sibling /13/3/0 ControlButton"},
        {"package/20130603/Files/Main/PlayTips.layout", "position position 24 7", "position position 24 30",
         "/1 LabelTTF \"Play\": at 11,23 26x14, covers the icon of its sibling /0 CCSpriteButton (0,16 "
         "48x48)"},
        {"package/20130603/Files/Main/UIMain_0316.layout",
         "position position 32 -15\n      text string \"Mall\"",
         "position position 32 20\n      text string \"Mall\"",
         "LabelTTF \"Mall\": at 872,655 25x14, covers the icon of its button (862,648 45x45)"},
        {"package/20130603/Files/Main/PlayTips.layout", "    size preferedSize 64 64\n",
         "    string title|1 \"Play\"\n    size preferedSize 64 64\n",
         "/0 CCSpriteButton \"Play\": its caption is drawn over its icon"},
        // An input box that draws nothing of its count.
        {"package/20130603/Files/Buying/UIBuying.layout", "    floatScale titleTTFSize|1 20\n", "",
         "CustomEditBox: an input box without a font and a size for its text"},
    };
    // Made once, as the HUD's head panel is the same for all cases. The scrolled classes are not
    // gathered here, so the layouts in the cases have to be ones that are held to the frame like a
    // window.
    const layoutcheck::GeometryRules rules = screenRules();
    // Each turn changes, reads and judges its layout before the next one begins. This order is
    // needed because several cases share a source, and so write to the same changed path.
    for (const Case& c : cases) {
        const std::string changed = changedLayout(temp, c.source, c.from, c.to);
        // Read through the game's loader like a packaged layout, so the window's own class takes
        // part and its node paths, such as /3 or /13/3/0, are those of the real window.
        engine::Node* root = CCBLoader::GetMe()->GetNode(changed, nullptr);
        // An assert, since the next line needs the root; a null root ends the whole test and the
        // remaining cases are not run.
        ASSERT_NE(root, nullptr) << c.source;
        const std::vector<std::string> faults = layoutcheck::geometryFaults(root, rules);
        // Exactly one fault: none would mean that the rule is blind to the change, and more than
        // one that the layout had a fault before or that one change is reported under several
        // rules. The text put in is printed to tell the cases apart, as several of them have the
        // same source.
        EXPECT_EQ(faults.size(), 1u) << c.to << ":" << joined(faults);
        // Checked apart from the number, so a failed run tells whether the right fault is missing
        // or whether others came with it.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.to << ":" << joined(faults);
    }
}

// The text a node shows: its labels' texts in order.
std::string shownText(engine::Node* node) {
    // Goes depth first, a node's own text before that of its children and the children in their
    // stored order. A line put together from several labels therefore reads as one string:
    // "[World] ", "Ann" and the rest come out joined with nothing in between. Whether a node is
    // visible is not asked.
    std::string text;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        text = label->getString();
    // The list of children can be null for a node that has none, so it is tested before it is
    // walked.
    if (node->getChildren())
        for (engine::Ref* child : node->getChildren()->data())
            text += shownText(static_cast<engine::Node*>(child));
    return text;
}

// The drawn nodes of the tree (pictures, texts, controls) whose box on the
// screen meets the rectangle.
void drawnNodesIn(engine::Node* node, const engine::Rect& area, std::vector<std::string>* found) {
    // A hidden node ends the walk here, with all that lies under it, because the children of a
    // hidden node are not drawn even if they are marked visible themselves.
    if (!node->isVisible())
        return;
    // What counts as covering the screen: plain containers and layers do not, however large they
    // are, and neither does a label with an empty text. The HUD's root fills the frame, so
    // counting containers would report it in every case.
    const bool drawn =
        dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::Scale9Sprite*>(node) ||
        dynamic_cast<engine::Control*>(node) ||
        (dynamic_cast<engine::LabelTTF*>(node) && !static_cast<engine::LabelTTF*>(node)->getString().empty());
    // A node's box is given in its parent's coordinates, so a parent is needed to turn it into a
    // box on the screen. A drawn node without one is not measured, but its children still are.
    if (drawn && node->getParent()) {
        const engine::Rect box = node->boundingBox();
        // Both corners are converted, not just the origin, so that scaling by the parents changes
        // the size as well: a box 100 wide under a parent scaled by one half comes out 50 wide.
        const engine::Point low = node->getParent()->convertToWorldSpace(box.origin);
        const engine::Point high = node->getParent()->convertToWorldSpace(
            box.origin + engine::Point(box.size.width, box.size.height));
        // Built from two opposite corners, which gives the true box as long as nothing above the
        // node is rotated. A box without width or height is not counted in the test that follows.
        const engine::Rect world(low.x, low.y, high.x - low.x, high.y - low.y);
        if (world.size.width > 0 && world.size.height > 0 && world.intersectsRect(area))
            found->push_back(std::string(typeid(*node).name()) + " at " + std::to_string(int(low.x)) + " " +
                             std::to_string(int(low.y)));
        // Stops at the first drawn node on the way down, whether its box meets the area or not. A
        // button is thus listed once and not again for its face and caption, but a child that
        // stands out of its drawn parent into the area is not looked at.
        return;
    }
    // Reached by containers, empty labels and a drawn node without a parent: they add nothing
    // themselves, but what they hold may be drawn.
    if (node->getChildren())
        for (engine::Ref* child : node->getChildren()->data())
            drawnNodesIn(static_cast<engine::Node*>(child), area, found);
}

// The packaged keypad's keys do what their captions say, pressed as a player
// presses them: each digit is appended, Del takes the last one off.
TEST_F(PackagedLayouts, PackagedKeypadKeysDoWhatTheirCaptionsSay) {
    // Held by a counted reference for the length of the test, because nothing else here owns the
    // keypad: it is not added to a scene.
    engine::RefPtr<engine::Node> root(CCBLoader::GetMe()->GetNode(UICalculators::kLayoutFile, nullptr));
    auto* keypad = dynamic_cast<UICalculators*>(root.get());
    // An assert, as everything after it uses the keypad. It fails both when the layout is not read
    // and when its root is of another class.
    ASSERT_NE(keypad, nullptr);
    engine::RefPtr<CustomEditBox> box(CustomEditBox::create());
    // The longest text typed below has three characters, well under this limit, so the limit plays
    // no part in what the keys are seen to do.
    box->setMaxLength(9);
    // Put in before the keypad is connected to the box. The first expected result, "1" after Del,
    // shows that the keypad has to start from this text and not from an empty one.
    box->setText("12");
    UICalculatorsLogic* logic = UICalculatorsLogic::createUICalculatorsLogic();
    // The logic is given both ends first, the keypad with its keys and the box it types for; then
    // the keypad is given its logic, and the data is set up last, when both are known.
    logic->initView(keypad, box.get());
    keypad->setUICalculatorsLogic(logic);
    logic->initData();
    // Finds a key by what is written on it and not by its member name or tag. If the layout had
    // two captions exchanged, the key marked "3" would type something else and the test would see
    // it.
    const auto press = [&](const std::string& caption) {
        for (engine::Ref* child : keypad->getChildren()->data()) {
            // The keypad's children are not all buttons; the cast gives null for the others and
            // the null is carried on to the title, so they are simply passed over.
            auto* key = dynamic_cast<CCSpriteButton*>(child);
            engine::String* title = key ? key->getTitleForState(engine::kControlStateNormal) : nullptr;
            if (title && title->getString() == caption) {
                // Sends the event of a finger lifted inside the key straight to the control. The
                // key's action runs as for a real press, without touch positions, so this tests
                // what the key does and not whether it can be reached.
                key->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
                // Returns what the player would read on the keypad after the press, and leaves at
                // the first key that fits.
                return keypad->getNumberLabel()->getString();
            }
        }
        // Reached when no key has this caption. The answer is not a number, so the comparison
        // fails and its message names the missing key.
        return std::string("(no key ") + caption + ")";
    };
    // The text goes "12", then "1" after Del, then "10" after 0. Beginning with Del also shows
    // that it removes one character from the end and does not clear the text.
    EXPECT_EQ(press("Del"), "1");
    EXPECT_EQ(press("0"), "10");
    // Counts through the characters '1' to '9', which follow one another in the character set; 0
    // has been pressed above already.
    for (char digit = '1'; digit <= '9'; ++digit) {
        // Each digit is typed onto the same "10": for '4' the expected text is "104". The
        // one-character string is made with a count of 1 and the digit.
        EXPECT_EQ(press(std::string(1, digit)), std::string("10") + digit);
        // Takes the digit off again, so the text is back at "10" for the next one. Without it the
        // text would grow with each turn, "101", then "1012", and reach the box's limit of 9
        // characters at the digit 7.
        press("Del");
    }
}

// The packaged HUD read and set up by the game scene as a run does: its bars
// become the controller's progress bars, a chat line shows on its strip and
// nothing of it covers the middle of the screen, where the map is seen.
TEST_F(PackagedLayouts, PackagedHudWorksWithItsControllerAndLeavesTheCentreFree) {
    GameScene* game = GameScene::create();
    ASSERT_NE(game, nullptr);
    // The tag is set before the scene runs, so that code which looks the game scene up by this tag
    // can find it from the first frame on.
    game->setTag(GAME_SCENE_TAG);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(game);
    // The scene is run by the director rather than the HUD being loaded alone, because here it is
    // the game scene that has to read the packaged HUD and connect its controller.
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::FrameStepper frames;
    // One frame passes before the HUD is asked for, so the scene has been entered and has had an
    // update.
    frames.step(1.0f / 60);
    UIMain_0316* ui = game->getUIMain();
    ASSERT_NE(ui, nullptr);
    // The controller comes from the HUD itself: the test checks the pair the game scene has made
    // and builds none of its own.
    UIMainLogic* hud = ui->getUIMainLogic();
    ASSERT_NE(hud, nullptr);
    // The loading scene's steps, in its order.
    hud->initInterfaceState();
    // Follows initInterfaceState and comes before the left layer is opened; a change of the order
    // in the loading scene has to be repeated here, or the test no longer shows the HUD as the
    // game does.
    hud->initOthers();
    hud->openLeftLayer_guide();
    // Half a second of frames, 30 at 1/60 each, so that movements begun by the calls above have
    // had time to run before positions and covered areas are looked at.
    frames.steps(30, 1.0f / 60);

    // The numbers of the bars are printed with a failure, as the loop would not tell otherwise
    // which bar it was.
    for (int bar : {UIMainLogic::kBarOwnHp, UIMainLogic::kBarOwnMp, UIMainLogic::kBarTargetHp,
                    UIMainLogic::kBarMonsterHp}) {
        engine::ProgressTimer* timer = hud->getCCProgressTimer(bar);
        ASSERT_NE(timer, nullptr) << bar;
        // A bar that exists but hangs in no tree would not be drawn, so being made is not enough:
        // it must have been put into the HUD.
        EXPECT_NE(timer->getParent(), nullptr) << bar;
    }
    // Compares the exact point in the coordinates of the bar's parent. Moving the bar in the
    // packaged HUD therefore means changing this line too.
    EXPECT_EQ(hud->getCCProgressTimer(UIMainLogic::kBarOwnHp)->getPosition(), engine::Point(315, 705));

    // A chat line in the form the controller takes it. The slots have fixed meanings: the channel
    // goes into number slot 1, the sender's name into pointer slot 4 and the text into pointer
    // slot 5, as the line shown below confirms.
    Events::EVENTPARAM line;
    line.nParam1[1] = CHAT_CHANNEL_COMMON;
    line.nParam1[2] = 5;
    line.pParam[4] = engine::String::create("Ann");
    line.pParam[5] = engine::String::create("hello");
    // Handed straight to the controller, so nothing has to come from a server; the strip is read
    // right after it without another frame in between.
    hud->saveChatData(&line);
    // The strip's text lies in a child of the message frame that is found by the controller's own
    // tag. Asking for it by tag keeps other labels of the frame out of the text compared below.
    engine::Node* clip = ui->m_psmallmessagefram->getChildByTag(UIMainLogic::kChatClipTag);
    // Asserted first, because shownText uses the node it is given without testing it for null.
    ASSERT_NE(clip, nullptr);
    // The line head (the channel's word, the sender's name as a link and the
    // colon), then the text.
    EXPECT_EQ(shownText(clip), "[World] Ann: hello");
    EXPECT_TRUE(ui->m_pmessagefram3->isVisible());

    // Gathers the names and places of the nodes in the way, not just their number, so a failure
    // tells which part of the HUD has moved into the middle.
    std::vector<std::string> covering;
    // The area is 480x320 from 400,200 and so reaches to 880,520; its centre is 400+240=640 and
    // 200+160=360, the centre of the 1280x720 frame. The walk begins at the HUD, so the map and
    // the scene under it do not count.
    drawnNodesIn(ui, engine::Rect(400, 200, 480, 320), &covering);
    EXPECT_TRUE(covering.empty()) << "the middle of the screen is covered by:" << joined(covering);
    // The HUD is a shared object and is dropped here by its own call, after the last use of ui, so
    // that it does not stay for the tests that follow.
    UIMain_0316::purgeSharedUIMain();
}

} // namespace

// The guide's stand-in layouts are the sources their binding tables make, so
// a change of a table shows here until the package follows it.
TEST(PackagedGuideLayouts, AreTheSourcesTheirTablesMake) {
    // Reads a source as one text. A file that is missing or cannot be opened gives an empty
    // string, which the comparisons below then show as different from the made source.
    const auto source = [](const std::string& name) {
        std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/package/20130603/Files/Guide/" + name +
                         ".layout");
        std::stringstream whole;
        whole << in.rdbuf();
        return whole.str();
    };
    // Compares texts and loads no layout, so this test needs neither packs nor a font and stands
    // outside the fixture above. Blanks and line ends count as well: the stored files must be
    // exactly what the support functions write.
    for (const GuideOverlayClass& row : guideOverlayClasses()) {
        // A row of the table may have no layout of its own; there is no file to compare then, so
        // it is passed over.
        if (!row.layout.empty()) {
            // The file is named after the class, not after the layout path in the row, so a
            // renamed class needs its source file renamed with it.
            EXPECT_EQ(source(row.className), testsupport::guideOverlaySource(row)) << row.className;
        }
    }
    // These three are not taken from the overlay table's rows; each has a function of its own that
    // writes its source, and so each is compared by itself.
    EXPECT_EQ(source("UIGuideNew"), testsupport::guideNewSource());
    EXPECT_EQ(source("UISkillGuide"), testsupport::skillGuideSource());
    EXPECT_EQ(source("UIGuide"), testsupport::guidePanelSource());
}
