#include "manager/CoverManager.h"

#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "manager/UIManager.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIReborn2.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01.h"
#include "manager/ui/uimain/Activity/UIActivityFortunetelling.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"
#include "manager/ui/uimain/Activity/UIActivityMagicTree.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteous.h"
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"
#include "manager/ui/uimain/Activity/UILimitedTimeActivity.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivity.h"
#include "manager/ui/uimain/Activity/UIRechargeSix.h"
#include "manager/ui/uimain/Activity/UIShareActivity.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignDesc.h"
#include "manager/ui/uimain/Activity/UIWealthofHeaven.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Artifact/UIArtifactCK.h"
#include "manager/ui/uimain/Artifact/UIArtifactLH.h"
#include "manager/ui/uimain/Assistant/UIAssistant.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Buff/UIBuff.h"
#include "manager/ui/uimain/Buff/UISupply.h"
#include "manager/ui/uimain/Gameplay/UIDDDXDescribe.h"
#include "manager/ui/uimain/Gameplay/UIGRHS.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/Gameplay/UIGameplayBossTips.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"
#include "manager/ui/uimain/Hook/UIHookEnd.h"
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"
#include "manager/ui/uimain/Hook/UIHookStart.h"
#include "manager/ui/uimain/Infomation/UIInformationMail.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionJJC.h"
#include "manager/ui/uimain/Revive/UIReviveYB.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"
#include "manager/ui/uimain/Stall/UIBuyingChakan.h"
#include "manager/ui/uimain/Stall/UIBuyingDingjia.h"
#include "manager/ui/uimain/Team/UITeam.h"
#include "manager/ui/uimain/Team/UITeamSearchPlayer.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"
#include "manager/ui/uimain/Tips/UIQuitTips.h"
#include "manager/ui/uimain/Tips/UITips07.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Tips/Wait.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerSpaceName.h"
#include "manager/ui/uimain/demonpot/UIDemonPot.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"
#include "manager/ui/uimain/duel/UIDuel.h"
#include "manager/ui/uimain/duel/UIDuelExchange.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionAnimalAltar.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"
#include "manager/ui/uimain/faction/UIFactionCallAnimal.h"
#include "manager/ui/uimain/faction/UIFactionChangePost.h"
#include "manager/ui/uimain/faction/UIFactionChangeTitle.h"
#include "manager/ui/uimain/faction/UIFactionCity.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "manager/ui/uimain/faction/UIFactionList.h"
#include "manager/ui/uimain/faction/UIFactionListNewTips.h"
#include "manager/ui/uimain/faction/UIFactionLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIFactionMemberLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionSearchPlayer.h"
#include "manager/ui/uimain/faction/UIFactionWarRule.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorsePopups.h"
#include "manager/ui/uimain/horse/UIInfoSkill.h"
#include "manager/ui/uimain/instance/UIInstanceNew.h"
#include "manager/ui/uimain/instance/UIInstanceReward.h"
#include "manager/ui/uimain/instance/UIInstanceReward3.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"
#include "manager/ui/uimain/mall/UICalculators.h"
#include "manager/ui/uimain/mall/UICoinMall.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/mall/UIRecharge2.h"
#include "manager/ui/uimain/marriage/UICouples.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJade.h"
#include "manager/ui/uimain/marriage/UICouplesJadeShop.h"
#include "manager/ui/uimain/marriage/UICouplesMarry.h"
#include "manager/ui/uimain/marriage/UICouplesPropose.h"
#include "manager/ui/uimain/otherattribute/UIOtherPlayerAttribute.h"
#include "manager/ui/uimain/package/UIGemMounting.h"
#include "manager/ui/uimain/package/UIPackage.h"
#include "manager/ui/uimain/package/UIPackageActive.h"
#include "manager/ui/uimain/package/UIPackageDestroy.h"
#include "manager/ui/uimain/package/UIPackageSplit.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"
#include "manager/ui/uimain/package/UIResolve.h"
#include "manager/ui/uimain/rank/UIRanking.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "manager/ui/uimain/sit/UIRealmSearchPlayer.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"
#include "manager/ui/uimain/skill0327/UISkillPreview.h"
#include "manager/ui/uimain/social/UIInquirePlayer.h"
#include "manager/ui/uimain/social/UISearchPlayer.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"
#include "manager/ui/uimain/storehouse/UIStoreHouse.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorse.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/task/UITaskLogDetail.h"
#include "manager/ui/uimain/task/UITaskWeekLoop01.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatInsert.h"
#include "manager/ui/uimain/uichat/UIChatInteractive.h"
#include "manager/ui/uimain/uichat/UIChatWhisper.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"

namespace {

engine::Layer* s_pLastCoveredLayer = nullptr;

engine::Array* coveringList() {
    UIManager* stack = UIManager::getInstance();
    return stack ? stack->getUIList() : nullptr;
}

bool is(const char* className, const engine::Ref* object) {
    return CoverManager::coverClassTable().is(className, object);
}

// Whether a window of the named covering class is in the covering list.
bool listHolds(const char* className) {
    engine::Array* list = coveringList();
    if (!list)
        return false;
    for (engine::Ref* entry : list->data())
        if (is(className, entry))
            return true;
    return false;
}

// Shows a window again through its own show operation when it has one.
void showAgain(engine::Layer* layer) {
    if (auto* window = dynamic_cast<UIBaseLayer*>(layer))
        window->setIsClickAndVisible(true, true);
    else
        setIsClickAndVisible(layer, true, true);
}

bool insideLogicalScreen(const engine::Point& point) {
    return engine::Rect(0, 0, Utils::getGameLogicW(), Utils::getGameLogicH()).containsPoint(point);
}

// A window opening beside the bag leaves the cover where it is; with the
// cover hidden and the bag second newest in the list, the bag is shown again.
int bagRule(engine::Node* cover) {
    if (cover && cover->isVisible())
        return 0;
    engine::Array* list = coveringList();
    if (list && list->count() >= 2) {
        auto* second = static_cast<engine::Layer*>(list->objectAtIndex(list->count() - 2));
        if (is("UIPackage", second))
            showAgain(second);
    }
    return 0;
}

engine::Node* grayCover() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    return logic ? logic->getUILayerGray() : nullptr;
}

} // namespace

ClassTable<CoverManager::CoverRow>& CoverManager::coverClassTable() {
    static ClassTable<CoverRow> table({
        {"UIRanking", isKindOf<UIRanking>},
        {"UIRankingTips", isKindOf<UIRankingTips>},
        {"UITaskLogDetail", isKindOf<UITaskLogDetail>},
        {"UIPackageActive", isKindOf<UIPackageActive>},
        {"UIPackageDestroy", isKindOf<UIPackageDestroy>},
        {"UIPackageSplit", isKindOf<UIPackageSplit>},
        {"UIBuying", isKindOf<UIBuying>},
        {"UIReborn", isKindOf<UIReborn>},
        {"UIReborn2", isKindOf<UIReborn2>},
        {"UIFactionLookMenu", isKindOf<UIFactionLookMenu>},
        {"UIFactionMemberLookMenu", isKindOf<UIFactionMemberLookMenu>},
        {"UIFactionChangePost", isKindOf<UIFactionChangePost>},
        {"UIFactionChangeTitle", isKindOf<UIFactionChangeTitle>},
        {"UIFactionSearchPlayer", isKindOf<UIFactionSearchPlayer>},
        {"UIFactionCity", isKindOf<UIFactionCity>},
        {"UIFactionAnimalAltar", isKindOf<UIFactionAnimalAltar>},
        {"UIFactionCallAnimal", isKindOf<UIFactionCallAnimal>},
        {"UIFactionListNewTips01", isKindOf<UIFactionListNewTips01>},
        {"UIFactionListNewTips02", isKindOf<UIFactionListNewTips02>},
        {"UIFactionListNewTips04", isKindOf<UIFactionListNewTips04>},
        {"UIEquipStrengthPopup1", isKindOf<UIEquipStrengthPopup1>},
        {"UIItemInfoNEW", isKindOf<UIItemInfoNEW>},
        {"UISign", isKindOf<UISign>},
        {"UISignDesc", isKindOf<UISignDesc>},
        {"UIFactionWarResult", isKindOf<UIFactionWarResult>},
        {"UIActivityLuckWheel", isKindOf<UIActivityLuckWheel>},
        {"UIInstance", nullptr},
        {"UIInstanceNew", isKindOf<UIInstanceNew>},
        {"UIInstanceReward3", isKindOf<UIInstanceReward3>},
        {"UIPackagechengjiu", isKindOf<UIPackagechengjiu>},
        {"UIEquipStrength", isKindOf<UIEquipStrength>},
        {"UIEquipStrengthNew", isKindOf<UIEquipStrengthNew>},
        {"UIResolve", isKindOf<UIResolve>},
        {"UIFactionEncourage", isKindOf<UIFactionEncourage>},
        {"UIFactionEncourageList", isKindOf<UIFactionEncourageList>},
        {"UIRecharge2", isKindOf<UIRecharge2>},
        {"UIRechargeSix", isKindOf<UIRechargeSix>},
        {"UIDemonPotResult2", isKindOf<UIDemonPotResult2>},
        {"UIDemonPot", isKindOf<UIDemonPot>},
        {"UITeamServerDuel", isKindOf<UITeamServerDuel>},
        {"UITeamServerDuelAdd", isKindOf<UITeamServerDuelAdd>},
        {"UITeamServerDuelProfile", isKindOf<UITeamServerDuelProfile>},
        {"UIPlayerAttribute", isKindOf<UIPlayerAttribute>},
        {"UIPackage", isKindOf<UIPackage>},
        {"UISkill", isKindOf<UISkill>},
        {"UIHorse", isKindOf<UIHorse>},
        {"UITaskLog", isKindOf<UITaskLog>},
        {"UISocialEntrance", isKindOf<UISocialEntrance>},
        {"UIHerbalGarden", isKindOf<UIHerbalGarden>},
        {"UISetting", isKindOf<UISetting>},
        {"UIOtherPlayerAttribute", isKindOf<UIOtherPlayerAttribute>},
        {"UIStoreHouse", isKindOf<UIStoreHouse>},
        {"UIHookEnd", isKindOf<UIHookEnd>},
        {"UIHookEnd2New", isKindOf<UIHookEnd2New>},
        {"UIHookStart", isKindOf<UIHookStart>},
        {"UIInfoSkill", isKindOf<UIInfoSkill>},
        {"UIStoreHouseHorse", isKindOf<UIStoreHouseHorse>},
        {"UIAchievement", isKindOf<UIAchievement>},
        {"UISocial", isKindOf<UISocial>},
        {"UISearchPlayer", isKindOf<UISearchPlayer>},
        {"UIInquirePlayer", isKindOf<UIInquirePlayer>},
        {"UITeam", isKindOf<UITeam>},
        {"UIFaction", isKindOf<UIFaction>},
        {"UIFactionList", isKindOf<UIFactionList>},
        {"UIFactionMemberList", isKindOf<UIFactionMemberList>},
        {"UIChat", isKindOf<UIChat>},
        {"UIChatInsert", isKindOf<UIChatInsert>},
        {"UIChatInteractive", isKindOf<UIChatInteractive>},
        {"UIChatSelectfriends", isKindOf<UIChatSelectfriends>},
        {"UITips1", isKindOf<UITips1>},
        {"UITips2", isKindOf<UITips2>},
        {"UITips07", isKindOf<UITips07>},
        {"Wait", isKindOf<Wait>},
        {"UIQuitTips", isKindOf<UIQuitTips>},
        {"UIHorseHint1", isKindOf<UIHorseHint1>},
        {"UIHorseHint2", isKindOf<UIHorseHint2>},
        {"UIHorseHint3", isKindOf<UIHorseHint3>},
        {"UIHorseHint4", isKindOf<UIHorseHint4>},
        {"UIHorseHint5", isKindOf<UIHorseHint5>},
        {"UIHorseHint6", isKindOf<UIHorseHint6>},
        {"UIMall", isKindOf<UIMall>},
        {"UIMap", isKindOf<UIMap>},
        {"UIMapTransport", isKindOf<UIMapTransport>},
        {"UINPCFunction", isKindOf<UINPCFunction>},
        {"UIMapDeliver", isKindOf<UIMapDeliver>},
        {"UIMapDeliver1", isKindOf<UIMapDeliver1>},
        {"UIHerbalGardenBuy", isKindOf<UIHerbalGardenBuy>},
        {"UIHerbalGardenRefiningpharmacists", isKindOf<UIHerbalGardenRefiningpharmacists>},
        {"UIHerbalGardenAlchemyfurnace", isKindOf<UIHerbalGardenAlchemyfurnace>},
        {"UIHerbalGardenShop", isKindOf<UIHerbalGardenShop>},
        {"UISkillDescription", isKindOf<UISkillDescription>},
        {"UIShop", isKindOf<UIShop>},
        {"UIBuff", isKindOf<UIBuff>},
        {"UITeamSearchPlayer", isKindOf<UITeamSearchPlayer>},
        {"UIGRHS", isKindOf<UIGRHS>},
        {"UIBuyingbusiness", isKindOf<UIBuyingbusiness>},
        {"UIDuel", isKindOf<UIDuel>},
        {"UIDuelProfile", isKindOf<UIDuelProfile>},
        {"UIDuelRankingLIst", isKindOf<UIDuelRankingLIst>},
        {"UIDuelReward", isKindOf<UIDuelReward>},
        {"UIDuelAdd", isKindOf<UIDuelAdd>},
        {"UIDuelExchange", isKindOf<UIDuelExchange>},
        {"UIDuelTips", isKindOf<UIDuelTips>},
        {"UINPCFunctionJJC", isKindOf<UINPCFunctionJJC>},
        {"UIMallXJFY", isKindOf<UIMallXJFY>},
        {"UISkillExchange", isKindOf<UISkillExchange>},
        {"UIGemSynthesisBoth", isKindOf<UIGemSynthesisBoth>},
        {"UIGemMounting", isKindOf<UIGemMounting>},
        {"UIDDDXDescribe", isKindOf<UIDDDXDescribe>},
        {"UIActivityLogin", isKindOf<UIActivityLogin>},
        {"UIActivityUpdatecourteous", isKindOf<UIActivityUpdatecourteous>},
        {"UIActivityLvuper", isKindOf<UIActivityLvuper>},
        {"UIFirstRecharge", isKindOf<UIFirstRecharge>},
        {"UIFirstRechargeNew", isKindOf<UIFirstRechargeNew>},
        {"UIShareActivity", isKindOf<UIShareActivity>},
        {"UIActivityShareTips", isKindOf<UIActivityShareTips>},
        {"UICoinMall", isKindOf<UICoinMall>},
        {"UIPlayerSpaceName", isKindOf<UIPlayerSpaceName>},
        {"UIActivityInviteFriends", isKindOf<UIActivityInviteFriends>},
        {"UIActivity7Day", isKindOf<UIActivity7Day>},
        {"UIRealmSearchPlayer", isKindOf<UIRealmSearchPlayer>},
        {"UIArtifact", isKindOf<UIArtifact>},
        {"UIArtifactCK", isKindOf<UIArtifactCK>},
        {"UIArtifactLH", isKindOf<UIArtifactLH>},
        {"UICouples", isKindOf<UICouples>},
        {"UICouplesChangeJade", isKindOf<UICouplesChangeJade>},
        {"UICouplesMarry", isKindOf<UICouplesMarry>},
        {"UICouplesPropose", isKindOf<UICouplesPropose>},
        {"UICouplesJadeShop", isKindOf<UICouplesJadeShop>},
        {"UITaskWeekLoop01", isKindOf<UITaskWeekLoop01>},
        {"UIActivityCorvane", isKindOf<UIActivityCorvane>},
        {"UIActivityCorvane01", isKindOf<UIActivityCorvane01>},
        {"UIDemonPotResult", isKindOf<UIDemonPotResult>},
        {"UIReviveYB", isKindOf<UIReviveYB>},
        {"UIInformationMail", isKindOf<UIInformationMail>},
        {"UIMonthPay", isKindOf<UIMonthPay>},
        {"UILimitedTimeActivity", isKindOf<UILimitedTimeActivity>},
        {"UIAssistant", isKindOf<UIAssistant>},
        {"UIRiseOrderMain", isKindOf<UIRiseOrderMain>},
        {"UIWealthofHeaven", isKindOf<UIWealthofHeaven>},
        {"UIOpenServerActivity", isKindOf<UIOpenServerActivity>},
        {"UIActivityFortunetelling", isKindOf<UIActivityFortunetelling>},
        {"UIActivityFortunetelling01", isKindOf<UIActivityFortunetelling01>},
        {"UIInstanceReward", isKindOf<UIInstanceReward>},
        {"UIFactionBanner", isKindOf<UIFactionBanner>},
        {"UIFactionBannerRule", isKindOf<UIFactionBannerRule>},
        {"UISkillPreview", isKindOf<UISkillPreview>},
        {"UIGameplayBossTips", isKindOf<UIGameplayBossTips>},
        {"UISupply", isKindOf<UISupply>},
        {"UIGameplay", isKindOf<UIGameplay>},
        {"UIMail", isKindOf<UIMail>},
        {"UIActivityMagicTreeWarehouse", isKindOf<UIActivityMagicTreeWarehouse>},
        {"UICalculators", isKindOf<UICalculators>},
        {"UIBuyingChakan", isKindOf<UIBuyingChakan>},
        {"UIBuyingDingjia", isKindOf<UIBuyingDingjia>},
        {"UINPCShopBuying", isKindOf<UINPCShopBuying>},
    });
    return table;
}

bool CoverManager::isCover(engine::Layer* layer) {
    return coverClassTable().match(layer) != nullptr;
}

int CoverManager::onCover(engine::Layer* layer, bool show) {
    if (!isCover(layer))
        return 0;
    return setCoverVisible(layer, show);
}

int CoverManager::isCover(engine::Layer* layer, bool show) {
    if (!show || !layer)
        return 1;
    engine::Node* cover = grayCover();
    if (is("UIBuyingChakan", layer) && listHolds("UIPackage"))
        return bagRule(cover);
    if (is("UIStoreHouse", layer) && listHolds("UIPackage"))
        return bagRule(cover);
    if (is("UIPackage", layer)) {
        bool storeHouse = false;
        if (engine::Array* list = coveringList()) {
            for (engine::Ref* entry : list->data()) {
                if (is("UIItemInfoNEW", entry))
                    return -1;
                if (is("UIStoreHouse", entry)) {
                    storeHouse = true;
                    break;
                }
            }
        }
        if (storeHouse && cover && cover->isVisible())
            return 0;
    }
    if (is("UIShop", layer) && listHolds("UIPackage"))
        return 0;
    if (is("UIGemMounting", layer) && listHolds("UIPackage"))
        return 0;
    if (is("UIPackage", layer) && listHolds("UIBuyingbusiness"))
        return 0;
    return 1;
}

int CoverManager::setCoverVisible(engine::Layer* layer, bool show) {
    const int decision = isCover(layer, show);
    if (decision == -1)
        return 1;
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    engine::Node* cover = logic ? logic->getUILayerGray() : nullptr;
    if (decision == 1 && cover && layer &&
        ((layer == s_pLastCoveredLayer && cover->isVisible() != show) ||
         (layer != s_pLastCoveredLayer && show))) {
        // The cover may be held only by its parent.
        const engine::RefPtr<engine::Node> held(cover);
        cover->removeFromParentAndCleanup(true);
        if (show) {
            const engine::Point noted = cover->getPosition();
            if (engine::Node* parent = layer->getParent()) {
                parent->addChild(cover);
                if (insideLogicalScreen(layer->getPosition()))
                    cover->setPosition(noted - parent->getPosition());
                s_pLastCoveredLayer = layer;
            }
        } else {
            if (engine::Node* main = logic->getUIMain())
                main->addChild(cover);
            else
                engine::checkLine("Classes/manager/CoverManager", "setCoverVisible", __LINE__);
            if (insideLogicalScreen(layer->getPosition()))
                cover->setPosition(engine::Point(0, 0));
            s_pLastCoveredLayer = nullptr;
        }
        // Shown, the cover is stacked before the caller stacks the window, so
        // it lies directly beneath it.
        setIsClickAndVisible(cover, show, true);
    }
    coverUIHandle(layer, show);
    return 0;
}

void CoverManager::coverUIHandle(engine::Layer* layer, bool show) {
    engine::Array* list = coveringList();
    if (!list || !layer)
        return;
    if (show) {
        if (!list->containsObject(layer))
            list->addObject(layer);
        return;
    }
    list->removeObject(layer);
    while (list->count() > 0) {
        auto* newest = static_cast<engine::Layer*>(list->lastObject());
        // Held by the list alone and detached: a window destroyed while open.
        if (newest->retainCount() == 1 && !newest->getParent()) {
            list->removeLastObject();
            continue;
        }
        showAgain(newest);
        break;
    }
}

bool CoverManager::isContainLayer(engine::Layer* layer) {
    engine::Array* list = coveringList();
    return list && layer && list->containsObject(layer);
}

bool CoverManager::existUIPack() {
    engine::Array* list = coveringList();
    if (!list || list->count() < 2)
        return false;
    for (std::size_t i = 0; i + 1 < list->count(); ++i)
        if (is("UIPackage", list->objectAtIndex(i)))
            return true;
    return false;
}

engine::Layer* CoverManager::getLastCoveredLayer() {
    return s_pLastCoveredLayer;
}

void CoverManager::forgetDestroyedLayer(engine::Layer* layer) {
    if (s_pLastCoveredLayer == layer)
        s_pLastCoveredLayer = nullptr;
}
