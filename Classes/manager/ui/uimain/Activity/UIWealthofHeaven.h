#pragma once
// The wealth-of-heaven window: the count and the seconds left of the current
// period, counted down once a second, a leave button and two close buttons.
// Its controller keeps it; the window keeps a plain pointer back.
#include <cstdint>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIWealthofHeavenLogic;

class UIWealthofHeaven : public UILayoutWindow<UIWealthofHeaven, UIWealthofHeavenLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIWealthofHeaven.ccbi";
    static constexpr int kSecondsText = 81;
    static constexpr int kNoPeriodText = 100287;
    static constexpr float kTickSeconds = 1.0f;

    UI_LAYOUT_CREATOR(UIWealthofHeaven)
    static const UILayoutMembers<UIWealthofHeaven>& layoutMembers();
    static const UILayoutButtons<UIWealthofHeaven>& layoutButtons();

    void setUIWealthofHeavenLogic(UIWealthofHeavenLogic* logic);
    // Shows the period and starts its tick; with neither count nor seconds it
    // shows the no-period text and disables leaving. A new period replaces the
    // running one: the tick exists once.
    void beginDownTime(int count, int seconds);
    void downTime(float elapsed);
    void endDownTime();

    UI_BUTTON_HANDLER(UIWealthofHeavenBtn01)
    UI_BUTTON_HANDLER(UIWealthofHeavenBtn02)
    UI_BUTTON_HANDLER(UIWealthofHeavenCloseBtn)

    int getSecondsLeft() const { return m_nSecondsLeft; }
    int getCount() const { return m_nCount; }
    bool isCounting() const { return isScheduled(&UIWealthofHeaven::downTime); }
    engine::LabelTTF* getCountLabel() const { return m_pUIWealthofHeavenNum01.get(); }
    engine::LabelTTF* getSecondsLabel() const { return m_pUIWealthofHeavenNum02.get(); }
    CCSpriteButton* getLeaveBtn() const { return m_pUIWealthofHeavenBtn01.get(); }

private:
    void showSeconds();

    engine::RefPtr<CCSpriteButton> m_pUIWealthofHeavenBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIWealthofHeavenBtn02;
    engine::RefPtr<CCSpriteButton> m_pUIWealthofHeavenCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIWealthofHeavenNum01;
    engine::RefPtr<engine::LabelTTF> m_pUIWealthofHeavenNum02;
    int32_t m_nSecondsLeft = 0;
    int32_t m_nCount = 0;
};

UI_LAYOUT_LOADER(UIWealthofHeaven, engine::LayerLoader)
