/*
 * Replaces the player's stored head titles with the given list, then has the no-argument overload
 * refresh the display from them.
 */
#include "engine/base/Array.h"
#include "manager/sprite/player/Player.h"

// Null and an empty list both clear the titles. The old entries are removed before the new ones
// are added, so nothing carries over from the previous call, and the refresh at the end runs in
// every case, even when the list is left empty.
void Player::refreshHeadTitle(engine::Array* titles) {
    // The array is made on the first call and reused after that, so later calls only empty and
    // refill it.
    if (!m_pHeadTitles)
        m_pHeadTitles = engine::Array::create();
    m_pHeadTitles->removeAllObjects();
    if (titles)
        for (engine::Ref* title : titles->data())
            m_pHeadTitles->addObject(title);
    // Must stay last: the overload takes no list, so the stored array has to hold its final
    // contents by now.
    refreshHeadTitle();
}
