/*
 * Declares three windows that share the controller link of HerbalGardenSideWindow. Each offers the
 * loader a layout path and two static tables, and offers other code getters for the widgets it has
 * to fill. Repeated widgets are kept in fixed-size arrays, where one index means the same level,
 * pill or figure throughout. The getters hand out plain pointers or const references, while the
 * RefPtr members keep hold of the widgets.
 */
#pragma once
// The refining pharmacist panel (the experience bar, eight level buttons in a
// scroll view on the left, a level's figures and up to five pills) and the
// level-up popup that feeds pills. All three bind and forward only; the
// garden controller holds the levels, the selection and the count.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"

// The panel's level list, the content of its scroll view.
class UIScrollHerbalGardenLeft1 : public HerbalGardenSideWindow<UIScrollHerbalGardenLeft1> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIScrollHerbalGardenLeft1.ccbi";
    // Sets the array size, the copy loop and the index sequence in the .cpp. Raising it needs as
    // many new rows in kLevelNames, or the loop would read past that table.
    static constexpr std::size_t kLevels = 8;
    using Levels = std::array<engine::RefPtr<CustomSpriteButton>, kLevels>;

    UI_LAYOUT_CREATOR(UIScrollHerbalGardenLeft1)
    static const UILayoutMembers<UIScrollHerbalGardenLeft1>& layoutMembers();
    // The selectors end with ";".
    static const UILayoutButtons<UIScrollHerbalGardenLeft1>& layoutButtons();

    // Serves all eight level buttons in spite of the 1 in its name.
    UI_BUTTON_HANDLER(HBRefiningpharmacistsLv1)

    const Levels& getLevels() const { return m_arrLevel; }

private:
    // Slots count from 0 and layout names from 1: the button "HBRefiningpharmacistsLv1" is in slot
    // 0 and "HBRefiningpharmacistsLv8" in slot 7.
    Levels m_arrLevel;
};
UI_LAYOUT_LOADER(UIScrollHerbalGardenLeft1, engine::LayerLoader)

class UIHerbalGardenRefiningpharmacists : public HerbalGardenSideWindow<UIHerbalGardenRefiningpharmacists> {
public:
    static constexpr const char* kLayoutPath =
        "20130603/Files/HerbalGarden/UIHerbalGardenRefiningpharmacists.ccbi";
    // The number of pill slots, not of pills on show. kPillNames needs a row for each slot.
    static constexpr std::size_t kPills = 5;
    // Must match the number of names in kFigureNames, which are bound by position.
    static constexpr std::size_t kFigures = 7;
    // Icons, names and buttons use the same length, so one index i reaches all three widgets of a
    // pill.
    template <class T> using Pills = std::array<engine::RefPtr<T>, kPills>;
    using Figures = std::array<engine::RefPtr<engine::LabelTTF>, kFigures>;

    UI_LAYOUT_CREATOR(UIHerbalGardenRefiningpharmacists)
    static const UILayoutMembers<UIHerbalGardenRefiningpharmacists>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenRefiningpharmacists>& layoutButtons();

    UI_BUTTON_HANDLER(HBRefiningpharmacistsCloseBtn)
    UI_BUTTON_HANDLER(HBRefiningpharmacistsLvUpBtn)
    // Every pill button describes the pill it carries as its tag.
    UI_BUTTON_HANDLER(HBRefiningpharmacistsBtn)

    engine::Sprite* getStrip() const { return m_pHBRefiningpharmacistsLvUpNumStrip1.get(); }
    engine::LabelTTF* getBarCount() const { return m_pHBRefiningpharmacistsLvUpNumBarCount1.get(); }
    // The scroll view itself; the level buttons belong to UIScrollHerbalGardenLeft1 and are
    // reached through its getLevels.
    CustomScrollView* getLevelScroll() const { return m_pUIScrollHBLeft1.get(); }
    // Returns the label that the layout calls HBAlchemyProficiencyNum.
    engine::LabelTTF* getNeedExp() const { return m_pHBAlchemyProficiencyNum.get(); }
    const Pills<engine::Sprite>& getPillIcons() const { return m_arrPillIcon; }
    const Pills<engine::LabelTTF>& getPillNames() const { return m_arrPillName; }
    const Pills<CCSpriteButton>& getPillBtns() const { return m_arrPillBtn; }
    // Attack, defence, dodge, critical, life, mana and sp.
    const Figures& getFigures() const { return m_arrFigure; }

private:
    // The close button, LvUpNode1 and the level-up button have no getter: they are bound here, and
    // the two buttons act through their callbacks.
    engine::RefPtr<CCSpriteButton> m_pHBRefiningpharmacistsCloseBtn;
    engine::RefPtr<engine::Sprite> m_pHBRefiningpharmacistsLvUpNumStrip1;
    engine::RefPtr<engine::Node> m_pHBRefiningpharmacistsLvUpNode1;
    engine::RefPtr<engine::LabelTTF> m_pHBRefiningpharmacistsLvUpNumBarCount1;
    engine::RefPtr<CCSpriteButton> m_pHBRefiningpharmacistsLvUpBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollHBLeft1;
    engine::RefPtr<engine::LabelTTF> m_pHBAlchemyProficiencyNum;
    Pills<engine::Sprite> m_arrPillIcon;
    Pills<engine::LabelTTF> m_arrPillName;
    // A separate type from Pills because its length is seven, not five; an index valid here may be
    // out of range for the pill arrays.
    Figures m_arrFigure;
    Pills<CCSpriteButton> m_arrPillBtn;
};
UI_LAYOUT_LOADER(UIHerbalGardenRefiningpharmacists, engine::LayerLoader)

class UIHerbalGardenLevelUp : public HerbalGardenSideWindow<UIHerbalGardenLevelUp> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIHerbalGardenLevelUp.ccbi";

    UI_LAYOUT_CREATOR(UIHerbalGardenLevelUp)
    static const UILayoutMembers<UIHerbalGardenLevelUp>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenLevelUp>& layoutButtons();

    UI_BUTTON_HANDLER(HBLUCloseBtn)
    UI_BUTTON_HANDLER(HBLUBuyBtn)
    UI_BUTTON_HANDLER(HBLURightBtn)
    UI_BUTTON_HANDLER(HBLULeftBtn)
    UI_BUTTON_HANDLER(HBLUConfirmBtn)

    engine::Sprite* getIcon() const { return m_pHBLUIcon.get(); }
    // The layout names of the two number labels are close: HBLUNum is handed out here and
    // HBLUItemNum by getHeld. Swapping them would still compile, as both are LabelTTF.
    engine::LabelTTF* getExp() const { return m_pHBLUNum.get(); }
    engine::LabelTTF* getHeld() const { return m_pHBLUItemNum.get(); }
    // The edit box itself is handed out, so a caller can both read the typed count and write a new
    // one.
    CustomEditBox* getCountBox() const { return m_pHBLUInputBox.get(); }

private:
    // Only the icon, the two labels and the input box have getters; the five buttons stay private
    // to the window.
    engine::RefPtr<CCSpriteButton> m_pHBLUCloseBtn;
    engine::RefPtr<engine::Sprite> m_pHBLUIcon;
    engine::RefPtr<CCSpriteButton> m_pHBLUBuyBtn;
    engine::RefPtr<engine::LabelTTF> m_pHBLUNum;
    engine::RefPtr<engine::LabelTTF> m_pHBLUItemNum;
    engine::RefPtr<CCSpriteButton> m_pHBLURightBtn;
    engine::RefPtr<CCSpriteButton> m_pHBLULeftBtn;
    engine::RefPtr<CCSpriteButton> m_pHBLUConfirmBtn;
    engine::RefPtr<CustomEditBox> m_pHBLUInputBox;
};
UI_LAYOUT_LOADER(UIHerbalGardenLevelUp, engine::LayerLoader)
