#pragma once
// The item tip of a guild window's reward slot: a tap asks the server for the
// item's details (and, for equipment, the own worn counterpart's missing
// ones) and the answer opens the tip. One request pair is pending at a time:
// the answers carry no request number, so quick taps would show several tips.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

namespace faction_tips {

// The look-ups of a tap on a slot whose user object holds the item id
// (nothing for an empty slot); the earlier pair is dropped first.
void tap(engine::Ref* logic, Events::EVENT_EXE handler, const char* source, engine::Ref* userObject,
         int& clickedItemID);
// The answer of event 31 or 30: the listener's result.
int answer(engine::Ref* logic, Events::EVENT_EXE handler, const char* source, Events::EventInfo& info,
           int clickedItemID);
// Drops the logic's pending look-up listeners.
void drop(engine::Ref* logic, Events::EVENT_EXE handler);

} // namespace faction_tips

template <class Base> class FactionRewardTips : public Base {
public:
    ~FactionRewardTips() override { dropLookUp(); }
    // A reward slot's press; the user object holds the item id.
    void onClickItemCallback(engine::Ref* userObject) {
        faction_tips::tap(this, handler(), m_tipSource, userObject, m_nLastClickedItemID);
    }
    // The two answer listeners (events 31 and 30).
    int onLookUpEvent(Events::EventInfo& info) {
        return faction_tips::answer(this, handler(), m_tipSource, info, m_nLastClickedItemID);
    }
    int getLastClickedItemID() const { return m_nLastClickedItemID; }

protected:
    // Reports name the logic's source.
    explicit FactionRewardTips(const char* source) : m_tipSource(source) {}
    void dropLookUp() { faction_tips::drop(this, handler()); }

    int m_nLastClickedItemID = 0;

private:
    static Events::EVENT_EXE handler() {
        return static_cast<Events::EVENT_EXE>(&FactionRewardTips::onLookUpEvent);
    }

    const char* m_tipSource;
};
