/*
 * Starts the record with an empty item array, so entries can be added at once.
 */
#include "data/DemonBlackMarket/DemonBlackMarketData.h"

#include "data/RecordCreate.h"

DemonBlackMarketData::DemonBlackMarketData() : m_arrItems(engine::Array::create()) {}

DemonBlackMarketData* DemonBlackMarketData::create() {
    return createRecord<DemonBlackMarketData>();
}

bool DemonBlackMarketData::init() {
    return true;
}
