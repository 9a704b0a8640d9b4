/*
 * Declares the search window and the row that shows one found player. Both keep their own pointer
 * to the social logic and forward clicks to it, so each needs setUISocialLogic called on it. The
 * window only exposes its nodes and does no searching, paging or filling itself. The row also
 * implements SearchPlayerRow, so code that fills results can work through that interface instead
 * of this class.
 */
#pragma once
// The contact lists' player search: a name box, one page of found players
// and the buttons to add the picked one as a friend or to the blacklist, to
// look at them and to page; and its result row. Every button goes to the
// social logic, which fills the nodes.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/social/SearchPlayerRows.h"

// A forward declaration is enough here because the header only passes and stores the pointer; the
// source file includes the full type.
class UISocialLogic;

class UISearchPlayer : public UILayoutWindow<UISearchPlayer, UISocialLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UISearchPlayer.ccbi";
    UI_LAYOUT_CREATOR(UISearchPlayer)
    static const UILayoutMembers<UISearchPlayer>& layoutMembers();
    static const UILayoutButtons<UISearchPlayer>& layoutButtons();

    // Ignores null and keeps the earlier logic, so a window cannot be detached by passing null.
    void setUISocialLogic(UISocialLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    // Each handler declared here needs a matching forwarder in the source file and a row in
    // layoutButtons.
    UI_BUTTON_HANDLER(SearchPlayerSearchBtn)
    UI_BUTTON_HANDLER(SearchPlayerAddBtn)
    UI_BUTTON_HANDLER(SearchPlayerCheckBtn)
    UI_BUTTON_HANDLER(SearchPlayerCloseBtn)
    UI_BUTTON_HANDLER(SearchPlayerSearchUpBtn)
    UI_BUTTON_HANDLER(SearchPlayerSearchDownBtn)
    UI_BUTTON_HANDLER(SearchPlayerAddBtn2)

    CustomEditBox* getInputBox() const { return m_pInputbox.get(); }
    CCSpriteButton* getSearchBtn() const { return m_pSearchBtn.get(); }
    // The container meant for the result rows; this class never adds or removes any itself.
    CustomScrollView* getScroll() const { return m_pScroll.get(); }
    CCSpriteButton* getAddBtn() const { return m_pAddBtn.get(); }
    CCSpriteButton* getCheckBtn() const { return m_pCheckBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pCloseBtn.get(); }
    CCSpriteButton* getUpBtn() const { return m_pUpBtn.get(); }
    CCSpriteButton* getDownBtn() const { return m_pDownBtn.get(); }
    // A second add button with its own node and handler, independent of getAddBtn, so enabling or
    // hiding one leaves the other as it was.
    CCSpriteButton* getAddBtn2() const { return m_pAddBtn2.get(); }

private:
    // These references keep the bound nodes alive as long as the window lives; the getters lend
    // raw pointers that the caller must not release.
    engine::RefPtr<CustomEditBox> m_pInputbox;
    engine::RefPtr<CCSpriteButton> m_pSearchBtn;
    engine::RefPtr<CustomScrollView> m_pScroll;
    engine::RefPtr<CCSpriteButton> m_pAddBtn;
    engine::RefPtr<CCSpriteButton> m_pCheckBtn;
    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUpBtn;
    engine::RefPtr<CCSpriteButton> m_pDownBtn;
    engine::RefPtr<CCSpriteButton> m_pAddBtn2;
};

UI_LAYOUT_LOADER(UISearchPlayer, engine::LayerLoader)

// One found player of the contact lists' search.
class UIScrollSearchPlayer : public UILayoutWindow<UIScrollSearchPlayer, UISocialLogic>,
                             public SearchPlayerRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UIScrollSearchPlayer.ccbi";
    UI_LAYOUT_CREATOR(UIScrollSearchPlayer)
    static const UILayoutMembers<UIScrollSearchPlayer>& layoutMembers();
    static const UILayoutButtons<UIScrollSearchPlayer>& layoutButtons();

    // Set for each row separately: a row does not take the logic from the window that shows it.
    void setUISocialLogic(UISocialLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    UI_BUTTON_HANDLER(ScrollSearchPlayerBtn1)

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    // This and the other overrides may return null until the layout has filled the members.
    engine::LabelTTF* getNameLabel() const override { return m_pName.get(); }
    engine::LabelTTF* getLevelLabel() const override { return m_pLevel.get(); }
    engine::LabelTTF* getOccupationLabel() const override { return m_pOccupation.get(); }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pLevel;
    engine::RefPtr<engine::LabelTTF> m_pOccupation;
};

UI_LAYOUT_LOADER(UIScrollSearchPlayer, engine::LayerLoader)
