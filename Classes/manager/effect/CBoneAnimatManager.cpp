#include "manager/effect/CBoneAnimatManager.h"

namespace {
CBoneAnimatManager* s_pBoneAnimatManager = nullptr;
}

CBoneAnimatManager* CBoneAnimatManager::getInstance() {
    if (!s_pBoneAnimatManager)
        s_pBoneAnimatManager = new CBoneAnimatManager();
    return s_pBoneAnimatManager;
}

void CBoneAnimatManager::purgeInstance() {
    delete s_pBoneAnimatManager;
    s_pBoneAnimatManager = nullptr;
}

engine::Node* CBoneAnimatManager::getBoneAnimat(int animationId, bool /*pooled*/) {
    if (animationId == kTransferAnimat || !m_builder)
        return nullptr;
    return m_builder(animationId);
}
