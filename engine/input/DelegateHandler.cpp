/*
 * Collects the registrations and removals requested while a dispatch runs, so that the list being
 * walked need not change. Requests gather in an array of handlers, a list of keys and a remove-all
 * flag, until take() hands them over in one piece.
 */
#include "engine/input/DelegateHandler.h"

#include <algorithm>

namespace engine {

DelegateHandler::~DelegateHandler() = default;

PendingRegistrations::PendingRegistrations() : m_toAdd(Array::create()) {}

bool PendingRegistrations::isWaitingToAdd(const void* key) const {
    for (Ref* object : m_toAdd->data())
        if (static_cast<DelegateHandler*>(object)->getDelegateKey() == key)
            return true;
    return false;
}

void PendingRegistrations::add(DelegateHandler* handler) {
    if (!handler || isWaitingToAdd(handler->getDelegateKey()))
        return;
    m_toAdd->addObject(handler);
}

void PendingRegistrations::remove(const void* key) {
    if (!key)
        return;
    // Walks backwards, so removing an entry does not shift those still to be visited.
    for (std::size_t i = m_toAdd->count(); i-- > 0;)
        if (static_cast<DelegateHandler*>(m_toAdd->objectAtIndex(i))->getDelegateKey() == key)
            m_toAdd->removeObjectAtIndex(i);
    // The key is noted even if a waiting addition was just dropped, since the delegate may also
    // have an older registration.
    if (std::find(m_toRemove.begin(), m_toRemove.end(), key) == m_toRemove.end())
        m_toRemove.push_back(key);
}

// Cancels earlier requests, which the flag covers; additions made afterwards still queue up.
void PendingRegistrations::removeAll() {
    m_toAdd->removeAllObjects();
    m_toRemove.clear();
    m_toRemoveAll = true;
}

PendingRegistrations::Changes PendingRegistrations::take() {
    Changes changes;
    changes.removeAll = m_toRemoveAll;
    changes.removals.swap(m_toRemove);
    // The handlers are put into `changes` before the array is emptied, so they stay referenced
    // throughout.
    for (Ref* object : m_toAdd->data())
        changes.additions.emplace_back(static_cast<DelegateHandler*>(object));
    m_toAdd->removeAllObjects();
    m_toRemoveAll = false;
    return changes;
}

void PendingRegistrations::clear() {
    take();
    m_depth = 0;
}

} // namespace engine
