/*
 * Gives UISignLogic access to the nodes of one calendar cell. The cell keeps no day data, so each
 * list sets its icon and flags anew when the cell is reused.
 */
#pragma once
// One day of the sign-in calendar: the day's reward and its signed or missed mark.
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UISignBar : public UILayoutWindow<UISignBar> {
public:
    UI_LAYOUT_CREATOR(UISignBar)
    static const UILayoutMembers<UISignBar>& layoutMembers();
    static const UILayoutButtons<UISignBar>& layoutButtons();

    UIItemActionClick* getIcon() const { return m_pUISignBarIcon.get(); }
    // Visible for day state 1 only.
    engine::Sprite* getSignedFlag() const { return m_pUISignBarFlag1.get(); }
    // Visible for day state 2 only; with other states both flags are hidden.
    engine::Sprite* getMissedFlag() const { return m_pUISignBarFlag2.get(); }

private:
    engine::RefPtr<UIItemActionClick> m_pUISignBarIcon;
    engine::RefPtr<engine::Sprite> m_pUISignBarFlag1;
    engine::RefPtr<engine::Sprite> m_pUISignBarFlag2;
};

UI_LAYOUT_LOADER(UISignBar, engine::LayerLoader)
