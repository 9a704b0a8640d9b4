#pragma once
// The VIP gift mall: the player's VIP level, the progress towards the next
// level as a bar, and the gifts of two levels side by side, paged with two
// arrows; its recharge button leads to the recharge window. The window owns
// its logic; the HUD controller makes it hidden and the VIP information shows it.
#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/mall/UIMallXJFYNode.h"

class UIMallXJFYLogin;

class UIMallXJFY : public UILayoutWindow<UIMallXJFY, UIMallXJFYLogin>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Mall/UIMallXJFY.ccbi";

    UI_LAYOUT_CREATOR(UIMallXJFY)
    ~UIMallXJFY() override;
    static const UILayoutMembers<UIMallXJFY>& layoutMembers();
    static const UILayoutButtons<UIMallXJFY>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initLogic();

    UI_BUTTON_HANDLER(UIMallXJFYCloseBtn)
    UI_BUTTON_HANDLER(UIMallXJFYBtn01)
    UI_BUTTON_HANDLER(UIMallXJFYLeftarrow)
    UI_BUTTON_HANDLER(UIMallXJFYRightarrow)

    CustomProgressBar* getBar() const { return m_pBar.get(); }
    engine::LabelTTF* getNumText() const { return m_pUIMallXJFYNumTxt01.get(); }
    engine::LabelTTF* getLevelText() const { return m_pUIMallXJFYLv01.get(); }
    engine::LabelTTF* getMissingText() const { return m_pUIMallXJFYTxt01.get(); }
    CCSpriteButton* getRechargeBtn() const { return m_pUIMallXJFYBtn01.get(); }
    CCSpriteButton* getLeftArrow() const { return m_pUIMallXJFYLeftarrow.get(); }
    CCSpriteButton* getRightArrow() const { return m_pUIMallXJFYRightarrow.get(); }
    UIMallXJFYNode* getLeftPanel() const { return m_pUIMallXJFYNode01.get(); }
    UIMallXJFYNode* getRightPanel() const { return m_pUIMallXJFYNode02.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIMallXJFYCloseBtn;
    engine::RefPtr<engine::Sprite> m_pUIMallXJFYBar01;
    engine::RefPtr<engine::LabelTTF> m_pUIMallXJFYNumTxt01;
    engine::RefPtr<CCSpriteButton> m_pUIMallXJFYBtn01;
    engine::RefPtr<engine::LabelTTF> m_pUIMallXJFYLv01;
    engine::RefPtr<engine::LabelTTF> m_pUIMallXJFYTxt01;
    engine::RefPtr<UIMallXJFYNode> m_pUIMallXJFYNode01;
    engine::RefPtr<UIMallXJFYNode> m_pUIMallXJFYNode02;
    engine::RefPtr<CCSpriteButton> m_pUIMallXJFYLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pUIMallXJFYRightarrow;
    engine::RefPtr<CustomProgressBar> m_pBar;
};
UI_LAYOUT_LOADER(UIMallXJFY, engine::LayerLoader)
