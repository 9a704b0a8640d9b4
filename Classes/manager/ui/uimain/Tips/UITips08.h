#pragma once
// The downloader's two-button question: each button runs its callback and
// then removes the tip, which releases it; each question gets a new tip.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"

class UITips08 : public UILayoutWindow<UITips08> {
public:
    UI_LAYOUT_CREATOR(UITips08)
    static const UILayoutMembers<UITips08>& layoutMembers();
    static const UILayoutButtons<UITips08>& layoutButtons();

    // The label shows the first text; the second is kept by no one.
    void initDate(const std::string& text, const std::string& secondText, engine::Ref* target,
                  SelTipsHandler first, engine::Ref* firstObject, SelTipsHandler second,
                  engine::Ref* secondObject);
    // Hides the tip and removes it from its parent.
    void closeView();

    void onClickButtonCallBack_Tips08Btn1(engine::Ref* sender, engine::ControlEvent event);
    // The second button and the close button run the second callback.
    void onClickButtonCallBack_Tips08Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Tips08CloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getLabel() const { return m_pLabel.get(); }

private:
    void press(const TipsCall& call);

    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pBtn1;
    engine::RefPtr<CCSpriteButton> m_pBtn2;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
    TipsTwoCallbacks m_calls;
};
UI_LAYOUT_LOADER(UITips08, engine::LayerLoader)
