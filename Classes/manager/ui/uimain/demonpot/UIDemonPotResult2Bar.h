/*
 * Declares one list entry as a passive view: UIDemonPotResult2Logic loads one per result, then
 * writes the goods id and count into the slot and the goods name into the label.
 */
#pragma once
// One entry of the one-key summons result list: the goods slot and its name.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

// Names no logic type, unlike the popup around it, as the entry forwards no presses.
class UIDemonPotResult2Bar : public UILayoutWindow<UIDemonPotResult2Bar> {
public:
    UI_LAYOUT_CREATOR(UIDemonPotResult2Bar)
    static const UILayoutMembers<UIDemonPotResult2Bar>& layoutMembers();
    static const UILayoutButtons<UIDemonPotResult2Bar>& layoutButtons();

    // Callers test this and getName for null before they fill the entry.
    UIItemActionClick* getIcon() const { return m_pUIDemonPotResult2BarIcon.get(); }
    engine::LabelTTF* getName() const { return m_pUIDemonPotResult2BarName.get(); }

private:
    engine::RefPtr<UIItemActionClick> m_pUIDemonPotResult2BarIcon;
    engine::RefPtr<engine::LabelTTF> m_pUIDemonPotResult2BarName;
};

UI_LAYOUT_LOADER(UIDemonPotResult2Bar, engine::LayerLoader)
