#pragma once
// The HUD layout's bound members: X(name, class) binds the layout node of
// that name to the member m_p<name> of that class. The main attack button's
// layout name carries a trailing blank and is bound apart (UIMain_0316.cpp);
// members whose class is one of the HUD's own widgets not built yet are the
// rows of UIMAIN_PENDING_MEMBERS.
#define UIMAIN_MEMBERS(X)                                                                                    \
    /* own head */                                                                                           \
    X(UIHeadLayer1, engine::Layer)                                                                           \
    X(UIHeadLayerN, engine::Layer)                                                                           \
    X(playerinfolayer1, engine::Layer)                                                                       \
    X(PlayerHeadBackgroundLeft, engine::Sprite)                                                              \
    X(PlayerHeadBackgroundRight, engine::Sprite)                                                             \
    X(PlayerHeadIconBack, engine::Sprite)                                                                    \
    X(PlayerHeadIcon, engine::Sprite)                                                                        \
    X(UIPlayerHead_hp1, engine::Sprite)                                                                      \
    X(UIPlayerHead_mp1, engine::Sprite)                                                                      \
    X(UIPlayerHead_mp1_red, engine::Sprite)                                                                  \
    X(UIPlayerHead_pp12, engine::Sprite)                                                                     \
    X(UIPlayerHead_avatar_name1, engine::LabelTTF)                                                           \
    X(Head_level_label1, engine::LabelTTF)                                                                   \
    X(TipsHp, engine::LabelTTF)                                                                              \
    X(TipsMp, engine::LabelTTF)                                                                              \
    X(TipsPp, engine::LabelTTF)                                                                              \
    X(TipsPp2, engine::LabelTTF)                                                                             \
    X(TipsExp, engine::LabelTTF)                                                                             \
    X(shuxingbtn1, CCSpriteButton)                                                                           \
    /* player-target head */                                                                                 \
    X(UIHeadLayer2, engine::Layer)                                                                           \
    X(TargetHeadIconBack, engine::Sprite)                                                                    \
    X(TargetHeadIcon, engine::Sprite)                                                                        \
    X(UIPlayerHead_hp2, engine::Sprite)                                                                      \
    X(UIPlayerHead_mp2, engine::Sprite)                                                                      \
    X(UIPlayerHead_avatar_name2, engine::LabelTTF)                                                           \
    X(Head_level_label2, engine::LabelTTF)                                                                   \
    X(TargetStatusLabel2, engine::LabelTTF)                                                                  \
    X(UIPlayerHead_avatar2, CCSpriteButton)                                                                  \
    X(shuxingbtn2, CCSpriteButton)                                                                           \
    /* monster head */                                                                                       \
    X(UIHeadLayer3, engine::Layer)                                                                           \
    X(TargetHeadIcon2Back, engine::Sprite)                                                                   \
    X(TargetHeadIcon2, engine::Sprite)                                                                       \
    X(UIPlayerHead_hp3, engine::Sprite)                                                                      \
    X(UIPlayerHead_avatar_name3, engine::LabelTTF)                                                           \
    X(Head_level_label3, engine::LabelTTF)                                                                   \
    X(TargetStatusLabel3, engine::LabelTTF)                                                                  \
    X(PlayerDropSpTxt, engine::LabelTTF)                                                                     \
    X(UIPlayerHead_avatar3, CCSpriteButton)                                                                  \
    X(shuxingbtn3, CCSpriteButton)                                                                           \
    /* social buttons */                                                                                     \
    X(SocialBtnLayer, engine::Layer)                                                                         \
    X(SocialLayerBtn1, CCSpriteButton)                                                                       \
    X(SocialLayerBtn2, CCSpriteButton)                                                                       \
    X(SocialLayerBtn3, CCSpriteButton)                                                                       \
    X(SocialLayerBtn4, CCSpriteButton)                                                                       \
    X(SocialLayerBtn5, CCSpriteButton)                                                                       \
    X(SocialLayerBtn6, CCSpriteButton)                                                                       \
    X(SocialLayerBtn7, CCSpriteButton)                                                                       \
    /* buffs and experience */                                                                               \
    X(PlayerBuff, engine::Layer)                                                                             \
    X(buffIcon1, engine::Sprite)                                                                             \
    X(buffIcon2, engine::Sprite)                                                                             \
    X(buffIcon3, engine::Sprite)                                                                             \
    X(buffIcon4, engine::Sprite)                                                                             \
    X(buffbtn, CCSpriteButton)                                                                               \
    X(expspritebackground, engine::Sprite)                                                                   \
    X(expsprite, engine::Sprite)                                                                             \
    X(bottomexpbar, engine::Scale9Sprite)                                                                    \
    /* skill area */                                                                                         \
    X(skilllayer, engine::Layer)                                                                             \
    X(KillFuction1, CCSpriteButton)                                                                          \
    X(KillFuction2, CCSpriteButton)                                                                          \
    X(KillFuction3, CCSpriteButton)                                                                          \
    X(KillFuction5, CCSpriteButton)                                                                          \
    X(KillFuction6, CCSpriteButton)                                                                          \
    X(KillFuction4, CCSpriteButton)                                                                          \
    X(KillFuctionSpriteLight, engine::Sprite)                                                                \
    X(UIPlayerHead_pp1, engine::Sprite)                                                                      \
    X(UIPlayerHead_pp1_red, engine::Sprite)                                                                  \
    X(skilllayerPic01, engine::Sprite)                                                                       \
    X(skilllayerPic02, engine::Sprite)                                                                       \
    X(skilllayerPic03, engine::Sprite)                                                                       \
    X(SelectBtnTxt01, engine::Sprite)                                                                        \
    X(SelectBtnTxt02, engine::Sprite)                                                                        \
    X(SelectBtnTxt03, engine::Sprite)                                                                        \
    X(SelectBtnTxt04, engine::Sprite)                                                                        \
    X(SkillTxt001, engine::Sprite)                                                                           \
    X(SkillTxt002, engine::Sprite)                                                                           \
    X(SkillTxt003, engine::Sprite)                                                                           \
    X(SkillTxt004, engine::Sprite)                                                                           \
    X(SkillTxt005, engine::Sprite)                                                                           \
    X(SkillTxt006, engine::Sprite)                                                                           \
    /* quick buttons and quick layer */                                                                      \
    X(quicklayer, engine::Layer)                                                                             \
    X(zhengchanglayer, engine::Layer)                                                                        \
    X(UILayer, engine::Layer)                                                                                \
    X(BlackCover, engine::Sprite)                                                                            \
    X(quickbutton1, CCSpriteButton)                                                                          \
    X(quickbutton2, CCSpriteButton)                                                                          \
    X(quickbutton3, CCSpriteButton)                                                                          \
    X(quickbutton4, CCSpriteButton)                                                                          \
    X(quickbutton5, CCSpriteButton)                                                                          \
    X(quickbutton6, CCSpriteButton)                                                                          \
    X(quickbutton7, CCSpriteButton)                                                                          \
    X(quickbutton8, CCSpriteButton)                                                                          \
    X(quickbuttonBangPai, CCSpriteButton)                                                                    \
    X(quickbuttonshopx, CCSpriteButton)                                                                      \
    X(dazuobutton, CCSpriteButton)                                                                           \
    X(horsebutton, CCSpriteButton)                                                                           \
    X(qiehuananniu, CCSpriteButton)                                                                          \
    X(qiehuananniuskill, CCSpriteButton)                                                                     \
    /* function menu */                                                                                      \
    X(leftlayer, engine::Layer)                                                                              \
    X(shensuobtn1, CCSpriteButton)                                                                           \
    X(shensuobtn2, CCSpriteButton)                                                                           \
    /* team and task track */                                                                                \
    X(teamlayer, engine::Layer)                                                                              \
    X(theteam1, engine::LabelTTF)                                                                            \
    X(theteam2, engine::LabelTTF)                                                                            \
    X(theteam3, engine::LabelTTF)                                                                            \
    X(theteam_hp1_back, engine::Sprite)                                                                      \
    X(theteam_hp2_back, engine::Sprite)                                                                      \
    X(theteam_hp3_back, engine::Sprite)                                                                      \
    X(theteam_hp1, engine::Sprite)                                                                           \
    X(theteam_hp2, engine::Sprite)                                                                           \
    X(theteam_hp3, engine::Sprite)                                                                           \
    X(FarawayIcon01, engine::Sprite)                                                                         \
    X(FarawayIcon02, engine::Sprite)                                                                         \
    X(FarawayIcon03, engine::Sprite)                                                                         \
    X(theteamBtn1, CCSpriteButton)                                                                           \
    X(theteamBtn2, CCSpriteButton)                                                                           \
    X(theteamBtn3, CCSpriteButton)                                                                           \
    X(missionbtn, CCSpriteButton)                                                                            \
    X(teambtn, CCSpriteButton)                                                                               \
    X(tasklayer, engine::ScrollView)                                                                         \
    X(UIMainTaskNode01, engine::Node)                                                                        \
    X(uitaskeffectani, engine::Node)                                                                         \
    /* chat strip and notices */                                                                             \
    X(smallmessagefram, engine::Layer)                                                                       \
    X(messagefram3, engine::Scale9Sprite)                                                                    \
    X(messagefram4, engine::Scale9Sprite)                                                                    \
    X(messagefram3Label, engine::LabelTTF)                                                                   \
    X(messagefram4Label, engine::LabelTTF)                                                                   \
    X(messagefram3Btn, CCSpriteButton)                                                                       \
    X(messagefram3btnAni, engine::Sprite)                                                                    \
    X(NoticeBar, engine::Sprite)                                                                             \
    X(NoticeBar_01, engine::Sprite)                                                                          \
    X(NoticeBar2, engine::Sprite)                                                                            \
    X(NoticeBar2_01, engine::Sprite)                                                                         \
    X(systemmessagelabel, engine::LabelTTF)                                                                  \
    X(systemmessagelabel2, engine::LabelTTF)                                                                 \
    X(systemmessagelayer, engine::Layer)                                                                     \
    X(systemmessagelayer2, engine::Layer)                                                                    \
    X(UIMainTimer, engine::LabelTTF)                                                                         \
    /* small map and line */                                                                                 \
    X(smallmapLayer0813, engine::Layer)                                                                      \
    X(samllmaplayer2, engine::Layer)                                                                         \
    X(onclickmapbtn, CCSpriteButton)                                                                         \
    X(ChangeLineBtn, CCSpriteButton)                                                                         \
    X(mapName, engine::LabelTTF)                                                                             \
    X(LineName, engine::LabelTTF)                                                                            \
    /* PK chooser */                                                                                         \
    X(pklayer, engine::Layer)                                                                                \
    X(pkstatebtn, CCSpriteButton)                                                                            \
    X(PKBackNode, engine::Node)                                                                              \
    X(PKStateNode1, PKStateNode)                                                                             \
    X(PKStateNode2, PKStateNode)                                                                             \
    X(PKStateNode3, PKStateNode)                                                                             \
    X(PKStateNode4, PKStateNode)                                                                             \
    /* dungeon and fight */                                                                                  \
    X(InstanceLayer, engine::Layer)                                                                          \
    X(InstanceSpreadBtn, CCSpriteButton)                                                                     \
    X(LXGJbutton, CCSpriteButton)                                                                            \
    X(fightbutton, CCSpriteButton)                                                                           \
    /* dig-treasure route */                                                                                 \
    X(autofindwabaolayer, engine::Layer)                                                                     \
    X(autofindwabaobtn, CCSpriteButton)                                                                      \
    X(autofindwabaoclosebtn, CCSpriteButton)                                                                 \
    /* rewards and badges */                                                                                 \
    X(RewardLayer, engine::Layer)                                                                            \
    X(UIAssistantBtnNode, engine::Node)                                                                      \
    /* restoration, mail, screen */                                                                          \
    X(InterfaceRestorationhp, engine::Sprite)                                                                \
    X(InterfaceRestorationmp, engine::Sprite)                                                                \
    X(InterfaceRestorationBtn, CCSpriteButton)                                                               \
    X(InterfaceMailBtn, CCSpriteButton)                                                                      \
    X(InterfaceShieldBtn, CCSpriteButton)                                                                    \
    X(InterfaceShieldBtn2, CCSpriteButton)                                                                   \
    /* top tips */                                                                                           \
    X(TopTipsNode, engine::Node)                                                                             \
    X(TopTipsNum00, engine::Sprite)                                                                          \
    X(TopTipsNum01, engine::Sprite)                                                                          \
    X(TopTipsNum02, engine::Sprite)                                                                          \
    X(TopTipsNum03, engine::Sprite)                                                                          \
    X(TopTipsNum04, engine::Sprite)                                                                          \
    X(TopTipsNum05, engine::Sprite)                                                                          \
    X(TopTipsNum06, engine::Sprite)                                                                          \
    X(TopTipsNum07, engine::Sprite)                                                                          \
    X(TopTipsNum08, engine::Sprite)                                                                          \
    X(TopTipsMnNum, engine::LabelTTF)                                                                        \
    X(TopTipsTimeTxt01, engine::LabelTTF)                                                                    \
    X(TopTipsBtn01, CCSpriteButton)                                                                          \
    X(TopTipsBtn02, CCSpriteButton)                                                                          \
    /* function buttons */                                                                                   \
    X(SignBtn, CCSpriteButton)                                                                               \
    X(MainIconShopBtn, CCSpriteButton)                                                                       \
    X(PaiHangBangBtn, CCSpriteButton)                                                                        \
    X(MonthPayBtn, CCSpriteButton)                                                                           \
    X(XYZPBtn, CCSpriteButton)                                                                               \
    X(KFHDBtn, CCSpriteButton)                                                                               \
    X(FactionEncourageBtn, CCSpriteButton)                                                                   \
    X(RMBtn, CCSpriteButton)                                                                                 \
    /* dungeon count panel */                                                                                \
    X(InstanceCount, UIInstanceCount)                                                                        \
    /* function badges and the reward panels */                                                              \
    X(Xinshoulibao, XinshoulibaoEffect)                                                                      \
    X(CountdownReward, CountdownReward)                                                                      \
    X(CorvaneTips, CorvaneTips)                                                                              \
    X(RewardTips, RewardTips)                                                                                \
    X(RewardTips02, RewardTips02)                                                                            \
    X(FirstPayTips, FirstPayTips)                                                                            \
    X(PlayTips, PlayTips)                                                                                    \
    X(TreeTips, TreeTips)                                                                                    \
    X(UIAssistantBtnUsed, UIAssistantBtn)                                                                    \
    X(UIRiseOrderBtn, UIRiseOrderBtn)                                                                        \
    X(RefiningmonsterpotTips, RefiningmonsterpotTips)

// Members of the HUD's own layout classes that are not built yet:
// X(name, class). Each binds nothing, with the check line when the layout
// has a node there; the change that builds the class turns its rows into
// UIMAIN_MEMBERS rows.
#define UIMAIN_PENDING_MEMBERS(X)
