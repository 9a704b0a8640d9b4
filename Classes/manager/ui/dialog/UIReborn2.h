#pragma once
// The second dialog after a return home: four shortcuts to grow stronger
// (equipment strengthening, the realm, mounts, the character window).
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIReborn2Logic;

class UIReborn2 : public UILayoutWindow<UIReborn2, UIReborn2Logic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Reborn/UIReborn2.ccbi";
    UI_LAYOUT_CREATOR(UIReborn2)
    ~UIReborn2() override;
    static const UILayoutMembers<UIReborn2>& layoutMembers();
    static const UILayoutButtons<UIReborn2>& layoutButtons();

    // The HUD binds the logic of its slot; another class is ignored.
    void setUILogic(UIBaseLogic* logic) override;
    // Holds the logic and tells it its view.
    void setLogic(UIReborn2Logic* logic);

    UI_BUTTON_HANDLER(UIReborn2Btn01)
    UI_BUTTON_HANDLER(UIReborn2Btn02)
    UI_BUTTON_HANDLER(UIReborn2Btn03)
    UI_BUTTON_HANDLER(UIReborn2Btn04)
    UI_BUTTON_HANDLER(UIReborn2CloseBtn)

    CCSpriteButton* getMountButton() const { return m_pUIReborn2Btn03.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIReborn2Btn01;
    engine::RefPtr<CCSpriteButton> m_pUIReborn2Btn02;
    engine::RefPtr<CCSpriteButton> m_pUIReborn2Btn03;
    engine::RefPtr<CCSpriteButton> m_pUIReborn2Btn04;
    engine::RefPtr<CCSpriteButton> m_pUIReborn2CloseBtn;
};

UI_LAYOUT_LOADER(UIReborn2, engine::LayerLoader)
