#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"

#include <utility>

UI_LAYOUT_CREATE(UIScrollHerbalGardenLeft1)
UI_LAYOUT_CREATE(UIHerbalGardenRefiningpharmacists)
UI_LAYOUT_CREATE(UIHerbalGardenLevelUp)

namespace {

// Level button and the selector its layout gives it.
const char* const kLevelNames[][2] = {
    {"HBRefiningpharmacistsLv1", "onClickHBRefiningpharmacistsLv1;"},
    {"HBRefiningpharmacistsLv2", "onClickHBRefiningpharmacistsLv2;"},
    {"HBRefiningpharmacistsLv3", "onClickHBRefiningpharmacistsLv3;"},
    {"HBRefiningpharmacistsLv4", "onClickHBRefiningpharmacistsLv4;"},
    {"HBRefiningpharmacistsLv5", "onClickHBRefiningpharmacistsLv5;"},
    {"HBRefiningpharmacistsLv6", "onClickHBRefiningpharmacistsLv6;"},
    {"HBRefiningpharmacistsLv7", "onClickHBRefiningpharmacistsLv7;"},
    {"HBRefiningpharmacistsLv8", "onClickHBRefiningpharmacistsLv8;"},
};

// Pill icon, pill name, pill button.
const char* const kPillNames[][3] = {
    {"HBAlchemyItem01", "HBAlchemyItemName01", "UIHerbalGardenRfpmItem01"},
    {"HBAlchemyItem02", "HBAlchemyItemName02", "UIHerbalGardenRfpmItem02"},
    {"HBAlchemyItem03", "HBAlchemyItemName03", "UIHerbalGardenRfpmItem03"},
    {"HBAlchemyItem04", "HBAlchemyItemName04", "UIHerbalGardenRfpmItem04"},
    {"HBAlchemyItem05", "HBAlchemyItemName05", "UIHerbalGardenRfpmItem05"},
};

// Position decides the slot: the first name lands in m_arrFigure[0] and the seventh in
// m_arrFigure[6]. Reordering the names would put figures under the wrong captions for code that
// uses getFigures by index.
const char* const kFigureNames[] = {"HBRefiningpharmacistsNum1", "HBRefiningpharmacistsNum2",
                                    "HBRefiningpharmacistsNum3", "HBRefiningpharmacistsNum4",
                                    "HBRefiningpharmacistsNum5", "HBRefiningpharmacistsNum6",
                                    "HBRefiningpharmacistsNum7"};

// Binds names[0], names[1] and so on to the same slots of one member array. Slots is a pointer to
// that array, deduced with auto so that sprites, labels and buttons can share the helper. The
// names must hold at least as many entries as the index sequence, since nothing here checks the
// length.
template <class W, auto Slots, std::size_t... I>
void addElements(UILayoutMembers<W>& rows, const char* const* names, std::index_sequence<I...>) {
    (rows.push_back(uiElement<Slots, I>(names[I])), ...);
}

} // namespace

const UILayoutMembers<UIScrollHerbalGardenLeft1>& UIScrollHerbalGardenLeft1::layoutMembers() {
    using W = UIScrollHerbalGardenLeft1;
    // Filled by the lambda on the first call only; later calls return the same table.
    static const UILayoutMembers<W> rows = [] {
        // addElements wants a flat list of names, so the first column of kLevelNames is copied
        // out. The local array may end with the lambda because its entries point to string
        // literals, which live as long as the program.
        const char* names[kLevels];
        for (std::size_t i = 0; i < kLevels; ++i)
            names[i] = kLevelNames[i][0];
        UILayoutMembers<W> list;
        addElements<W, &W::m_arrLevel>(list, names, std::make_index_sequence<kLevels>());
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIScrollHerbalGardenLeft1>& UIScrollHerbalGardenLeft1::layoutButtons() {
    using W = UIScrollHerbalGardenLeft1;
    // Eight entries, one per level, each with its own selector from column 1.
    static const UILayoutButtons<W> rows = [] {
        UILayoutButtons<W> list;
        // Every level button gets the callback named after level 1. That name doesn't mean level 1
        // was pressed; the level has to come from the sender.
        for (const auto& level : kLevelNames)
            list.push_back({level[0], &W::onClickButtonCallBack_HBRefiningpharmacistsLv1, level[1]});
        return list;
    }();
    return rows;
}

// One forwarder is enough for all eight level buttons, as they share its callback.
UI_FORWARD_BUTTON(UIScrollHerbalGardenLeft1, HBRefiningpharmacistsLv1)

const UILayoutMembers<UIHerbalGardenRefiningpharmacists>& UIHerbalGardenRefiningpharmacists::layoutMembers() {
    using W = UIHerbalGardenRefiningpharmacists;
    static const UILayoutMembers<W> rows = [] {
        // Seven single widgets come first, then five icons, five names, seven figures and five
        // pill buttons, 29 entries in all.
        UILayoutMembers<W> list = {
            uiMember<&W::m_pHBRefiningpharmacistsCloseBtn>("HBRefiningpharmacistsCloseBtn"),
            uiMember<&W::m_pHBRefiningpharmacistsLvUpNumStrip1>("HBRefiningpharmacistsLvUpNumStrip1"),
            uiMember<&W::m_pHBRefiningpharmacistsLvUpNode1>("HBRefiningpharmacistsLvUpNode1"),
            uiMember<&W::m_pHBRefiningpharmacistsLvUpNumBarCount1>("HBRefiningpharmacistsLvUpNumBarCount1"),
            uiMember<&W::m_pHBRefiningpharmacistsLvUpBtn>("HBRefiningpharmacistsLvUpBtn"),
            uiMember<&W::m_pUIScrollHBLeft1>("UIScrollHBLeft1"),
            uiMember<&W::m_pHBAlchemyProficiencyNum>("HBAlchemyProficiencyNum")};
        const char* icons[kPills];
        const char* names[kPills];
        const char* buttons[kPills];
        // Splits the pill table into three flat lists. At i = 2 they receive "HBAlchemyItem03",
        // "HBAlchemyItemName03" and "UIHerbalGardenRfpmItem03", so slot 2 of each pill array
        // belongs to the same pill.
        for (std::size_t i = 0; i < kPills; ++i) {
            icons[i] = kPillNames[i][0];
            names[i] = kPillNames[i][1];
            buttons[i] = kPillNames[i][2];
        }
        addElements<W, &W::m_arrPillIcon>(list, icons, std::make_index_sequence<kPills>());
        addElements<W, &W::m_arrPillName>(list, names, std::make_index_sequence<kPills>());
        // The figure names are already a flat list and need no splitting. The sequence length
        // kFigures must not exceed the seven names there.
        addElements<W, &W::m_arrFigure>(list, kFigureNames, std::make_index_sequence<kFigures>());
        addElements<W, &W::m_arrPillBtn>(list, buttons, std::make_index_sequence<kPills>());
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIHerbalGardenRefiningpharmacists>& UIHerbalGardenRefiningpharmacists::layoutButtons() {
    using W = UIHerbalGardenRefiningpharmacists;
    static const UILayoutButtons<W> rows = [] {
        // The level-up button's selector doesn't follow from its widget name, so it is spelled
        // out.
        UILayoutButtons<W> list = {
            UI_BUTTON(W, HBRefiningpharmacistsCloseBtn),
            UI_BUTTON_SELECTOR(W, HBRefiningpharmacistsLvUpBtn, "onClickUIZazuRefiningpharmacistsLvUpBtn:")};
        // Column 2 holds the button names. All five pills share one callback, which leaves the
        // choice of pill to the sender.
        for (const auto& pill : kPillNames)
            list.push_back({pill[2], &W::onClickButtonCallBack_HBRefiningpharmacistsBtn});
        return list;
    }();
    return rows;
}

UI_FORWARD_BUTTON(UIHerbalGardenRefiningpharmacists, HBRefiningpharmacistsCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGardenRefiningpharmacists, HBRefiningpharmacistsLvUpBtn)
UI_FORWARD_BUTTON(UIHerbalGardenRefiningpharmacists, HBRefiningpharmacistsBtn)

const UILayoutMembers<UIHerbalGardenLevelUp>& UIHerbalGardenLevelUp::layoutMembers() {
    using W = UIHerbalGardenLevelUp;
    // Nine single widgets with no arrays among them, so a plain initializer does without the
    // lambda used for the panel.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pHBLUCloseBtn>("HBLUCloseBtn"), uiMember<&W::m_pHBLUIcon>("HBLUIcon"),
        uiMember<&W::m_pHBLUBuyBtn>("HBLUBuyBtn"),     uiMember<&W::m_pHBLUNum>("HBLUNum"),
        uiMember<&W::m_pHBLUItemNum>("HBLUItemNum"),   uiMember<&W::m_pHBLURightBtn>("HBLURightBtn"),
        uiMember<&W::m_pHBLULeftBtn>("HBLULeftBtn"),   uiMember<&W::m_pHBLUConfirmBtn>("HBLUConfirmBtn"),
        uiMember<&W::m_pHBLUInputBox>("HBLUInputBox")};
    return rows;
}

const UILayoutButtons<UIHerbalGardenLevelUp>& UIHerbalGardenLevelUp::layoutButtons() {
    using W = UIHerbalGardenLevelUp;
    // Only the five buttons need callbacks; the icon, the two labels and the input box are bound
    // as members but have no entry here.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, HBLUCloseBtn), UI_BUTTON(W, HBLUBuyBtn),
                                            UI_BUTTON(W, HBLURightBtn), UI_BUTTON(W, HBLULeftBtn),
                                            UI_BUTTON(W, HBLUConfirmBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIHerbalGardenLevelUp, HBLUCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGardenLevelUp, HBLUBuyBtn)
UI_FORWARD_BUTTON(UIHerbalGardenLevelUp, HBLURightBtn)
UI_FORWARD_BUTTON(UIHerbalGardenLevelUp, HBLULeftBtn)
UI_FORWARD_BUTTON(UIHerbalGardenLevelUp, HBLUConfirmBtn)
