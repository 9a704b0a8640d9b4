#include "data/RecordCreate.h"
#include "data/player/FixRealmData.h"
#include "data/player/WingData.h"

FixRealmData* FixRealmData::create() {
    return createRecord<FixRealmData>();
}

bool FixRealmData::init() {
    return true;
}

WingData* WingData::createWingData() {
    return createRecord<WingData>();
}

bool WingData::init() {
    return true;
}
