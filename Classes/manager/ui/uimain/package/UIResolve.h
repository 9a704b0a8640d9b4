#pragma once
// The decomposition window the bag opens: how many pieces of equipment of
// qualities 2, 3 and 4 the bag holds, and one button per quality that asks
// the server to break all of them down. The HUD controller counts; the
// window holds nothing but its labels.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIResolve : public UILayoutWindow<UIResolve> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Package/UIResolve.ccbi";
    UI_LAYOUT_CREATOR(UIResolve)
    static const UILayoutMembers<UIResolve>& layoutMembers();
    static const UILayoutButtons<UIResolve>& layoutButtons();

    void onClickButtonCallBack_UIResolveCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIResolveBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIResolveBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIResolveBtn3(engine::Ref* sender, engine::ControlEvent event);

    // Sends the decomposition of every bag piece of the quality; the window stays open.
    void sendResolve(int quality);
    // The counts of qualities 2, 3 and 4, one per label.
    void setResolveNum(const std::array<int, 3>& counts);

    engine::LabelTTF* getLabel(int n) const { return n >= 1 && n <= 3 ? m_arrLabels[n - 1].get() : nullptr; }

private:
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_arrLabels;
    std::array<engine::RefPtr<CCSpriteButton>, 3> m_arrButtons;
    engine::RefPtr<CCSpriteButton> m_pUIResolveCloseBtn;
};
UI_LAYOUT_LOADER(UIResolve, engine::LayerLoader)
