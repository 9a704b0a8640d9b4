/*
 * Builds effect nodes from layout files listed in a table and keeps some of them for reuse. Init
 * fills a cache of ready nodes, and the getters look there first; getParticle builds another node
 * when none is available, while the other two cache getters return null. Skill effects and batch
 * effects live in separate pools, one array per id, which grow on demand. The shine node and the
 * player effect are single nodes held outside the cache and the pools.
 */
#include "manager/effect/ParticleManager.h"

#include <new>
#include <string>
#include <type_traits>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "manager/effect/CBacthEffect.h"
#include "manager/effect/SkillEffect.h"
#include "manager/ui/CCBLoader.h"

namespace {

constexpr const char* kSource = "Classes/manager/effect/ParticleManager";
constexpr float kCachedY = -256;
constexpr float kPlayerEffectY = -128;
ParticleManager* s_sharedParticleManager = nullptr;

// A linear search that returns null for an unknown id. The row belongs to a static table, so the
// pointer stays valid.
const ParticleManager::Row* findRow(PARTICLEID particleId) {
    for (const ParticleManager::Row& row : ParticleManager::rows())
        if (row.id == particleId)
            return &row;
    return nullptr;
}

// The node is still used after it has left its parent, so something other than the parent must
// hold a reference. The cache array, m_pShine and the local pointer in resetPlayerEffect do this
// for the calls below.
void detach(engine::Node* node) {
    node->removeAllChildrenWithCleanup(true);
    node->removeFromParentAndCleanup(true);
    // A node never handed out has no parent to clean it up on the way out,
    // and its layout's timeline, paused since it was built, would keep it
    // held by the action manager for good.
    node->cleanup();
}

} // namespace

const std::vector<ParticleManager::Row>& ParticleManager::rows() {
    // The columns are id, layout name, vertical offset, number of nodes to prebuild, and whether
    // the layout keeps its own position. Row 10363, for instance, has twelve nodes built in
    // advance at -128.
    static const std::vector<Row> kRows = {
        {1, "jiemianrenjiaoxia", -163.84f, 0, false}, {2, "jiemianrenjiaoxias", -163.84f, 0, false},
        {3, "jiemianrenxuanzhong", -256, 0, false},   {110, "shubiaodianji", -256, 0, false},
        {118, "tupojingjiess", -174.08f, 0, false},   {119, "dujieshibai", -128, 1, false},
        {120, "dujiechenggong", -128, 1, false},      {121, "xiuweijingjie", -143.36f, 1, false},
        {122, "tupojingjie", -128, 1, false},         {124, "fuhuo", -128, 1, false},
        {200, "keduihuarenwu", -256, 0, false},       {201, "kejierenwu", -256, 0, false},
        {202, "wanchengrenwu", -256, 0, false},       {203, "weijiaorenwu", -256, 0, false},
        {300, "ItemEffect", -353.28f, 0, false},      {301, "lianyaohushouhun", -256, 1, false},
        {302, "lianyaohumanji", -256, 0, false},      {303, "libaofaguang", -256, 0, false},
        {350, "jingjichangshengli", -256, 0, false},  {351, "jingjichangshibai", -256, 0, false},
        {352, "zhaohunclick1", -256, 0, false},       {353, "zhaohunclick2", -256, 0, false},
        {354, "zhaohunempty", -256, 0, false},        {355, "zhaohunfinish", -256, 0, false},
        {356, "jinengtisheng", -256, 0, false},       {357, "loading", -256, 3, false},
        {358, "zaixianshichang", -256, 1, true},      {359, "zuoqishengji", -256, 0, true},
        {360, "wupinshengji", -256, 0, true},         {370, "corvane", -256, 1, true},
        {10360, "qianyinzhenhun", -128, 8, false},    {10363, "hengsaoqianjun", -128, 12, false},
        {10393, "baiguyingong", -256, 8, false},      {10395, "liujizhenmogong", -256, 8, true},
        {10443, "luanrenjisha", -128, 3, false},      {10446, "ninghunmingqus", -256, 0, false},
        {10453, "xuanfengyouzhan", -128, 3, false},   {10552, "putonggongji", -256, 1, false},
    };
    return kRows;
}

// Only ids listed here are prebuilt, in this order. A row with a prebuild count above 0 needs an
// entry here too, or its count has no effect.
const std::vector<PARTICLEID>& ParticleManager::prebuiltOrder() {
    static const std::vector<PARTICLEID> kOrder = {10393, 10395, 119,   120,   121,   122, 124, 301,
                                                   10552, 10360, 10363, 10443, 10453, 357, 358, 370};
    return kOrder;
}

ParticleManager* ParticleManager::getInstance() {
    if (!s_sharedParticleManager) {
        s_sharedParticleManager = create();
        if (s_sharedParticleManager)
            s_sharedParticleManager->retain();
    }
    return s_sharedParticleManager;
}

void ParticleManager::purgeInstance() {
    ParticleManager* manager = s_sharedParticleManager;
    // Cleared before the release, so that a getInstance call made during destruction does not
    // return the dying object.
    s_sharedParticleManager = nullptr;
    engine::releaseIf(manager);
}

ParticleManager* ParticleManager::create() {
    return engine::adoptCreated(new (std::nothrow) ParticleManager(),
                                [](ParticleManager* manager) { return manager->init(); });
}

bool ParticleManager::init() {
    m_pCache = engine::IntDictionary::create();
    m_pUnused = engine::IntDictionary::create();
    m_pSkillEffects = engine::IntDictionary::create();
    m_pBacthEffects = engine::IntDictionary::create();
    if (!m_pCache || !m_pUnused || !m_pSkillEffects || !m_pBacthEffects)
        return false;
    // Needs the cache dictionary made above. It runs before getInstance has stored the pointer, so
    // code reached from here must not call getInstance, which would start building a second
    // manager.
    initParticleCache();
    return true;
}

ParticleManager::~ParticleManager() {
    m_pCache->removeAllObjects();
    m_pSkillEffects->removeAllObjects();
    m_pBacthEffects->removeAllObjects();
}

// Returns null for an unknown id or when the loader gives nothing. An exception from the loader is
// reported and also becomes null, so one broken layout does not stop the caller.
engine::Node* ParticleManager::initParticle(PARTICLEID particleId) {
    try {
        const Row* row = findRow(particleId);
        if (!row)
            return nullptr;
        engine::Node* node = CCBLoader::GetMe()->GetNode(std::string(kFolder) + row->name + ".ccbi", this);
        if (node && !row->ownPosition)
            node->setPosition(kLeft, row->offsetY);
        return node;
    } catch (...) {
        MyAssert(kSource, __LINE__, "initParticle", "FALSE", "");
        return nullptr;
    }
}

// Null for an id outside prebuiltOrder; a listed id has an array, which may be empty.
engine::Array* ParticleManager::getCache(PARTICLEID particleId) const {
    return m_pCache->objectForKeyAs<engine::Array>(particleId);
}

// The node found stays in the cache array and its use state is not changed here. An object that is
// not a node ends the search with null.
engine::Node* ParticleManager::freeCached(PARTICLEID particleId) {
    engine::Array* cached = getCache(particleId);
    if (!cached)
        return nullptr;
    for (engine::Ref* object : cached->data()) {
        auto* node = dynamic_cast<engine::Node*>(object);
        if (!node)
            return nullptr;
        if (Utils::isParticleUsed(node))
            return node;
    }
    return nullptr;
}

engine::Node* ParticleManager::getParticleWithCache(PARTICLEID particleId) {
    engine::Node* node = freeCached(particleId);
    // Uses one fixed height whatever the row says: 119 has -128 in its row but is placed at -256
    // here.
    if (node)
        node->setPosition(kLeft, kCachedY);
    return node;
}

// A node built here is not added to the cache. An id that is not prebuilt, such as 350, therefore
// gets a new node on each call.
engine::Node* ParticleManager::getParticle(PARTICLEID particleId) {
    const Row* row = findRow(particleId);
    if (!row)
        return nullptr;
    engine::Node* node = freeCached(particleId);
    if (!node)
        node = initParticle(particleId);
    // Set for cached nodes as well, since an earlier user may have moved them.
    if (node)
        node->setPosition(kLeft, row->offsetY);
    return node;
}

// Same lookup as getParticleWithCache, but placed at the height of the player effect; it never
// builds a node.
engine::Node* ParticleManager::getUltimateParticle(PARTICLEID particleId) {
    engine::Node* node = freeCached(particleId);
    if (node)
        node->setPosition(kLeft, kPlayerEffectY);
    return node;
}

void ParticleManager::initParticleCache() {
    try {
        // On a repeated call the old nodes are detached first, even those on display, because
        // dropping them from the array alone would leave them with their parents and running
        // actions.
        for (const auto& entry : m_pCache->entries())
            if (auto* cached = dynamic_cast<engine::Array*>(entry.second))
                for (engine::Ref* object : cached->data())
                    if (auto* node = dynamic_cast<engine::Node*>(object))
                        detach(node);
        m_pCache->removeAllObjects();
        const std::vector<PARTICLEID>& order = prebuiltOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const PARTICLEID id = order[i];
            engine::log("Count %d =  %d", static_cast<int>(i), id);
            engine::Array* cached = engine::Array::create();
            const Row* row = findRow(id);
            // An id without a row still gets an empty array. A layout that fails to load just
            // leaves its id with fewer nodes.
            for (int n = 0; row && n < row->prebuilt; ++n)
                if (engine::Node* node = initParticle(id)) {
                    Utils::setParticleUseState(node, false);
                    cached->addObject(node);
                }
            m_pCache->setObject(cached, id);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "initParticleCache", "FALSE", "");
    }
}

// Returns the first effect of this id whose getStatus is true, or creates one and adds it to the
// pool. The status is not changed here, so two calls in a row can return the same effect if the
// caller has not started it in between. Each dictionary must be used with one effect class only.
template <class Effect> Effect* ParticleManager::pooled(engine::IntDictionary* pools, PARTICLEID particleId) {
    auto* pool = pools->objectForKeyAs<engine::Array>(particleId);
    if (!pool) {
        pool = engine::Array::create();
        pools->setObject(pool, particleId);
    }
    for (engine::Ref* object : pool->data())
        if (auto* effect = dynamic_cast<Effect*>(object); effect && effect->getStatus())
            return effect;
    Effect* effect = nullptr;
    // Decided at compile time because the two factories return unrelated pointer types; with a
    // plain if, neither version of the template would compile.
    if constexpr (std::is_same_v<Effect, SkillEffect>)
        effect = SkillEffect::createEffect(particleId);
    else
        effect = CBacthEffect::createBacthEffect(particleId);
    if (effect)
        pool->addObject(effect);
    return effect;
}

SkillEffect* ParticleManager::getEffect(PARTICLEID particleId) {
    return pooled<SkillEffect>(m_pSkillEffects.get(), particleId);
}

CBacthEffect* ParticleManager::getBacthEffect(PARTICLEID particleId) {
    return pooled<CBacthEffect>(m_pBacthEffects.get(), particleId);
}

void ParticleManager::initSoulCache() {
    // The previous node is detached while m_pShine still holds it; the assignment below then lets
    // it go.
    if (m_pShine)
        detach(m_pShine.get());
    m_pShine = initParticle(kShine);
    if (m_pShine)
        Utils::setParticleUseState(m_pShine.get(), false);
}

engine::Node* ParticleManager::getMyPlayerEffect(PARTICLEID particleId) {
    // The id counts only while no player effect exists. Later calls return the same node whatever
    // id they pass, until resetPlayerEffect clears it.
    if (!m_pPlayerEffect)
        m_pPlayerEffect = initParticle(particleId);
    if (m_pPlayerEffect)
        m_pPlayerEffect->setPosition(kLeft, kPlayerEffectY);
    return m_pPlayerEffect.get();
}

void ParticleManager::resetPlayerEffect() {
    // The local pointer keeps the node alive through the cleanup, while the member is already
    // empty for any call made in the meantime.
    engine::RefPtr<engine::Node> effect = std::move(m_pPlayerEffect);
    m_pPlayerEffect = nullptr;
    resetEffect(effect.get());
}

void ParticleManager::resetEffect(engine::Node* node) {
    if (!node)
        return;
    // Done while the node still has its children, which detach removes.
    Utils::setParticleAutoRelese(node);
    detach(node);
}
