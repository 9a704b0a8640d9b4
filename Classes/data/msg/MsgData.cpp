/*
 * Makes the notice record; init has nothing to prepare, so it succeeds.
 */
#include "data/msg/MsgData.h"

#include "data/RecordCreate.h"

MsgData* MsgData::create() {
    return createRecord<MsgData>();
}

bool MsgData::init() {
    return true;
}
