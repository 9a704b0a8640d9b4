/*
 * Registers key delegates and delivers one key message at a time to them. Each delegate is wrapped
 * in a handler and found again by its delegate key, so the list holds at most one handler per key.
 * With no delivery running, adding and removing change the list directly; during one they go to
 * m_pending and are applied as the delivery ends. The delivery walks a copy of the list, so a
 * callback may register or remove delegates freely.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

KeypadDispatcher::KeypadDispatcher() = default;
KeypadDispatcher::~KeypadDispatcher() = default;

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate)
        return;
    // The local reference holds the new handler through the call; when its key is already
    // registered, forceAdd stores nothing and the handler goes with this reference.
    RefPtr<KeypadHandler> handler = RefPtr<KeypadHandler>::adopt(new KeypadHandler(delegate));
    if (m_pending.isDispatching())
        m_pending.add(handler.get());
    else
        forceAdd(handler.get());
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    const void* key = delegateKey(delegate);
    if (!key)
        return;
    if (m_pending.isDispatching())
        m_pending.remove(key);
    else
        forceRemove(key);
}

void KeypadDispatcher::forceAdd(KeypadHandler* handler) {
    const void* key = handler->getDelegateKey();
    if (std::none_of(m_handlers.begin(), m_handlers.end(),
                     [key](const RefPtr<KeypadHandler>& h) { return h->getDelegateKey() == key; }))
        m_handlers.emplace_back(handler);
}

void KeypadDispatcher::forceRemove(const void* key) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                           [key](const RefPtr<KeypadHandler>& h) { return h->getDelegateKey() == key; });
    if (it == m_handlers.end())
        return;
    // Released after the list is consistent again: the delegate may die here.
    RefPtr<KeypadHandler> handler = *it;
    m_handlers.erase(it);
}

void KeypadDispatcher::applyPendingChanges() {
    // Removals run before additions, so a key found in both ends up registered, at the end of the
    // list.
    PendingRegistrations::Changes changes = m_pending.take();
    for (const void* key : changes.removals)
        forceRemove(key);
    for (const RefPtr<DelegateHandler>& handler : changes.additions)
        forceAdd(static_cast<KeypadHandler*>(handler.get()));
}

bool KeypadDispatcher::dispatchKeypadMSG(KeypadMsgType type) {
    if (m_handlers.empty())
        return false;
    // A delegate may install another dispatcher as the director's, releasing this one.
    RefPtr<KeypadDispatcher> self(this);
    // Locals are destroyed in reverse order: first the copy of the handlers, then this scope,
    // which may apply the pending changes, then self, which may release the dispatcher.
    struct DeliveryScope {
        KeypadDispatcher* dispatcher;
        explicit DeliveryScope(KeypadDispatcher* d) : dispatcher(d) { d->m_pending.beginDispatch(); }
        ~DeliveryScope() {
            if (dispatcher->m_pending.endDispatch())
                dispatcher->applyPendingChanges();
        }
    } scope(this);
    // Kept alive for the whole delivery, whatever the delegates remove.
    const std::vector<RefPtr<KeypadHandler>> handlers = m_handlers;
    for (const RefPtr<KeypadHandler>& handler : handlers) {
        // A delegate removed earlier in this same delivery is still called, because its handler
        // stays in the copy.
        KeypadDelegate* delegate = handler->getDelegate();
        switch (type) {
        case KeypadMsgType::BackClicked:
            delegate->keyBackClicked();
            break;
        case KeypadMsgType::MenuClicked:
            delegate->keyMenuClicked();
            break;
        case KeypadMsgType::VolumeUpClicked:
            delegate->keyVolumeUpClicked();
            break;
        case KeypadMsgType::VolumeDownClicked:
            delegate->keyVolumeDownClicked();
            break;
        }
    }
    // True means that a handler was registered, not that a delegate acted on the key.
    return true;
}

std::vector<KeypadDelegate*> KeypadDispatcher::getDelegates() const {
    std::vector<KeypadDelegate*> delegates;
    delegates.reserve(m_handlers.size());
    for (const RefPtr<KeypadHandler>& handler : m_handlers)
        delegates.push_back(handler->getDelegate());
    return delegates;
}

} // namespace engine
