#pragma once
// The HUD's dungeon count panel: the map name, two captions, a count and the
// remaining time of a dungeon; the map name and two totals of the guild war;
// the count and the remaining time of the single-road duel. The HUD
// controller fills it; the panel only binds its nodes.
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMainLogic;

class UIInstanceCount : public UILayoutWindow<UIInstanceCount> {
public:
    UI_LAYOUT_CREATOR(UIInstanceCount)
    ~UIInstanceCount() override;
    static const UILayoutMembers<UIInstanceCount>& layoutMembers();
    static const UILayoutButtons<UIInstanceCount>& layoutButtons();

    // A member by its layout name; null when the layout has none.
    engine::Node* getMember(const char* name) const;

    // Holds the controller (releasing the one held before).
    void setLogic(UIMainLogic* logic);
    UIMainLogic* getUIMainLogic() const { return m_pUIMainLogic; }

    // The bar over the whole panel: only a log line.
    UI_BUTTON_HANDLER(InstanceCountBar)

private:
    // Held as a plain reference, so that the HUD's headers need not know the controller.
    engine::RefPtr<engine::Ref> m_pHeldUIMainLogic;
    UIMainLogic* m_pUIMainLogic = nullptr;
    engine::RefPtr<engine::ControlButton> m_pInstanceCountBar;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt03;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt04;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt05;
    engine::RefPtr<engine::Node> m_pInstanceNode;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt05;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt04;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt03;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt02;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt01;
    engine::RefPtr<engine::Node> m_pFactionWarNode;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt05;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt04;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt03;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt02;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt01;
    engine::RefPtr<engine::Node> m_pDDDXNode;
};

UI_LAYOUT_LOADER(UIInstanceCount, engine::LayerLoader)
