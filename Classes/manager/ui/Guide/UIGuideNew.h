#pragma once
// The first-login cover: a welcome layer over the HUD that can walk the new
// player through moving and jumping and ends with one button that hands over
// to the automatic task walking. The guide controller runs its states; the
// layer only binds its nodes and passes its buttons on.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIGuideNew : public UILayoutWindow<UIGuideNew> {
public:
    UI_LAYOUT_CREATOR(UIGuideNew)
    static const UILayoutMembers<UIGuideNew>& layoutMembers();
    static const UILayoutButtons<UIGuideNew>& layoutButtons();

    UI_BUTTON_HANDLER(Xinshou0)
    UI_BUTTON_HANDLER(Layer01Btn01)
    UI_BUTTON_HANDLER(Layer2Btn01)
    UI_BUTTON_HANDLER(UIXinshouNext)
    UI_BUTTON_HANDLER(UIXinshouStart)
    UI_BUTTON_HANDLER(Xinshou0503)
    // The buttons without effect.
    void onClickButtonCallBack_none(engine::Ref*, engine::ControlEvent) {}

    engine::RefPtr<engine::ControlButton> m_pXinshou0;
    engine::RefPtr<engine::LabelTTF> m_pUIXinshoutx0;
    engine::RefPtr<engine::Layer> m_pLayer0;
    engine::RefPtr<engine::ControlButton> m_pXinshou01, m_pXinshou02, m_pXinshou03, m_pXinshou04;
    engine::RefPtr<engine::Node> m_pUIbtnClick;
    engine::RefPtr<engine::ControlButton> m_pLayer01Btn01;
    engine::RefPtr<engine::LabelTTF> m_pUIXinshoutx01;
    engine::RefPtr<engine::Layer> m_pLayer1;
    engine::RefPtr<engine::ControlButton> m_pXinshou0201, m_pXinshou0202, m_pXinshou0203, m_pXinshou0204;
    engine::RefPtr<engine::Node> m_pUIbtnClick02;
    engine::RefPtr<engine::ControlButton> m_pLayer2Btn01;
    engine::RefPtr<engine::LabelTTF> m_pUIXinshoutx02;
    engine::RefPtr<engine::Layer> m_pLayer2;
    engine::RefPtr<engine::LabelTTF> m_pUIXinshoutx03;
    engine::RefPtr<engine::ControlButton> m_pUIXinshouNext;
    engine::RefPtr<engine::Layer> m_pLayer3;
    engine::RefPtr<engine::LabelTTF> m_pUIXinshoutx04;
    engine::RefPtr<engine::ControlButton> m_pUIXinshouStart;
    engine::RefPtr<engine::Layer> m_pLayer4;
    engine::RefPtr<engine::ControlButton> m_pXinshou0503;
    engine::RefPtr<engine::Sprite> m_pGuideNewArrow, m_pLayer5ani01, m_pTask115ani01;
    engine::RefPtr<engine::Layer> m_pLayer5;
};
UI_LAYOUT_LOADER(UIGuideNew, engine::LayerLoader)
