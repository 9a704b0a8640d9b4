#include "data/task/TaskData.h"

#include "data/RecordCreate.h"

TaskData::TaskData() = default;

TaskData::~TaskData() = default;

TaskData* TaskData::create() {
    return createRecord<TaskData>();
}

bool TaskData::init() {
    return true;
}
