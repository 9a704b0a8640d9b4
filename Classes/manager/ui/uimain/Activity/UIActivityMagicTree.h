/*
 * Holds the widgets of three windows: the tree, one result row and the store. The tree and the
 * store take the same controller through MagicTreeWindow, while a result row has none and is
 * filled from outside through its getters. Each window binds its widgets into private RefPtr
 * fields and lends them out as plain pointers. The controller uses those to set texts, run actions
 * and switch buttons, so it must test them for null and drop its copies before the window goes.
 * Array sizes come from the controller's constants, which keeps its loops and these arrays in
 * step.
 */
#pragma once
// The blessing tree's windows: the tree (the still tree and its shake
// animation's parent, the shake and store buttons, eight hanging items, three
// rewards and their figures, the drop region's place), a result row, and the
// store of 4 rows by 5 columns over 8 pages with its page markers. They bind
// and forward only; the tree controller, handed to them without being held,
// decides.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Activity/UIActivityMagicTreeLogic.h"

// W is the window class itself, passed on to the layout base, so both windows share one setter and
// openOnHud can treat them alike.
template <class W> class MagicTreeWindow : public UILayoutWindow<W, UIActivityMagicTreeLogic> {
public:
    // A plain pointer; null is ignored.
    void setUIActivityMagicTreeLogic(UIActivityMagicTreeLogic* logic) {
        // Since null is ignored, a controller once set can be replaced through this setter but not
        // cleared. The this-> below is required: the base depends on W, so an unqualified m_pLogic
        // would not be looked up there.
        if (logic)
            this->m_pLogic = logic;
    }
};

class UIActivityMagicTree : public MagicTreeWindow<UIActivityMagicTree> {
public:
    // openOnHud reads this path through W::kLayoutPath, so a window opened that way must declare
    // it under this name.
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityMagicTree.ccbi";
    static constexpr int kHanging = UIActivityMagicTreeLogic::kHanging;
    static constexpr int kRewards = UIActivityMagicTreeLogic::kRewards;

    UI_LAYOUT_CREATOR(UIActivityMagicTree)
    static const UILayoutMembers<UIActivityMagicTree>& layoutMembers();
    static const UILayoutButtons<UIActivityMagicTree>& layoutButtons();

    UI_BUTTON_HANDLER(UIActivityMagicTreeBtn01)
    UI_BUTTON_HANDLER(UIActivityMagicTreeBtn02)
    UI_BUTTON_HANDLER(UIActivityMagicTreeBtn03)
    UI_BUTTON_HANDLER(UIActivityMagicTreeBtn04)
    UI_BUTTON_HANDLER(UIActivityMagicTreeCloseBtn)

    engine::Node* getPic() const { return m_pUIActivityMagicTreePic.get(); }
    // Serves three ends: parent of the shake animation, starting point of the flying icons, and
    // the node whose action times the end of a drop.
    engine::Sprite* getAni() const { return m_pUIActivityMagicTreeAni01.get(); }
    // The first two shake buttons also carry the short delay action before a shake, which is why
    // closing the tree stops their actions.
    CustomSpriteButton* getBtn01() const { return m_pUIActivityMagicTreeBtn01.get(); }
    CustomSpriteButton* getBtn02() const { return m_pUIActivityMagicTreeBtn02.get(); }
    // Opens the store, and its position is where the flying icons land.
    CustomSpriteButton* getBtn04() const { return m_pUIActivityMagicTreeBtn04.get(); }
    // An index outside 0 to kHanging - 1 gives null, as does a slot that was not bound, so callers
    // need a single test.
    UIItemActionClick* getHanging(int i) const {
        return i >= 0 && i < kHanging ? m_arrHanging[i].get() : nullptr;
    }
    UIItemActionClick* getReward(int k) const {
        return k >= 0 && k < kRewards ? m_arrRewards[k].get() : nullptr;
    }
    engine::LabelTTF* getRewardFigure(int k) const {
        return k >= 0 && k < kRewards ? m_arrFigures[k].get() : nullptr;
    }
    engine::LabelTTF* getItemText() const { return m_pUIActivityMagicTreeTxt01.get(); }
    engine::LabelTTF* getCountText() const { return m_pUIActivityMagicTreeTxt02.get(); }
    // Supplies size, anchor, position and order for the clipping region that holds the result
    // rows. The rows are not its children, but the timer that trims them runs on it.
    engine::Node* getLableNode() const { return m_pUIActivityMagicTreeLableNode.get(); }

private:
    // The references keep the bound widgets alive as long as the window; the getters add none of
    // their own.
    engine::RefPtr<engine::Node> m_pUIActivityMagicTreePic;
    engine::RefPtr<engine::Sprite> m_pUIActivityMagicTreeAni01;
    engine::RefPtr<CustomSpriteButton> m_pUIActivityMagicTreeBtn01;
    engine::RefPtr<CustomSpriteButton> m_pUIActivityMagicTreeBtn02;
    engine::RefPtr<CustomSpriteButton> m_pUIActivityMagicTreeBtn04;
    std::array<engine::RefPtr<UIItemActionClick>, kHanging> m_arrHanging;
    std::array<engine::RefPtr<UIItemActionClick>, kRewards> m_arrRewards;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityMagicTreeTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityMagicTreeTxt02;
    std::array<engine::RefPtr<engine::LabelTTF>, kRewards> m_arrFigures;
    engine::RefPtr<engine::Node> m_pUIActivityMagicTreeLableNode;
    engine::RefPtr<CCSpriteButton> m_pUIActivityMagicTreeCloseBtn;
};
UI_LAYOUT_LOADER(UIActivityMagicTree, engine::LayerLoader)

// A result row: the item's name and count.
class UIActivityMagicTreeLable01 : public UILayoutWindow<UIActivityMagicTreeLable01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityMagicTreeLable01.ccbi";
    UI_LAYOUT_CREATOR(UIActivityMagicTreeLable01)
    static const UILayoutMembers<UIActivityMagicTreeLable01>& layoutMembers();
    static const UILayoutButtons<UIActivityMagicTreeLable01>& layoutButtons();

    engine::LabelTTF* getName() const { return m_pUIActivityMagicTreeLable01Txt.get(); }
    engine::LabelTTF* getNum() const { return m_pUIActivityMagicTreeLable01Num.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIActivityMagicTreeLable01Txt;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityMagicTreeLable01Num;
};
UI_LAYOUT_LOADER(UIActivityMagicTreeLable01, engine::LayerLoader)

class UIActivityMagicTreeWarehouse : public MagicTreeWindow<UIActivityMagicTreeWarehouse> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityMagicTreeWarehouse.ccbi";
    static constexpr int kRows = UIActivityMagicTreeLogic::kStoreRows;
    static constexpr int kPages = UIActivityMagicTreeLogic::kPages;

    UI_LAYOUT_CREATOR(UIActivityMagicTreeWarehouse)
    ~UIActivityMagicTreeWarehouse() override;
    static const UILayoutMembers<UIActivityMagicTreeWarehouse>& layoutMembers();
    static const UILayoutButtons<UIActivityMagicTreeWarehouse>& layoutButtons();

    UI_BUTTON_HANDLER(UIAMTWArrangeBtn)
    UI_BUTTON_HANDLER(UIAMTWAllPopBtn)
    UI_BUTTON_HANDLER(UIAMTWCloseBtn)

    CustomTableViewGroup* getRow(int r) const { return r >= 0 && r < kRows ? m_arrRows[r].get() : nullptr; }
    // Markers of pages 1 to 8.
    engine::Sprite* getPageFlag(int page) const {
        // Pages count from 1 and the array from 0: page 1 reads entry 0 and page 8 entry 7, while
        // pages 0 and 9 give null.
        return page >= 1 && page <= kPages ? m_arrFlags[page - 1].get() : nullptr;
    }
    // A separate sprite outside the marker array. Scrolling moves it onto the marker of the page
    // in view.
    engine::Sprite* getCurrentFlag() const { return m_pUIAMTWFlag9.get(); }
    CCSpriteButton* getAllPopBtn() const { return m_pUIAMTWAllPopBtn.get(); }

private:
    std::array<engine::RefPtr<CustomTableViewGroup>, kRows> m_arrRows;
    engine::RefPtr<engine::Node> m_pUIAMTWNode001;
    std::array<engine::RefPtr<engine::Sprite>, kPages> m_arrFlags;
    engine::RefPtr<engine::Sprite> m_pUIAMTWFlag9;
    engine::RefPtr<engine::Node> m_pUIAMTWSlideFlagNode1;
    engine::RefPtr<CCSpriteButton> m_pUIAMTWArrangeBtn;
    engine::RefPtr<CCSpriteButton> m_pUIAMTWAllPopBtn;
    engine::RefPtr<CCSpriteButton> m_pUIAMTWCloseBtn;
};
UI_LAYOUT_LOADER(UIActivityMagicTreeWarehouse, engine::LayerLoader)
