#include "manager/sprite/SkillPlayManager.h"

namespace {
SkillPlayManager* s_sharedSkillPlayManager = nullptr;
}

SkillPlayManager* SkillPlayManager::getInstance() {
    if (!s_sharedSkillPlayManager)
        s_sharedSkillPlayManager = new SkillPlayManager();
    return s_sharedSkillPlayManager;
}

void SkillPlayManager::destroyInstance() {
    delete s_sharedSkillPlayManager;
    s_sharedSkillPlayManager = nullptr;
}
