#pragma once
// A chat view that is registered and that nothing shows: it keeps a chat
// logic, binds no node and resolves no selector.
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/uichat/UIChatLogic.h"

class UIChatRight01 : public UILayoutWindow<UIChatRight01, UIChatLogic> {
public:
    UI_LAYOUT_CREATOR(UIChatRight01)
    static const UILayoutMembers<UIChatRight01>& layoutMembers();
    static const UILayoutButtons<UIChatRight01>& layoutButtons();
    void setUIChatLogic(UIChatLogic* logic) { m_pLogic = logic; }
};
UI_LAYOUT_LOADER(UIChatRight01, engine::LayerLoader)
