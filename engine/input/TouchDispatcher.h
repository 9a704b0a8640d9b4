#pragma once
// Hands touches to the registered delegates.
//
// Order: targeted handlers before standard ones; within each kind lower
// priority numbers first and, among equal priorities, the most recently
// registered first. A targeted handler whose began claims a touch gets that
// touch's moved, ended and cancelled; a claimer that swallows hides the touch
// from every handler after it, standard ones included. Standard handlers get
// the touches that are left, as one set.
//
// The handler lists stand still while a touch event is dispatched: additions
// and removals made meanwhile wait and are applied when the dispatch ends (see
// PendingRegistrations), so a handler may close its own window from inside
// its handler, and one added meanwhile first sees the next event.
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/input/DelegateHandler.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/InputDelegates.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher : public Ref {
public:
    TouchDispatcher();
    ~TouchDispatcher() override;

    // A delegate already registered (of either kind) stays as it is.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Any of the delegate's interfaces names its registration.
    template <class D> void removeDelegate(D* delegate) { removeDelegateWithKey(delegateKey(delegate)); }
    void removeAllDelegates();
    // The registration of this delegate in the targeted or standard list, or null.
    template <class D> TouchHandler* findHandler(D* delegate) const {
        return findHandlerWithKey(delegateKey(delegate));
    }
    // Whether a targeted handler holds the touch. Asked from a touch-began
    // handler, it tells whether one asked earlier claimed it without swallowing.
    bool isClaimed(const Touch* touch) const;

    // Whether a touch that `claimer` claimed without swallowing is offered to `next` as well.
    using SharedClaimFilter = bool (*)(TargetedTouchDelegate* claimer, TargetedTouchDelegate* next);
    // Null (the default) offers it to every handler after the claimer.
    void setSharedClaimFilter(SharedClaimFilter filter) { m_sharedClaimFilter = filter; }
    SharedClaimFilter getSharedClaimFilter() const { return m_sharedClaimFilter; }

    void touchesBegan(TouchSet* set, Event* event) { touches(set, event, TouchPhase::Began); }
    void touchesMoved(TouchSet* set, Event* event) { touches(set, event, TouchPhase::Moved); }
    void touchesEnded(TouchSet* set, Event* event) { touches(set, event, TouchPhase::Ended); }
    void touchesCancelled(TouchSet* set, Event* event) { touches(set, event, TouchPhase::Cancelled); }
    // One event of several touches; the touches are handed out in the set's order.
    virtual void touches(TouchSet* set, Event* event, TouchPhase phase);
    bool isDispatching() const { return m_pending.isDispatching(); }

    // In dispatch order. Elements are TargetedTouchHandler and StandardTouchHandler.
    Array* getTargetedHandlers() const { return m_targetedHandlers.get(); }
    Array* getStandardHandlers() const { return m_standardHandlers.get(); }
    // Handlers added while a dispatch ran, inserted when it ends (or at the start of the next one).
    Array* getHandlersToAdd() const { return m_pending.handlersToAdd(); }

    // Every registration and every waiting change dropped at once, for tests.
    void reset();

protected:
    TouchHandler* findHandlerWithKey(const void* key) const;
    void removeDelegateWithKey(const void* key);
    // Inserts into its list at once, ahead of equal priorities; a delegate already registered is left alone.
    void forceAddHandler(TouchHandler* handler);
    void forceRemoveDelegate(const void* key);
    void forceRemoveAllDelegates();
    // Applies the waiting changes unless a dispatch runs.
    void applyPendingChanges();

    RefPtr<Array> m_targetedHandlers;
    RefPtr<Array> m_standardHandlers;
    PendingRegistrations m_pending;
    SharedClaimFilter m_sharedClaimFilter = nullptr;

private:
    void addHandler(TouchHandler* handler);
};

} // namespace engine
