/*
 * Supplies the one table that tells the HUD controller how to make, hold, place and wire the
 * feature windows it hosts itself. Each row joins plain data with function pointers, so the code
 * that reads a row can treat very different windows alike and leave the special parts to the row's
 * bind, reset and make. The small functions ahead of the table are adapters that give a window's
 * own set-up call the signature those pointers need. No window is created when the table is built;
 * a row's functions run when something calls them. The table is built on first use and shared by
 * reference from then on.
 */
#include "manager/ui/UIMainHostTable.h"

#include "manager/ui/UIMainLogic.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIReborn2.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Activity/UIActivityCDKey.h"
#include "manager/ui/uimain/Activity/UIActivityCDKeyReward.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"
#include "manager/ui/uimain/Activity/UIActivityReward.h"
#include "manager/ui/uimain/Activity/UIActivityTips.h"
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"
#include "manager/ui/uimain/Activity/UIRechargeSix.h"
#include "manager/ui/uimain/Activity/UIShareActivity.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletin.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Gameplay/UIDDDXDescribe.h"
#include "manager/ui/uimain/Gameplay/UIGRHS.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/Hook/UIHookEnd.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/NPCfunction/UIFunctionAnimtion.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionJJC.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"
#include "manager/ui/uimain/Tips/UITips07.h"
#include "manager/ui/uimain/Tips/UITips3.h"
#include "manager/ui/uimain/Tips/Wait.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"
#include "manager/ui/uimain/duel/UIDuel.h"
#include "manager/ui/uimain/duel/UIDuelLogic.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUnite.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "manager/ui/uimain/faction/UIFactionWarRule.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"
#include "manager/ui/uimain/instance/UIInstanceNew.h"
#include "manager/ui/uimain/instance/UIInstanceReward.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"
#include "manager/ui/uimain/mall/UIMallXJFYTips.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "manager/ui/uimain/mall/UIRecharge2.h"
#include "manager/ui/uimain/otherattribute/UIOtherPlayerAttribute.h"
#include "manager/ui/uimain/package/UIGemMounting.h"
#include "manager/ui/uimain/package/UIPackage.h"
#include "manager/ui/uimain/package/UIPackageActive.h"
#include "manager/ui/uimain/package/UIPackageXinshou.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"
#include "manager/ui/uimain/package/UIResolve.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "manager/ui/uimain/sit/UIRealmSearchPlayer.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"
#include "manager/ui/uimain/storehouse/UIMoneyExchange.h"
#include "manager/ui/uimain/storehouse/UIStoreHouse.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorse.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"

namespace {

// The controller's own reference keeps such a window alive even while it has no parent, so every
// creation must be matched by one release. The two rows that carry a reset function, UIPackage and
// UIStoreHouse, are of this kind.
constexpr HostKind R = HostKind::Retained;
// The controller holds no reference of its own here. The window has to report its closing, because
// a pointer the controller has not forgotten would outlive the window it names.
constexpr HostKind N = HostKind::SelfClosing;
// The parent's reference is what keeps such a window alive, so once it is taken off its parent the
// old pointer must not be used again. Opening it another time means making it anew.
constexpr HostKind D = HostKind::Detached;
// Since the same object serves every opening, whatever the last use left in it is still there at
// the next one, and the opener has to fill it again.
constexpr HostKind K = HostKind::Kept;
using P = HostPlace;
// Making the window and opening it are separate steps for these rows: UIPackage is loaded and put
// at the left edge, but the player sees nothing until a later call shows it.
constexpr HostShow Hidden = HostShow::Hidden;
// Making the window also opens it: UISign is on the UI stack as soon as it has been set up, with
// no further call to show it.
constexpr HostShow Shown = HostShow::Shown;
// Unlike the state above, this one does not touch the UI stack. The window looks as its layout or
// its own code left it, and stacking it, where wanted, is up to the code that opens it.
constexpr HostShow Visible = HostShow::Visible;

// A macro and not a constant, because the compiler joins neighbouring string literals: F
// "Horse/UIHorse.ccbi" becomes the single literal "20130603/Files/Horse/UIHorse.ccbi", which a
// const char* variable could not do. It ignores the namespace around it and replaces every later
// standalone F in this file, so it must stay below the includes. UIInfoItems01 and UIInfoEquips01
// come from another folder and therefore spell out their whole path.
#define F "20130603/Files/"

// The arena guide's dialog and the narration window make their own logics
// (tests may attach windows of their own to these rows).
void bindArenaGuide(UIMainLogic&, UIBaseLayer& window) {
    if (auto* dialog = dynamic_cast<UINPCFunctionJJC*>(&window))
        dialog->initLogic();
}
// The row of this window asks for no placement and leaves it hidden, so after this call it has its
// logic but is neither positioned nor on show. That remains for the code that opens it.
void bindNarration(UIMainLogic&, UIBaseLayer& window) {
    // The same checked cast as for the arena guide: a window of another class is left as it is.
    if (auto* narration = dynamic_cast<UIFunctionAnimtion*>(&window))
        narration->initLogic();
}

// Windows that make their own controllers (tests may attach windows of their
// own to these rows).
template <class W> void bindOwnLogic(UIMainLogic&, UIBaseLayer& window) {
    // Each W gives a separate function whose address fits the bind field, so
    // bindOwnLogic<UIReborn> calls initLogic on a UIReborn and does nothing to any other window. W
    // needs an initLogic that can be called without arguments, and its full definition must be
    // included, since dynamic_cast does not accept an incomplete class. The rows that use it have
    // slot -1, as the logic comes from the window and not from the controller.
    if (auto* own = dynamic_cast<W*>(&window))
        own->initLogic();
}

// The mount window takes the controller of slot 63 its own way.
void bindHorse(UIMainLogic& hud, UIBaseLayer& window) {
    // The static_cast is unchecked, unlike the casts in the binders above, so this function may
    // stand only in a row whose window really is a UIHorse. The controller's logic is cast with a
    // check: if the slot is empty or holds another class, the window is handed null. The slot
    // comes from UILOGIC_SLOT and not from the row, which states 63 itself, so the two must be
    // changed together.
    static_cast<UIHorse&>(window).setUIHorseLogic(
        dynamic_cast<UIHorseLogic*>(hud.getUILogic(UIHorseLogic::UILOGIC_SLOT)));
}

// The arena window takes the controller of slot 55, which builds the rest.
void bindDuel(UIMainLogic& hud, UIBaseLayer& window) {
    // Works under the same terms as bindHorse: the window must be a UIDuel, and a slot without a
    // UIDuelLogic hands it null. The row repeats the slot as 55, which has to stay equal to
    // UILOGIC_SLOT.
    static_cast<UIDuel&>(window).setUIDuelLogic(
        dynamic_cast<UIDuelLogic*>(hud.getUILogic(UIDuelLogic::UILOGIC_SLOT)));
}

// The tip's buttons call the controller's handlers.
void bindTips07(UIMainLogic& hud, UIBaseLayer& window) {
    // The window gets the controller itself and not a feature logic, which is why its row has slot
    // -1. It receives a bare address, so it must not use it once the controller is gone. The cast
    // is unchecked and needs a real UITips07.
    static_cast<UITips07&>(window).setUIMainLogic(&hud);
}

// The NPC shop loads its own layout with the controller as owner.
UIBaseLayer* makeShop(UIMainLogic& hud) {
    // Stands in the make field, since the row has no layout for the controller to load. The new
    // window is handed back as received, without an extra reference, which suits the row's
    // Detached kind. The controller goes in as an argument because the row's HUD-layer owner flag
    // has no part in this path.
    return UIShop::createShop(&hud);
}

} // namespace

// Values are matched to the fields by position, and the last three, which the legend below leaves
// out, are bind, reset and make. Bind and reset have the same type, so swapping them still
// compiles. UIPackage reads: retained, controller owns the bindings, left edge, hidden, no slot,
// no bind, a reset, no make. UIGemMounting has slot 57 and a null bind, so that slot's logic goes
// in through setUILogic; UIHorse and UIDuel have both a slot and a binder. A row with a null
// layout needs a make function, as UIEquipStrength and UIShop have. A null test marks an
// unattached row, such as UIGameplayNew01.
ClassTable<HostedWindowRow>& hostedWindowTable() {
    // name, test, layout, kind, HUD layer owns the bindings, placement, state after set-up, logic slot
    static ClassTable<HostedWindowRow> table({
        {"UIPackage", isKindOf<UIPackage>, F "Package/UIPackage.ccbi", R, false, P::LeftEdge, Hidden, -1,
         nullptr, UIPackage::resetHosted, nullptr},
        {"UIStoreHouse", isKindOf<UIStoreHouse>, F "StoreHouse/UIStoreHouse.ccbi", R, false, P::RightEdge,
         Hidden, -1, nullptr, UIStoreHouse::resetHosted, nullptr},
        {"UIMoneyExchange", isKindOf<UIMoneyExchange>, F "StoreHouse/UIMoneyExchange.ccbi", R, false,
         P::AtWarehouse, Hidden, -1, nullptr, nullptr, nullptr},
        {"UIGemMounting", isKindOf<UIGemMounting>, F "Package/UIGemMounting.ccbi", N, false, P::BesideBag,
         Hidden, 57, nullptr, nullptr, nullptr},
        {"UIGemSynthesisBoth", isKindOf<UIGemSynthesisBoth>, F "EquipStrength/UIGemSynthesisBoth.ccbi", N,
         false, P::Centre, Hidden, 56, nullptr, nullptr, nullptr},
        {"UIEquipStrength", isKindOf<UIEquipStrength>, nullptr, D, false, P::Centre, Hidden, -1, nullptr,
         nullptr, UIEquipStrength::createHosted},
        {"UIEquipStrengthNew", isKindOf<UIEquipStrengthNew>, F "EquipStrength/UIEquipStrengthNew.ccbi", D,
         false, P::Centre, Hidden, -1, bindOwnLogic<UIEquipStrengthNew>, nullptr, nullptr},
        {"UISkillExchange", isKindOf<UISkillExchange>, F "Skill/UISkillExchange.ccbi", R, false, P::Centre,
         Hidden, -1, bindOwnLogic<UISkillExchange>, nullptr, nullptr},
        {"UIPlayerAttribute", isKindOf<UIPlayerAttribute>, F "Attribute/UIPlayerAttribute.ccbi", N, false,
         P::Centre, Hidden, 58, nullptr, nullptr, nullptr},
        {"UIOtherPlayerAttribute", isKindOf<UIOtherPlayerAttribute>,
         F "OtherPlayerAttribute/UIOtherPlayerAttribute.ccbi", N, false, P::None, Hidden, -1,
         bindOwnLogic<UIOtherPlayerAttribute>, nullptr, nullptr},
        {"UIArtifact", isKindOf<UIArtifact>, F "Artifact/UIArtifact.ccbi", R, false, P::HudCentrePoint,
         Hidden, -1, &UIMainLogic::bindUIArtifact, nullptr, nullptr},
        {"UIHorse", isKindOf<UIHorse>, F "Horse/UIHorse.ccbi", R, false, P::Centre, Visible, 63, bindHorse,
         nullptr, nullptr},
        {"UIMap", isKindOf<UIMap>, F "Map/UIMap.ccbi", R, false, P::ScreenCentre, Hidden, -1,
         &UIMap::bindHosted, nullptr, nullptr},
        {"UIMapDeliver1", isKindOf<UIMapDeliver1>, F "Map/UIMapDeliver1.ccbi", N, false, P::ContentCentre,
         Hidden, -1, nullptr, nullptr, nullptr},
        {"UIShop", isKindOf<UIShop>, nullptr, D, false, P::RightEdgeAfterBag, Visible, -1, nullptr, nullptr,
         makeShop},
        {"UINPCShopBuying", isKindOf<UINPCShopBuying>, F "shop/UINPCShopBuying.ccbi", D, true, P::Centre,
         Visible, -1, nullptr, nullptr, nullptr},
        {"UISetting", isKindOf<UISetting>, F "Setting/UISetting.ccbi", R, false, P::Centre, Visible, -1,
         &UISetting::bindHosted, nullptr, nullptr},
        {"UIGameplay", isKindOf<UIGameplay>, F "Gameplay/UIGameplay.ccbi", R, false, P::Centre, Shown, -1,
         bindOwnLogic<UIGameplay>, nullptr, nullptr},
        {"UIGameplayNew01", nullptr, F "Gameplay/UIGameplayNew01.ccbi", R, false, P::Centre, Shown, -1,
         nullptr, nullptr, nullptr},
        {"UITips3", isKindOf<UITips3>, F "Tips/UITips3.ccbi", R, false, P::Centre, Hidden, -1,
         &UIMainLogic::bindUITips3, nullptr, nullptr},
        {"UITips07", isKindOf<UITips07>, F "Tips/UITips07.ccbi", N, false, P::Centre, Hidden, -1, bindTips07,
         nullptr, nullptr},
        {"Wait", isKindOf<Wait>, F "Tips/Wait.ccbi", N, false, P::Centre, Hidden, -1, nullptr, nullptr,
         nullptr},
        {"UIHookEnd", isKindOf<UIHookEnd>, F "Hook/UIHookEnd.ccbi", R, false, P::ScreenCentre, Hidden, -1,
         bindOwnLogic<UIHookEnd>, nullptr, nullptr},
        {"UIDuel", isKindOf<UIDuel>, F "Duel/UIDuel.ccbi", N, false, P::Centre, Hidden, 55, bindDuel, nullptr,
         nullptr},
        {"UIDuelTips", isKindOf<UIDuelTips>, F "Duel/UIDuelTips.ccbi", N, false, P::CentreDown20, Hidden, -1,
         nullptr, nullptr, nullptr},
        {"UIReborn", isKindOf<UIReborn>, F "Reborn/UIReborn.ccbi", N, false, P::ScreenCentre, Hidden, -1,
         bindOwnLogic<UIReborn>, nullptr, nullptr},
        {"UIReborn2", isKindOf<UIReborn2>, F "Reborn/UIReborn2.ccbi", N, false, P::ScreenCentre, Hidden, 54,
         nullptr, nullptr, nullptr},
        {"UIItemInfoNEW", isKindOf<UIItemInfoNEW>, F "Package/UIItemInfoNEW.ccbi", N, false, P::Centre,
         Hidden, 44, nullptr, nullptr, nullptr},
        {"UIHerbalGarden", isKindOf<UIHerbalGarden>, F "HerbalGarden/UIHerbalGarden.ccbi", R, false,
         P::Centre, Hidden, -1, bindOwnLogic<UIHerbalGarden>, nullptr, nullptr},
        {"UIAchievement", isKindOf<UIAchievement>, F "Achievement/UIAchievement.ccbi", D, false, P::Centre,
         Shown, -1, &UIAchievement::bindHosted, nullptr, nullptr},
        {"UIAchievementNew", isKindOf<UIAchievementNew>, F "Achievement/UIAchievementNew.ccbi", D, false,
         P::Centre, Shown, -1, nullptr, nullptr, nullptr},
        {"UIPackageXinshou", isKindOf<UIPackageXinshou>, F "Package/UIPackageXinshou.ccbi", D, false,
         P::Centre, Shown, -1, nullptr, nullptr, nullptr},
        {"UIPackagechengjiu", isKindOf<UIPackagechengjiu>, F "Package/UIPackagechengjiu.ccbi", D, false,
         P::Centre, Visible, -1, nullptr, nullptr, nullptr},
        {"UIMail", isKindOf<UIMail>, F "Infomation/UIMail.ccbi", D, true, P::Centre, Visible, -1,
         &UIMail::bindHosted, nullptr, nullptr},
        {"UIResolve", isKindOf<UIResolve>, F "Package/UIResolve.ccbi", K, false, P::Centre, Visible, -1,
         nullptr, nullptr, nullptr},
        {"UIFactionEncourage", isKindOf<UIFactionEncourage>, F "Faction/UIFactionEncourage.ccbi", D, false,
         P::Centre, Shown, -1, &UIFactionEncourage::bindHosted, nullptr, nullptr},
        {"UIDemonPotResult2", isKindOf<UIDemonPotResult2>, F "demonpot/UIDemonPotResult2.ccbi", D, false,
         P::Centre, Visible, -1, nullptr, nullptr, nullptr},
        {"UIItemInfo", nullptr, F "Package/UIItemInfo.ccbi", D, false, P::None, Visible, -1, nullptr, nullptr,
         nullptr},
        {"UIStoreHouseHorse", isKindOf<UIStoreHouseHorse>, F "StoreHouse/UIStoreHouseHorse.ccbi", D, false,
         P::None, Visible, -1, nullptr, nullptr, nullptr},
        {"UIMapTransport", isKindOf<UIMapTransport>, F "Map/UIMapTransport.ccbi", D, false, P::None, Visible,
         -1, nullptr, nullptr, nullptr},
        {"UIGemSynthesis", isKindOf<UIGemSynthesis>, F "EquipStrength/UIGemSynthesis.ccbi", D, false, P::None,
         Visible, -1, bindOwnLogic<UIGemSynthesis>, nullptr, nullptr},
        {"UIItemUnite", isKindOf<UIItemUnite>, F "EquipStrength/UIItemUnite.ccbi", D, false, P::None, Visible,
         -1, bindOwnLogic<UIItemUnite>, nullptr, nullptr},
        {"UIRealmSearchPlayer", isKindOf<UIRealmSearchPlayer>, F "Realm/UIRealmSearchPlayer.ccbi", D, false,
         P::None, Visible, -1, nullptr, nullptr, nullptr},
        // Activity, mall and recharge.
        {"UIActivityLogin", isKindOf<UIActivityLogin>, F "Activity/UIActivityLogin.ccbi", D, false, P::Centre,
         Hidden, -1, &UIActivityLogin::bindHosted, nullptr, nullptr},
        {"UIActivityLvuper", isKindOf<UIActivityLvuper>, F "Activity/UIActivityLvuper.ccbi", R, false,
         P::Centre, Hidden, -1, &UIActivityLvuper::bindHosted, nullptr, nullptr},
        {"UIActivityTips", isKindOf<UIActivityTips>, F "Activity/UIActivityTips.ccbi", R, false, P::Centre,
         Hidden, -1, nullptr, nullptr, nullptr},
        {"UIShareActivity", isKindOf<UIShareActivity>, F "Activity/UIShareActivity.ccbi", N, false, P::Centre,
         Hidden, -1, bindOwnLogic<UIShareActivity>, nullptr, nullptr},
        {"UIActivityInviteFriends", isKindOf<UIActivityInviteFriends>,
         F "Activity/UIActivityInviteFriends.ccbi", R, false, P::Centre, Hidden, -1,
         bindOwnLogic<UIActivityInviteFriends>, nullptr, nullptr},
        {"UIActivity7Day", isKindOf<UIActivity7Day>, F "Activity/UIActivity7Day.ccbi", R, false, P::Centre,
         Shown, -1, &UIActivity7Day::bindHosted, nullptr, nullptr},
        {"UIActivityCorvane", isKindOf<UIActivityCorvane>, F "Activity/UIActivityCorvane.ccbi", R, false,
         P::ScreenCentre, Hidden, 45, nullptr, nullptr, nullptr},
        {"UIActivityCDKey", isKindOf<UIActivityCDKey>, F "Activity/UIActivityCDKey.ccbi", D, false, P::Centre,
         Shown, -1, nullptr, nullptr, nullptr},
        {"UIActivityCDKeyReward", isKindOf<UIActivityCDKeyReward>, F "Activity/UIActivityCDKeyReward.ccbi", D,
         false, P::Centre, Visible, -1, nullptr, nullptr, nullptr},
        {"UIActivityReward", isKindOf<UIActivityReward>, F "Activity/UIActivityReward.ccbi", D, false,
         P::Centre, Visible, -1, &UIActivityReward::bindHosted, nullptr, nullptr},
        {"UIMainButtonTips", isKindOf<UIMainButtonTips>, F "Main/UIMainButtonTips.ccbi", D, false,
         P::RewardTips, Visible, -1, &UIMainButtonTips::bindHosted, nullptr, nullptr},
        {"UIFirstRecharge", isKindOf<UIFirstRecharge>, F "Activity/UIFirstRecharge.ccbi", D, false, P::Centre,
         Shown, -1, &UIFirstRecharge::bindHosted, nullptr, nullptr},
        {"UIFirstRechargeNew", isKindOf<UIFirstRechargeNew>, F "Activity/UIFirstRechargeNew.ccbi", D, false,
         P::Centre, Shown, -1, &UIFirstRechargeNew::bindHosted, nullptr, nullptr},
        {"UIActivityLuckWheel", isKindOf<UIActivityLuckWheel>, F "Activity/UIActivityLuckWheel.ccbi", D,
         false, P::Centre, Shown, -1, &UIActivityLuckWheel::bindHosted, nullptr, nullptr},
        {"UIUpdateBulletin", isKindOf<UIUpdateBulletin>, F "Activity/UIUpdateBulletin.ccbi", N, false,
         P::Centre, Hidden, 64, nullptr, nullptr, nullptr},
        {"UIMall", isKindOf<UIMall>, F "Mall/UIMall.ccbi", D, false, P::Centre, Visible, -1, nullptr, nullptr,
         nullptr},
        {"UIMallXJFY", isKindOf<UIMallXJFY>, F "Mall/UIMallXJFY.ccbi", R, false, P::Centre, Hidden, -1,
         bindOwnLogic<UIMallXJFY>, nullptr, nullptr},
        {"UIMallXJFYTips", isKindOf<UIMallXJFYTips>, F "Mall/UIMallXJFYTips.ccbi", R, false, P::Centre,
         Hidden, -1, nullptr, nullptr, nullptr},
        {"UIRecharge", isKindOf<UIRecharge>, F "Mall/UIRecharge.ccbi", N, false, P::Centre, Hidden, -1,
         &UIRecharge::bindHosted, nullptr, nullptr},
        {"UIRecharge2", isKindOf<UIRecharge2>, F "Mall/UIRecharge2.ccbi", D, false, P::Centre, Shown, -1,
         nullptr, nullptr, nullptr},
        {"UIMonthPay", isKindOf<UIMonthPay>, F "Mall/UIMonthPay.ccbi", D, false, P::Centre, Hidden, -1,
         nullptr, nullptr, nullptr},
        {"UIRechargeSix", isKindOf<UIRechargeSix>, F "Activity/UIRechargeSix.ccbi", D, false, P::Centre,
         Shown, -1, nullptr, nullptr, nullptr},
        {"UISign", isKindOf<UISign>, F "Activity/UISign.ccbi", D, false, P::Centre, Shown, -1,
         &UISign::bindHosted, nullptr, nullptr},
        // The chat window makes its logic when it loads.
        {"UIChat", isKindOf<UIChat>, F "Chat/UIChat.ccbi", R, false, P::Centre, Hidden, -1, nullptr, nullptr,
         nullptr},
        // Item look-up.
        {"UIInfoItems01", isKindOf<UIInfoItems01>, "20130323/Files/Items/UIInfoItems01.ccbi", K, false,
         P::Centre, Visible, -1, nullptr, nullptr, nullptr},
        {"UIInfoEquips01", isKindOf<UIInfoEquips01>, "20130323/Files/Items/UIInfoEquips01.ccbi", K, false,
         P::None, Hidden, -1, &UIInfoEquips01::bindHosted, nullptr, nullptr},
        {"UIBuying", isKindOf<UIBuying>, F "Buying/UIBuying.ccbi", K, false, P::Centre, Visible, -1, nullptr,
         nullptr, nullptr},
        {"UIPackageActive", isKindOf<UIPackageActive>, F "Package/UIPackageActive.ccbi", K, false, P::Centre,
         Visible, -1, nullptr, nullptr, nullptr},
        // The meditation panel, placed and hidden by the controller: its logic shows it by its visibility
        // alone, so it is never hidden at scale 0.
        {"UIRealmTips01", isKindOf<UIRealmTips01>, F "Realm/UIRealmTips01.ccbi", R, false, P::None, Visible,
         -1, nullptr, nullptr, nullptr},
        // Dungeon and arena windows the HUD opens directly.
        {"UIInstanceReward", isKindOf<UIInstanceReward>, F "Instance/UIInstanceReward.ccbi", N, false,
         P::Centre, Shown, -1, nullptr, nullptr, nullptr},
        {"UIInstanceNew", isKindOf<UIInstanceNew>, F "Instance/UIInstanceNew.ccbi", D, false, P::Centre,
         Hidden, -1, bindOwnLogic<UIInstanceNew>, nullptr, nullptr},
        {"UINPCFunctionJJC", isKindOf<UINPCFunctionJJC>, F "NPCFunction/UINPCFunctionJJC.ccbi", R, false,
         P::Centre, Hidden, -1, bindArenaGuide, nullptr, nullptr},
        {"UIDDDXDescribe", isKindOf<UIDDDXDescribe>, F "Gameplay/UIDDDXDescribe.ccbi", D, false, P::Centre,
         Shown, -1, bindOwnLogic<UIDDDXDescribe>, nullptr, nullptr},
        {"UITeamServerDuel", isKindOf<UITeamServerDuel>, F "TeamServerDuel/UITeamServerDuel.ccbi", D, false,
         P::Centre, Hidden, -1, bindOwnLogic<UITeamServerDuel>, nullptr, nullptr},
        {"UIGRHS", isKindOf<UIGRHS>, F "Gameplay/UIGRHS.ccbi", N, false, P::Centre, Hidden, -1,
         bindOwnLogic<UIGRHS>, nullptr, nullptr},
        {"UIFactionWarResult", isKindOf<UIFactionWarResult>, F "Faction/UIFactionWarResult.ccbi", N, false,
         P::Centre, Visible, -1, nullptr, nullptr, nullptr},
        {"UIFunctionAnimtion", isKindOf<UIFunctionAnimtion>, F "NPCFunction/UIFunctionAnimtion.ccbi", D, true,
         P::None, Hidden, -1, bindNarration, nullptr, nullptr},
    });
    // The table is static, so the reference stays valid after the call and every caller works on
    // the same object. It is not const: a row changed through it, for instance by a test attaching
    // its own window class, stays changed for all later callers.
    return table;
}
