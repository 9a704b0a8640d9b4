/*
 * Makes item entries through the shared record helper; init has nothing left to set up.
 */
#include "data/DemonBlackMarket/DemonUpdateItem.h"

#include "data/RecordCreate.h"

DemonUpdateItem* DemonUpdateItem::create() {
    return createRecord<DemonUpdateItem>();
}

bool DemonUpdateItem::init() {
    return true;
}
