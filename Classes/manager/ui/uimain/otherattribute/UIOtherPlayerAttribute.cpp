/*
 * Connects the nodes and button selectors of four layout classes to their members and handlers,
 * and ties the logic's life to the window's. Each class hands out two tables, one of members and
 * one of buttons, built on the first call and shared by its instances. The macro W names the class
 * of the current section, so the same row and forward macros serve each section that has buttons.
 * A tap goes from a selector row to the class's handler and on to the logic, which the window gets
 * in initLogic and the other nodes through their setter.
 */
#include "manager/ui/uimain/otherattribute/UIOtherPlayerAttribute.h"

#include "manager/ui/uimain/otherattribute/OtherPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIOtherPlayerAttribute)
UI_LAYOUT_CREATE(UIOtherScrollPlayerAttributeLeft)
UI_LAYOUT_CREATE(UIOtherPlayerAttribute01)
UI_LAYOUT_CREATE(UIOtherPlayerAttribute02)

#define OTHER_ATTRIBUTE_ROW(Name, Selector) UI_BUTTON_SELECTOR(W, Name, Selector),
#define OTHER_ATTRIBUTE_FORWARD(Name, Selector) UI_FORWARD_BUTTON(W, Name)

// ---- The window ----

#define W UIOtherPlayerAttribute

UIOtherPlayerAttribute::UIOtherPlayerAttribute() {
    // Runs before the layout members are bound and before a logic exists, so nothing here may rely
    // on either.
    setTouchEnabled(true);
}

// Defined here and not in the header, because the header merely forward-declares
// OtherPlayerAttributeLogic and the call below needs the full type.
UIOtherPlayerAttribute::~UIOtherPlayerAttribute() {
    // The logic can outlive the window if someone else holds a reference, and its pointer back is
    // a plain one that would dangle without this call. The test covers a window whose initLogic
    // never ran or got null. The bound members are still alive at this point, as they are released
    // after the destructor body.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<W>& UIOtherPlayerAttribute::layoutMembers() {
    // The member is a template argument, so a misspelt one stops the build. The string is plain
    // data: a name that differs from the node's name in the layout still compiles, so rename both
    // sides together.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pPlayerAttributeName>("PlayerAttributeName"),
        uiMember<&W::m_pUIAttribute_close>("UIAttribute_close"),
        uiMember<&W::m_pUIScrollPlayerAttributeLeft>("UIScrollPlayerAttributeLeft"),
    };
    return rows;
}

const UILayoutButtons<W>& UIOtherPlayerAttribute::layoutButtons() {
    // W is looked up where the row macro is expanded, not where it is defined, so these rows name
    // UIOtherPlayerAttribute. X(leftarrow, "onClickleftarrow;") gives UI_BUTTON_SELECTOR(W,
    // leftarrow, "onClickleftarrow;") and a comma. The comma after the last row is legal in a
    // braced list. The semicolon inside the string is part of the selector's text.
    static const UILayoutButtons<W> rows = {OTHER_ATTRIBUTE_WINDOW_SELECTORS(OTHER_ATTRIBUTE_ROW)};
    return rows;
}

// Defines the handlers that the header declares from the same list. A new row therefore yields the
// declaration, the table row and the forwarder together, but OtherPlayerAttributeLogic still needs
// a handler of that name.
OTHER_ATTRIBUTE_WINDOW_SELECTORS(OTHER_ATTRIBUTE_FORWARD)

void UIOtherPlayerAttribute::initLogic() {
    // A repeated call keeps the present logic, and one set through setOtherPlayerAttributeLogic
    // counts as present too. createLogic returns an auto-released object, so it has to be held at
    // once to survive the pool. If creation failed and the pointer is still null, a later call
    // tries again.
    if (!m_pLogic)
        holdLogic(OtherPlayerAttributeLogic::createLogic(this));
}
#undef W

// ---- The tab cell ----

#define W UIOtherScrollPlayerAttributeLeft

const UILayoutMembers<W>& UIOtherScrollPlayerAttributeLeft::layoutMembers() {
    // The tab buttons are bound in this cell alone; the page answers the same two selectors but
    // has no members for them.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pPlayerAttributeRightBtn2>("PlayerAttributeRightBtn2"),
        uiMember<&W::m_pPlayerAttributeRightBtn1>("PlayerAttributeRightBtn1"),
    };
    return rows;
}

const UILayoutButtons<W>& UIOtherScrollPlayerAttributeLeft::layoutButtons() {
    static const UILayoutButtons<W> rows = {OTHER_ATTRIBUTE_TAB_SELECTORS(OTHER_ATTRIBUTE_ROW)};
    return rows;
}

// The page has forwarders of the same names, so a tap on a tab ends in one logic handler whichever
// node received it.
OTHER_ATTRIBUTE_TAB_SELECTORS(OTHER_ATTRIBUTE_FORWARD)
#undef W

// ---- The page ----

#define W UIOtherPlayerAttribute01

const UILayoutMembers<W>& UIOtherPlayerAttribute01::layoutMembers() {
    // A slot takes two rows, its button and a sprite with the suffix _tx, as in
    // UIAttributeMiddle_wuqi and UIAttributeMiddle_wuqi_tx. The uiElement rows bind into one
    // array, with the index equal to the digit that ends the node name: UIAttributeMiddle_stz_z0
    // goes to element 0 and UIAttributeMiddle_stz_z7 to element 7.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIAttributeMiddle_renwu>("UIAttributeMiddle_renwu"),
        uiMember<&W::m_pUIAttributeMiddle_toushi>("UIAttributeMiddle_toushi"),
        uiMember<&W::m_pUIAttributeMiddle_jiezhi>("UIAttributeMiddle_jiezhi"),
        uiMember<&W::m_pUIAttributeMiddle_yifu>("UIAttributeMiddle_yifu"),
        uiMember<&W::m_pUIAttributeMiddle_huyao>("UIAttributeMiddle_huyao"),
        uiMember<&W::m_pUIAttributeMiddle_wuqi>("UIAttributeMiddle_wuqi"),
        uiMember<&W::m_pUIAttributeMiddle_xianglian>("UIAttributeMiddle_xianglian"),
        uiMember<&W::m_pUIAttributeMiddle_shouzhuo>("UIAttributeMiddle_shouzhuo"),
        uiMember<&W::m_pUIAttributeMiddle_hushou>("UIAttributeMiddle_hushou"),
        uiMember<&W::m_pUIAttributeMiddle_xuezi>("UIAttributeMiddle_xuezi"),
        uiMember<&W::m_pUIAttributeMiddle_qizhan>("UIAttributeMiddle_qizhan"),
        uiMember<&W::m_pUIAttributeMiddle_1>("UIAttributeMiddle_1"),
        uiMember<&W::m_pUIAttributeMiddle_2>("UIAttributeMiddle_2"),
        uiMember<&W::m_pUIAttributeMiddle_3>("UIAttributeMiddle_3"),
        uiMember<&W::m_pUIAttributeMiddle_4>("UIAttributeMiddle_4"),
        uiMember<&W::m_pUIAttributeMiddle_5>("UIAttributeMiddle_5"),
        uiMember<&W::m_pUIAttributeMiddle_6>("UIAttributeMiddle_6"),
        uiMember<&W::m_pUIAttributeMiddle_toushi_tx>("UIAttributeMiddle_toushi_tx"),
        uiMember<&W::m_pUIAttributeMiddle_jiezhi_tx>("UIAttributeMiddle_jiezhi_tx"),
        uiMember<&W::m_pUIAttributeMiddle_yifu_tx>("UIAttributeMiddle_yifu_tx"),
        uiMember<&W::m_pUIAttributeMiddle_huyao_tx>("UIAttributeMiddle_huyao_tx"),
        uiMember<&W::m_pUIAttributeMiddle_wuqi_tx>("UIAttributeMiddle_wuqi_tx"),
        uiMember<&W::m_pUIAttributeMiddle_xianglian_tx>("UIAttributeMiddle_xianglian_tx"),
        uiMember<&W::m_pUIAttributeMiddle_shouzhuo_tx>("UIAttributeMiddle_shouzhuo_tx"),
        uiMember<&W::m_pUIAttributeMiddle_hushou_tx>("UIAttributeMiddle_hushou_tx"),
        uiMember<&W::m_pUIAttributeMiddle_xuezi_tx>("UIAttributeMiddle_xuezi_tx"),
        uiMember<&W::m_pUIAttributeMiddle_qizhan_tx>("UIAttributeMiddle_qizhan_tx"),
        uiMember<&W::m_pUIAttributeMiddle_1_tx>("UIAttributeMiddle_1_tx"),
        uiMember<&W::m_pUIAttributeMiddle_2_tx>("UIAttributeMiddle_2_tx"),
        uiMember<&W::m_pUIAttributeMiddle_3_tx>("UIAttributeMiddle_3_tx"),
        uiMember<&W::m_pUIAttributeMiddle_4_tx>("UIAttributeMiddle_4_tx"),
        uiMember<&W::m_pUIAttributeMiddle_stz>("UIAttributeMiddle_stz"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 0>("UIAttributeMiddle_stz_z0"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 1>("UIAttributeMiddle_stz_z1"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 2>("UIAttributeMiddle_stz_z2"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 3>("UIAttributeMiddle_stz_z3"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 4>("UIAttributeMiddle_stz_z4"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 5>("UIAttributeMiddle_stz_z5"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 6>("UIAttributeMiddle_stz_z6"),
        uiElement<&W::m_pUIAttributeMiddle_stz_z, 7>("UIAttributeMiddle_stz_z7"),
        uiMember<&W::m_pPlayerAttributeEquipLayer>("PlayerAttributeEquipLayer"),
        uiMember<&W::m_pUIAttributeMiddle_renwu2>("UIAttributeMiddle_renwu2"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_xingming>("UIAttributeMiddle_jbxx_xingming"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_dengji>("UIAttributeMiddle_jbxx_dengji"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_menpai>("UIAttributeMiddle_jbxx_menpai"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_jingjie>("UIAttributeMiddle_jbxx_jingjie"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_banghui>("UIAttributeMiddle_jbxx_banghui"),
        uiMember<&W::m_ppeiou>("peiou"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_gongji>("UIAttributeMiddle_jbxx_gongji"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_baoji>("UIAttributeMiddle_jbxx_baoji"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_gongjisudu>("UIAttributeMiddle_jbxx_gongjisudu"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_fangyu>("UIAttributeMiddle_jbxx_fangyu"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_shanbi>("UIAttributeMiddle_jbxx_shanbi"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_yidongsudu>("UIAttributeMiddle_jbxx_yidongsudu"),
        uiMember<&W::m_pUIPA01Strip01>("UIPA01Strip01"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_shengming>("UIAttributeMiddle_jbxx_shengming"),
        uiMember<&W::m_pUIPA01Strip02>("UIPA01Strip02"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_lingli>("UIAttributeMiddle_jbxx_lingli"),
        uiMember<&W::m_pUIPA01Strip03>("UIPA01Strip03"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_tili>("UIAttributeMiddle_jbxx_tili"),
        uiMember<&W::m_pUIAttribute_lianti_5>("UIAttribute_lianti_5"),
        uiMember<&W::m_pUIAttribute_lianti_CH>("UIAttribute_lianti_CH"),
        uiMember<&W::m_pPlayerAttributeContentLayer>("PlayerAttributeContentLayer"),
    };
    return rows;
}

const UILayoutButtons<W>& UIOtherPlayerAttribute01::layoutButtons() {
    // No comma stands between the two lists, because each expanded row already ends in one; adding
    // another would not compile. The result is 2 tab rows followed by 17 page rows.
    static const UILayoutButtons<W> rows = {OTHER_ATTRIBUTE_TAB_SELECTORS(OTHER_ATTRIBUTE_ROW)
                                                OTHER_ATTRIBUTE_PAGE_SELECTORS(OTHER_ATTRIBUTE_ROW)};
    return rows;
}

// The forward macro ignores the selector and goes by the handler name: a tap that the layout
// reports as "onClickUIAttributeMiddle_zhuangbei05;" reaches the logic as UIAttributeMiddle_wuqi.
// A name present in both lists would be defined twice and stop the build.
OTHER_ATTRIBUTE_TAB_SELECTORS(OTHER_ATTRIBUTE_FORWARD)
OTHER_ATTRIBUTE_PAGE_SELECTORS(OTHER_ATTRIBUTE_FORWARD)
#undef W

// ---- The second page ----

#define W UIOtherPlayerAttribute02

const UILayoutMembers<W>& UIOtherPlayerAttribute02::layoutMembers() {
    // The node names repeat six of the first page's, without a clash: each table belongs to one
    // class and W makes the rows point at this class's own members.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIAttributeMiddle_jbxx_gongji>("UIAttributeMiddle_jbxx_gongji"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_baoji>("UIAttributeMiddle_jbxx_baoji"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_gongjisudu>("UIAttributeMiddle_jbxx_gongjisudu"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_fangyu>("UIAttributeMiddle_jbxx_fangyu"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_shanbi>("UIAttributeMiddle_jbxx_shanbi"),
        uiMember<&W::m_pUIAttributeMiddle_jbxx_yidongsudu>("UIAttributeMiddle_jbxx_yidongsudu"),
    };
    return rows;
}

const UILayoutButtons<W>& UIOtherPlayerAttribute02::layoutButtons() {
    // The function returns a reference, so a page without buttons still needs a real, empty table
    // to refer to.
    static const UILayoutButtons<W> rows;
    return rows;
}
#undef W
