#pragma once
// The end-of-run report of an auto-battle, built once with the HUD and
// hidden between uses: a scrolled text of the totals, the items and the start
// and end times. Its three closing buttons claim the report.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIHookLogic;

// The report's text cell.
class UIScrollHookEnd : public UILayoutWindow<UIScrollHookEnd> {
public:
    UI_LAYOUT_CREATOR(UIScrollHookEnd)
    static const UILayoutMembers<UIScrollHookEnd>& layoutMembers();
    static const UILayoutButtons<UIScrollHookEnd>& layoutButtons();
    engine::LabelTTF* getText() const { return m_pScrollHookEnd01txt.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pScrollHookEnd01txt;
};
UI_LAYOUT_LOADER(UIScrollHookEnd, engine::LayerLoader)

// The second cell, left as the layout has it.
class UIScrollHookEnd02 : public UILayoutWindow<UIScrollHookEnd02> {
public:
    UI_LAYOUT_CREATOR(UIScrollHookEnd02)
    static const UILayoutMembers<UIScrollHookEnd02>& layoutMembers();
    static const UILayoutButtons<UIScrollHookEnd02>& layoutButtons();
    engine::LabelTTF* getText() const { return m_pScrollHookEnd02txt.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pScrollHookEnd02txt;
};
UI_LAYOUT_LOADER(UIScrollHookEnd02, engine::LayerLoader)

class UIHookEnd : public UILayoutWindow<UIHookEnd, UIHookLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Hook/UIHookEnd.ccbi";
    UI_LAYOUT_CREATOR(UIHookEnd)
    ~UIHookEnd() override;
    static const UILayoutMembers<UIHookEnd>& layoutMembers();
    static const UILayoutButtons<UIHookEnd>& layoutButtons();

    // Makes the auto-battle controller once and holds it.
    void initLogic();

    UI_BUTTON_HANDLER(UIHookEndBtn01)
    UI_BUTTON_HANDLER(UIHookEndBtn02)
    UI_BUTTON_HANDLER(UIHookEndBtn03)
    UI_BUTTON_HANDLER(UIHookEndCloseBtn)

    engine::ScrollView* getReportView() const { return m_pUIScrollHookEnd01.get(); }
    engine::ScrollView* getSecondView() const { return m_pUIScrollHookEnd02.get(); }

private:
    // Hides the report (with a logic) and claims it in every case.
    void closeAndClaim();

    engine::RefPtr<engine::LabelTTF> m_pUIHookEndTimeTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIHookEndTimeTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIHookEndTimeTxt03;
    engine::RefPtr<engine::Scale9Sprite> m_pUIHookEndBg01;
    engine::RefPtr<engine::ScrollView> m_pUIScrollHookEnd01;
    engine::RefPtr<CCSpriteButton> m_pUIHookEndBtn01;
    engine::RefPtr<engine::Layer> m_pUIHookEndLayer01;
    engine::RefPtr<engine::Scale9Sprite> m_pUIHookEndBg02;
    engine::RefPtr<engine::ScrollView> m_pUIScrollHookEnd02;
    engine::RefPtr<engine::Layer> m_pUIHookEndLayer02;
    engine::RefPtr<CCSpriteButton> m_pUIHookEndCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIHookEndBtn03;
    engine::RefPtr<CCSpriteButton> m_pUIHookEndBtn02;
};
UI_LAYOUT_LOADER(UIHookEnd, engine::LayerLoader)
