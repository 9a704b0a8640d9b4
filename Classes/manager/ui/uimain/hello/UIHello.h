/*
 * Declares the hello window, whose text and close button come from the layout and whose controller
 * is attached by bindHosted.
 */
#pragma once
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/hello/UIHelloLogic.h"

class UIMainLogic;

class UIHello : public UILayoutWindow<UIHello, UIHelloLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Hello/UIHello.ccbi";
    UI_LAYOUT_CREATOR(UIHello)
    static const UILayoutMembers<UIHello>& layoutMembers();
    static const UILayoutButtons<UIHello>& layoutButtons();
    /* Must be called before the close button can act, since it creates the controller that handles
       the click; the hud argument is unused. */
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    UI_BUTTON_HANDLER(UIHelloCloseBtn)
    engine::LabelTTF* getText() const { return m_pText.get(); }

private:
    /* Filled through layoutMembers; getText returns null while it is unset. */
    engine::RefPtr<engine::LabelTTF> m_pText;
    engine::RefPtr<CCSpriteButton> m_pUIHelloCloseBtn;
};
UI_LAYOUT_LOADER(UIHello, engine::LayerLoader)
