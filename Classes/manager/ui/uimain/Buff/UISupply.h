#pragma once
// The supply window: the HP and MP tabs, the ordinary and the special drug of
// the chosen kind with their counts and amounts, their use and buy buttons,
// the kind's total and the captions of each kind. Presses go to the supply
// logic once it is set.
#include <array>
#include <cstddef>

#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UISupplyLogic;

class UISupply : public UILayoutWindow<UISupply, UISupplyLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/buff/UISupply.ccbi";
    UI_LAYOUT_CREATOR(UISupply)
    static const UILayoutMembers<UISupply>& layoutMembers();
    static const UILayoutButtons<UISupply>& layoutButtons();

    void setUISupplyLogic(UISupplyLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UISupplyBtn01)
    UI_BUTTON_HANDLER(UISupplyBtn02)
    UI_BUTTON_HANDLER(UISupplyCloseBtn)
    UI_BUTTON_HANDLER(UISupplyLayer01Btn01)
    UI_BUTTON_HANDLER(UISupplyLayer01Btn02)
    UI_BUTTON_HANDLER(UISupplyLayer01Btn03)
    UI_BUTTON_HANDLER(UISupplyLayer01Btn04)

    // Index 0 the ordinary drug, 1 the special one.
    CustomControlButton* getTab(std::size_t i) const { return i < 2 ? m_arrTab[i].get() : nullptr; }
    CustomSpriteButton* getCloseBtn() const { return m_pUISupplyCloseBtn.get(); }
    UIItemActionClick* getItem(std::size_t i) const { return i < 2 ? m_arrItem[i].get() : nullptr; }
    engine::LabelTTF* getName(std::size_t i) const { return i < 2 ? m_arrName[i].get() : nullptr; }
    engine::LabelTTF* getCount(std::size_t i) const { return i < 2 ? m_arrCount[i].get() : nullptr; }
    engine::LabelTTF* getAmount(std::size_t i) const { return i < 2 ? m_arrAmount[i].get() : nullptr; }
    engine::LabelTTF* getTotal() const { return m_pUISupplyLayer01Txt05.get(); }
    CustomSpriteButton* getUseBtn(std::size_t i) const { return i < 2 ? m_arrUse[i].get() : nullptr; }
    CustomSpriteButton* getBuyBtn(std::size_t i) const { return i < 2 ? m_arrBuy[i].get() : nullptr; }
    // The HP captions and the MP captions.
    engine::LabelTTF* getHpCaption(std::size_t i) const { return i < 2 ? m_arrHpCaption[i].get() : nullptr; }
    engine::LabelTTF* getMpCaption(std::size_t i) const { return i < 2 ? m_arrMpCaption[i].get() : nullptr; }

private:
    std::array<engine::RefPtr<CustomControlButton>, 2> m_arrTab;
    engine::RefPtr<CustomSpriteButton> m_pUISupplyCloseBtn;
    std::array<engine::RefPtr<UIItemActionClick>, 2> m_arrItem;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrName;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrCount;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrAmount;
    engine::RefPtr<engine::LabelTTF> m_pUISupplyLayer01Txt05;
    std::array<engine::RefPtr<CustomSpriteButton>, 2> m_arrUse;
    std::array<engine::RefPtr<CustomSpriteButton>, 2> m_arrBuy;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrHpCaption;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrMpCaption;
    engine::RefPtr<engine::Layer> m_pUISupplyLayer01;
};

UI_LAYOUT_LOADER(UISupply, engine::LayerLoader)
