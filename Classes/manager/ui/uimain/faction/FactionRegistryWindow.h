#pragma once
// A guild window of the window registry and its logic, made once by the HUD.
// The logic knows its window only while it is open; each forgets the other
// when it goes: a window's destructor calls leaveLogic.
#include <initializer_list>

#include "common/Event/EventDefine.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "engine/base/Log.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

template <class W, class Logic> class FactionRegistryWindow : public UILayoutWindow<W, Logic> {
public:
    static engine::Ref* createLogic() { return Logic::create(); }
    void setUILogic(UIBaseLogic* logic) override {
        if (auto* typed = dynamic_cast<Logic*>(logic)) {
            this->m_pLogic = typed;
            typed->setUI(static_cast<W*>(this));
        }
    }
    void detachLogic() { this->m_pLogic = nullptr; }

protected:
    // From the window's destructor, while it is still the window.
    void leaveLogic() {
        if (this->m_pLogic)
            this->m_pLogic->forgetUI(static_cast<W*>(this));
        this->m_pLogic = nullptr;
    }
};

template <class Window> class FactionWindowLogic : public UIBaseLogic {
public:
    ~FactionWindowLogic() override {
        Events::EventInterface::DelCallbackEventByObject(this);
        if (m_pView)
            m_pView->detachLogic();
    }
    void setUI(Window* window) { m_pView = window; }
    void forgetUI(Window* window) {
        if (m_pView == window)
            m_pView = nullptr;
    }
    Window* getUI() const { return m_pView; }
    bool isVisible() const { return m_pView && m_pView->isVisible(); }
    // Hides the window when shown, takes it out of the registry and forgets it.
    void hideUI() { faction_ui::closeRegistryWindow(m_pView); }

protected:
    // A new logic (the caller's reference) that has run its init.
    template <class Self> static Self* make() {
        auto* logic = new Self();
        logic->init();
        return logic;
    }
    // Runs the handling of one event, which answers false for an id it does
    // not know (the check line then); a throw is reported. Always 1: the
    // logic stays registered.
    template <class Body> int dispatch(const char* source, Events::EventInfo& info, Body&& body) {
        reportingCall(source, __LINE__, "onEvent", false, [&] {
            if (!body(static_cast<int>(info.eventID), info.executeParam))
                engine::checkLine(source, "onEvent", __LINE__);
            return true;
        });
        return 1;
    }
    // Listens to the events with the logic's handler.
    template <class Self>
    void listen(std::initializer_list<int> ids, int (Self::*handler)(Events::EventInfo&)) {
        for (const int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(handler));
    }
    // Toggles the window's visibility; true when it is shown afterwards. The
    // registry builds the window before its open event reaches the logic, so
    // a missing one writes the check line.
    bool toggle(const char* source) {
        if (!m_pView) {
            engine::checkLine(source, "showUI", __LINE__);
            return false;
        }
        m_pView->changeVisibleState();
        return m_pView->isVisible();
    }

    Window* m_pView = nullptr;
};

// A pop-up of one open and one close event (Self::kOpenEvent,
// Self::kCloseEvent): the open event toggles it and hands a payload, when
// there is one, to Self::takeOpenPayload; the close event and every action
// close it, and closing runs Self::resetAttr first. Self names its source
// for reports as Self::kLogicSource, and makes itself in its own source
// (Self::create, through make), so that its class data lives in one place.
template <class Window, class Self> class FactionPopupLogic : public FactionWindowLogic<Window> {
public:
    int init() {
        this->listen({Self::kOpenEvent, Self::kCloseEvent}, &FactionPopupLogic::onEvent);
        return 1;
    }
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info) {
        return this->dispatch(Self::kLogicSource, info, [&](int id, const Events::EVENTPARAM* param) {
            if (id == Self::kOpenEvent) {
                showUI();
                if (param)
                    self().takeOpenPayload(*param);
            } else if (id == Self::kCloseEvent) {
                hideUI();
            }
            return id == Self::kOpenEvent || id == Self::kCloseEvent;
        });
    }
    void showUI() { this->toggle(Self::kLogicSource); }
    void hideUI() {
        self().resetAttr();
        FactionWindowLogic<Window>::hideUI();
    }
    void updateUI() {}

protected:
    // A button: the press line, the action (a throw is reported), then closing.
    template <class Action> void pressAndClose(const char* node, Action&& action) {
        faction_ui::logPress(node);
        reportingCall(Self::kLogicSource, __LINE__, node, false, [&] {
            action();
            return true;
        });
        hideUI();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};
