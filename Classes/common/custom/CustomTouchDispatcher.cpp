/*
 * Requeues a delegate's handler for another insertion, unless one with the same key already waits.
 */
#include "common/custom/CustomTouchDispatcher.h"

#include "engine/scene/Director.h"

void CustomTouchDispatcher::waitSortDelegate(engine::TargetedTouchDelegate* delegate) {
    // Keeps the handler alive while the removal drops its registration.
    engine::RefPtr<engine::TouchHandler> handler(findHandler(delegate));
    if (!handler)
        return;
    if (engine::TouchDispatcher* director = engine::Director::getInstance()->getTouchDispatcher())
        director->removeDelegate(delegate);
    if (!m_pending.isWaitingToAdd(handler->getDelegateKey()))
        m_pending.add(handler.get());
}
