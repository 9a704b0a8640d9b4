#pragma once
// A mail row cell that layouts may name: registered with the layout loader,
// opened by nothing in the client. Its button does nothing.
#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollInfo04 : public UILayoutWindow<UIScrollInfo04> {
public:
    UI_LAYOUT_CREATOR(UIScrollInfo04)
    static const UILayoutMembers<UIScrollInfo04>& layoutMembers();
    static const UILayoutButtons<UIScrollInfo04>& layoutButtons();
    void onClickButtonCallBack_InfoLayer4ScrollBtn(engine::Ref*, engine::ControlEvent) {}

private:
    engine::RefPtr<engine::ControlButton> m_pInfoLayer4ScrollBtn;
    engine::RefPtr<engine::LabelTTF> m_pInfoLayer4ScrollLabel1;
    engine::RefPtr<engine::LabelTTF> m_pInfoLayer4ScrollLabel2;
    engine::RefPtr<engine::Sprite> m_pInfoLayer4ScrollIconRed;
    engine::RefPtr<engine::Sprite> m_pInfoLayer4ScrollIconGray;
    engine::RefPtr<engine::Node> m_pInfoLayer4ScrollNode;
};
UI_LAYOUT_LOADER(UIScrollInfo04, engine::LayerLoader)
