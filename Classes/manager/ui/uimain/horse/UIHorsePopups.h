/*
 * Generates eight window classes from one macro, over a base template that stores the pointer to
 * their controller. That pointer goes in through setLogic, and the button handlers pass clicks to
 * it, so it has to be set before a click can reach the controller. The tables and handlers
 * declared here get their bodies in the source file. The macro is undefined at the end, while the
 * base template stays available to other windows of the same controller, such as the strengthening
 * window.
 */
#pragma once
// The mount window's popups: the equipment and skill slot popups (nodes of
// the mount window's layout) and the six confirmations the controller loads
// (strengthening runs and luck warnings, and the release). Each binds only
// its buttons and forwards them to the controller.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough, since this header just passes a pointer around; code that calls
// the controller has to include its full header.
class UIHorseLogic;

// W is the derived window itself and is handed on to UILayoutWindow, so each window must name
// itself as the argument. This makes the base class dependent on W, which is why setLogic writes
// this->m_pLogic: the bare name would not be looked up in that base.
template <class W> class UIHorsePopupBase : public UILayoutWindow<W, UIHorseLogic> {
public:
    // Not retained: the controller outlives its popups.
    void setLogic(UIHorseLogic* logic) { this->m_pLogic = logic; }
};

// The last argument is variable so that a whole run of handlers and fields, with any commas in it,
// can be pasted into the class body. Keep double-slash comments out of the body: its lines are
// joined before comments are stripped, so one would swallow the rest of the macro.
#define HORSE_POPUP_CLASS(Name, Layout, ...)                                                                 \
    class Name : public UIHorsePopupBase<Name> {                                                             \
    public:                                                                                                  \
        static constexpr const char* kLayoutPath = Layout;                                                   \
        UI_LAYOUT_CREATOR(Name)                                                                              \
        static const UILayoutMembers<Name>& layoutMembers();                                                 \
        static const UILayoutButtons<Name>& layoutButtons();                                                 \
        __VA_ARGS__                                                                                          \
    };                                                                                                       \
    UI_LAYOUT_LOADER(Name, engine::LayerLoader)

// For each button the list holds a handler and a field, and both must carry the same name:
// HorsePopup1Btn1 goes with m_pHorsePopup1Btn1. The tables in the source file build the field name
// from the button name, so a mismatch stops the build there.
HORSE_POPUP_CLASS(UIHorsePopup1, "20130603/Files/Horse/UIHorsePopup1.ccbi",
                  UI_BUTTON_HANDLER(HorsePopup1Btn1) UI_BUTTON_HANDLER(HorsePopup1Btn2)
                      UI_BUTTON_HANDLER(HorsePopup1Btn3) engine::RefPtr<CCSpriteButton>
                          m_pHorsePopup1Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorsePopup1Btn2;
                  engine::RefPtr<CCSpriteButton> m_pHorsePopup1Btn3;)
HORSE_POPUP_CLASS(UIHorsePopup2, "20130603/Files/Horse/UIHorsePopup2.ccbi",
                  UI_BUTTON_HANDLER(HorsePopup2Btn1) UI_BUTTON_HANDLER(HorsePopup2Btn2)
                      engine::RefPtr<CCSpriteButton>
                          m_pHorsePopup2Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorsePopup2Btn2;)
HORSE_POPUP_CLASS(UIHorseHint1, "20130603/Files/Horse/UIHorseHint1.ccbi",
                  UI_BUTTON_HANDLER(HorseHint1Btn1) UI_BUTTON_HANDLER(HorseHint1CloseBtn)
                      engine::RefPtr<CCSpriteButton>
                          m_pHorseHint1Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorseHint1CloseBtn;)
HORSE_POPUP_CLASS(UIHorseHint2, "20130603/Files/Horse/UIHorseHint2.ccbi",
                  UI_BUTTON_HANDLER(HorseHint2Btn1) UI_BUTTON_HANDLER(HorseHint2CloseBtn)
                      UI_BUTTON_HANDLER(HorseHint2Btn2) engine::RefPtr<CCSpriteButton>
                          m_pHorseHint2Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorseHint2CloseBtn;
                  engine::RefPtr<CCSpriteButton> m_pHorseHint2Btn2;)
HORSE_POPUP_CLASS(UIHorseHint3, "20130603/Files/Horse/UIHorseHint3.ccbi",
                  UI_BUTTON_HANDLER(HorseHint3Btn1) UI_BUTTON_HANDLER(HorseHint3CloseBtn)
                      engine::RefPtr<CCSpriteButton>
                          m_pHorseHint3Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorseHint3CloseBtn;)
HORSE_POPUP_CLASS(UIHorseHint4, "20130603/Files/Horse/UIHorseHint4.ccbi",
                  UI_BUTTON_HANDLER(HorseHint4Btn1) UI_BUTTON_HANDLER(HorseHint4CloseBtn)
                      engine::RefPtr<CCSpriteButton>
                          m_pHorseHint4Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorseHint4CloseBtn;)
HORSE_POPUP_CLASS(UIHorseHint5, "20130603/Files/Horse/UIHorseHint5.ccbi",
                  UI_BUTTON_HANDLER(HorseHint5Btn1) UI_BUTTON_HANDLER(HorseHint5CloseBtn)
                      engine::RefPtr<CCSpriteButton>
                          m_pHorseHint5Btn1;
                  engine::RefPtr<CCSpriteButton> m_pHorseHint5CloseBtn;)
HORSE_POPUP_CLASS(UIHorseHint6, "20130603/Files/Horse/UIHorseHint6.ccbi",
                  UI_BUTTON_HANDLER(HorseFreeConfirmBtn) UI_BUTTON_HANDLER(HorseFreeCloseBtn)
                      engine::RefPtr<CCSpriteButton>
                          m_pHorseFreeConfirmBtn;
                  engine::RefPtr<CCSpriteButton> m_pHorseFreeCloseBtn;)

#undef HORSE_POPUP_CLASS
