#pragma once
// The common sheets the login and the game share: the check scene loads them
// once into group 2, and the loading scene preloads them before a map.
inline constexpr const char* kCommonSheets[] = {"images/player/default_player.plist",
                                                "images/effect/comm/effect_fire.plist",
                                                "images/effect/comm/effect_tiaozhan.plist",
                                                "images/effect/comm/effect_death.plist",
                                                "images/npc/NPC_popular_1.plist",
                                                "images/npc/NPC_popular_2.plist",
                                                "images/effect/comm/uphorse.plist",
                                                "images/effect/comm/Ui_JJCLoading_01.plist",
                                                "images/effect/comm/even_cut.plist",
                                                "images/ui/uise.plist",
                                                "images/ui/ui_comm0.plist",
                                                "20130603/Resources/ui_Lianyaohu_02.plist",
                                                "images/effect/special/effect_special_10524.plist",
                                                "images/effect/special/ph_1.plist",
                                                "20130603/Resources/UICommon.plist",
                                                "20130603/Resources/ui_NPC_talk.plist",
                                                "images/drop/drap_effect.plist",
                                                "20130603/Resources/ui_chengjiu_01.plist",
                                                "20130603/Resources/UI_Realm_02.plist",
                                                "20130603/Resources/Emoticons_1.plist",
                                                "20130603/ResourcesNew/UI_n_VipLevel.plist"};
