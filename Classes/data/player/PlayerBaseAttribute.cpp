/*
 * Creates the attribute record and derives the count of self-opening bag pages from its VIP level.
 */
#include "data/player/PlayerBaseAttribute.h"

#include "data/RecordCreate.h"

PlayerBaseAttribute* PlayerBaseAttribute::createPlayerBaseAttribute() {
    return createRecord<PlayerBaseAttribute>();
}

bool PlayerBaseAttribute::init() {
    return true;
}

int PlayerBaseAttribute::getVipAutoOpenPackageNumber() const {
    // A byte of 200 becomes -56 here and so gives 0 pages.
    const int level = static_cast<int8_t>(m_uVipLevel);
    if (level >= 7)
        return 2;
    if (level >= 3)
        return 1;
    return 0;
}
