/*
 * Creates realm and wing records, and maps a wing value's index onto the three members that store
 * the sixteen values.
 */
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

const int32_t* WingData::slot(int index) const {
    if (index < 0 || index >= kFieldCount)
        return nullptr;
    if (index < 6)
        return &m_nWingValues[index];
    // Index 6 is the block's first element and 14 its last, which leaves 15 for the single last
    // value.
    if (index < 15)
        return &m_nWingBlock[index - 6];
    return &m_nWingLast;
}

int32_t WingData::get(int index) const {
    const int32_t* value = slot(index);
    return value ? *value : 0;
}

void WingData::set(int index, int32_t value) {
    // slot is const so that get can use it; set runs on a non-const object, so writing through the
    // cast is allowed.
    if (const int32_t* at = slot(index))
        *const_cast<int32_t*>(at) = value;
}
