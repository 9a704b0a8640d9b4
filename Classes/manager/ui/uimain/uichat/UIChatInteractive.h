#pragma once
// The popup acting on the player of a tapped chat portrait: view, befriend,
// whisper, invite to the team or guild, give flowers, trade, visit the
// stall, and close. The buttons forward to the chat logic, which keeps the
// target and does the work; the guild invitation stays disabled.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/uichat/UIChatLogic.h"

class UIChatInteractive : public UILayoutWindow<UIChatInteractive, UIChatLogic>,
                          public engine::NodeLoaderListener {
public:
    static constexpr int kButtons = 8;

    UI_LAYOUT_CREATOR(UIChatInteractive)
    static const UILayoutMembers<UIChatInteractive>& layoutMembers();
    static const UILayoutButtons<UIChatInteractive>& layoutButtons();
    // The guild button is disabled.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Kept, not held: the chat window holds the logic and this popup.
    void setUIChatLogic(UIChatLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIChatInteractiveCloseBtn)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn01)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn02)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn03)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn04)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn05)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn06)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn07)
    UI_BUTTON_HANDLER(UIChatInteractiveBtn08)

    engine::Control* getCloseButton() const { return m_pCloseBtn.get(); }
    // Buttons 1 to 8.
    engine::Control* getButton(int button) const {
        return button >= 1 && button <= kButtons ? m_arrButtons[button - 1].get() : nullptr;
    }

private:
    engine::RefPtr<engine::Control> m_pCloseBtn;
    std::array<engine::RefPtr<engine::Control>, kButtons> m_arrButtons;
};
UI_LAYOUT_LOADER(UIChatInteractive, engine::LayerLoader)
