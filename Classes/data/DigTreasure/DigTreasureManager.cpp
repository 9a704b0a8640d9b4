#include "data/DigTreasure/DigTreasureManager.h"

#include "data/task/TaskSingleton.h"

DigTreasureManager* DigTreasureManager::getInstance() {
    return TaskSingleton<DigTreasureManager>::get();
}

void DigTreasureManager::destroyInstance() {
    TaskSingleton<DigTreasureManager>::destroy();
}
