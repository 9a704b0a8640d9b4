/*
 * Hands out animation nodes loaded by id and keeps the pooled ones in one array per id. A node's
 * tag is the sole record of whether it is idle. getBoneAnimat returns an idle node or loads
 * another, without changing the tag, so the user has to mark the node as taken; until then it can
 * be handed out again or dropped by the next tick. tick and stopBoneAnimat discard idle nodes,
 * while reSet and releseAll empty the pools whatever the tags say.
 */
#include "manager/effect/CBoneAnimatManager.h"

#include <new>
#include <string>

#include "common/utils/MyAssert.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "manager/ui/CCBLoader.h"

namespace {

constexpr const char* kSource = "Classes/manager/effect/CBoneAnimatManager";
CBoneAnimatManager* s_pBoneAnimatManager = nullptr;

// The table's texts name a resource below the search paths; it can arrive by
// download, so a text that leaves them is refused.
bool isResourcePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    std::size_t start = 0;
    // Checks the path piece by piece, with both kinds of slash as separators. "fx/../a" is refused
    // at its second piece, while "fx/a..b" passes because no piece is exactly two dots.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

// The row travels with the node when its users need it: animations with a
// ground or front part, and those shown in several copies.
bool rowTravelsWithNode(const T_RESOURCE& row) {
    return row.f_under_id >= 1 || row.f_front_id >= 1 || row.f_copies >= 2;
}

template <class Visit> void forEachAnimation(engine::Array* animations, Visit visit) {
    if (!animations)
        return;
    // A copy: the visit may take nodes off the array.
    const std::vector<engine::Ref*> nodes = animations->data();
    // The copied pointers hold no references, so a visit may free the node it is given but not one
    // still to come.
    for (engine::Ref* object : nodes)
        if (auto* node = dynamic_cast<engine::Node*>(object))
            visit(node);
}

void stopAndDetach(engine::Node* node) {
    node->stopAllActions();
    node->setTag(CBoneAnimatManager::kIdle);
    node->removeFromParentAndCleanup(true);
}

} // namespace

CBoneAnimatManager* CBoneAnimatManager::getInstance() {
    if (!s_pBoneAnimatManager) {
        auto* manager = new (std::nothrow) CBoneAnimatManager();
        if (manager && !manager->init()) {
            // A manager that fails init is not kept, so the next call tries again.
            manager->release();
            manager = nullptr;
        }
        s_pBoneAnimatManager = manager;
    }
    return s_pBoneAnimatManager;
}

void CBoneAnimatManager::dispose() {
    CBoneAnimatManager* manager = s_pBoneAnimatManager;
    // Cleared before the teardown, so a getInstance call made during it does not get the manager
    // that is going away.
    s_pBoneAnimatManager = nullptr;
    if (manager) {
        manager->releseAll();
        manager->release();
    }
}

CBoneAnimatManager::~CBoneAnimatManager() = default;

bool CBoneAnimatManager::init() {
    m_pPools = engine::IntDictionary::create();
    initAll();
    return m_pPools != nullptr;
}

engine::Array* CBoneAnimatManager::getPool(int animationId) const {
    return m_pPools->objectForKeyAs<engine::Array>(animationId);
}

engine::Node* CBoneAnimatManager::getBoneAnimat(int animationId, bool pooled) {
    try {
        // This id is refused here even unpooled; getBoneAnimat_Transfer is the way to load it.
        if (animationId == kTransferAnimat)
            return nullptr;
        if (!pooled)
            return initCCBIAnimat(animationId, false);
        if (engine::Array* animations = getPool(animationId)) {
            for (engine::Ref* object : animations->data())
                if (auto* node = dynamic_cast<engine::Node*>(object); node && node->getTag() == kIdle)
                    return node;
        } else {
            // The array must exist before the load below, because initCCBIAnimat returns null for
            // a pooled request without one.
            m_pPools->setObject(engine::Array::create(), animationId);
        }
        return initCCBIAnimat(animationId, true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "getBoneAnimat", "FALSE", "");
        return nullptr;
    }
}

engine::Node* CBoneAnimatManager::getBoneAnimat_Transfer(int animationId) {
    return initCCBIAnimat(animationId, false);
}

engine::Node* CBoneAnimatManager::initCCBIAnimat(int animationId, bool pooled) {
    try {
        const auto& table = DBManager::getInstance()->getAnimatTable();
        auto found = table.find(animationId);
        if (found == table.end())
            return nullptr;
        const T_RESOURCE& row = *found->second;
        engine::Array* animations = pooled ? getPool(animationId) : nullptr;
        if (pooled && !animations)
            return nullptr;
        // Reached when no pooled node was idle. With f_pool_max at 3 and three nodes in use the
        // caller gets null; at 0 a pooled request always does.
        if (animations && static_cast<long>(animations->count()) >= row.f_pool_max)
            return nullptr;
        const std::string path = row.f_folder + row.f_resource_name;
        if (!isResourcePath(path)) {
            MyAssert(kSource, __LINE__, "initCCBIAnimat", "path", "not a resource path:%s (id %d)",
                     path.c_str(), animationId);
            return nullptr;
        }
        engine::Node* node = CCBLoader::GetMe()->GetNode(path, nullptr);
        if (!node)
            return nullptr;
        node->setTag(kIdle);
        // An unpooled node is in no array, so tick, stopBoneAnimat and reSet do not reach it.
        if (animations)
            animations->addObject(node);
        if (rowTravelsWithNode(row))
            node->setUserData(const_cast<T_RESOURCE*>(&row));
        return node;
    } catch (...) {
        MyAssert(kSource, __LINE__, "initCCBIAnimat", "FALSE", "");
        return nullptr;
    }
}

void CBoneAnimatManager::releaseBone(engine::Array* animations) {
    forEachAnimation(animations, [animations](engine::Node* node) {
        if (node->getTag() != kIdle)
            return;
        // Out of the parent first, while the array still holds the node; leaving the array may
        // destroy it, so that comes last.
        node->removeFromParentAndCleanup(true);
        animations->removeObject(node);
    });
}

void CBoneAnimatManager::tick() {
    try {
        // Only the arrays shrink here. The dictionary keeps its entries, so walking it stays
        // valid, and an emptied pool remains ready for its id.
        for (const auto& entry : m_pPools->entries())
            releaseBone(dynamic_cast<engine::Array*>(entry.second));
    } catch (...) {
        MyAssert(kSource, __LINE__, "tick", "FALSE", "");
    }
}

void CBoneAnimatManager::stopBoneAnimat(int animationId) {
    try {
        if (animationId <= 0)
            return;
        engine::Array* animations = getPool(animationId);
        if (!animations)
            return;
        // Two passes: the first stops the nodes in use and tags them idle, the second drops them
        // along with those already idle. A node marked in use but without a parent stays in the
        // pool.
        forEachAnimation(animations, [](engine::Node* node) {
            if (node->getParent() && node->getTag() == kInUse)
                stopAndDetach(node);
        });
        releaseBone(animations);
    } catch (...) {
        MyAssert(kSource, __LINE__, "stopBoneAnimat", "FALSE", "");
    }
}

void CBoneAnimatManager::reSet() {
    try {
        for (const auto& entry : m_pPools->entries()) {
            auto* animations = dynamic_cast<engine::Array*>(entry.second);
            forEachAnimation(animations, [](engine::Node* node) {
                // Unlike stopBoneAnimat this does not look at the tag: whatever has a parent is
                // stopped and detached, and then the whole array is emptied.
                if (node->getParent())
                    stopAndDetach(node);
            });
            if (animations)
                animations->removeAllObjects();
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "reSet", "FALSE", "");
    }
}

void CBoneAnimatManager::releseAll() {
    reSet();
    // reSet leaves the empty arrays under their ids; this removes them as well.
    m_pPools->removeAllObjects();
}
