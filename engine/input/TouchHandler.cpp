/*
 * Keeps the touches a targeted handler has claimed, compared by address and each held by a
 * reference until it is unclaimed.
 */
#include "engine/input/TouchHandler.h"

#include <algorithm>

namespace engine {

bool TargetedTouchHandler::hasClaimed(const Touch* touch) const {
    return std::any_of(m_claimed.begin(), m_claimed.end(),
                       [touch](const RefPtr<Touch>& claimed) { return claimed.get() == touch; });
}

void TargetedTouchHandler::claim(Touch* touch) {
    // A null touch or one already held adds nothing, so claimedCount counts distinct touches.
    if (touch && !hasClaimed(touch))
        m_claimed.emplace_back(touch);
}

void TargetedTouchHandler::unclaim(const Touch* touch) {
    m_claimed.erase(std::remove_if(m_claimed.begin(), m_claimed.end(),
                                   [touch](const RefPtr<Touch>& claimed) { return claimed.get() == touch; }),
                    m_claimed.end());
}

} // namespace engine
