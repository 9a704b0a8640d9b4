/*
 * Keeps the HUD's bulk window closings as a table of named sets and plays one of them on request.
 * A set is an ordered list of steps; a step hides its hosted windows by name and then calls its
 * optional function, which deals with what the HUD reaches in other ways: registry windows by id,
 * feature logics by slot, and layers it hands out directly. The helpers above the table are those
 * functions and the hiding primitives they share. They keep no state of their own and act on the
 * HUD passed in or on singletons, and what they look up may be absent.
 */
#include "manager/ui/UIMainClosingSets.h"

#include <cstring>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/custom/ui/SpriteFace.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "manager/CoverManager.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"
#include "manager/ui/uimain/Buff/UIBuffLogic.h"
#include "manager/ui/uimain/Buff/UISupplyLogic.h"
#include "manager/ui/uimain/Reward/XinshoulibaoEffect.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"

namespace {

// The cast gives null for a missing window and also for one that is not a UIBaseLayer, so callers
// need a single null check for both.
engine::Node* registryWindow(WindowID id) {
    return dynamic_cast<UIBaseLayer*>(UIWindowManager::getInstance()->getUI(id));
}

// Takes null so that a lookup can be passed straight in. A window that is already hidden gets the
// call again; safeClose is the variant that leaves it alone.
void hide(engine::Node* node) {
    if (node)
        setIsClickAndVisible(node, false, true);
}

void safeClose(engine::Node* node) {
    if (node && node->isVisible())
        hide(node);
}

void hideRegistry(std::initializer_list<WindowID> ids) {
    for (WindowID id : ids)
        hide(registryWindow(id));
}

// The guild windows that close through their own close events.
void raiseGuildCloses(UIMainLogic&) {
    // Pairs of registry window and the event that closes it. The event goes out whenever the
    // window is registered, visible or not: with 23 registered event 112 is raised, without it
    // nothing happens for that pair.
    const std::pair<WindowID, int> closes[] = {{7, 71},   {23, 112}, {29, 134},
                                               {30, 136}, {31, 138}, {32, 140}};
    for (const auto& close : closes)
        if (registryWindow(close.first))
            Events::EventInterface::ExecuteCallbackEvent(close.second);
}

void hideActivityLayer(UIMainLogic& hud) {
    hide(hud.getUIActivity());
}

// Covers ids 0, 5, 6, 8 to 30, 37 and 38. Ids 7, 31 and 32 are left out because raiseGuildCloses
// handles them through events; 23, 29 and 30 are in both, so in closeAllUI they get their close
// event first and are hidden here afterwards.
void hideGuildAndGrowthWindows(UIMainLogic&) {
    for (WindowID id = 0; id < WINDOWID_COUNT; ++id)
        if (id == 0 || id == 5 || id == 6 || (id >= 8 && id <= 30) || id == 37 || id == 38)
            hide(registryWindow(id));
}

// The gift is a member of the main layout rather than a hosted or registry window, so it can only
// be reached while that layout exists.
void hideNewbieGift(UIMainLogic& hud) {
    UIMain_0316* main = hud.getUIMain();
    hide(main ? main->m_pXinshoulibao.get() : nullptr);
}

void hideSit(UIMainLogic& hud) {
    if (UIBaseLayer* sit = hud.getUISit())
        sit->setVisible(false);
}

// The held controllers stay; only their windows go.
void releaseHeldLogicWindows(UIMainLogic& hud) {
    if (UIMarriageLogic* marriage = hud.getExistingUIMarriageLogic())
        marriage->releaseUI();
    if (UIJadeShopLogic* shop = hud.getExistingUIJadeShopLogic())
        shop->releaseUI();
    if (UIFactionBannerLogic* banner = hud.getExistingUIFactionBannerLogic())
        banner->releaseUI();
    if (UIWealthofHeavenLogic* heaven = hud.getExistingUIWealthofHeavenLogic())
        heaven->releaseUI();
}

// Runs after the runner has hidden the two hosted windows named in the same step, so the HUD's own
// handling of them comes last.
void forgetForgeAndDungeonList(UIMainLogic& hud) {
    hud.showEquipStengthNew_null();
    hud.hideUIInstance();
}

// ---- closeStopActionHandler ----

void stopActivityLayer(UIMainLogic& hud) {
    UIBaseLayer* activity = hud.getUIActivity();
    if (activity && activity->isVisible()) {
        // The cover is switched off while the layer is still shown, and only then is the layer
        // hidden. A hidden layer skips both calls.
        CoverManager::setCoverVisible(activity, false);
        activity->setIsClickAndVisible(false, true);
    }
}

// Stops the turntable only; the window stays open. Hiding it is left to the other two sets, which
// list it among their hosted windows.
void stopTurntable(UIMainLogic& hud) {
    auto* gift = dynamic_cast<UIPackagechengjiu*>(hud.getHostedWindow("UIPackagechengjiu"));
    if (gift && gift->isVisible())
        gift->actionStopFix();
}

void stopChatStrip(UIMainLogic& hud) {
    engine::Node* strip = hud.getUIMain() ? hud.getUIMain()->m_pmessagefram3.get() : nullptr;
    if (strip && strip->isVisible()) {
        // The strip's running actions are stopped before the chat is closed, so none of them is
        // still driving the strip when closeChat runs.
        strip->stopAllActions();
        hud.closeChat();
    }
}

void closeBuffWindow(UIMainLogic& hud) {
    // A slot may be empty or hold an object of another class; the cast turns both into null and
    // the step then does nothing.
    if (auto* logic = dynamic_cast<UIBuffLogic*>(hud.getUILogic(UIBuffLogic::UILOGIC_SLOT)))
        logic->closeUI();
}

// The restoration indicators and their fading from the supply totals.
void restoreSupplyIndicators(UIMainLogic& hud) {
    auto* supply = dynamic_cast<UISupplyLogic*>(hud.getUILogic(UISupplyLogic::UILOGIC_SLOT));
    if (!supply)
        return;
    // Both totals are read before any indicator changes, so the fading works from the same two
    // numbers the indicators have just received. Without a supply logic the indicators stay as
    // they are.
    const int hp = supply->countTotalSupply(UISupplyLogic::kTypeHp);
    const int mp = supply->countTotalSupply(UISupplyLogic::kTypeMp);
    hud.updateUImainRestoreHP(hp, 0);
    hud.updateUImainRestoreMP(mp, 0);
    hud.updateRestoreFadeAni(hp, mp);
}

void endSystemNotices(UIMainLogic& hud) {
    UIMain_0316* main = hud.getUIMain();
    if (!main)
        return;
    // The two notice layers are checked separately, so one can be ended while the other is absent
    // or hidden.
    if (main->m_psystemmessagelayer && main->m_psystemmessagelayer->isVisible())
        hud.setSystemNotificationCallback();
    if (main->m_psystemmessagelayer2 && main->m_psystemmessagelayer2->isVisible())
        hud.setSystemNotificationCallback2();
}

// The character window itself is hidden by the runner just before this call; only the treasure
// page needs the logic object.
void hideCharacterCimelia(UIMainLogic& hud) {
    if (auto* logic =
            dynamic_cast<UIPlayerAttributeLogic*>(hud.getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT)))
        logic->hideCimelia();
}

void restartEmotes(UIMainLogic&) {
    engine::Array* live = DataManager::getInstance()->getChatFaceArray();
    if (!live)
        return;
    // A copy: an emote may leave the list while it restarts.
    const std::vector<engine::Ref*> emotes(live->data().begin(), live->data().end());
    for (engine::Ref* entry : emotes)
        if (auto* face = dynamic_cast<SpriteFace*>(entry))
            face->playerAnimation();
}

} // namespace

// Built on the first call and shared by reference afterwards. The order of steps is the order of
// execution. The flag after a set's name governs hosted windows only: with true, just the visible
// ones are hidden. A step's function has to make its own visibility check, which is why the guide
// set's lambdas call safeClose.
const std::vector<UIMainClosingSet>& uiMainClosingSets() {
    static const std::vector<UIMainClosingSet> sets = {
        {"closeAllUI",
         false,
         {
             {"character window and its treasure page", {"UIPlayerAttribute"}, hideCharacterCimelia, nullptr},
             {"settings, world map, activity layer", {"UISetting", "UIMap"}, hideActivityLayer, nullptr},
             {"guild close events", {}, raiseGuildCloses, nullptr},
             {"item information, quick-buy, warehouse",
              {"UIItemInfoNEW", "UIBuying", "UIInfoItems01", "UIStoreHouse"},
              [](UIMainLogic&) {
                  hideRegistry({41, 40, 39});
              },
              nullptr},
             {"bag, stable, equipment tips, revival, chat",
              {"UIPackage", "UIPackageActive", "UIStoreHouseHorse", "UIInfoEquips01", "UIReborn", "UIReborn2",
               "UIChat"},
              [](UIMainLogic& hud) {
                  hideRegistry({34, 35, 36});
                  hide(hud.findMyUIInfoEquip());
              },
              nullptr},
             {"gray cover", {}, [](UIMainLogic& hud) { hide(hud.getUILayerGray()); }, nullptr},
             {"guild and growth registry windows", {}, hideGuildAndGrowthWindows, nullptr},
             {"out-of-drug prompt, other player, newbie bag, achievement gift",
              {"UITips3", "UIOtherPlayerAttribute", "UIPackageXinshou", "UIPackagechengjiu"},
              nullptr,
              nullptr},
             {"feature logics close their windows",
              {},
              [](UIMainLogic& hud) { hud.closeUILogics(); },
              nullptr},
             {"trade window", {}, [](UIMainLogic& hud) { hide(hud.getUIBuyingbusiness()); }, nullptr},
             {"new achievement, herbal garden", {"UIAchievementNew", "UIHerbalGarden"}, nullptr, nullptr},
             {"gem synthesis and the newbie gift", {"UIGemSynthesisBoth"}, hideNewbieGift, nullptr},
             {"arena, skill exchange and activity windows",
              {"UIDuel", "UISkillExchange", "UIActivityLogin", "UIActivityLvuper", "UIActivityTips",
               "UIShareActivity", "UIActivityInviteFriends", "UIActivity7Day"},
              [](UIMainLogic&) { hideRegistry({42}); },
              nullptr},
             {"achievement, artifact, malls, money exchange",
              {"UIAchievement", "UIArtifact", "UIMall", "UIMallXJFY", "UIMoneyExchange"},
              nullptr,
              nullptr},
             {"mount window", {}, [](UIMainLogic& hud) { hud.releaseUIHorse(); }, nullptr},
             {"logics held by the controller release their windows",
              {},
              [](UIMainLogic& hud) {
                  releaseHeldLogicWindows(hud);
                  hud.releaseHelperLogics();
              },
              nullptr},
             {"sit window", {}, hideSit, nullptr},
             {"forge window forgotten, dungeon list",
              {"UIEquipStrengthNew", "UIInstanceNew"},
              forgetForgeAndDungeonList,
              nullptr},
         }},
        {"closeAllForGuide",
         true,
         {
             {"guild registry windows 5 to 21",
              {},
              [](UIMainLogic&) {
                  // Id 7 falls in this range, so here it is hidden directly if visible, without
                  // the event 71 that closeAllUI raises for it.
                  for (WindowID id = 5; id <= 21; ++id)
                      safeClose(registryWindow(id));
              },
              nullptr},
             {"out-of-drug prompt", {"UITips3"}, nullptr, nullptr},
             {"network tip boxes",
              {},
              [](UIMainLogic& hud) {
                  safeClose(hud.getUITips05());
                  safeClose(hud.getUITips1());
              },
              nullptr},
             {"newbie bag, achievement gift, dungeon reward, gem inlay, mall, achievement",
              {"UIPackageXinshou", "UIPackagechengjiu", "UIInstanceReward", "UIGemMounting", "UIMall",
               "UIAchievement"},
              nullptr,
              nullptr},
             {"buff window", {}, closeBuffWindow, nullptr},
             {"trade window", {}, [](UIMainLogic& hud) { safeClose(hud.getUIBuyingbusiness()); }, nullptr},
             {"new achievement, herbal garden, auto-battle",
              {"UIAchievementNew", "UIHerbalGarden", "UIHookEnd"},
              [](UIMainLogic&) { safeClose(registryWindow(42)); },
              nullptr},
             {"gem synthesis, event 320",
              {"UIGemSynthesisBoth"},
              [](UIMainLogic&) { Events::EventInterface::ExecuteCallbackEvent(320); },
              nullptr},
             {"chat and character windows", {"UIChat", "UIPlayerAttribute"}, nullptr, nullptr},
         }},
        {"closeStopActionHandler",
         false,
         {
             {"activity layer and its cover", {}, stopActivityLayer, nullptr},
             {"chat strip", {}, stopChatStrip, nullptr},
             {"system notices", {}, endSystemNotices, nullptr},
             {"achievement-gift turntable", {}, stopTurntable, nullptr},
             {"chat emotes restart", {}, restartEmotes, nullptr},
             {"restore buttons with the supply totals", {}, restoreSupplyIndicators, nullptr},
         }},
    };
    return sets;
}

// The name must be a non-null string and match a set exactly, including case; an unknown name does
// nothing. For "closeAllForGuide" the first step has no hosted names and goes straight to its
// function over ids 5 to 21, while the second hides UITips3 if it is visible and has no function
// to call.
void runUIMainClosingSet(UIMainLogic& hud, const char* name) {
    for (const UIMainClosingSet& set : uiMainClosingSets()) {
        if (std::strcmp(set.name, name) != 0)
            continue;
        for (const UIMainClosingStep& step : set.steps) {
            for (const char* window : step.hosted) {
                if (set.safe)
                    safeClose(hud.getHostedWindow(window));
                else
                    hud.hideHostedWindow(window);
            }
            // Called after the step's hosted windows, so a function may count on their having been
            // handled. Steps that only list windows leave it null.
            if (step.run)
                step.run(hud);
        }
        return;
    }
}
