/*
 * Declares the chooser as parallel arrays of row widgets with plain getters, and no paging state
 * of its own. When UISitLogic starts it fetches the row widgets once, keeps its own references and
 * writes every page through those. Presses travel the other way, through the logic pointer.
 */
#pragma once
// The meditation partner chooser: six rows a page (head, name, level), the
// view and invite buttons for the selected row, paging and close. The
// meditation logic owns it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISitLogic;

class UIRealmSearchPlayer : public UILayoutWindow<UIRealmSearchPlayer, UISitLogic> {
public:
    // UISitLogic has its own kRows, also 6, and uses it to loop over the getters below. Both must
    // change together, along with the table and handlers that spell out the six rows.
    static constexpr int kRows = 6;
    UI_LAYOUT_CREATOR(UIRealmSearchPlayer)
    ~UIRealmSearchPlayer() override;
    static const UILayoutMembers<UIRealmSearchPlayer>& layoutMembers();
    static const UILayoutButtons<UIRealmSearchPlayer>& layoutButtons();

    // The logic the presses go to (not held: it holds the chooser).
    void setUISitLogic(UISitLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIRSPNode01Hold)
    UI_BUTTON_HANDLER(UIRSPNode02Hold)
    UI_BUTTON_HANDLER(UIRSPNode03Hold)
    UI_BUTTON_HANDLER(UIRSPNode04Hold)
    UI_BUTTON_HANDLER(UIRSPNode05Hold)
    UI_BUTTON_HANDLER(UIRSPNode06Hold)
    UI_BUTTON_HANDLER(UIRSPBtn01)
    UI_BUTTON_HANDLER(UIRSPBtn02)
    UI_BUTTON_HANDLER(UIRSPCloseBtn)
    UI_BUTTON_HANDLER(UIRSPLeftarrow)
    UI_BUTTON_HANDLER(UIRSPRightarrow)

    engine::Node* getRow(int row) const { return m_pUIRSPNode[row].get(); }
    // The row getters index their arrays without a check, so the caller must keep row within 0 to
    // 5.
    CCSpriteButton* getRowButton(int row) const { return m_pUIRSPNodeHold[row].get(); }
    engine::Sprite* getRowIcon(int row) const { return m_pUIRSPIcon[row].get(); }
    engine::LabelTTF* getRowName(int row) const { return m_pUIRSPID[row].get(); }
    engine::LabelTTF* getRowLevel(int row) const { return m_pUIRSPLvTxt[row].get(); }
    CCSpriteButton* getViewButton() const { return m_pUIRSPBtn01.get(); }
    CCSpriteButton* getInviteButton() const { return m_pUIRSPBtn02.get(); }
    engine::LabelTTF* getTip() const { return m_pUIRSPTexttip01.get(); }

private:
    // One index means one row in all five arrays: element 2 of each belongs to the third row on
    // the page.
    std::array<engine::RefPtr<engine::Node>, kRows> m_pUIRSPNode;
    std::array<engine::RefPtr<CCSpriteButton>, kRows> m_pUIRSPNodeHold;
    std::array<engine::RefPtr<engine::Sprite>, kRows> m_pUIRSPIcon;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_pUIRSPID;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_pUIRSPLvTxt;
    engine::RefPtr<CCSpriteButton> m_pUIRSPBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIRSPBtn02;
    engine::RefPtr<CCSpriteButton> m_pUIRSPCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIRSPLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pUIRSPRightarrow;
    engine::RefPtr<engine::LabelTTF> m_pUIRSPTexttip01;
};

UI_LAYOUT_LOADER(UIRealmSearchPlayer, engine::LayerLoader)
