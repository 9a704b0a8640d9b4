/*
 * Declares a window that holds its nodes and decides nothing: the marriage logic writes heads and
 * names through the getters, and the buttons report back to it.
 */
#pragma once
// The wedding window: both heads and names, and two buttons that close it.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A declaration is enough here, as the header stores and passes just a pointer; the source file
// includes the class itself.
class UIMarriageLogic;

class UICouplesMarry : public UILayoutWindow<UICouplesMarry, UIMarriageLogic> {
public:
    UI_LAYOUT_CREATOR(UICouplesMarry)
    static const UILayoutMembers<UICouplesMarry>& layoutMembers();
    static const UILayoutButtons<UICouplesMarry>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UICouplesMarryCloseBtn)
    UI_BUTTON_HANDLER(UICouplesMarryBtn01)

    CCSpriteButton* getUICouplesMarryCloseBtn() const { return m_pUICouplesMarryCloseBtn.get(); }
    CCSpriteButton* getUICouplesMarryBtn01() const { return m_pUICouplesMarryBtn01.get(); }
    engine::Sprite* getUICMPlayericon01() const { return m_pUICMPlayericon01.get(); }
    engine::Sprite* getUICMPlayericon02() const { return m_pUICMPlayericon02.get(); }
    engine::LabelTTF* getUICMPlayerName01() const { return m_pUICMPlayerName01.get(); }
    engine::LabelTTF* getUICMPlayerName02() const { return m_pUICMPlayerName02.get(); }
    // UIMarriageLogic::openMarry_UI writes the partner's name here as well as on UICMPlayerName02,
    // so the two labels have to change together.
    engine::LabelTTF* getUICMPlayerName03() const { return m_pUICMPlayerName03.get(); }

private:
    // The members are filled from the layout by layoutMembers. The getters lend the pointers out
    // without giving up the reference held here.
    engine::RefPtr<CCSpriteButton> m_pUICouplesMarryCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUICouplesMarryBtn01;
    engine::RefPtr<engine::Sprite> m_pUICMPlayericon01;
    engine::RefPtr<engine::Sprite> m_pUICMPlayericon02;
    engine::RefPtr<engine::LabelTTF> m_pUICMPlayerName01;
    engine::RefPtr<engine::LabelTTF> m_pUICMPlayerName02;
    engine::RefPtr<engine::LabelTTF> m_pUICMPlayerName03;
};

UI_LAYOUT_LOADER(UICouplesMarry, engine::LayerLoader)
