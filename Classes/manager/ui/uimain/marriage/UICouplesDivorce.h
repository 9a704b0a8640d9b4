/*
 * Declares a window made up of three buttons, with no labels or state about the divorce itself.
 * The layout fills the button fields, and a press goes through the window's handler to the
 * controller given to setUIMarriageLogic.
 */
#pragma once
// The divorce window over the couple window: the two kinds of divorce and close.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMarriageLogic;

class UICouplesDivorce : public UILayoutWindow<UICouplesDivorce, UIMarriageLogic> {
public:
    UI_LAYOUT_CREATOR(UICouplesDivorce)
    static const UILayoutMembers<UICouplesDivorce>& layoutMembers();
    static const UILayoutButtons<UICouplesDivorce>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        // Null leaves the current controller in place.
        if (logic)
            m_pLogic = logic;
    }

    // These names are also used by the tables and the forwards in the .cpp, so a rename has to
    // cover all of them.
    UI_BUTTON_HANDLER(UICouplesDivorceCloseBtn)
    UI_BUTTON_HANDLER(UICouplesDivorceBtn01)
    UI_BUTTON_HANDLER(UICouplesDivorceBtn02)

    CCSpriteButton* getUICouplesDivorceCloseBtn() const { return m_pUICouplesDivorceCloseBtn.get(); }
    CCSpriteButton* getUICouplesDivorceBtn01() const { return m_pUICouplesDivorceBtn01.get(); }
    CCSpriteButton* getUICouplesDivorceBtn02() const { return m_pUICouplesDivorceBtn02.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUICouplesDivorceCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUICouplesDivorceBtn01;
    engine::RefPtr<CCSpriteButton> m_pUICouplesDivorceBtn02;
};

UI_LAYOUT_LOADER(UICouplesDivorce, engine::LayerLoader)
