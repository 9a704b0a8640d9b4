/*
 * Binds the nodes of the furnace window and of its kind list, and sends their presses to the
 * garden controller. Two name tables at the top feed both the member rows and the button rows, so
 * a button's field and its handler cannot drift apart in spelling. The eight kinds share one
 * handler and the five recipe slots share another, which leaves the sender to tell which button
 * was pressed. The level-up button is forwarded by hand, because the controller's operation has
 * another name.
 */
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"

UI_LAYOUT_CREATE(UIScrollHerbalGardenLeft)
UI_LAYOUT_CREATE(UIHerbalGardenAlchemyfurnace)

namespace {

// Kind button and the selector its layout gives it.
const char* const kKindNames[][2] = {
    {"HBAlchemyfurnaceLv1", "onClickHBAlchemyfurnaceLv1;"},
    {"HBAlchemyfurnaceLv2", "onClickHBAlchemyfurnaceLv2;"},
    {"HBAlchemyfurnaceLv3", "onClickHBAlchemyfurnaceLv3;"},
    {"HBAlchemyfurnaceLv4", "onClickHBAlchemyfurnaceLv;"},
    {"HBAlchemyfurnaceLv5", "onClickHBAlchemyfurnaceLv5;"},
    {"HBAlchemyfurnaceLv6", "onClickHBAlchemyfurnaceLv6;"},
    {"HBAlchemyfurnaceLv7", "onClickHBAlchemyfurnaceLv7;"},
    {"HBAlchemyfurnaceLv8", "onClickHBAlchemyfurnaceLv8;"},
};

// Recipe slot: button, pill icon, recipe name.
const char* const kSlotNames[][3] = {
    {"HBAlchemyfurnaceItemBtn1", "HBAlchemyfurnaceItem1", "HBAlchemyfurnaceItemName1"},
    {"HBAlchemyfurnaceItemBtn2", "HBAlchemyfurnaceItem2", "HBAlchemyfurnaceItemName2"},
    {"HBAlchemyfurnaceItemBtn3", "HBAlchemyfurnaceItem3", "HBAlchemyfurnaceItemName3"},
    {"HBAlchemyfurnaceItemBtn4", "HBAlchemyfurnaceItem4", "HBAlchemyfurnaceItemName4"},
    {"HBAlchemyfurnaceItemBtn5", "HBAlchemyfurnaceItem5", "HBAlchemyfurnaceItemName5"},
};

} // namespace

// Binds the three nodes of one recipe slot to the same index of three arrays, so a button, its
// icon and its name always belong together. The index has to be a template argument for uiElement.
template <std::size_t I>
void UIHerbalGardenAlchemyfurnace::addSlot(UILayoutMembers<UIHerbalGardenAlchemyfurnace>& rows) {
    using W = UIHerbalGardenAlchemyfurnace;
    // I = 0 takes "HBAlchemyfurnaceItemBtn1", I = 4 takes "HBAlchemyfurnaceItemBtn5": the names
    // count from 1, the arrays from 0.
    rows.push_back(uiElement<&W::m_arrItemBtn, I>(kSlotNames[I][0]));
    rows.push_back(uiElement<&W::m_arrItem, I>(kSlotNames[I][1]));
    rows.push_back(uiElement<&W::m_arrItemName, I>(kSlotNames[I][2]));
}

const UILayoutMembers<UIScrollHerbalGardenLeft>& UIScrollHerbalGardenLeft::layoutMembers() {
    using W = UIScrollHerbalGardenLeft;
    // Written out for each index because uiElement needs it at compile time. The number in the
    // template and the row of kKindNames must be the same, or a kind's button lands in another
    // kind's element.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrKind, 0>(kKindNames[0][0]), uiElement<&W::m_arrKind, 1>(kKindNames[1][0]),
        uiElement<&W::m_arrKind, 2>(kKindNames[2][0]), uiElement<&W::m_arrKind, 3>(kKindNames[3][0]),
        uiElement<&W::m_arrKind, 4>(kKindNames[4][0]), uiElement<&W::m_arrKind, 5>(kKindNames[5][0]),
        uiElement<&W::m_arrKind, 6>(kKindNames[6][0]), uiElement<&W::m_arrKind, 7>(kKindNames[7][0])};
    return rows;
}

const UILayoutButtons<UIScrollHerbalGardenLeft>& UIScrollHerbalGardenLeft::layoutButtons() {
    using W = UIScrollHerbalGardenLeft;
    static const UILayoutButtons<W> rows = [] {
        UILayoutButtons<W> list;
        // Every kind gets the same handler but its own selector, passed as the third value. The
        // loop follows kKindNames, so a new row gets its button here by itself, whereas its member
        // row above and kKinds must be extended by hand.
        for (const auto& kind : kKindNames)
            list.push_back({kind[0], &W::onClickButtonCallBack_HBAlchemyfurnaceLv, kind[1]});
        return list;
    }();
    // The table lives until the program ends, so the returned reference can be kept.
    return rows;
}

// The window keeps no selection of its own; the press goes on to the controller.
UI_FORWARD_BUTTON(UIScrollHerbalGardenLeft, HBAlchemyfurnaceLv)

const UILayoutMembers<UIHerbalGardenAlchemyfurnace>& UIHerbalGardenAlchemyfurnace::layoutMembers() {
    using W = UIHerbalGardenAlchemyfurnace;
    // Collects 37 rows: 7 single nodes, 13 more around the materials, 2 material names and 3 for
    // each of the 5 slots. The lambda lets the list be put together in steps while the finished
    // table stays constant.
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> list = {
            uiMember<&W::m_pHBAlchemyfurnaceCloseBtn>("HBAlchemyfurnaceCloseBtn"),
            uiMember<&W::m_pHBAlchemyfurnaceLvUpNumStrip1>("HBAlchemyfurnaceLvUpNumStrip1"),
            uiMember<&W::m_pHBAlchemyfurnaceLvUpNode1>("HBAlchemyfurnaceLvUpNode1"),
            uiMember<&W::m_pHBAlchemyfurnaceLvUpNumBarCount1>("HBAlchemyfurnaceLvUpNumBarCount1"),
            uiMember<&W::m_pHBAlchemyfurnaceLvName1>("HBAlchemyfurnaceLvName1"),
            uiMember<&W::m_pHBAlchemyfurnaceLvUpBtn>("HBAlchemyfurnaceLvUpBtn"),
            uiMember<&W::m_pUIScrollHBLeft>("UIScrollHBLeft")};
        addSlot<0>(list);
        addSlot<1>(list);
        addSlot<2>(list);
        // The numbers with an "a" are the amounts held, those without are the amounts needed.
        // Num2a stands before Num2 here, but each row names its own field, so getNeed(1) still
        // gives HBmaterialsNum2 and getHeld(1) HBmaterialsNum2a.
        list.insert(list.end(), {uiMember<&W::m_pHBAlchemyfurnaceItemNode1>("HBAlchemyfurnaceItemNode1"),
                                 uiMember<&W::m_pHBmaterials01>("HBmaterials01"),
                                 uiMember<&W::m_pHBmaterials02>("HBmaterials02"),
                                 uiMember<&W::m_pHBmaterialsNum1>("HBmaterialsNum1"),
                                 uiMember<&W::m_pHBmaterialsNum1a>("HBmaterialsNum1a"),
                                 uiMember<&W::m_pHBmaterialsNum2a>("HBmaterialsNum2a"),
                                 uiMember<&W::m_pHBmaterialsNum2>("HBmaterialsNum2"),
                                 uiMember<&W::m_pHBmaterialsLeftBtn>("HBmaterialsLeftBtn"),
                                 uiMember<&W::m_pHBmaterialsRightBtn>("HBmaterialsRightBtn"),
                                 uiMember<&W::m_pHBmaterialsOdds>("HBmaterialsOdds"),
                                 uiMember<&W::m_pHBmaterialsProficiency>("HBmaterialsProficiency"),
                                 uiMember<&W::m_pHBRefiningStartBtn>("HBRefiningStartBtn"),
                                 uiMember<&W::m_pHBmaterialsTxtBox3>("HBmaterialsTxtBox3")});
        // The last two of the five slots. There must be one addSlot call for each index below
        // kSlots; a slot without its call has no row and its three elements stay empty.
        addSlot<3>(list);
        addSlot<4>(list);
        list.push_back(uiMember<&W::m_pHBmaterials01Name>("HBmaterials01Name"));
        list.push_back(uiMember<&W::m_pHBmaterials02Name>("HBmaterials02Name"));
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIHerbalGardenAlchemyfurnace>& UIHerbalGardenAlchemyfurnace::layoutButtons() {
    using W = UIHerbalGardenAlchemyfurnace;
    static const UILayoutButtons<W> rows = [] {
        // The start button needs its selector spelled out because it has "Hb" where the button's
        // name has "HB". The two spellings are not interchangeable.
        UILayoutButtons<W> list = {UI_BUTTON(W, HBAlchemyfurnaceCloseBtn),
                                   UI_BUTTON(W, HBAlchemyfurnaceLvUpBtn), UI_BUTTON(W, HBmaterialsLeftBtn),
                                   UI_BUTTON(W, HBmaterialsRightBtn),
                                   UI_BUTTON_SELECTOR(W, HBRefiningStartBtn, "onClickHbRefiningStartBtn:")};
        // Adds a row for each recipe button with no selector of its own, unlike the kind buttons.
        // The handler is shared, so the recipe has to be found from the sender.
        for (const auto& slot : kSlotNames)
            list.push_back({slot[0], &W::onClickButtonCallBack_HBAlchemyfurnaceItemBtn});
        return list;
    }();
    return rows;
}

// Handlers whose controller operation has the same name.
UI_FORWARD_BUTTON(UIHerbalGardenAlchemyfurnace, HBAlchemyfurnaceCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGardenAlchemyfurnace, HBAlchemyfurnaceItemBtn)
UI_FORWARD_BUTTON(UIHerbalGardenAlchemyfurnace, HBmaterialsLeftBtn)
UI_FORWARD_BUTTON(UIHerbalGardenAlchemyfurnace, HBmaterialsRightBtn)
UI_FORWARD_BUTTON(UIHerbalGardenAlchemyfurnace, HBRefiningStartBtn)

void UIHerbalGardenAlchemyfurnace::onClickButtonCallBack_HBAlchemyfurnaceLvUpBtn(engine::Ref* sender,
                                                                                 engine::ControlEvent event) {
    // Without a controller the press is dropped. With one, sender and event are passed on
    // unchanged.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_HBRefiningpharmacistsLvUpBtn(sender, event);
}
