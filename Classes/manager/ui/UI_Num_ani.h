#pragma once
// The big animated countdown the HUD shows before a duel or a dungeon starts.
// The layer only binds the layout's three digit sprites and its text sprite;
// the pictures and the animation (the layout's timeline "UINumani01", started
// by the HUD through the layout's animation manager) are the layout's own.
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UI_Num_ani : public UILayoutWindow<UI_Num_ani> {
public:
    // The layout file and the name of its countdown sequence.
    static constexpr const char* kLayoutFile = "20130603/Files/Main/UI_Num_ani.ccbi";
    static constexpr const char* kSequence = "UINumani01";

    UI_LAYOUT_CREATOR(UI_Num_ani)
    ~UI_Num_ani() override;

    static const UILayoutMembers<UI_Num_ani>& layoutMembers();
    static const UILayoutButtons<UI_Num_ani>& layoutButtons();

    engine::Sprite* getUINumani1() const { return m_pUINumani1.get(); }
    engine::Sprite* getUINumani2() const { return m_pUINumani2.get(); }
    engine::Sprite* getUINumani3() const { return m_pUINumani3.get(); }
    engine::Sprite* getUINumaniTXT() const { return m_pUINumaniTXT.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUINumani1;
    engine::RefPtr<engine::Sprite> m_pUINumani2;
    engine::RefPtr<engine::Sprite> m_pUINumani3;
    engine::RefPtr<engine::Sprite> m_pUINumaniTXT;
};

UI_LAYOUT_LOADER(UI_Num_ani, engine::LayerLoader)
