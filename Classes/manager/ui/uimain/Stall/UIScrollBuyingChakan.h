/*
 * Makes up one goods cell from its own layout, for the stall controller to fill. The cell keeps no
 * item or price, so after a change its labels, icon and mark must be set again from outside.
 */
#pragma once
// One goods cell of the stall view: icon, name, count, both prices, the
// selection mark, and two buttons whose tags hold the stall cell.
#include "common/custom/ui/CustomControlButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Stall/StallWindow.h"

// Created once per cell; the static path and tables serve all of them.
class UIScrollBuyingChakan : public StallWindow<UIScrollBuyingChakan> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Buying/UIScrollBuyingChakan.ccbi";
    UI_LAYOUT_CREATOR(UIScrollBuyingChakan)
    static const UILayoutMembers<UIScrollBuyingChakan>& layoutMembers();
    static const UILayoutButtons<UIScrollBuyingChakan>& layoutButtons();

    UI_BUTTON_HANDLER(UISBCNodeBtn01)
    UI_BUTTON_HANDLER(UISBCNode01Item01Btn)

    CustomControlButton* getSelectButton() const { return m_pUISBCNodeBtn01.get(); }
    // Num02 is gold and Num01 is cash, though gold is declared first. Go by the number, not by the
    // order.
    engine::LabelTTF* getGoldLabel() const { return m_pSBCNode01Num02.get(); }
    engine::LabelTTF* getCashLabel() const { return m_pSBCNode01Num01.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pSBCItemName01.get(); }
    // Lies apart from getSelectButton: this one belongs to the item's icon, the other to the cell,
    // and each has its own handler.
    CustomControlButton* getLookButton() const { return m_pUISBCNode01Item01Btn.get(); }
    engine::Sprite* getIcon() const { return m_pUISBCNode01Item01.get(); }
    engine::LabelTTF* getCountLabel() const { return m_pUISBCItemNum01.get(); }
    engine::Scale9Sprite* getSelectMark() const { return m_pUISBCSelect01.get(); }

private:
    // References are counted, so the nodes live at least as long as the cell. The getters don't
    // add one and return null for a node that is not bound.
    engine::RefPtr<CustomControlButton> m_pUISBCNodeBtn01;
    engine::RefPtr<engine::LabelTTF> m_pSBCNode01Num02;
    engine::RefPtr<engine::LabelTTF> m_pSBCNode01Num01;
    engine::RefPtr<engine::LabelTTF> m_pSBCItemName01;
    engine::RefPtr<CustomControlButton> m_pUISBCNode01Item01Btn;
    engine::RefPtr<engine::Sprite> m_pUISBCNode01Item01;
    engine::RefPtr<engine::LabelTTF> m_pUISBCItemNum01;
    engine::RefPtr<engine::Scale9Sprite> m_pUISBCSelect01;
};

UI_LAYOUT_LOADER(UIScrollBuyingChakan, engine::LayerLoader)
