/*
 * Declares the layout-bound classes of one view together with the lists from which their button
 * handlers are generated. A list is expanded here into declarations and in the .cpp into selector
 * rows and forwarders, which keeps the three in step. The window creates and holds the logic,
 * while the tab cell and the page receive a pointer to it and have to get it before their buttons
 * can do anything useful. Data flows the other way through the public members, which the logic
 * reaches through the page and tab cell it holds.
 */
#pragma once
// The other player view: the window (close button and the list view holding
// the tab cell), the tab cell, the page with equipment and attributes, and
// the second page class, which only binds its labels. Every class forwards its
// buttons to the view's logic, which fills them.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is needed because the logic's header includes this one. Here the type can
// be stored and passed as a pointer; code that calls into it belongs in the .cpp.
class OtherPlayerAttributeLogic;

// The page and the tab cell keep the logic without holding it.
template <class W> class UIOtherAttributeNode : public UILayoutWindow<W, OtherPlayerAttributeLogic> {
public:
    // A null logic is ignored.
    void setOtherPlayerAttributeLogic(OtherPlayerAttributeLogic* logic) {
        // Passing null leaves the earlier pointer in place, so this setter cannot be used to
        // detach a node. The assignment takes no reference: the logic has to stay alive for as
        // long as the node may forward taps. The this-> is required because m_pLogic lives in a
        // base class that depends on W, where a bare name would not be found.
        if (logic)
            this->m_pLogic = logic;
    }
};

// The window's buttons: X(handler name, layout selector).
#define OTHER_ATTRIBUTE_WINDOW_SELECTORS(X)                                                                  \
    X(UIAttribute_close, "onClickUIAttribute_close;")                                                        \
    X(leftarrow, "onClickleftarrow;")                                                                        \
    X(rightarrow, "onClickrightarrow;")

// The two tabs, on the tab cell and on the page.
#define OTHER_ATTRIBUTE_TAB_SELECTORS(X)                                                                     \
    X(PlayerAttributeRightBtn2, "onClickPlayerAttributeRightBtn2;")                                          \
    X(PlayerAttributeRightBtn1, "onClickPlayerAttributeRightBtn1;")

// The page's other buttons, each slot handler with the selector its layout spells.
#define OTHER_ATTRIBUTE_PAGE_SELECTORS(X)                                                                    \
    X(UIAttributeMiddle_toushi, "onClickUIAttributeMiddle_toushi;")                                          \
    X(UIAttributeMiddle_jiezhi, "onClickUIAttributeMiddle_zhuangbei02;")                                     \
    X(UIAttributeMiddle_yifu, "onClickUIAttributeMiddle_zhuangbei03;")                                       \
    X(UIAttributeMiddle_huyao, "onClickUIAttributeMiddle_zhuangbei04;")                                      \
    X(UIAttributeMiddle_wuqi, "onClickUIAttributeMiddle_zhuangbei05;")                                       \
    X(UIAttributeMiddle_xianglian, "onClickUIAttributeMiddle_zhuangbei06;")                                  \
    X(UIAttributeMiddle_shouzhuo, "onClickUIAttributeMiddle_zhuangbei07;")                                   \
    X(UIAttributeMiddle_hushou, "onClickUIAttributeMiddle_zhuangbei08;")                                     \
    X(UIAttributeMiddle_xuezi, "onClickUIAttributeMiddle_zhuangbei09;")                                      \
    X(UIAttributeMiddle_qizhan, "onClickUIAttributeMiddle_zhuangbei010;")                                    \
    X(UIAttributeMiddle_1, "onClickUIAttributeMiddle_zhuangbei011;")                                         \
    X(UIAttributeMiddle_2, "onClickUIAttributeMiddle_zhuangbei012;")                                         \
    X(UIAttributeMiddle_3, "onClickUIAttributeMiddle_zhuangbei013;")                                         \
    X(UIAttributeMiddle_4, "onClickUIAttributeMiddle_zhuangbei014;")                                         \
    X(UIAttributeMiddle_5, "onClickUIAttributeMiddle_5;")                                                    \
    X(UIAttributeMiddle_6, "onClickUIAttributeMiddle_6;")                                                    \
    X(UIAttributeMiddle_stz, "onClickUIAttributeMiddle_stz;")

// Drops the selector, which a declaration does not need: X(leftarrow, "onClickleftarrow;") becomes
// UI_BUTTON_HANDLER(leftarrow). It is used by three classes below and stays defined for files that
// include this header.
#define OTHER_ATTRIBUTE_HANDLER(Name, Selector) UI_BUTTON_HANDLER(Name)

// Passes itself to the base as a template argument, like the other classes here, so that the base
// can name the concrete type and its static tables without virtual calls.
class UIOtherPlayerAttribute : public UILayoutWindow<UIOtherPlayerAttribute, OtherPlayerAttributeLogic> {
public:
    static constexpr const char* kLayoutPath =
        "20130603/Files/OtherPlayerAttribute/UIOtherPlayerAttribute.ccbi";
    UI_LAYOUT_CREATOR(UIOtherPlayerAttribute)
    UIOtherPlayerAttribute();
    // The override compiles because the base destructor is virtual, so releasing the window
    // through a base pointer still reaches the code that tells the logic to forget it.
    ~UIOtherPlayerAttribute() override;
    // Static, so the table can be read without an instance; it describes the class, not one
    // window.
    static const UILayoutMembers<UIOtherPlayerAttribute>& layoutMembers();
    static const UILayoutButtons<UIOtherPlayerAttribute>& layoutButtons();

    // Makes the logic once and holds it for the window's life.
    void initLogic();
    // A null logic is ignored.
    void setOtherPlayerAttributeLogic(OtherPlayerAttributeLogic* logic) {
        // Unlike initLogic this does not go through holdLogic, so the caller has to keep the logic
        // alive. Once a pointer is set here, initLogic finds it and creates no logic of its own.
        // The bare m_pLogic works because this base is a concrete type, not a dependent one as in
        // UIOtherAttributeNode.
        if (logic)
            m_pLogic = logic;
    }

    OTHER_ATTRIBUTE_WINDOW_SELECTORS(OTHER_ATTRIBUTE_HANDLER)

    engine::RefPtr<engine::Sprite> m_pPlayerAttributeName;
    // Bound members are null until the layout has been loaded. Each RefPtr then holds a reference
    // of its own, so the node stays valid even if it is taken out of its parent.
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_close;
    engine::RefPtr<CustomScrollView> m_pUIScrollPlayerAttributeLeft;
};
UI_LAYOUT_LOADER(UIOtherPlayerAttribute, engine::LayerLoader)

class UIOtherScrollPlayerAttributeLeft : public UIOtherAttributeNode<UIOtherScrollPlayerAttributeLeft> {
public:
    // Has no kLayoutPath, unlike the window and the first page.
    UI_LAYOUT_CREATOR(UIOtherScrollPlayerAttributeLeft)
    static const UILayoutMembers<UIOtherScrollPlayerAttributeLeft>& layoutMembers();
    static const UILayoutButtons<UIOtherScrollPlayerAttributeLeft>& layoutButtons();

    // The same list is expanded in the page class, so both must be able to forward these two
    // names. Removing a row here changes both classes and their selector tables.
    OTHER_ATTRIBUTE_TAB_SELECTORS(OTHER_ATTRIBUTE_HANDLER)

    engine::RefPtr<CustomSpriteButton> m_pPlayerAttributeRightBtn2;
    // CustomSpriteButton, not the CCSpriteButton of the slots: the logic's tab methods, such as
    // refreshLeftButton, take this type.
    engine::RefPtr<CustomSpriteButton> m_pPlayerAttributeRightBtn1;
};
UI_LAYOUT_LOADER(UIOtherScrollPlayerAttributeLeft, engine::LayerLoader)

class UIOtherPlayerAttribute01 : public UIOtherAttributeNode<UIOtherPlayerAttribute01> {
public:
    static constexpr const char* kLayoutPath =
        "20130603/Files/OtherPlayerAttribute/UIOtherPlayerAttribute01.ccbi";
    UI_LAYOUT_CREATOR(UIOtherPlayerAttribute01)
    static const UILayoutMembers<UIOtherPlayerAttribute01>& layoutMembers();
    static const UILayoutButtons<UIOtherPlayerAttribute01>& layoutButtons();

    // Gives the page 19 handlers, 2 from the tab list and 17 from the page list. The names have to
    // differ across both lists, since they become methods of one class.
    OTHER_ATTRIBUTE_TAB_SELECTORS(OTHER_ATTRIBUTE_HANDLER)
    OTHER_ATTRIBUTE_PAGE_SELECTORS(OTHER_ATTRIBUTE_HANDLER)

    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_renwu;
    // The first of 14 slot buttons, which run to UIAttributeMiddle_4. Their order here is that of
    // the selector list and says nothing about equip points: UIAttributeMiddle_toushi comes first
    // but has point 7, while UIAttributeMiddle_wuqi, fifth here, has point 1. Take the point from
    // OTHER_ATTRIBUTE_SLOTS.
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_toushi;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_jiezhi;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_yifu;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_huyao;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_wuqi;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_xianglian;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_shouzhuo;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_hushou;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_xuezi;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_qizhan;
    // The number in the name does not give the point by a fixed offset: 1, 2 and 4 belong to
    // points 11, 12 and 14, but 3 belongs to 15.
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_1;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_2;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_3;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_4;
    // This button and the next are not slots: they have no equip point and no _tx sprite, and
    // their logic handlers just write a log line.
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_5;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_6;
    // One sprite for each of the 14 slots, named after the slot's button with _tx added. A new
    // slot needs a button, a sprite, their two rows in layoutMembers, a selector row and an entry
    // in OTHER_ATTRIBUTE_SLOTS.
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_toushi_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_jiezhi_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_yifu_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_huyao_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_wuqi_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_xianglian_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_shouzhuo_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_hushou_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_xuezi_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_qizhan_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_1_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_2_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_3_tx;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_4_tx;
    engine::RefPtr<CCSpriteButton> m_pUIAttributeMiddle_stz;
    // The size has to agree with the uiElement rows in layoutMembers, which fill the indexes 0 to
    // 7. With a larger array the extra elements would stay null until rows are added for them.
    std::array<engine::RefPtr<engine::Sprite>, 8> m_pUIAttributeMiddle_stz_z;
    engine::RefPtr<engine::Layer> m_pPlayerAttributeEquipLayer;
    engine::RefPtr<engine::Sprite> m_pUIAttributeMiddle_renwu2;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_xingming;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_dengji;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_menpai;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_jingjie;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_banghui;
    // Follows the usual pattern, m_p plus the node's name; the node is called plainly "peiou",
    // without the prefix its neighbours share.
    engine::RefPtr<engine::LabelTTF> m_ppeiou;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_gongji;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_baoji;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_gongjisudu;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_fangyu;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_shanbi;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_yidongsudu;
    engine::RefPtr<engine::Sprite> m_pUIPA01Strip01;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_shengming;
    engine::RefPtr<engine::Sprite> m_pUIPA01Strip02;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_lingli;
    engine::RefPtr<engine::Sprite> m_pUIPA01Strip03;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_tili;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_5;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_CH;
    engine::RefPtr<engine::Layer> m_pPlayerAttributeContentLayer;
};
UI_LAYOUT_LOADER(UIOtherPlayerAttribute01, engine::LayerLoader)

// Nothing loads or fills this page; it binds its six labels only.
class UIOtherPlayerAttribute02 : public UILayoutWindow<UIOtherPlayerAttribute02> {
public:
    // The base gets no logic type here, in contrast to the other three classes, so this page has
    // no setter for one and declares no button handlers.
    UI_LAYOUT_CREATOR(UIOtherPlayerAttribute02)
    static const UILayoutMembers<UIOtherPlayerAttribute02>& layoutMembers();
    static const UILayoutButtons<UIOtherPlayerAttribute02>& layoutButtons();

    // These six members share their names with labels of UIOtherPlayerAttribute01 but are separate
    // objects. The logic's page pointer has the type UIOtherPlayerAttribute01, so text written
    // through it does not show up here.
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_gongji;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_baoji;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_gongjisudu;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_fangyu;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_shanbi;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeMiddle_jbxx_yidongsudu;
};
UI_LAYOUT_LOADER(UIOtherPlayerAttribute02, engine::LayerLoader)
