#pragma once
// What the revival windows of the two special scenes share: the logic holds
// its window without a reference (the window registry owns it) and handles
// three callback events: show (a toggle), hide (the window leaves the
// registry) and the count-down. A choice is callback event 218 with the
// revival kind, which the HUD passes to the game scene.
#include "common/Event/EventDefine.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/UIBaseLogic.h"

// CE of the HUD: the revival request, int 0 the kind.
constexpr int kReviveRequestEvent = 218;
constexpr int kReviveGoHome = 1;
constexpr int kRevivePay = 2;

template <class Window> class ReviveLogic : public UIBaseLogic {
public:
    void setWindow(Window* window) { m_pWindow = window; }
    Window* getWindow() const { return m_pWindow; }
    void forgetWindow(Window* window) {
        if (m_pWindow == window)
            m_pWindow = nullptr;
    }

protected:
    // The three events, in order show, hide, count-down.
    void listen(int showEvent, int hideEvent, int countEvent) {
        m_nShowEvent = showEvent;
        m_nHideEvent = hideEvent;
        m_nCountEvent = countEvent;
        for (int event : {showEvent, hideEvent, countEvent})
            Events::EventInterface::PushCallbackEvent(event, this,
                                                      static_cast<Events::EVENT_EXE>(&ReviveLogic::onEvent));
    }
    // After the toggle of a show event; the window is known.
    virtual void shown(Events::EventInfo& /*info*/) {}

    void show() {
        if (m_pWindow)
            m_pWindow->changeVisibleState();
    }
    void hide() {
        Window* window = m_pWindow;
        if (!window)
            return;
        if (window->isVisible())
            window->changeVisibleState();
        m_pWindow = nullptr;
        window->removeUIWindow();
    }
    void update(int seconds) {
        if (m_pWindow && m_pWindow->isVisible())
            m_pWindow->setRemainingTime(seconds);
    }
    // Asks for the revival of the kind, then hides.
    void choose(int kind) {
        Events::EVENTPARAM param;
        param.nParam1[0] = kind;
        Events::EventInterface::ExecuteCallbackEvent(kReviveRequestEvent, &param);
        hide();
    }

private:
    int onEvent(Events::EventInfo& info) {
        try {
            if (info.eventID == m_nShowEvent) {
                show();
                if (m_pWindow)
                    shown(info);
            } else if (info.eventID == m_nHideEvent) {
                hide();
            } else if (info.eventID == m_nCountEvent && info.executeParam) {
                update(info.executeParam->nParam1[0]);
            }
        } catch (...) {
            MyAssert("Classes/manager/ui/uimain/Revive/ReviveLogic", __LINE__, "onEvent", "FALSE", "%s", "");
        }
        return 1;
    }

    Window* m_pWindow = nullptr;
    int m_nShowEvent = -1;
    int m_nHideEvent = -1;
    int m_nCountEvent = -1;
};
