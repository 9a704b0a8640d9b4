#include "data/DataManager.h"

namespace {
DataManager* s_pDataManager = nullptr;
}

DataManager* DataManager::getInstance() {
    if (!s_pDataManager)
        s_pDataManager = new DataManager;
    return s_pDataManager;
}
