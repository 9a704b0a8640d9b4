#pragma once
// The game's numeric keypad: the window a number edit box opens instead of
// the system keyboard. The window shows the typed digits and forwards its keys
// to its logic, which holds the text and the edit box it writes back into.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/mall/UICalculatorsLogic.h"

class UICalculators : public UILayoutWindow<UICalculators, UICalculatorsLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Mall/UICalculators.ccbi";

    UI_LAYOUT_CREATOR(UICalculators)
    ~UICalculators() override;

    static const UILayoutMembers<UICalculators>& layoutMembers();
    static const UILayoutButtons<UICalculators>& layoutButtons();

    // Keeps the logic (a null one is ignored), releasing the one before.
    void setUICalculatorsLogic(UICalculatorsLogic* logic);
    engine::LabelTTF* getNumberLabel() const { return m_pUICalculatorsNumberTxt01.get(); }

    UI_BUTTON_HANDLER(UICalculatorsNumBtn01)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn02)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn03)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn04)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn05)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn06)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn07)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn08)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn09)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn10)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn11)
    UI_BUTTON_HANDLER(UICalculatorsNumBtn12)
    UI_BUTTON_HANDLER(UICalculatorsCloseBtn)

private:
    engine::RefPtr<engine::LabelTTF> m_pUICalculatorsNumberTxt01;
};

UI_LAYOUT_LOADER(UICalculators, engine::LayerLoader)
