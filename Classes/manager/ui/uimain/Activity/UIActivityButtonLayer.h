#pragma once
// The two cells an activity entry button may carry: the growth gift pack's
// level still needed (or its can-be-opened caption), and the online reward's
// countdown.
#include <array>

#include "common/custom/ui/CustomTime.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIActivityButtonLayer : public UILayoutWindow<UIActivityButtonLayer> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityButtonLayer.ccbi";
    static constexpr int kDigits = 3;

    UI_LAYOUT_CREATOR(UIActivityButtonLayer)
    static const UILayoutMembers<UIActivityButtonLayer>& layoutMembers();
    static const UILayoutButtons<UIActivityButtonLayer>& layoutButtons();

    // Openable: the caption that says so; else the level, up to three digits
    // without leading zeros.
    void initView(bool openable, int openLevel);

    engine::Sprite* getNeedCaption() const { return m_pUIACSVBtn05Txt01.get(); }
    engine::Sprite* getOpenCaption() const { return m_pUIACSVBtn05Txt02.get(); }
    engine::Sprite* getDigit(int i) const { return m_arrDigits[i].get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIACSVBtn05Txt01;
    engine::RefPtr<engine::Sprite> m_pUIACSVBtn05Txt02;
    std::array<engine::RefPtr<engine::Sprite>, kDigits> m_arrDigits;
};
UI_LAYOUT_LOADER(UIActivityButtonLayer, engine::LayerLoader)

class UIActivityButtonLayer02 : public UILayoutWindow<UIActivityButtonLayer02> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityButtonLayer02.ccbi";

    UI_LAYOUT_CREATOR(UIActivityButtonLayer02)
    static const UILayoutMembers<UIActivityButtonLayer02>& layoutMembers();
    static const UILayoutButtons<UIActivityButtonLayer02>& layoutButtons();

    // A running countdown of the seconds, or the picture at 0.
    void initView(int seconds);

    engine::Sprite* getPicture() const { return m_pUIActivityButtonLayer02txt01.get(); }
    CustomTime* getCountdown() const { return m_pCountdown.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIActivityButtonLayer02txt01;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityButtonLayer02txt02;
    engine::RefPtr<CustomTime> m_pCountdown; // a child, made on first use
};
UI_LAYOUT_LOADER(UIActivityButtonLayer02, engine::LayerLoader)
