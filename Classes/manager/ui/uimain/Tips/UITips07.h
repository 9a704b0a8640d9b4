#pragma once
// A two-button tip of the HUD whose buttons the HUD controller handles.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMainLogic;

class UITips07 : public UILayoutWindow<UITips07> {
public:
    UI_LAYOUT_CREATOR(UITips07)
    static const UILayoutMembers<UITips07>& layoutMembers();
    static const UILayoutButtons<UITips07>& layoutButtons();

    // Null keeps the controller stored earlier.
    void setUIMainLogic(UIMainLogic* controller);
    // The first button is enabled exactly once guide step 902 is passed.
    void initUI();

    // With a controller: its quick panel collapses, then its handler of the
    // same name runs. Without one, nothing.
    void onClickButtonCallBack_Tips07CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Tips07Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Tips07Btn2(engine::Ref* sender, engine::ControlEvent event);

    CCSpriteButton* getBtn1() const { return m_pBtn1.get(); }

private:
    UIMainLogic* m_pUIMainLogic = nullptr; // the HUD controller outlives the tip
    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pBtn1;
    engine::RefPtr<CCSpriteButton> m_pBtn2;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
};
UI_LAYOUT_LOADER(UITips07, engine::LayerLoader)
