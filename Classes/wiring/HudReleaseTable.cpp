// The controller releases a window calls when it closes itself
// (UIBaseLayer::hudReleaseTable). The table names windows of every feature and
// their releases in the HUD controller, so it is held here, above them, and the
// window base includes none of them.

#include "common/utils/ClassTable.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "manager/ui/uimain/storehouse/UIMoneyExchange.h"
#include "manager/ui/uimain/uichat/UIChat.h"

// Gives a closing window the one shared table that maps its class to the HUD controller's release
// for it. Each row joins a class name, an isKindOf test for that class and a pointer to the
// UIMainLogic member to call, so all three parts of a row must speak of the same window. The table
// is a function-local static: it is built on the first call, and later calls skip the list. If one
// listed class derives from another, the derived row has to stand above the base row, or the base
// row would match first and run the wrong release.
ClassTable<UIBaseLayer::HudReleaseRow>& UIBaseLayer::hudReleaseTable() {
    // Tested in this order; the first class the window is of decides.
    static ClassTable<HudReleaseRow> table({
        {"UIAchievement", isKindOf<UIAchievement>, &UIMainLogic::releaseUIAchievement},
        {"UISetting", isKindOf<UISetting>, &UIMainLogic::releaseUISetting},
        {"UIArtifact", isKindOf<UIArtifact>, &UIMainLogic::releaseUIArtifact},
        {"UIMall", isKindOf<UIMall>, &UIMainLogic::releaseUIMall},
        {"UIMallXJFY", isKindOf<UIMallXJFY>, &UIMainLogic::releaseUIMallXJFY},
        {"UIMoneyExchange", isKindOf<UIMoneyExchange>, &UIMainLogic::releaseUIMoneyExchange},
        {"UIHorse", isKindOf<UIHorse>, &UIMainLogic::releaseUIHorse},
        {"UIHerbalGarden", isKindOf<UIHerbalGarden>, &UIMainLogic::releaseUIHerbalGarden},
        {"UIActivityCorvane", isKindOf<UIActivityCorvane>, &UIMainLogic::releaseUIActivityCorvane},
        {"UIGameplay", isKindOf<UIGameplay>, &UIMainLogic::releaseUIGameplay},
        {"UIActivity7Day", isKindOf<UIActivity7Day>, &UIMainLogic::releaseUIActivity7Day},
        {"UIEquipStrength", isKindOf<UIEquipStrength>, &UIMainLogic::releaseUIEquipStrength},
        {"UIChat", isKindOf<UIChat>, &UIMainLogic::releaseUIChat},
        {"UIActivityLogin", isKindOf<UIActivityLogin>, &UIMainLogic::releaseUIActivityLogin},
        {"UIShop", isKindOf<UIShop>, &UIMainLogic::releaseUIShop},
        {"UINPCShopBuying", isKindOf<UINPCShopBuying>, &UIMainLogic::releaseUINPCShopBuying},
        {"UIBuyingbusiness", isKindOf<UIBuyingbusiness>, &UIMainLogic::releaseUIBuyingbusiness},
        {"UIMainButtonTips", isKindOf<UIMainButtonTips>, &UIMainLogic::releaseUIMainButtonTips},
        {"UIMail", isKindOf<UIMail>, &UIMainLogic::releaseUIMail},
        {"UIFirstRecharge", isKindOf<UIFirstRecharge>, &UIMainLogic::releaseUIFirstRecharge},
        {"UIActivityLuckWheel", isKindOf<UIActivityLuckWheel>, &UIMainLogic::releaseUIActivityLuckWheel},
    });
    // The reference stays valid after the return because the table has static storage and lives
    // until the program ends. It is not const, so a change made through it would be seen by every
    // later caller.
    return table;
}
