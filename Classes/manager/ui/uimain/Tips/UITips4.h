#pragma once
// The confirm box with a check button: sure and cancel answer through
// callback event 296 with the choice and whether the box was ticked.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UITips4 : public UILayoutWindow<UITips4> {
public:
    UI_LAYOUT_CREATOR(UITips4)
    ~UITips4() override;
    static const UILayoutMembers<UITips4>& layoutMembers();
    static const UILayoutButtons<UITips4>& layoutButtons();

    // Fills the shared box (loading it into the HUD layer on first use),
    // stacks it over the HUD and shows it, unticked.
    static void createAndShowInGameScene(const std::string& text);
    static UITips4* getShared() { return s_pShared; }

    void initDate(const std::string& text);
    // The check button's normal and selected looks for the state.
    void setSelectBtn(bool ticked);
    bool isTicked() const { return m_bTicked; }

    void onClickButtonCallBack_UITips4Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITips4SureBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITips4CancelBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    void answer(bool sure);

    engine::RefPtr<engine::LabelTTF> m_pLabel1;
    engine::RefPtr<engine::LabelTTF> m_pLabel2;
    engine::RefPtr<CCSpriteButton> m_pBtn;
    engine::RefPtr<engine::LabelTTF> m_pLabel3;
    engine::RefPtr<CCSpriteButton> m_pSureBtn;
    engine::RefPtr<CCSpriteButton> m_pCancelBtn;
    bool m_bTicked = false;

    static UITips4* s_pShared;
};
UI_LAYOUT_LOADER(UITips4, engine::LayerLoader)
