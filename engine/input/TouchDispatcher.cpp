/*
 * Keeps two lists of touch handlers sorted by priority and runs each touch event through them. An
 * event first goes touch by touch to the targeted handlers, which may claim a touch and swallow
 * it; what is left goes as one set to the standard handlers. Claims are stored in the handlers and
 * outlast the event, which is how moved, ended and cancelled find their way back to the claimer.
 * Registration changes pass through m_pending while a dispatch runs and through the force methods
 * otherwise.
 */
#include "engine/input/TouchDispatcher.h"

#include <vector>

namespace engine {

namespace {

// The cast is unchecked, so T has to match the list. forceAddHandler keeps that true by choosing
// the list with isTargeted.
template <class T> std::vector<RefPtr<T>> snapshot(const Array* handlers) {
    std::vector<RefPtr<T>> copy;
    copy.reserve(handlers->count());
    for (Ref* object : handlers->data())
        copy.emplace_back(static_cast<T*>(object));
    return copy;
}

std::size_t indexOfKey(const Array* handlers, const void* key) {
    for (std::size_t i = 0; i < handlers->count(); ++i)
        if (static_cast<const TouchHandler*>(handlers->objectAtIndex(i))->getDelegateKey() == key)
            return i;
    return Array::npos;
}

} // namespace

TouchDispatcher::TouchDispatcher()
    : m_targetedHandlers(Array::create()), m_standardHandlers(Array::create()) {}

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    // The temporary reference lives until the whole statement ends, so the handler survives
    // addHandler and is dropped afterwards if neither a list nor the queue kept it.
    if (delegate)
        addHandler(
            RefPtr<TargetedTouchHandler>::adopt(new TargetedTouchHandler(delegate, priority, swallowsTouches))
                .get());
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (delegate)
        addHandler(RefPtr<StandardTouchHandler>::adopt(new StandardTouchHandler(delegate, priority)).get());
}

void TouchDispatcher::addHandler(TouchHandler* handler) {
    if (m_pending.isDispatching())
        m_pending.add(handler);
    else
        forceAddHandler(handler);
}

void TouchDispatcher::removeDelegateWithKey(const void* key) {
    if (!key)
        return;
    if (m_pending.isDispatching())
        m_pending.remove(key);
    else
        forceRemoveDelegate(key);
}

void TouchDispatcher::removeAllDelegates() {
    if (m_pending.isDispatching())
        m_pending.removeAll();
    else
        forceRemoveAllDelegates();
}

TouchHandler* TouchDispatcher::findHandlerWithKey(const void* key) const {
    if (!key)
        return nullptr;
    for (const Array* list : {m_targetedHandlers.get(), m_standardHandlers.get()}) {
        std::size_t i = indexOfKey(list, key);
        if (i != Array::npos)
            return static_cast<TouchHandler*>(list->objectAtIndex(i));
    }
    return nullptr;
}

bool TouchDispatcher::isClaimed(const Touch* touch) const {
    for (Ref* object : m_targetedHandlers->data())
        if (static_cast<const TargetedTouchHandler*>(object)->hasClaimed(touch))
            return true;
    return false;
}

void TouchDispatcher::forceAddHandler(TouchHandler* handler) {
    // Both lists are searched, so a delegate registered as targeted is not added as standard as
    // well, nor the other way round.
    if (!handler || findHandlerWithKey(handler->getDelegateKey()))
        return;
    Array* list = handler->isTargeted() ? m_targetedHandlers.get() : m_standardHandlers.get();
    // Ahead of every handler of the same priority: the newest of equals is asked first.
    std::size_t at = 0;
    // With priorities 0, 5, 5 in the list, a new 5 stops at index 1, ahead of both fives, and a 7
    // goes to index 3, the end.
    while (at < list->count() &&
           static_cast<TouchHandler*>(list->objectAtIndex(at))->getPriority() < handler->getPriority())
        ++at;
    list->insertObject(handler, at);
}

void TouchDispatcher::forceRemoveDelegate(const void* key) {
    for (Array* list : {m_targetedHandlers.get(), m_standardHandlers.get()}) {
        std::size_t i = indexOfKey(list, key);
        if (i == Array::npos)
            continue;
        // Released after the list is consistent again: the delegate may die here.
        RefPtr<Ref> handler(list->objectAtIndex(i));
        list->removeObjectAtIndex(i);
    }
}

void TouchDispatcher::forceRemoveAllDelegates() {
    // Swapped out first, so that delegates dying here find the lists empty.
    RefPtr<Array> targeted = m_targetedHandlers, standard = m_standardHandlers;
    // The old arrays stay alive in the two locals until return, when the members already point to
    // fresh ones.
    m_targetedHandlers = Array::create();
    m_standardHandlers = Array::create();
}

void TouchDispatcher::applyPendingChanges() {
    // A delegate may start another dispatch from its callback, which calls this while the outer
    // one still runs; the changes then stay queued.
    if (m_pending.isDispatching())
        return;
    PendingRegistrations::Changes changes = m_pending.take();
    // The order matters: additions come last, so a handler still queued for addition is registered
    // even when everything else is removed.
    if (changes.removeAll)
        forceRemoveAllDelegates();
    for (const void* key : changes.removals)
        forceRemoveDelegate(key);
    for (const RefPtr<DelegateHandler>& handler : changes.additions)
        forceAddHandler(static_cast<TouchHandler*>(handler.get()));
}

void TouchDispatcher::touches(TouchSet* set, Event* event, TouchPhase phase) {
    if (!set || set->count() == 0)
        return;
    // Changes queued outside a dispatch (a subclass re-queuing a handler) take effect now.
    applyPendingChanges();
    // The lists open again however the dispatch ends.
    struct DispatchScope {
        TouchDispatcher* dispatcher;
        explicit DispatchScope(TouchDispatcher* d) : dispatcher(d) { d->m_pending.beginDispatch(); }
        ~DispatchScope() {
            if (dispatcher->m_pending.endDispatch())
                dispatcher->applyPendingChanges();
        }
    } scope(this);

    // Kept alive for the whole dispatch, whatever the handlers remove.
    const auto targeted = snapshot<TargetedTouchHandler>(m_targetedHandlers.get());
    const auto standard = snapshot<StandardTouchHandler>(m_standardHandlers.get());
    // Starts as the full set and loses each swallowed touch; the caller's set is not changed.
    std::vector<Touch*> left(set->begin(), set->end());

    // Example: P claims a touch without swallowing, then Q claims and swallows it. Handlers after
    // Q are not asked and the touch leaves the standard set. On the next move both P and Q get
    // ccTouchMoved, since each holds its own claim.
    for (Touch* touch : *set) {
        // The first handler that claimed this touch without swallowing it.
        TargetedTouchDelegate* sharedBy = nullptr;
        for (const RefPtr<TargetedTouchHandler>& handler : targeted) {
            bool claimed = false;
            TargetedTouchDelegate* delegate = handler->getDelegate();
            if (phase == TouchPhase::Began) {
                // Refusal by the filter skips only this handler; the next one is still put to the
                // filter. A skipped handler has no claim, so it gets no later phase of the touch
                // either.
                if (sharedBy && m_sharedClaimFilter && !m_sharedClaimFilter(sharedBy, delegate))
                    continue;
                // The claim is recorded after the callback returns, so isClaimed asked from inside
                // it does not count the answer this delegate is about to give.
                claimed = delegate->ccTouchBegan(touch, event);
                if (claimed)
                    handler->claim(touch);
                if (claimed && !sharedBy && !handler->isSwallowsTouches())
                    sharedBy = delegate;
            } else if (handler->hasClaimed(touch)) {
                // Later phases go by the recorded claim alone; the shared claim filter is not
                // asked again.
                claimed = true;
                switch (phase) {
                case TouchPhase::Moved:
                    delegate->ccTouchMoved(touch, event);
                    break;
                case TouchPhase::Ended:
                    delegate->ccTouchEnded(touch, event);
                    // Dropped only after the callback, so the touch still counts as claimed while
                    // the delegate handles its end.
                    handler->unclaim(touch);
                    break;
                case TouchPhase::Cancelled:
                    delegate->ccTouchCancelled(touch, event);
                    handler->unclaim(touch);
                    break;
                case TouchPhase::Began:
                    break;
                }
            }
            if (claimed && handler->isSwallowsTouches()) {
                // The first break ends only this search; the one after the loop ends the walk over
                // the targeted handlers for this touch.
                for (auto it = left.begin(); it != left.end(); ++it)
                    if (*it == touch) {
                        left.erase(it);
                        break;
                    }
                break;
            }
        }
    }

    // When every touch was swallowed, the standard handlers are not called at all, rather than
    // given an empty set. Otherwise they are all passed the same set object.
    if (!left.empty()) {
        TouchSet rest(std::move(left));
        for (const RefPtr<StandardTouchHandler>& handler : standard) {
            StandardTouchDelegate* delegate = handler->getDelegate();
            switch (phase) {
            case TouchPhase::Began:
                delegate->ccTouchesBegan(&rest, event);
                break;
            case TouchPhase::Moved:
                delegate->ccTouchesMoved(&rest, event);
                break;
            case TouchPhase::Ended:
                delegate->ccTouchesEnded(&rest, event);
                break;
            case TouchPhase::Cancelled:
                delegate->ccTouchesCancelled(&rest, event);
                break;
            }
        }
    }
}

void TouchDispatcher::reset() {
    // Unlike removeAllDelegates, this does not wait for a running dispatch: the queue is emptied
    // and both lists are replaced at once, while that dispatch goes on over its own copies.
    m_pending.clear();
    forceRemoveAllDelegates();
}

} // namespace engine
