/*
 * Declares a window that holds references to its layout controls and hands them out through
 * getters, while UIMarriageLogic supplies the behaviour. The two static tables describe which
 * layout name belongs to which field and which controls are buttons. The controller is passed in
 * through setUIMarriageLogic, and button presses travel from the window to it.
 */
#pragma once
// The couple window: both names, the couple's jade and props in the first
// row, the skills in the second, both figures and the jade, look, kiss and
// divorce buttons.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

// A forward declaration is enough here because the header handles the controller just by pointer;
// the .cpp includes the full class.
class UIMarriageLogic;

class UICouples : public UILayoutWindow<UICouples, UIMarriageLogic> {
public:
    // The row sizes set both the array lengths and the getter limits, so a changed size also needs
    // matching uiElement rows in layoutMembers.
    static constexpr std::size_t kFirstRow = 5;
    static constexpr std::size_t kSecondRow = 6;
    UI_LAYOUT_CREATOR(UICouples)
    static const UILayoutMembers<UICouples>& layoutMembers();
    static const UILayoutButtons<UICouples>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        // Passing null keeps the earlier controller, so this setter cannot detach the window from
        // it.
        if (logic)
            m_pLogic = logic;
    }

    // A button needs an entry in four places: its field, its row in layoutMembers, its handler
    // here with the forward in the .cpp, and its row in layoutButtons.
    UI_BUTTON_HANDLER(UICouplesCloseButton)
    UI_BUTTON_HANDLER(UICouplesBtn01)
    UI_BUTTON_HANDLER(UICouplesBtn02)
    UI_BUTTON_HANDLER(UICouplesBtn03)
    UI_BUTTON_HANDLER(UICouplesBtn04)

    CCSpriteButton* getUICouplesCloseButton() const { return m_pUICouplesCloseButton.get(); }
    engine::LabelTTF* getUICouplesPlayerID01() const { return m_pUICouplesPlayerID01.get(); }
    engine::LabelTTF* getUICouplesPlayerID02() const { return m_pUICouplesPlayerID02.get(); }
    engine::LabelTTF* getUICouplesItemTxt01() const { return m_pUICouplesItemTxt01.get(); }
    engine::LabelTTF* getUICouplesItemTxt02() const { return m_pUICouplesItemTxt02.get(); }
    // Indexes are zero-based: 4 is the last cell and 5 gives null. A valid index also gives null
    // while its field is unset, so callers should test the result.
    UIItemActionClick* getFirstRow(std::size_t i) const {
        return i < kFirstRow ? m_arrFirstRow[i].get() : nullptr;
    }
    CCSpriteButton* getUICouplesBtn01() const { return m_pUICouplesBtn01.get(); }
    UIItemActionClick* getSecondRow(std::size_t i) const {
        return i < kSecondRow ? m_arrSecondRow[i].get() : nullptr;
    }
    CCSpriteButton* getUICouplesBtn02() const { return m_pUICouplesBtn02.get(); }
    CCSpriteButton* getUICouplesBtn03() const { return m_pUICouplesBtn03.get(); }
    CCSpriteButton* getUICouplesBtn04() const { return m_pUICouplesBtn04.get(); }
    engine::Sprite* getUICouplesPlayericon01() const { return m_pUICouplesPlayericon01.get(); }
    engine::Sprite* getUICouplesPlayericon02() const { return m_pUICouplesPlayericon02.get(); }

private:
    // The RefPtr fields keep the controls referenced for the window's lifetime; the getters lend
    // plain pointers that callers do not own.
    engine::RefPtr<CCSpriteButton> m_pUICouplesCloseButton;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesPlayerID01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesPlayerID02;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesItemTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesItemTxt02;
    std::array<engine::RefPtr<UIItemActionClick>, kFirstRow> m_arrFirstRow;
    engine::RefPtr<CCSpriteButton> m_pUICouplesBtn01;
    std::array<engine::RefPtr<UIItemActionClick>, kSecondRow> m_arrSecondRow;
    engine::RefPtr<CCSpriteButton> m_pUICouplesBtn02;
    engine::RefPtr<CCSpriteButton> m_pUICouplesBtn03;
    engine::RefPtr<CCSpriteButton> m_pUICouplesBtn04;
    engine::RefPtr<engine::Sprite> m_pUICouplesPlayericon01;
    engine::RefPtr<engine::Sprite> m_pUICouplesPlayericon02;
};

UI_LAYOUT_LOADER(UICouples, engine::LayerLoader)
