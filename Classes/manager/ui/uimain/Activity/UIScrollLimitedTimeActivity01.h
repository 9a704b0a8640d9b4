#pragma once
// One row of an activity list: a button that calls the row's target back
// with itself. The limited-time and the open-server lists both use it.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollLimitedTimeActivity01 : public UILayoutWindow<UIScrollLimitedTimeActivity01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollLimitedTimeActivity01.ccbi";
    // A member function of the target taking the pressed button.
    using Callback = void (engine::Ref::*)(engine::Ref*);
    template <class T> static Callback callback(void (T::*fn)(engine::Ref*)) {
        return static_cast<Callback>(fn);
    }

    UI_LAYOUT_CREATOR(UIScrollLimitedTimeActivity01)
    static const UILayoutMembers<UIScrollLimitedTimeActivity01>& layoutMembers();
    static const UILayoutButtons<UIScrollLimitedTimeActivity01>& layoutButtons();

    // The target is not retained: it outlives the rows it fills.
    void initView(engine::Ref* target, Callback callback);
    UI_BUTTON_HANDLER(UIScrollLTActivity01Btn01)

    CCSpriteButton* getButton() const { return m_pUIScrollLTActivity01Btn01.get(); }

private:
    engine::Ref* m_pTarget = nullptr;
    Callback m_pCallback = nullptr;
    engine::RefPtr<CCSpriteButton> m_pUIScrollLTActivity01Btn01;
};

UI_LAYOUT_LOADER(UIScrollLimitedTimeActivity01, engine::LayerLoader)
