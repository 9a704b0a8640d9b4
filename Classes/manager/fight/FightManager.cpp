#include "manager/fight/FightManager.h"

namespace {
FightManager* s_sharedFightManager = nullptr;
}

FightManager* FightManager::getInstance() {
    if (!s_sharedFightManager)
        s_sharedFightManager = new FightManager();
    return s_sharedFightManager;
}

void FightManager::purgeInstance() {
    FightManager* manager = s_sharedFightManager;
    s_sharedFightManager = nullptr;
    engine::releaseIf(manager);
}
