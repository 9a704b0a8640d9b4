/*
 * Declares three windows that nest: the shell contains both pages, and the gem page contains the
 * gem choice popup. They hold their widgets in RefPtr fields filled through the layout tables and
 * leave the decisions to controllers. Popup and gem page share one UIGemSynthesisLogic, so a
 * choice made in the popup can change the page directly. The getters hand out plain pointers that
 * the window goes on owning.
 */
#pragma once
// The two-tab gem synthesis shell (tab 0 the gem synthesis page, tab 1 the
// item unite page), the gem synthesis page and its gem choice popup, eight
// gems to a page.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUnite.h"

class UIGemSynthesisBothLogic;
class UIGemSynthesisLogic;

class UIGemSynthesisPopup : public UILayoutWindow<UIGemSynthesisPopup, UIGemSynthesisLogic> {
public:
    // Has to agree with UIGemSynthesisLogic::kPageSize, whose loop asks for slots 1 up to that
    // number, and with the eight rows per array in layoutMembers().
    static constexpr int kSlots = 8;
    static constexpr const char* kLayoutPath = "20130603/Files/EquipStrength/UIGemSynthesisPopup.ccbi";
    UI_LAYOUT_CREATOR(UIGemSynthesisPopup)
    static const UILayoutMembers<UIGemSynthesisPopup>& layoutMembers();
    static const UILayoutButtons<UIGemSynthesisPopup>& layoutButtons();
    // Called by the page controller's init, which registers itself here; the popup makes no
    // controller of its own.
    void setUIGemSynthesisLogic(UIGemSynthesisLogic* logic) { m_pLogic = logic; }
    UI_BUTTON_HANDLER(GemSynthesisPopupCloseBtn)
    UI_BUTTON_HANDLER(GemSynthesisBtn1)
    UI_BUTTON_HANDLER(GemSynthesisBtn2)
    UI_BUTTON_HANDLER(GemSynthesisBtn3)
    UI_BUTTON_HANDLER(GemSynthesisBtn4)
    UI_BUTTON_HANDLER(GemSynthesisBtn5)
    UI_BUTTON_HANDLER(GemSynthesisBtn6)
    UI_BUTTON_HANDLER(GemSynthesisBtn7)
    UI_BUTTON_HANDLER(GemSynthesisBtn8)
    UI_BUTTON_HANDLER(GemSynthesisLeftBtn)
    UI_BUTTON_HANDLER(GemSynthesisRightBtn)
    // Slot k is 1-8.
    engine::LabelTTF* getNum(int k) const { return m_nums[static_cast<std::size_t>(k - 1)].get(); }
    // Slot 1 is element 0. k is not checked, so callers must stay within 1-8.
    engine::Sprite* getIcon(int k) const { return m_icons[static_cast<std::size_t>(k - 1)].get(); }

private:
    // Common body of the eight slot handlers; k is the slot pressed, not an index into the gem
    // list.
    void choose(int k);
    engine::RefPtr<CCSpriteButton> m_pGemSynthesisPopupCloseBtn;
    std::array<engine::RefPtr<CustomControlButton>, kSlots> m_buttons;
    engine::RefPtr<CustomControlButton> m_pGemSynthesisLeftBtn;
    engine::RefPtr<CustomControlButton> m_pGemSynthesisRightBtn;
    // Stack sizes, parallel to m_icons; the text is emptied for a slot without a gem.
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_nums;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_icons;
};
UI_LAYOUT_LOADER(UIGemSynthesisPopup, engine::LayerLoader)

class UIGemSynthesis : public UILayoutWindow<UIGemSynthesis, UIGemSynthesisLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/EquipStrength/UIGemSynthesis.ccbi";
    UI_LAYOUT_CREATOR(UIGemSynthesis)
    static const UILayoutMembers<UIGemSynthesis>& layoutMembers();
    static const UILayoutButtons<UIGemSynthesis>& layoutButtons();
    // Makes the controller on first need; it lives as long as the page.
    void initLogic();
    UI_BUTTON_HANDLER(GemSynthesisCloseBtn)
    UI_BUTTON_HANDLER(GemSynthesisInputBtn)
    UI_BUTTON_HANDLER(GemSynthesisStartBtn)
    UIGemSynthesisPopup* getPopup() const { return m_pGemSynthesisPopup.get(); }
    // Whole percent as text: "0%" after a cleanup, then the odds from the figures.
    engine::LabelTTF* getOddsLabel() const { return m_pGemSynthesisConsuming2.get(); }
    // Shows the size of the whole chosen stack.
    engine::LabelTTF* getChosenCount() const { return m_pGemSynthesisElementaryNum.get(); }
    engine::LabelTTF* getSuccessCount() const { return m_pGemSynthesisSuccessNum.get(); }
    // Disabled by cleanUpUIGem and enabled when the figures are shown.
    CCSpriteButton* getStartButton() const { return m_pGemSynthesisStartBtn.get(); }

private:
    // Lets the controller fill the widgets that have no getter, such as the return and surplus
    // pairs.
    friend class UIGemSynthesisLogic;
    engine::RefPtr<CCSpriteButton> m_pGemSynthesisCloseBtn;
    // The gem being put in; m_pGemSynthesisSenior is the gem it would become.
    engine::RefPtr<engine::Sprite> m_pGemSynthesisElementary;
    engine::RefPtr<CCSpriteButton> m_pGemSynthesisInputBtn;
    engine::RefPtr<engine::Sprite> m_pGemSynthesisSenior;
    engine::RefPtr<engine::LabelTTF> m_pGemSynthesisConsuming2;
    engine::RefPtr<CCSpriteButton> m_pGemSynthesisStartBtn;
    // This icon and the next two pair with the Num labels of the same names and show the three
    // goods of a result.
    engine::RefPtr<engine::Sprite> m_pGemSynthesisSuccess;
    engine::RefPtr<engine::Sprite> m_pGemSynthesisReturn;
    engine::RefPtr<engine::Sprite> m_pGemSynthesisSurplus;
    engine::RefPtr<engine::LabelTTF> m_pGemSynthesisElementaryNum;
    engine::RefPtr<engine::LabelTTF> m_pGemSynthesisSuccessNum;
    engine::RefPtr<engine::LabelTTF> m_pGemSynthesisReturnNum;
    engine::RefPtr<engine::LabelTTF> m_pGemSynthesisSurplusNum;
    // Keeps the popup alive for the controller, which stores only a plain pointer to it.
    engine::RefPtr<UIGemSynthesisPopup> m_pGemSynthesisPopup;
};
UI_LAYOUT_LOADER(UIGemSynthesis, engine::LayerLoader)

class UIGemSynthesisBoth : public UILayoutWindow<UIGemSynthesisBoth, UIGemSynthesisBothLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/EquipStrength/UIGemSynthesisBoth.ccbi";
    UI_LAYOUT_CREATOR(UIGemSynthesisBoth)
    static const UILayoutMembers<UIGemSynthesisBoth>& layoutMembers();
    static const UILayoutButtons<UIGemSynthesisBoth>& layoutButtons();
    // A different controller replaces the current one and is given the shell.
    void setLogic(UIGemSynthesisBothLogic* logic);
    // Accepts a base pointer and passes it to setLogic after a checked cast.
    void setUILogic(UIBaseLogic* logic) override;
    UI_BUTTON_HANDLER(UIGemSynthesisBothBtn1)
    UI_BUTTON_HANDLER(UIGemSynthesisBothBtn2)
    CCSpriteButton* getTab(int t) const { return (t == 0 ? m_pBtn1 : m_pBtn2).get(); }
    // Callers test this and getUnitePage() for null before use.
    UIGemSynthesis* getGemPage() const { return m_pGemPage.get(); }
    UIItemUnite* getUnitePage() const { return m_pUnitePage.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pBtn1;
    engine::RefPtr<CCSpriteButton> m_pBtn2;
    // Tab 0; m_pUnitePage is tab 1. Each page has its own controller, reached through the page.
    engine::RefPtr<UIGemSynthesis> m_pGemPage;
    engine::RefPtr<UIItemUnite> m_pUnitePage;
};
UI_LAYOUT_LOADER(UIGemSynthesisBoth, engine::LayerLoader)
