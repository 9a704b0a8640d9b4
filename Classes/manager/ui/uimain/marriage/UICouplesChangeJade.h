/*
 * Declares the exchange window as a thin view: it keeps its labels, item cells and buttons, and
 * UIMarriageLogic reads or fills them through the getters. Static tables link the fields to the
 * layout, and setUIMarriageLogic supplies the controller that receives the presses.
 */
#pragma once
// The jade exchange window: the current jade and its attributes, the new
// jade picked from the jade list and its attributes, the shop and exchange buttons.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMarriageLogic;

// The class passes itself as a template argument, which lets the shared base reach this window's
// own static tables without virtual calls; the second argument is the controller type.
class UICouplesChangeJade : public UILayoutWindow<UICouplesChangeJade, UIMarriageLogic> {
public:
    UI_LAYOUT_CREATOR(UICouplesChangeJade)
    static const UILayoutMembers<UICouplesChangeJade>& layoutMembers();
    static const UILayoutButtons<UICouplesChangeJade>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        // The pointer changes just for a non-null argument, so a repeated call with another
        // controller replaces the first.
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UICouplesChangeJadeCloseBtn)
    UI_BUTTON_HANDLER(UICCJadeBtn01)
    UI_BUTTON_HANDLER(UICCJadeBtn02)

    CCSpriteButton* getUICouplesChangeJadeCloseBtn() const { return m_pUICouplesChangeJadeCloseBtn.get(); }
    engine::LabelTTF* getUICCJadeTxt01() const { return m_pUICCJadeTxt01.get(); }
    engine::LabelTTF* getUICCJadeTxt02() const { return m_pUICCJadeTxt02.get(); }
    engine::LabelTTF* getUICCJadeTxt03() const { return m_pUICCJadeTxt03.get(); }
    engine::LabelTTF* getUICCJadeTxt04() const { return m_pUICCJadeTxt04.get(); }
    CCSpriteButton* getUICCJadeBtn01() const { return m_pUICCJadeBtn01.get(); }
    CCSpriteButton* getUICCJadeBtn02() const { return m_pUICCJadeBtn02.get(); }
    // The two item cells are separate fields rather than an array, so there is no index to check,
    // but either pointer is null while its field is unset.
    UIItemActionClick* getUICCJadeItemicon01() const { return m_pUICCJadeItemicon01.get(); }
    UIItemActionClick* getUICCJadeItemicon02() const { return m_pUICCJadeItemicon02.get(); }
    engine::LabelTTF* getUICCJadeChangeTxt01() const { return m_pUICCJadeChangeTxt01.get(); }
    engine::LabelTTF* getUICCJadeChangeTxt02() const { return m_pUICCJadeChangeTxt02.get(); }
    engine::LabelTTF* getUICCJadeChangeTxt03() const { return m_pUICCJadeChangeTxt03.get(); }

private:
    // Each field holds its own reference, so a control stays alive here even if it is removed from
    // its parent node.
    engine::RefPtr<CCSpriteButton> m_pUICouplesChangeJadeCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeTxt03;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeTxt04;
    engine::RefPtr<CCSpriteButton> m_pUICCJadeBtn01;
    engine::RefPtr<CCSpriteButton> m_pUICCJadeBtn02;
    engine::RefPtr<UIItemActionClick> m_pUICCJadeItemicon01;
    engine::RefPtr<UIItemActionClick> m_pUICCJadeItemicon02;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeChangeTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeChangeTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUICCJadeChangeTxt03;
};

UI_LAYOUT_LOADER(UICouplesChangeJade, engine::LayerLoader)
