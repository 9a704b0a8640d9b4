#include "data/activity/ActivityOnLineData.h"

#include "data/RecordCreate.h"

ActivityOnLineData* ActivityOnLineData::create() {
    return createRecord<ActivityOnLineData>();
}

bool ActivityOnLineData::init() {
    return true;
}

void ActivityOnLineData::setTime(int seconds) {
    m_nTime = seconds > 0 ? seconds : 0;
}
