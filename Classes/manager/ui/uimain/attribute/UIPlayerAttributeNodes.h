#pragma once
// The node lists of the character window's views, stated once: the views
// bind them, the logic reads them.

// Page 0's worn slots: the slot button's node name and its equip point. The
// icon of a slot is the same name with "_tx" added.
#define PA01_SLOTS(X)                                                                                        \
    X(UIAttributeMiddle_toushi, 7)                                                                           \
    X(UIAttributeMiddle_jiezhi, 9)                                                                           \
    X(UIAttributeMiddle_yifu, 3)                                                                             \
    X(UIAttributeMiddle_huyao, 5)                                                                            \
    X(UIAttributeMiddle_wuqi, 1)                                                                             \
    X(UIAttributeMiddle_xianglian, 8)                                                                        \
    X(UIAttributeMiddle_shouzhuo, 10)                                                                        \
    X(UIAttributeMiddle_hushou, 4)                                                                           \
    X(UIAttributeMiddle_xuezi, 6)                                                                            \
    X(UIAttributeMiddle_qizhan, 2)                                                                           \
    X(UIAttributeMiddle_1, 11)                                                                               \
    X(UIAttributeMiddle_2, 12)                                                                               \
    X(UIAttributeMiddle_3, 15)                                                                               \
    X(UIAttributeMiddle_4, 14)

// Page 0's members in binding order, by kind: B sprite button, S sprite,
// L label, Y layer, N plain node.
#define PA01_MEMBERS(B, S, L, Y, N)                                                                          \
    B(PlayerAttributeRightBtn2)                                                                              \
    B(PlayerAttributeRightBtn1)                                                                              \
    S(UIAttributeMiddle_renwu)                                                                               \
    B(UIAttributeMiddle_toushi)                                                                              \
    B(UIAttributeMiddle_jiezhi)                                                                              \
    B(UIAttributeMiddle_yifu)                                                                                \
    B(UIAttributeMiddle_huyao)                                                                               \
    B(UIAttributeMiddle_wuqi)                                                                                \
    B(UIAttributeMiddle_xianglian)                                                                           \
    B(UIAttributeMiddle_shouzhuo)                                                                            \
    B(UIAttributeMiddle_hushou)                                                                              \
    B(UIAttributeMiddle_xuezi)                                                                               \
    B(UIAttributeMiddle_qizhan)                                                                              \
    B(UIAttributeMiddle_1)                                                                                   \
    B(UIAttributeMiddle_2)                                                                                   \
    B(UIAttributeMiddle_3)                                                                                   \
    B(UIAttributeMiddle_4)                                                                                   \
    B(UIAttributeMiddle_5)                                                                                   \
    B(UIAttributeMiddle_6)                                                                                   \
    S(UIAttributeMiddle_toushi_tx)                                                                           \
    S(UIAttributeMiddle_jiezhi_tx)                                                                           \
    S(UIAttributeMiddle_yifu_tx)                                                                             \
    S(UIAttributeMiddle_huyao_tx)                                                                            \
    S(UIAttributeMiddle_wuqi_tx)                                                                             \
    S(UIAttributeMiddle_xianglian_tx)                                                                        \
    S(UIAttributeMiddle_shouzhuo_tx)                                                                         \
    S(UIAttributeMiddle_hushou_tx)                                                                           \
    S(UIAttributeMiddle_xuezi_tx)                                                                            \
    S(UIAttributeMiddle_qizhan_tx)                                                                           \
    S(UIAttributeMiddle_1_tx)                                                                                \
    S(UIAttributeMiddle_2_tx)                                                                                \
    S(UIAttributeMiddle_3_tx)                                                                                \
    S(UIAttributeMiddle_4_tx)                                                                                \
    B(UIPlayerAttribute02_01Btn01)                                                                           \
    B(UIPlayerAttribute02_01Btn02)                                                                           \
    B(UIPA02_01Itemicon01Btn)                                                                                \
    S(UIPA02_01Itemicon01)                                                                                   \
    B(UIPA02_01Itemicon02Btn)                                                                                \
    S(UIPA02_01Itemicon02)                                                                                   \
    B(UIPA02_01Itemicon03Btn)                                                                                \
    S(UIPA02_01Itemicon03)                                                                                   \
    B(UIPA02_01Itemicon04Btn)                                                                                \
    S(UIPA02_01Itemicon04)                                                                                   \
    B(UIPA02_01Itemicon05Btn)                                                                                \
    S(UIPA02_01Itemicon05)                                                                                   \
    B(UIAttributeMiddle_stz)                                                                                 \
    Y(PlayerAttributeEquipLayer)                                                                             \
    S(UIAttributeMiddle_renwu2)                                                                              \
    S(UIAttributeMiddle_stz_z0)                                                                              \
    S(UIAttributeMiddle_stz_z1)                                                                              \
    S(UIAttributeMiddle_stz_z2)                                                                              \
    S(UIAttributeMiddle_stz_z3)                                                                              \
    S(UIAttributeMiddle_stz_z4)                                                                              \
    S(UIAttributeMiddle_stz_z5)                                                                              \
    S(UIAttributeMiddle_stz_z6)                                                                              \
    S(UIAttributeMiddle_stz_z7)                                                                              \
    L(UIAttributeMiddle_jbxx_xingming)                                                                       \
    L(UIAttributeMiddle_jbxx_dengji)                                                                         \
    L(UIAttributeMiddle_jbxx_menpai)                                                                         \
    L(UIAttributeMiddle_jbxx_banghui)                                                                        \
    L(peiou)                                                                                                 \
    L(UIAttributeMiddle_jbxx_shengming)                                                                      \
    L(UIAttributeMiddle_jbxx_lingli)                                                                         \
    L(UIAttributeMiddle_jbxx_tili)                                                                           \
    Y(PlayerAttributeContentLayer)                                                                           \
    B(PlayerAttributePopupBtn1)                                                                              \
    B(PlayerAttributePopupBtn2)                                                                              \
    B(PlayerAttributePopupBtn3)                                                                              \
    N(PlayerAttributePopup)                                                                                  \
    L(UIAttributeMiddle_jbxx_gongji)                                                                         \
    L(UIAttributeMiddle_jbxx_baoji)                                                                          \
    L(UIAttributeMiddle_jbxx_gongjisudu)                                                                     \
    L(UIAttributeMiddle_jbxx_fangyu)                                                                         \
    L(UIAttributeMiddle_jbxx_shanbi)                                                                         \
    L(UIAttributeMiddle_jbxx_yidongsudu)                                                                     \
    L(UIAttributeMiddle_jbxx_jingjie)                                                                        \
    S(UIPA01Strip01)                                                                                         \
    S(UIPA01Strip02)                                                                                         \
    S(UIPA01Strip03)

// Page 0's selectors as its layout spells them: handler name, selector, and
// whether the handler first logs its name.
#define PA01_SELECTORS(X)                                                                                    \
    X(UIAttributeMiddle_toushi, "onClickUIAttributeMiddle_toushi;", true)                                    \
    X(UIAttributeMiddle_jiezhi, "onClickUIAttributeMiddle_zhuangbei02;", true)                               \
    X(UIAttributeMiddle_yifu, "onClickUIAttributeMiddle_zhuangbei03;", true)                                 \
    X(UIAttributeMiddle_huyao, "onClickUIAttributeMiddle_zhuangbei04;", true)                                \
    X(UIAttributeMiddle_wuqi, "onClickUIAttributeMiddle_zhuangbei05;", true)                                 \
    X(UIAttributeMiddle_xianglian, "onClickUIAttributeMiddle_zhuangbei06;", true)                            \
    X(UIAttributeMiddle_shouzhuo, "onClickUIAttributeMiddle_zhuangbei07;", true)                             \
    X(UIAttributeMiddle_hushou, "onClickUIAttributeMiddle_zhuangbei08;", true)                               \
    X(UIAttributeMiddle_xuezi, "onClickUIAttributeMiddle_zhuangbei09;", true)                                \
    X(UIAttributeMiddle_qizhan, "onClickUIAttributeMiddle_zhuangbei010;", true)                              \
    X(UIAttributeMiddle_1, "onClickUIAttributeMiddle_zhuangbei011;", true)                                   \
    X(UIAttributeMiddle_2, "onClickUIAttributeMiddle_zhuangbei012;", true)                                   \
    X(UIAttributeMiddle_3, "onClickUIAttributeMiddle_zhuangbei013;", true)                                   \
    X(UIAttributeMiddle_4, "onClickUIAttributeMiddle_zhuangbei014;", true)                                   \
    X(UIAttributeMiddle_5, "onClickUIAttributeMiddle_5;", true)                                              \
    X(UIAttributeMiddle_6, "onClickUIAttributeMiddle_6;", true)                                              \
    X(UIAttributeMiddle_stz, "onClickUIAttributeMiddle_stz;", true)                                          \
    X(UIPlayerAttribute02_01Btn01, "onClickUIPlayerAttribute02_01Btn01:", false)                             \
    X(UIPlayerAttribute02_01Btn02, "onClickUIPlayerAttribute02_01Btn02:", false)                             \
    X(UIPA02_01Itemicon01Btn, "onClickUIPA02_01Itemicon01Btn:", false)                                       \
    X(UIPA02_01Itemicon02Btn, "onClickUIPA02_01Itemicon02Btn:", false)                                       \
    X(UIPA02_01Itemicon03Btn, "onClickUIPA02_01Itemicon03Btn:", false)                                       \
    X(UIPA02_01Itemicon04Btn, "onClickUIPA02_01Itemicon04Btn:", false)                                       \
    X(UIPA02_01Itemicon05Btn, "onClickUIPA02_01Itemicon05Btn:", false)                                       \
    X(PlayerAttributePopupBtn1, "onClickPlayerAttributePopupBtn1:", true)                                    \
    X(PlayerAttributePopupBtn2, "onClickPlayerAttributePopupBtn2:", true)                                    \
    X(PlayerAttributePopupBtn3, "onClickPlayerAttributePopupBtn3:", true)                                    \
    X(PlayerAttributeRightBtn1, "onClickPlayerAttributeRightBtn1;", true)                                    \
    X(UIAttribute_lianti_CH, "onClickUIAttribute_lianti_CH:", false)                                         \
    X(UIAttributeMiddle_phb, "onClickUIAttributeMiddle_phb:", false)

// Page 0's achievement button: its layout names the tab's selector, the view
// forwards it under its own name.
#define PA01_TAB_SELECTORS(X) X(UIAttribute_lianti_3, "onClickUIAttribute_lianti_5", true)

// The window's own buttons.
#define PA_FRAME_SELECTORS(X)                                                                                \
    X(UIAttribute_close, "onClickUIAttribute_close;", true)                                                  \
    X(leftarrow, "onClickleftarrow;", true)                                                                  \
    X(rightarrow, "onClickrightarrow;", true)

// The first left strip's tabs.
#define PA_LEFT_SELECTORS(X)                                                                                 \
    X(UIAttribute_lianti_1, "onClickUIAttribute_lianti_1;", true)                                            \
    X(UIAttribute_lianti_2, "onClickUIAttribute_lianti_2;", true)                                            \
    X(UIAttribute_lianti_4, "onClickUIAttribute_lianti_4", true)                                             \
    X(UIAttribute_lianti_5, "onClickUIAttribute_lianti_5", true)                                             \
    X(UIAttribute_lianti_6, "onClickUIAttribute_lianti_6:", true)                                            \
    X(UIAttribute_lianti_fb, "onClickUIAttribute_lianti_fb:", true)                                          \
    X(PlayerAttributeRightBtn2, "onClickPlayerAttributeRightBtn2;", true)                                    \
    X(UIAttribute_lianti_xhsy, "onClickUIAttribute_lianti_xhsy:", false)

// The third left strip's tabs.
#define PA_LEFT03_SELECTORS(X)                                                                               \
    X(UIAttribute_shenqi_1, "onClickUIAttribute_shenqi_1", true)                                             \
    X(UIAttribute_shenqi_2, "onClickUIAttribute_shenqi_2", true)

// The demon pot page's buttons.
#define PA06_SELECTORS(X)                                                                                    \
    X(UIZhaohunBtn01, "onClickUIZhaohunBtn01:", false)                                                       \
    X(UIZhaohunGWTJBtn, "onClickUIZhaohunGWTJBtn:", false)                                                   \
    X(UIZhaohunYJLYBtn, "onClickUIZhaohunYJLYBtn:", false)                                                   \
    X(UIZhaohunYJLYStopBtn, "onClickUIZhaohunYJLYStopBtn:", false)                                           \
    X(UIZhaohunYJTJBtn, "onClickUIZhaohunYJTJBtn:", false)                                                   \
    X(UIZhaohunYDHSBtn, "onClickUIZhaohunYDHSBtn:", false)

// A view's handler: logs its name when the row says so, then forwards to
// the logic's handler of the same name when a logic is set.
#define PA_FORWARD(Window, Name, Selector, Logged)                                                           \
    void Window::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {             \
        if (Logged)                                                                                          \
            engine::log("onClickButtonCallBack_" #Name);                                                     \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Name(sender, event);                                           \
    }
#define PA_HANDLER(Name, Selector, Logged)                                                                   \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);

// Page 3's members, the treasures, by kind as page 0's. The slot nodes are
// the wheel's children; each slot's button and avatar are its children.
#define PA07_MEMBERS(B, S, L, Y, N)                                                                          \
    Y(UIPA07Layer01)                                                                                         \
    N(UIPA01Node01)                                                                                          \
    N(UIPA01Node02)                                                                                          \
    N(UIPA01Node03)                                                                                          \
    N(UIPA01Node04)                                                                                          \
    N(UIPA01Node05)                                                                                          \
    N(UIPA01Node06)                                                                                          \
    B(UIPA01Itemcon01)                                                                                       \
    B(UIPA01Itemcon02)                                                                                       \
    B(UIPA01Itemcon03)                                                                                       \
    B(UIPA01Itemcon04)                                                                                       \
    B(UIPA01Itemcon05)                                                                                       \
    B(UIPA01Itemcon06)                                                                                       \
    S(UIPA01Avatar01)                                                                                        \
    S(UIPA01Avatar02)                                                                                        \
    S(UIPA01Avatar03)                                                                                        \
    S(UIPA01Avatar04)                                                                                        \
    S(UIPA01Avatar05)                                                                                        \
    S(UIPA01Avatar06)                                                                                        \
    S(UIPlayerAttribute07Ani01)                                                                              \
    L(UIPA01Txt01)                                                                                           \
    L(UIPA01Txt02)                                                                                           \
    L(UIPA01Txt03)                                                                                           \
    B(UIPA01SkillIconBtn01)                                                                                  \
    S(UIPA01SkillIcon01)                                                                                     \
    L(UIPA07SkillName01)                                                                                     \
    L(UIPA07Txt09)                                                                                           \
    L(UIPA01Txt04)                                                                                           \
    L(UIPa07Txt10)                                                                                           \
    B(UIPA01SkillIconBtn02)                                                                                  \
    S(UIPA01SkillIcon02)                                                                                     \
    L(UIPA07SkillName02)                                                                                     \
    L(UIPa07UseTxt01)                                                                                        \
    L(UIPA01Txt05)                                                                                           \
    L(UIPa07SkillTxt01)                                                                                      \
    B(UIPA01SkillIconBtn03)                                                                                  \
    S(UIPA01SkillIcon03)                                                                                     \
    L(UIPA07SkillName03)                                                                                     \
    L(UIPa07UseTxt02)                                                                                        \
    L(UIPA01Txt06)                                                                                           \
    L(UIPa07SkillTxt02)                                                                                      \
    B(UIPA07Btn01)                                                                                           \
    B(UIPA07Btn09)                                                                                           \
    S(uitipsweijihuo)                                                                                        \
    B(UIPA07getBtn)                                                                                          \
    B(UIPA07Btn02)                                                                                           \
    B(UIPA07Btn08)                                                                                           \
    N(UIPA07Node)                                                                                            \
    L(UIPA07Nodetxt01)                                                                                       \
    L(UIPA07Nodetxt02)                                                                                       \
    L(UIPA07Nodetxt03)                                                                                       \
    L(UIPA07Nodetxt04)                                                                                       \
    L(UIPA07Nodetxt05)                                                                                       \
    L(UIPA07Nodetxt06)                                                                                       \
    B(UIPA07Btn10)

// Page 3's buttons with a handler each; the six slot buttons share one.
#define PA07_SELECTORS(X)                                                                                    \
    X(UIPA01SkillIconBtn01, "onClickUIPA01SkillIconBtn01:", false)                                           \
    X(UIPA01SkillIconBtn02, "onClickUIPA01SkillIconBtn02:", false)                                           \
    X(UIPA01SkillIconBtn03, "onClickUIPA01SkillIconBtn03:", false)                                           \
    X(UIPA07Btn01, "onClickUIPA07Btn01:", false)                                                             \
    X(UIPA07Btn09, "onClickUIPA07Btn09:", false)                                                             \
    X(UIPA07getBtn, "onClickUIPA07getBtn:", false)                                                           \
    X(UIPA07Btn02, "onClickUIPA07Btn02:", false)                                                             \
    X(UIPA07Btn08, "onClickUIPA07Btn08:", false)                                                             \
    X(UIPA07Btn10, "onClickUIPA07Btn10:", false)
#define PA07_SLOT_SELECTORS(X)                                                                               \
    X("onClickUIPA01Itemcon01:")                                                                             \
    X("onClickUIPA01Itemcon02:")                                                                             \
    X("onClickUIPA01Itemcon03:")                                                                             \
    X("onClickUIPA01Itemcon04:")                                                                             \
    X("onClickUIPA01Itemcon05:")                                                                             \
    X("onClickUIPA01Itemcon06:")

// Page 4's members, the wing, by kind as page 0's.
#define PA08_MEMBERS(B, S, L, Y, N)                                                                          \
    L(XingHunShenYiName)                                                                                     \
    S(XingHunShenYiAvatar)                                                                                   \
    L(XingHunShenYiLabel1)                                                                                   \
    L(XingHunShenYiLabel2)                                                                                   \
    L(XingHunShenYiLabel3)                                                                                   \
    L(XingHunShenYiLabel4)                                                                                   \
    L(XingHunShenYiLabel5)                                                                                   \
    L(XingHunShenYiLabel6)                                                                                   \
    B(XingHunShenYiDirectBtn1)                                                                               \
    B(XingHunShenYiDirectBtn2)                                                                               \
    L(XingHunShenYiItemNameLabel)                                                                            \
    S(XingHunShenYiItemIcon)                                                                                 \
    L(XingHunShenYiItemNum)                                                                                  \
    L(XingHunShenYiXHNum01)                                                                                  \
    B(XingHunShenYiItemBtn1)                                                                                 \
    L(XingHunShenYiOdds)                                                                                     \
    S(XingHunShenYiLuckBackground)                                                                           \
    S(XingHunShenYiLuckBar)                                                                                  \
    L(XingHunShenYiLuckNum)                                                                                  \
    L(XingHunShenYiLuckTime)                                                                                 \
    B(XingHunShenYiConfirmBtn1)                                                                              \
    B(XingHunShenYiConfirmBtn2)                                                                              \
    B(XingHunShenYiStopBtn)                                                                                  \
    B(XingHunShenYiCheckBtn2)                                                                                \
    S(XingHunShenYiNotAvailable1)                                                                            \
    S(XingHunShenYiNotAvailable2)

#define PA08_SELECTORS(X)                                                                                    \
    X(XingHunShenYiDirectBtn1, "onClickXingHunShenYiDirectBtn1:", false)                                     \
    X(XingHunShenYiDirectBtn2, "onClickXingHunShenYiDirectBtn2:", false)                                     \
    X(XingHunShenYiItemBtn1, "onClickXingHunShenYiItemBtn1:", false)                                         \
    X(XingHunShenYiConfirmBtn1, "onClickXingHunShenYiConfirmBtn1:", false)                                   \
    X(XingHunShenYiConfirmBtn2, "onClickXingHunShenYiConfirmBtn2:", false)                                   \
    X(XingHunShenYiStopBtn, "onClickXingHunShenYiStopBtn:", false)                                           \
    X(XingHunShenYiCheckBtn2, "onClickXingHunShenYiCheckBtn2:", false)

// The member slots of a node list, by kind.
#define PA_SLOT_B(Name) engine::RefPtr<CCSpriteButton> m_p##Name;
#define PA_SLOT_S(Name) engine::RefPtr<engine::Sprite> m_p##Name;
#define PA_SLOT_L(Name) engine::RefPtr<engine::LabelTTF> m_p##Name;
#define PA_SLOT_Y(Name) engine::RefPtr<engine::Layer> m_p##Name;
#define PA_SLOT_N(Name) engine::RefPtr<engine::Node> m_p##Name;
