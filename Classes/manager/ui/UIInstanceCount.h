#pragma once
// The HUD's dungeon count panel: the map name, two captions, a count and the
// remaining time of a dungeon; the map name and two totals of the guild war;
// the count and the remaining time of the single-road duel. The HUD
// controller fills it.
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIInstanceCount : public UILayoutWindow<UIInstanceCount> {
public:
    UI_LAYOUT_CREATOR(UIInstanceCount)
    ~UIInstanceCount() override;
    static const UILayoutMembers<UIInstanceCount>& layoutMembers();
    static const UILayoutButtons<UIInstanceCount>& layoutButtons();

    // A member by its layout name; null when the layout has none.
    engine::Node* getMember(const char* name) const;

private:
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt03;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt04;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceCountTxt05;
    engine::RefPtr<engine::Node> m_pInstanceNode;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt01;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt03;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarTxt05;
    engine::RefPtr<engine::Node> m_pFactionWarNode;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt03;
    engine::RefPtr<engine::LabelTTF> m_pDDDXTxt05;
    engine::RefPtr<engine::Node> m_pDDDXNode;
};

UI_LAYOUT_LOADER(UIInstanceCount, engine::LayerLoader)
