#pragma once
// One offer row of the demon black market: what is given and what is got,
// each an item slot and a name, and the trade button, whose tag is the
// row's first entry index.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIDemonBlackMarketLogic;

class UIGameplayYdhsItem01 : public UILayoutWindow<UIGameplayYdhsItem01, UIDemonBlackMarketLogic> {
public:
    UI_LAYOUT_CREATOR(UIGameplayYdhsItem01)
    static const UILayoutMembers<UIGameplayYdhsItem01>& layoutMembers();
    static const UILayoutButtons<UIGameplayYdhsItem01>& layoutButtons();

    // A null logic is ignored.
    void setUIDemonBlackMarketLogic(UIDemonBlackMarketLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UIGameplayYdhsItem01Btn01)

    UIItemAction* getItem01() const { return m_pUIGameplayYdhsItem01Item01.get(); }
    UIItemAction* getItem02() const { return m_pUIGameplayYdhsItem01Item02.get(); }
    engine::LabelTTF* getName01() const { return m_pUIGameplayYdhsItem01Name01.get(); }
    engine::LabelTTF* getName02() const { return m_pUIGameplayYdhsItem01Name02.get(); }
    CCSpriteButton* getBtn01() const { return m_pUIGameplayYdhsItem01Btn01.get(); }

private:
    engine::RefPtr<UIItemAction> m_pUIGameplayYdhsItem01Item01;
    engine::RefPtr<UIItemAction> m_pUIGameplayYdhsItem01Item02;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayYdhsItem01Name01;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayYdhsItem01Name02;
    engine::RefPtr<CCSpriteButton> m_pUIGameplayYdhsItem01Btn01;
};

UI_LAYOUT_LOADER(UIGameplayYdhsItem01, engine::LayerLoader)
