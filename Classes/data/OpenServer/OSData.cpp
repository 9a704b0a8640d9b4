/*
 * Creates the notice record through createRecord; init accepts every instance.
 */
#include "data/OpenServer/OSData.h"

#include "data/RecordCreate.h"

OSData* OSData::create() {
    return createRecord<OSData>();
}

bool OSData::init() {
    return true;
}
