#pragma once
// The popup that asks the server where an enemy is: the enemy's name, the
// own stock of the scouting item with a button to buy more, and the answer
// (the map and the position, or the server's reason). Every button goes to
// the social logic, which fills the nodes.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UISocialLogic;

class UIInquirePlayer : public UILayoutWindow<UIInquirePlayer, UISocialLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UIInquirePlayer.ccbi";
    UI_LAYOUT_CREATOR(UIInquirePlayer)
    static const UILayoutMembers<UIInquirePlayer>& layoutMembers();
    static const UILayoutButtons<UIInquirePlayer>& layoutButtons();

    void setUISocialLogic(UISocialLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(InquirePlayerAddBtn)
    UI_BUTTON_HANDLER(InquirePlayerBuyBtn)
    UI_BUTTON_HANDLER(InquirePlayerCloseBtn)

    CCSpriteButton* getAddBtn() const { return m_pAddBtn.get(); }
    CCSpriteButton* getBuyBtn() const { return m_pBuyBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pCloseBtn.get(); }
    // The enemy's name.
    engine::LabelTTF* getNameLabel() const { return m_pLabel1.get(); }
    engine::LabelTTF* getMapLabel() const { return m_pLabel2.get(); }
    engine::LabelTTF* getPositionLabel() const { return m_pLabel3.get(); }
    engine::LabelTTF* getFoundTips() const { return m_pTips1.get(); }
    engine::LabelTTF* getRefusalTips() const { return m_pTips2.get(); }
    UIItemActionClick* getIcon() const { return m_pIcon.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pAddBtn;
    engine::RefPtr<CCSpriteButton> m_pBuyBtn;
    engine::RefPtr<engine::LabelTTF> m_pLabel1;
    engine::RefPtr<engine::LabelTTF> m_pLabel2;
    engine::RefPtr<engine::LabelTTF> m_pLabel3;
    engine::RefPtr<engine::LabelTTF> m_pTips1;
    engine::RefPtr<engine::LabelTTF> m_pTips2;
    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<UIItemActionClick> m_pIcon;
};

UI_LAYOUT_LOADER(UIInquirePlayer, engine::LayerLoader)
