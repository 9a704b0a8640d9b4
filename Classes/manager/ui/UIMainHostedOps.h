#pragma once
// The controller's named operations on the windows it hosts, each forwarding
// to the hosting table: X(operation, row class name).

// Make once (stored, bound, added, placed, shown or hidden as the row says).
#define UIMAIN_HOSTED_INITS(X)                                                                               \
    X(initUIPackage, "UIPackage")                                                                            \
    X(initUIStoreHouse, "UIStoreHouse")                                                                      \
    X(initUIMoneyExchange, "UIMoneyExchange")                                                                \
    X(initUIGemMounting, "UIGemMounting")                                                                    \
    X(initUIGemSynthesis, "UIGemSynthesisBoth")                                                              \
    X(initUIHook, "UIHookEnd")                                                                               \
    X(initUIReborn, "UIReborn")                                                                              \
    X(initUIArtifact, "UIArtifact")                                                                          \
    X(initUIHouse, "UIHorse")                                                                                \
    X(createUIStorehouseHorse, "UIStoreHouseHorse")                                                          \
    X(initMap, "UIMap")                                                                                      \
    X(initUISetting, "UISetting")                                                                            \
    X(initUIdelTips, "UIDuelTips")                                                                           \
    X(initUIHerbalGarden, "UIHerbalGarden")                                                                  \
    X(initUIOther, "UIOtherPlayerAttribute")                                                                 \
    X(initActivityLoginLayer, "UIActivityLogin")                                                             \
    X(initActivityLvuperLayer, "UIActivityLvuper")                                                           \
    X(initActivityTips, "UIActivityTips")                                                                    \
    X(initUIActivityInviteFriends, "UIActivityInviteFriends")                                                \
    X(initUIActivitySevenDay, "UIActivity7Day")                                                              \
    X(initUIMallXJFY, "UIMallXJFY")                                                                          \
    X(initUIMallXJFYTips, "UIMallXJFYTips")                                                                  \
    X(createUIMall, "UIMall")                                                                                \
    X(createUINPCShopBuying, "UINPCShopBuying")                                                              \
    X(initEquipStength, "UIEquipStrength")                                                                   \
    X(createUIMail, "UIMail")                                                                                \
    X(createUIActivityCDKey, "UIActivityCDKey")                                                              \
    X(createUIActivityCDKeyReward, "UIActivityCDKeyReward")                                                  \
    X(createActivityReward, "UIActivityReward")                                                              \
    X(createMainButtonTips, "UIMainButtonTips")                                                              \
    X(createUISkillExchange, "UISkillExchange")

// Make when missing, then show and stack.
#define UIMAIN_HOSTED_SHOWS(X)                                                                               \
    X(showUIRecharge2, "UIRecharge2")                                                                        \
    X(createUIActivityLuckWheel, "UIActivityLuckWheel")                                                      \
    X(createUIFirstRecharge, "UIFirstRecharge")                                                              \
    X(refreshUIAchievement, "UIAchievement")

// Getters that make the window first.
#define UIMAIN_HOSTED_LAZY_GETTERS(X)                                                                        \
    X(getUIPackage, "UIPackage")                                                                             \
    X(getUIStoreHouse, "UIStoreHouse")                                                                       \
    X(GetUIPackageActive, "UIPackageActive")                                                                 \
    X(getUIGemMounting, "UIGemMounting")                                                                     \
    X(getUIGemSynthesis, "UIGemSynthesisBoth")                                                               \
    X(getUIAttribute, "UIPlayerAttribute")                                                                   \
    X(getUIShop, "UIShop")                                                                                   \
    X(getUISeting, "UISetting")                                                                              \
    X(getUIActivityLvuper, "UIActivityLvuper")                                                               \
    X(getUIActivityTips, "UIActivityTips")                                                                   \
    X(getUIMallXJFYTips, "UIMallXJFYTips")                                                                   \
    X(getUIBuying, "UIBuying")

// Getters that only answer the pointer.
#define UIMAIN_HOSTED_GETTERS(X)                                                                             \
    X(getUIMall, "UIMall")                                                                                   \
    X(getUIHorse, "UIHorse")                                                                                 \
    X(getUIDuel, "UIDuel")                                                                                   \
    X(getUIStorehouseHorse, "UIStoreHouseHorse")

// Release, hide or forget, as the row's kind says.
#define UIMAIN_HOSTED_RELEASES(X)                                                                            \
    X(releaseUIMoneyExchange, "UIMoneyExchange")                                                             \
    X(initUIGemMounting_NULL, "UIGemMounting")                                                               \
    X(initUIGemSynthesis_NULL, "UIGemSynthesisBoth")                                                         \
    X(releaseUIEquipStrength, "UIEquipStrength")                                                             \
    X(showEquipStengthNew_null, "UIEquipStrengthNew")                                                        \
    X(initAttributeUi_NULL, "UIPlayerAttribute")                                                             \
    X(initUIOther_NULL, "UIOtherPlayerAttribute")                                                            \
    X(releaseUIHorse, "UIHorse")                                                                             \
    X(releaseUIShop, "UIShop")                                                                               \
    X(releaseUINPCShopBuying, "UINPCShopBuying")                                                             \
    X(releaseUISetting, "UISetting")                                                                         \
    X(releaseUIGameplay, "UIGameplay")                                                                       \
    X(colseUIGRHS, "UIGRHS")                                                                                 \
    X(releaseUIGameplayNew01, "UIGameplayNew01")                                                             \
    X(initUIDuel_NULL, "UIDuel")                                                                             \
    X(initUIReborn_NULL, "UIReborn")                                                                         \
    X(initUIReborn2_NULL, "UIReborn2")                                                                       \
    X(initUIItemInfoNew_NUll, "UIItemInfoNEW")                                                               \
    X(releaseUIAchievement, "UIAchievement")                                                                 \
    X(releaseUIMail, "UIMail")                                                                               \
    X(hideUIFactionEncourage, "UIFactionEncourage")                                                          \
    X(showUIDemonPotResult2_Null, "UIDemonPotResult2")                                                       \
    X(releaseUIActivityLogin, "UIActivityLogin")                                                             \
    X(releaseUIActivity7Day, "UIActivity7Day")                                                               \
    X(releaseUIActivityCDKey, "UIActivityCDKey")                                                             \
    X(releaseUIActivityCDKeyReward, "UIActivityCDKeyReward")                                                 \
    X(releaseUIActivityReward, "UIActivityReward")                                                           \
    X(releaseUIMainButtonTips, "UIMainButtonTips")                                                           \
    X(releaseUIFirstRecharge, "UIFirstRecharge")                                                             \
    X(releaseUIActivityLuckWheel, "UIActivityLuckWheel")                                                     \
    X(initUIUpdateBulletin_NULL, "UIUpdateBulletin")                                                         \
    X(releaseUIMall, "UIMall")                                                                               \
    X(releaseUIMallXJFY, "UIMallXJFY")                                                                       \
    X(initUIRecharge_null, "UIRecharge")                                                                     \
    X(hideUIRecharge2, "UIRecharge2")                                                                        \
    X(showMonthCar_null, "UIMonthPay")                                                                       \
    X(ShowUIRechargeSix_NULL, "UIRechargeSix")                                                               \
    X(ShowUISign_Null, "UISign")
