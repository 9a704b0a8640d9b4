#pragma once
// What the guild list's tips logics share: one registry window opened by its
// open event (a number in int slot 0), toggled by a second open, closed by
// its close event or its close button. The derived logic fills the window.
#include "common/Event/EventDefine.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

template <class Window> class FactionTipsLogic : public UIBaseLogic {
public:
    ~FactionTipsLogic() override {
        if (m_pView)
            m_pView->detachLogic();
    }
    // Runs registerEvent; 1.
    int init() {
        registerEvent();
        return 1;
    }
    void registerEvent() {
        for (const int id : {openEvent(), closeEvent()})
            Events::EventInterface::PushCallbackEvent(
                id, this, static_cast<Events::EVENT_EXE>(&FactionTipsLogic::onEvent));
    }
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info) {
        reportingCall(source(), __LINE__, "onEvent", false, [&] {
            const Events::EVENTPARAM* param = info.executeParam;
            if (static_cast<int>(info.eventID) == openEvent()) {
                if (param)
                    showUI(param->nParam1[0]);
            } else if (static_cast<int>(info.eventID) == closeEvent()) {
                hideUI();
            } else {
                MyAssert(source(), __LINE__, "onEvent", "false", "");
            }
            return true;
        });
        return 1;
    }
    // Toggles the window; once shown, fills it for the number.
    void showUI(int number) {
        if (!m_pView) {
            engine::checkLine(source(), "showUI", __LINE__);
            return;
        }
        m_pView->changeVisibleState();
        if (m_pView->isVisible())
            updateUI(number);
    }
    void hideUI() { faction_ui::closeRegistryWindow(m_pView); }
    virtual void updateUI(int number) = 0;

    void setUI(Window* window) { m_pView = window; }
    void forgetUI(Window* window) {
        if (m_pView == window)
            m_pView = nullptr;
    }
    Window* getUI() const { return m_pView; }

protected:
    virtual int openEvent() const = 0;
    virtual int closeEvent() const = 0;
    virtual const char* source() const = 0;

    Window* m_pView = nullptr;
};
