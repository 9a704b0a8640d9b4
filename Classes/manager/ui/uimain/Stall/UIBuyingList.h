/*
 * Exposes the nodes of the stall list window to the stall controller. The window keeps neither the
 * page number nor the chosen search option; it holds just the nodes that show them, so that state
 * has to live elsewhere.
 */
#pragma once
// The stall list window: the two search options, the search box and button,
// the rows of one page and the page buttons with the page label.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Stall/StallWindow.h"

// Instances differ only in their bound nodes; the layout path and both tables are shared by the
// class.
class UIBuyingList : public StallWindow<UIBuyingList> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Buying/UIBuyingList.ccbi";
    UI_LAYOUT_CREATOR(UIBuyingList)
    static const UILayoutMembers<UIBuyingList>& layoutMembers();
    static const UILayoutButtons<UIBuyingList>& layoutButtons();

    UI_BUTTON_HANDLER(BuyingListCloseBtn)
    UI_BUTTON_HANDLER(UIBLSsXzBtn01)
    UI_BUTTON_HANDLER(UIBLSsXzBtn02)
    UI_BUTTON_HANDLER(UIBLSsBtn)
    UI_BUTTON_HANDLER(UIBLLeftBtn)
    UI_BUTTON_HANDLER(UIBLRightBtn)

    CCSpriteButton* getCloseButton() const { return m_pBuyingListCloseBtn.get(); }
    CCSpriteButton* getFirstOption() const { return m_pUIBLSsXzBtn01.get(); }
    CCSpriteButton* getSecondOption() const { return m_pUIBLSsXzBtn02.get(); }
    CustomEditBox* getSearchBox() const { return m_pUIBLBox.get(); }
    CCSpriteButton* getSearchButton() const { return m_pUIBLSsBtn.get(); }
    // An empty place in the layout for the rows, which are windows of their own and not fields of
    // this class.
    engine::Node* getRowHolder() const { return m_pUIBLNode01.get(); }
    // The page buttons are ControlButtons, unlike the CCSpriteButtons above, so code written for
    // one kind may not fit the other.
    engine::ControlButton* getLeftButton() const { return m_pUIBLLeftBtn.get(); }
    engine::ControlButton* getRightButton() const { return m_pUIBLRightBtn.get(); }
    engine::LabelTTF* getPageLabel() const { return m_pUIBLNumberTxt01.get(); }

private:
    // The window shares ownership of these nodes; a getter's pointer should not be kept beyond the
    // window's life without a reference.
    engine::RefPtr<CCSpriteButton> m_pBuyingListCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIBLSsXzBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIBLSsXzBtn02;
    engine::RefPtr<CustomEditBox> m_pUIBLBox;
    engine::RefPtr<CCSpriteButton> m_pUIBLSsBtn;
    engine::RefPtr<engine::Node> m_pUIBLNode01;
    engine::RefPtr<engine::ControlButton> m_pUIBLLeftBtn;
    engine::RefPtr<engine::ControlButton> m_pUIBLRightBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIBLNumberTxt01;
};

UI_LAYOUT_LOADER(UIBuyingList, engine::LayerLoader)
