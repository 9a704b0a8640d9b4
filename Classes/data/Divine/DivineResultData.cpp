/*
 * Starts each result with an empty reward dictionary, so counts can be inserted at once.
 */
#include "data/Divine/DivineResultData.h"

#include "data/RecordCreate.h"

DivineResultData::DivineResultData() : m_dicRewards(engine::IntDictionary::create()) {}

DivineResultData* DivineResultData::create() {
    return createRecord<DivineResultData>();
}

bool DivineResultData::init() {
    return true;
}
