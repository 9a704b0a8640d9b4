#include "manager/sprite/ai/AIManager.h"

namespace {
AIManager* s_sharedAIManager = nullptr;
} // namespace

AIManager* AIManager::getInstance() {
    if (!s_sharedAIManager) {
        s_sharedAIManager = new AIManager();
        s_sharedAIManager->init();
    }
    return s_sharedAIManager;
}

void AIManager::relese() {
    AIManager* manager = s_sharedAIManager;
    s_sharedAIManager = nullptr;
    if (!manager)
        return;
    manager->m_pAIList->removeAllObjects();
    manager->m_pAIPathSet->removeAllObjects();
    delete manager;
}

bool AIManager::init() {
    m_pAIList = engine::Array::create();
    m_pAIPathSet = engine::Array::create();
    return true;
}
