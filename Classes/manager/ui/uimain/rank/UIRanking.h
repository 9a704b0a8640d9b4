/*
 * Declares the four ranking windows as plain views: they hold references to the nodes of their
 * layouts and leave the decisions to one UIRankLogic. Each class hands itself to UIRankWindow as
 * the template argument, which lets the common base work with that class's own layoutMembers and
 * layoutButtons tables. The controller has to be set through setUIRankLogic, as the windows don't
 * create one. The fields are public so that code outside the windows can fill them.
 */
#pragma once
// The ranking windows: the frame with its titles, own position, arrows and
// row list (UIRanking), the strip of board tabs inside its left scroll view
// (UIScrollRankingLeft), one row of the list (UIScrollRankingList) and the
// ranked player's details popup (UIRankingTips). Every button goes to the
// ranking controller.
#include <array>

#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIRankLogic;

// The controller setter every ranking window shares: null leaves it as it is.
template <class W> class UIRankWindow : public UILayoutWindow<W, UIRankLogic> {
public:
    // A later logic replaces the earlier one, so a window can be handed over but not cleared
    // through this call. The "this->" is required: m_pLogic comes from a base that depends on W,
    // and a bare name wouldn't be looked up there.
    void setUIRankLogic(UIRankLogic* logic) {
        if (logic)
            this->m_pLogic = logic;
    }
};

class UIRanking : public UIRankWindow<UIRanking> {
public:
    // The layout file this window is made from. The strip of tabs has no such path of its own.
    static constexpr const char* kLayoutPath = "20130603/Files/Achievement/UIRanking.ccbi";
    UI_LAYOUT_CREATOR(UIRanking)
    static const UILayoutMembers<UIRanking>& layoutMembers();
    // One row for each of the three handlers declared below; the two lists have to change
    // together.
    static const UILayoutButtons<UIRanking>& layoutButtons();

    UI_BUTTON_HANDLER(UIRkclose)
    UI_BUTTON_HANDLER(UIRkuparrow)
    UI_BUTTON_HANDLER(UIRkDownarrow)

    engine::RefPtr<engine::ControlButton> m_pUIRkclose;
    // Holds the strip of tabs, which is a window class of its own with its own handlers.
    engine::RefPtr<engine::ScrollView> m_pUIScrollViewRankingLeft;
    engine::RefPtr<engine::Layer> m_pUIRankingLayer01;
    engine::RefPtr<engine::ControlButton> m_pUIRkuparrow;
    engine::RefPtr<engine::ControlButton> m_pUIRkDownarrow;
    engine::RefPtr<engine::LabelTTF> m_pUIRankingLLTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIRankingLLTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIRankingLLTxt03;
    // The list of rows, each row being a UIScrollRankingList.
    engine::RefPtr<CustomScrollView> m_pUIScrollViewRankingValue;
    engine::RefPtr<engine::LabelTTF> m_pRankingTipsLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIRankingNum01;
};

UI_LAYOUT_LOADER(UIRanking, engine::LayerLoader)

class UIScrollRankingLeft : public UIRankWindow<UIScrollRankingLeft> {
public:
    // Sizes m_pTabs and has to agree with the eight member rows, button rows and handlers of this
    // class. A ninth tab means raising it and adding to all of them.
    static constexpr int kTabs = 8;
    UI_LAYOUT_CREATOR(UIScrollRankingLeft)
    static const UILayoutMembers<UIScrollRankingLeft>& layoutMembers();
    static const UILayoutButtons<UIScrollRankingLeft>& layoutButtons();

    UI_BUTTON_HANDLER(UISRLBtn01)
    UI_BUTTON_HANDLER(UISRLBtn02)
    UI_BUTTON_HANDLER(UISRLBtn03)
    UI_BUTTON_HANDLER(UISRLBtn04)
    UI_BUTTON_HANDLER(UISRLBtn06)
    UI_BUTTON_HANDLER(UISRLBtn08)
    UI_BUTTON_HANDLER(UISRLBtn09)
    UI_BUTTON_HANDLER(UISRLBtn10)

    // By tab index: "UISRLBtn01" to "UISRLBtn04", "UISRLBtn06", "UISRLBtn08" to "UISRLBtn10".
    std::array<engine::RefPtr<engine::ControlButton>, kTabs> m_pTabs;
};

UI_LAYOUT_LOADER(UIScrollRankingLeft, engine::LayerLoader)

class UIScrollRankingList : public UIRankWindow<UIScrollRankingList> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Achievement/UIScrollRankingList.ccbi";
    // The sheet whose unused frames are removed whenever a row is destroyed.
    static constexpr const char* kButtonSheet = "20130603/ResourcesNew/UI_n_CommonButton_01.plist";
    UI_LAYOUT_CREATOR(UIScrollRankingList)
    static const UILayoutMembers<UIScrollRankingList>& layoutMembers();
    static const UILayoutButtons<UIScrollRankingList>& layoutButtons();
    // Clears the row's node references and then has the asset manager remove the unused frames of
    // kButtonSheet; swapping the two steps would defeat the purpose.
    ~UIScrollRankingList() override;

    UI_BUTTON_HANDLER(onClickRankItem)

    engine::RefPtr<engine::ControlButton> m_ponClickRankItem;
    engine::RefPtr<engine::LabelTTF> m_pUISRLtxt01;
    engine::RefPtr<engine::LabelTTF> m_pUISRLtxt02;
    engine::RefPtr<engine::LabelTTF> m_pUISRLtxt03;
    // The first-, second- and third-place medals.
    std::array<engine::RefPtr<engine::Sprite>, 3> m_pMedals;
};

UI_LAYOUT_LOADER(UIScrollRankingList, engine::LayerLoader)

class UIRankingTips : public UIRankWindow<UIRankingTips> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Achievement/UIRankingTips.ccbi";
    // Digit positions, filled from the layout names ending in z0 to z7.
    static constexpr int kDigits = 8;
    // Sizes the button and icon arrays alike, so the indexes in RANK_CELLS have to stay within 0
    // to 13.
    static constexpr int kCells = 14;
    UI_LAYOUT_CREATOR(UIRankingTips)
    static const UILayoutMembers<UIRankingTips>& layoutMembers();
    static const UILayoutButtons<UIRankingTips>& layoutButtons();

    // Sixteen handlers: the close button, RkUIAttributeMiddle_stz and one for each of the 14
    // cells. The cells' names must be those in RANK_CELLS, from which their definitions are
    // generated.
    UI_BUTTON_HANDLER(UIRankingTipsclose)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_stz)
    UI_BUTTON_HANDLER(UIRkAttributeMiddle_wuqi)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_qizhan)
    UI_BUTTON_HANDLER(UIRkUIAttributeMiddle_yifu)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_hushou)
    UI_BUTTON_HANDLER(UIRkAttributeMiddle_huyao)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_xuezi)
    UI_BUTTON_HANDLER(UIRkMiddle_toushi)
    UI_BUTTON_HANDLER(UIRkAttributeMiddle_xianglian)
    UI_BUTTON_HANDLER(UIRkMiddle_jiezhi)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_shouzhuo)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_1)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_2)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_3)
    UI_BUTTON_HANDLER(RkUIAttributeMiddle_4)

    engine::RefPtr<engine::Sprite> m_pPlayerAttributeName;
    engine::RefPtr<engine::ControlButton> m_pUIRankingTipsclose;
    engine::RefPtr<engine::Sprite> m_pUIRkMiddle_renwu;
    engine::RefPtr<engine::ControlButton> m_pRkUIAttributeMiddle_stz;
    // Separate sprites, one to a digit position, with the index equal to the number in the layout
    // name.
    std::array<engine::RefPtr<engine::Sprite>, kDigits> m_pDigits;
    engine::RefPtr<engine::LabelTTF> m_pUIRankingTipsName;
    // In the order of the cell table (cells 1 to 12, 15, 14).
    std::array<engine::RefPtr<engine::ControlButton>, kCells> m_pCellButtons;
    // Runs parallel to m_pCellButtons: the same index in both arrays means the same cell.
    std::array<engine::RefPtr<engine::Sprite>, kCells> m_pCellIcons;
};

UI_LAYOUT_LOADER(UIRankingTips, engine::LayerLoader)
