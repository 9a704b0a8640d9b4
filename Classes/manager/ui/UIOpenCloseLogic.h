#pragma once
// A HUD-made registry logic driven by a pair of callback events: the opening
// event runs the logic's onOpen (showUI unless the logic says otherwise), the
// closing event its hideUI, and any other event it listens to its
// onOtherEvent. Each runs inside the catch-and-report convention, under the
// logic's kSource.
//
//   class UIFooLogic : public UIOpenCloseLogic<UIFooLogic, UIFoo, CE_UI_FOO_OPEN, CE_UI_FOO_CLOSE> {
//       friend UIOpenCloseLogic;
//       static constexpr const char* kSource = "Classes/.../UIFooLogic";
//       void showUI();
//       void hideUI();
//   };
#include "common/Event/EventDefine.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/UIRegistryWindow.h"

template <class L, class W, int OpenEvent, int CloseEvent>
class UIOpenCloseLogic : public UIRegistryLogic<W> {
public:
    // A new logic (the caller's reference) that has run init.
    static L* create() {
        auto* logic = new L();
        logic->init();
        return logic;
    }
    // Listens to the opening and closing events.
    bool init() {
        Events::EventInterface::PushCallbackEvent(OpenEvent, this, handler());
        Events::EventInterface::PushCallbackEvent(CloseEvent, this, handler());
        return true;
    }
    int onEvent(Events::EventInfo& info) {
        L& logic = static_cast<L&>(*this);
        try {
            if (info.eventID == OpenEvent)
                logic.onOpen(info);
            else if (info.eventID == CloseEvent)
                logic.hideUI();
            else
                logic.onOtherEvent(info);
        } catch (...) {
            MyAssert(L::kSource, __LINE__, "onEvent", "FALSE", "%s", "");
        }
        return 1;
    }

protected:
    UIOpenCloseLogic() = default;
    // The member every event of this logic is pushed with.
    static Events::EVENT_EXE handler() { return static_cast<Events::EVENT_EXE>(&UIOpenCloseLogic::onEvent); }
    void onOpen(Events::EventInfo& /*info*/) { static_cast<L&>(*this).showUI(); }
    // An event the logic did not ask for.
    void onOtherEvent(Events::EventInfo& /*info*/) {
        MyAssert(L::kSource, __LINE__, "onEvent", "false", "%s", "");
    }
};
