/*
 * Makes the target record through the shared helper; the in-class zeros mean no target yet.
 */
#include "data/DigTreasure/DigTreasureData.h"

#include "data/RecordCreate.h"

DigTreasureData* DigTreasureData::create() {
    return createRecord<DigTreasureData>();
}

bool DigTreasureData::init() {
    return true;
}
