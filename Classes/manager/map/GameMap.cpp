/*
 * Holds the running map as one shared scene layer: its walk grid, its tiles and picture, and the
 * figures standing on it. initData clears the layer and builds a map, the add methods then place
 * figures, and resetMap takes the player, the NPCs and the other children off again. Monsters,
 * other players and magic weapons are each kept in two dictionaries under the same id, one for the
 * node and one for its route, which the add and remove methods keep in step. moveMap passes the
 * own player's position through cameraPointFor to the shared GameCamera, and on to the tile
 * manager.
 */
#include "manager/map/GameMap.h"

#include <arpa/inet.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/actions/FollowAction.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/CTiledManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace {

GameMap* s_sharedGameMap = nullptr;

constexpr const char* kSkillBatchFiles[4] = {
    "images/effect/skill_70016/skill_10360_1.png",
    "images/effect/skill_70016/skill_10363_1.png",
    "images/effect/skill_70016/skill_10453_1.png",
    "images/effect/skill_70016/skill_10443_1.png",
};
constexpr unsigned int kSkillBatchCapacity = 29;
constexpr unsigned int kParticleBatchCapacity = 500;
// Out of 255, so the black layer darkens what lies under it by about 39 percent.
constexpr uint8_t kGreyOpacity = 100;

} // namespace

// ---- Lifetime ----

GameMap* GameMap::getInstance() {
    // The pointer is set only once create has succeeded, so after a failure the next call tries
    // again.
    if (!s_sharedGameMap) {
        GameMap* map = create();
        if (!map)
            return nullptr;
        // This reference belongs to s_sharedGameMap; purgeSharedGameMap gives it back.
        map->retain();
        s_sharedGameMap = map;
        // Held by a member as well as by the node tree, because initData removes all children;
        // setPlayerTop adds the layer again when it has no parent.
        map->m_pGreyLayer = engine::ColourLayer::create(engine::Colour4B(0, 0, 0, kGreyOpacity));
        if (map->m_pGreyLayer)
            map->addChild(map->m_pGreyLayer.get());
        GameCamera::getInstance()->setCamera(map);
    }
    return s_sharedGameMap;
}

// Never creates the map, unlike getInstance, so callers must expect null.
GameMap* GameMap::getExistingInstance() {
    return s_sharedGameMap;
}

void GameMap::purgeSharedGameMap() {
    GameMap* map = s_sharedGameMap;
    // Cleared first, so that getExistingInstance returns null to code run by the destructor
    // instead of the map being destroyed.
    s_sharedGameMap = nullptr;
    engine::releaseIf(map);
}

GameMap::~GameMap() {
    m_grid.endAstarLibrary();
    // The containers are still null if BaseLayer::init failed, since init creates them after it;
    // hence the tests here and below.
    for (auto* dictionary :
         {m_pMonsters.get(), m_pMonsterRoutes.get(), m_pOtherPlayers.get(), m_pOtherPlayerRoutes.get(),
          m_pMagics.get(), m_pMagicRoutes.get(), m_pNPCs.get(), m_pScriptedAnimations.get()})
        if (dictionary)
            dictionary->removeAllObjects();
    if (m_pSkills)
        m_pSkills->removeAllObjects();
    if (m_pQueuedSkills)
        m_pQueuedSkills->removeAllObjects();
    GameCamera* camera = GameCamera::getInstance();
    // Another map may own the shared camera by now, so the owner is cleared only while it is still
    // this node.
    if (camera->getCamera() == getCamera())
        camera->setCamera(nullptr);
    engine::log("GameMap::~GameMap() EXIT!");
}

bool GameMap::init() {
    if (!BaseLayer::init())
        return false;
    m_pMonsters = engine::IntDictionary::create();
    m_pMonsterRoutes = engine::IntDictionary::create();
    m_pOtherPlayers = engine::IntDictionary::create();
    m_pOtherPlayerRoutes = engine::IntDictionary::create();
    m_pMagics = engine::IntDictionary::create();
    m_pMagicRoutes = engine::IntDictionary::create();
    m_pNPCs = engine::IntDictionary::create();
    m_pScriptedAnimations = engine::IntDictionary::create();
    m_pSkills = engine::Array::create();
    m_pQueuedSkills = engine::Array::create();
    m_pTiledManager = CTiledManager::create();
    for (int i = 0; i < 4; ++i)
        m_pSkillBatches[i] = engine::SpriteBatchNode::create(kSkillBatchFiles[i], kSkillBatchCapacity);
    setAnchorPoint(engine::Point(0, 0));
    Utils::mapScaleHelper(this);
    mapAdapter();
    return true;
}

void GameMap::initData(int mapId, const std::string& mapFile, const std::string& walkGridFile,
                       const engine::Point& playerPoint) {
    (void)mapFile;
    // Takes off all that the previous map left, the grey layer and the skill batches included; the
    // batches are put back at the end of this method.
    removeAllChildrenWithCleanup(true);
    m_pParticleBatch = engine::ParticleBatchNode::create(kParticleBatchCapacity);
    if (m_pParticleBatch)
        addChild(m_pParticleBatch, 0);

    // No walk grid named: the map is not in the package, which its loader
    // has said; the grid stays empty and no picture of it is looked for.
    const bool lacking = walkGridFile.empty();
    if (lacking) {
        m_grid.endAstarLibrary();
    } else {
        const auto started = std::chrono::steady_clock::now();
        engine::log("GameMap::initData loadMapData start");
        m_grid.loadMapData(walkGridFile.c_str());
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        engine::log("GameMap::initData loadMapData %lld ms, %lld s", static_cast<long long>(elapsed),
                    static_cast<long long>(elapsed / 1000));
    }

    const engine::Size mapSize = getMapSize();
    // Must come before initParameters, which counts the tile columns and rows from this node's
    // content size.
    setContentSize(mapSize);

    char picture[64];
    std::snprintf(picture, sizeof picture, "images/smallmap/smallmap_%d.jpg",
                  Utils::transformMapResourceID(mapId));
    if (!lacking)
        CustomAssetManager::sharedAssetManager()->loadAsset(picture, 0);
    // The picture is used only if it is in the texture cache after loadAsset; otherwise the map is
    // built without it.
    if (!lacking && engine::TextureCache::getInstance()->textureForKey(picture)) {
        if (engine::Sprite* whole = engine::Sprite::create(picture)) {
            addChild(whole, kPictureZ);
            const engine::Size size = whole->getContentSize();
            // Stretches the small picture over the whole map: a picture 512 wide on a map 5120
            // wide gets an x scale of 10. The test avoids a division by zero.
            if (size.width > 0 && size.height > 0)
                whole->setScaleX(mapSize.width / size.width), whole->setScaleY(mapSize.height / size.height);
            whole->setPosition(mapSize.width / 2, mapSize.height / 2);
        }
    }

    m_pTiledManager->initParameters(playerPoint, engine::Size(kTileSide, kTileSide), this,
                                    Utils::transformMapResourceID(mapId));
    m_grid.initializePathfinder();
    // Input held on the previous map must not carry on into this one.
    m_bJumpKeyHeld = m_bJumpKeyState = false;
    m_joystickOrigin = m_joystickCurrent = m_joystickLatest = engine::Point(0, 0);
    for (auto& batch : m_pSkillBatches)
        if (batch)
            addChild(batch.get(), kSkillBatchZ);
}

void GameMap::resetMap() {
    if (m_pTargetMarker) {
        m_pTargetMarker->removeFromParentAndCleanup(true);
        m_pTargetMarker = nullptr;
    }
    // The nodes come off the map first, while the dictionary can still be walked to find them.
    for (const auto& npc : m_pNPCs->entries())
        if (auto* node = dynamic_cast<engine::Node*>(npc.second))
            node->removeFromParentAndCleanup(true);
    m_pNPCs->removeAllObjects();
    setPosition(0, 0);
    for (auto& batch : m_pSkillBatches)
        if (batch)
            batch->removeAllChildrenWithCleanup(true);
    ParticleManager::getInstance()->resetPlayerEffect();
    if (m_pMyPlayer) {
        if (m_pMyPlayer->getParent())
            m_pMyPlayer->removeFromParentAndCleanup(true);
        m_pMyPlayer = nullptr;
    }
    removeAllChildrenWithCleanup(true);
    // The batch left with the children above; initData creates a new one.
    m_pParticleBatch = nullptr;
    clearSkillEffects();
}

// ---- Entities ----

template <class T> T* GameMap::entry(const engine::IntDictionary* dictionary, int id) const {
    return dictionary ? dictionary->objectForKeyAs<T>(id) : nullptr;
}

// Figures lower on the map are drawn in front. With 100 rows of 32, y 320 gives 100 - 10 + 1 = 91
// and y 640 gives 81. Inside the map the result runs from rows + 1 down to 2, which is above the
// particle batch at 0 and the tiles at -2.
int GameMap::zOrderForY(float y) const {
    return m_grid.getRows() - static_cast<int>(y / getSquareSize()) + 1;
}

// The corrected point, not the one passed in, decides both the depth and the position. m_pMyPlayer
// and its position must be set before moveMap, which takes the point to show from the player and
// ignores its argument.
void GameMap::addPlayer(MyPlayer* player, const engine::Point& mapPoint) {
    if (!player)
        return;
    m_pMyPlayer = player;
    const engine::Point point = correctionPoint(mapPoint, m_grid.getWalkable());
    if (!player->getParent())
        addChild(player, zOrderForY(point.y));
    else
        reorderChild(player, zOrderForY(point.y));
    player->setPosition(point);
    m_playerStartPoint = point;
    moveMap(engine::Point(0, 0));
    if (isTran(point))
        player->setPlayerOpacity(true);
}

void GameMap::addGeneralMonster(GeneralMonster* monster, const engine::Point& netPoint) {
    if (!monster)
        return;
    const int id = monster->getID();
    // A fresh route set replaces the one stored under this id, so a reused monster does not follow
    // its former path.
    m_pMonsterRoutes->setObject(RouteSet::create(), id);
    m_pMonsters->setObject(monster, id);
    const engine::Point point = ChangeMapPoint(netPoint);
    // A pooled monster is usually still a child and only needs a new depth. The parent is tested
    // as well because the flag stays set when the map's children are cleared.
    if (!monster->getIsAdded() || !monster->getParent()) {
        addChild(monster, zOrderForY(point.y));
        monster->setIsAdded(true);
    } else {
        reorderChild(monster, zOrderForY(point.y));
    }
    monster->setPosition(point);
    // Scripted figures, with ids below zero, are left out of the fading.
    if (id >= 1 && isTran(point))
        monster->setIsActionOpacity(true);
}

void GameMap::removeSkillsOf(BaseSprite* sprite) {
    // Collected first and removed afterwards, because taking elements out of m_pSkills while
    // indexing it would shift the rest and skip some.
    std::vector<Skill*> hitting;
    for (std::size_t i = 0; i < m_pSkills->count(); ++i)
        if (auto* skill = dynamic_cast<Skill*>(m_pSkills->objectAtIndex(i));
            skill && skill->getTargetSprite() == sprite)
            hitting.push_back(skill);
    for (Skill* skill : hitting) {
        skill->removeFromParentAndCleanup(true);
        m_pSkills->removeObject(skill);
    }
}

// Does all of the removal except the entry in m_pMonsters, which is left to the callers:
// removeMonster erases one key, removeAllMonster clears the dictionary after its loop.
void GameMap::dropMonster(GeneralMonster* monster) {
    EffectLayer::getInstance()->removeTag(monster);
    const int id = monster->getID();
    m_pMonsterRoutes->removeObjectForKey(id);
    monster->setIsClickAndVisible(false);
    monster->setIsFree(true);
    removeSkillsOf(monster);
    // Pooled monsters stay children, hidden, to be reused; only scripted
    // figures (negative ids) leave the map.
    if (id < 0) {
        monster->stopAllActions();
        monster->removeFromParentAndCleanup(true);
    }
}

void GameMap::removeMonster(GeneralMonster* monster) {
    if (!monster)
        return;
    // Keeps the monster alive to the end of the method: dropMonster may detach it from the map,
    // and its id is still read after that.
    engine::RefPtr<GeneralMonster> kept(monster);
    dropMonster(monster);
    m_pMonsters->removeObjectForKey(monster->getID());
}

void GameMap::removeMonster(int id) {
    if (GeneralMonster* monster = getMonster(id))
        removeMonster(monster);
}

void GameMap::removeAllMonster() {
    // Works on a list of counted references, so neither the loop nor the monsters depend on the
    // dictionary while they are being dropped.
    std::vector<engine::RefPtr<GeneralMonster>> all;
    for (const auto& e : m_pMonsters->entries())
        if (auto* monster = dynamic_cast<GeneralMonster*>(e.second))
            all.emplace_back(monster);
    for (auto& monster : all)
        dropMonster(monster.get());
    m_pMonsters->removeAllObjects();
}

GeneralMonster* GameMap::getMonster(int id) const {
    return entry<GeneralMonster>(m_pMonsters.get(), id);
}

RouteSet* GameMap::getMonsterRoute(int id) const {
    return entry<RouteSet>(m_pMonsterRoutes.get(), id);
}

RouteSet* GameMap::getOtherPlayerRoute(int id) const {
    return entry<RouteSet>(m_pOtherPlayerRoutes.get(), id);
}

RouteSet* GameMap::getMagicRoute(int id) const {
    return entry<RouteSet>(m_pMagicRoutes.get(), id);
}

// Files the NPC under the id of its item and converts the item's net position to a map point. An
// NPC that already has a parent is moved but keeps the depth it had.
void GameMap::addNPC(NPC* npc) {
    if (!npc || !npc->getNpcItem())
        return;
    NpcItem* item = npc->getNpcItem();
    m_pNPCs->setObject(npc, item->m_nNpcID);
    const engine::Point point = convertNetPointToLocalPoint(item->m_pos);
    npc->setPosition(point);
    if (!npc->getParent())
        addChild(npc, zOrderForY(point.y));
    if (isTran(point))
        npc->setIsActionOpacity(true);
}

NPC* GameMap::getNPC(int id) const {
    return entry<NPC>(m_pNPCs.get(), id);
}

void GameMap::setVisibleNPCs(bool visible) {
    for (const auto& e : m_pNPCs->entries())
        if (auto* npc = dynamic_cast<engine::Node*>(e.second))
            npc->setVisible(visible);
}

void GameMap::addOtherPlayer(OtherPlayer* player, const engine::Point& netPoint, int id) {
    if (!player)
        return;
    // The player passed in may be the very one stored under this id; removing that entry could
    // otherwise destroy it before it is added again.
    engine::RefPtr<OtherPlayer> kept(player);
    if (getOtherPlayer(id))
        removeOtherPlayer(id);
    m_pOtherPlayers->setObject(player, id);
    m_pOtherPlayerRoutes->setObject(RouteSet::create(), id);
    // Net rows count from the top and map rows from the bottom. With 100 rows of cell size 25, net
    // cell (3, 10) becomes x = 75 + 12 = 87 and y = 89 x 25 + 12 = 2237, near the middle of the
    // cell.
    const int cell = getSquareSize();
    const int column = static_cast<int>(netPoint.x);
    const int row = static_cast<int>(netPoint.y);
    // The depth comes straight from the net row: row 10 gives 11, where zOrderForY gives 12 for
    // the same cell, so the other player starts behind an own player in that row.
    if (!player->getParent())
        addChild(player, static_cast<int>(netPoint.y + 1));
    // Integer halving of the cell size, as the server's placement does.
    const engine::Point point(static_cast<float>(cell * column + cell / 2),
                              static_cast<float>((m_grid.getRows() - row - 1) * cell + cell / 2));
    player->setPosition(point);
    if (isTran(point))
        player->setPlayerOpacity(true);
}

// The dictionary entry goes last, since the player is looked up through it for the effect and node
// clean-up. An id that is not stored does no harm.
void GameMap::removeOtherPlayer(int id) {
    m_pOtherPlayerRoutes->removeObjectForKey(id);
    if (OtherPlayer* player = getOtherPlayer(id)) {
        EffectLayer::getInstance()->removeTag(player);
        player->removeFromParentAndCleanup(true);
    }
    m_pOtherPlayers->removeObjectForKey(id);
}

void GameMap::removeAllOtherPlayer() {
    // Loops over the keys and not over the entries, because each removal erases from the
    // dictionary being emptied.
    for (int id : m_pOtherPlayers->allKeys())
        removeOtherPlayer(id);
}

OtherPlayer* GameMap::getOtherPlayer(int id) const {
    return entry<OtherPlayer>(m_pOtherPlayers.get(), id);
}

// Works as addGeneralMonster does, with a new route set and a depth taken from the row, but relies
// on the parent alone to choose between adding and reordering. setStand comes last, when the
// weapon is already in place.
void GameMap::addMagic(CMagicWeapon* weapon, const engine::Point& netPoint) {
    if (!weapon)
        return;
    const int id = weapon->getID();
    m_pMagicRoutes->setObject(RouteSet::create(), id);
    m_pMagics->setObject(weapon, id);
    const engine::Point point = ChangeMapPoint(netPoint);
    if (!weapon->getParent())
        addChild(weapon, zOrderForY(point.y));
    else
        reorderChild(weapon, zOrderForY(point.y));
    weapon->setPosition(point);
    if (isTran(point))
        weapon->setIsActionOpacity(true);
    weapon->setStand();
}

void GameMap::removeMagic(int id) {
    m_pMagicRoutes->removeObjectForKey(id);
    if (CMagicWeapon* weapon = getMagic(id))
        weapon->removeFromParentAndCleanup(true);
    m_pMagics->removeObjectForKey(id);
}

void GameMap::removeAllMagic() {
    for (int id : m_pMagics->allKeys())
        removeMagic(id);
}

CMagicWeapon* GameMap::getMagic(int id) const {
    return entry<CMagicWeapon>(m_pMagics.get(), id);
}

// Takes a map point, not a net point. The loot must have no parent yet, and the map keeps no
// record of it beyond the child, so it cannot be looked up by id here.
void GameMap::addDropGoods(engine::Node* loot, const engine::Point& mapPoint) {
    if (!loot)
        return;
    const engine::Point point = correctionPoint(mapPoint, m_grid.getWalkable());
    addChild(loot, zOrderForY(point.y));
    loot->setPosition(point);
}

void GameMap::addCSPoint(engine::Node* portal, const engine::Point& netPoint) {
    if (!portal)
        return;
    addChild(portal);
    const engine::Point centre = ChangeMapPoint(netPoint);
    // Shifted 5 right and 25 up from the cell's point. The portal was added without a depth by
    // row, so it does not sort with the figures as they move.
    portal->setPosition(centre.x + 5, centre.y + 25);
}

void GameMap::updateAllNPCTaskStatus() {
    for (int id : m_pNPCs->allKeys())
        if (NPC* npc = getNPC(id))
            npc->updateTaskStatus();
}

void GameMap::updateAllMonsterStatus() {
    // Walks the monsters the fight manager lists, not m_pMonsters, so the two sets need not agree.
    engine::IntDictionary* monsters = FightManager::getInstance()->getCurrentMonsters();
    if (!monsters)
        return;
    for (const auto& e : monsters->entries())
        if (auto* monster = dynamic_cast<GeneralMonster*>(e.second); monster && monster->getType() == 14)
            monster->updateTaskStatus();
}

// ---- Player-top mode ----

void GameMap::setPlayerTop(bool on) {
    m_bPlayerTopShow = on;
    if (!m_pGreyLayer)
        return;
    if (on) {
        // The layer is a child of the map and scrolls with it, so it takes the size of the map and
        // not of the screen. The size is set each time because the map may have changed since.
        m_pGreyLayer->setContentSize(getContentSize());
        m_pGreyLayer->setVisible(true);
        if (!m_pGreyLayer->getParent())
            addChild(m_pGreyLayer.get(), kGreyLayerZ);
        else
            reorderChild(m_pGreyLayer.get(), kGreyLayerZ);
    } else {
        m_pGreyLayer->setVisible(false);
        // Puts the own player back to the depth of its row, so that it sorts with the other
        // figures again.
        if (m_pMyPlayer && m_pMyPlayer->getParent())
            reorderChild(m_pMyPlayer.get(), zOrderForY(m_pMyPlayer->getPositionY()));
    }
}

void GameMap::setSelector(engine::Ref* target, SceneCallback callback) {
    setPlayerTop(false);
    m_pSceneTarget = target;
    m_sceneCallback = callback;
}

// Builds an 8-byte message in network byte order: a 4-byte number, then the column and the row in
// 2 bytes each, the row turned to count from the top. With 100 rows, column 3 and row 10 give the
// bytes 00 00 27 10 00 03 00 59, since 100 - 10 - 1 = 89. Nothing is sent until setSelector has
// set both the target and the callback.
void GameMap::testWalkSend(int column, int row) {
    const uint32_t id = htonl(10000);
    const uint16_t x = htons(static_cast<uint16_t>(column));
    const uint16_t y = htons(static_cast<uint16_t>(m_grid.getRows() - row - 1));
    std::string buffer(8, '\0');
    std::memcpy(&buffer[0], &id, 4);
    std::memcpy(&buffer[4], &x, 2);
    std::memcpy(&buffer[6], &y, 2);
    if (m_pSceneTarget && m_sceneCallback)
        (m_pSceneTarget->*m_sceneCallback)(buffer);
}

// ---- Coordinates and sizes ----

engine::Point GameMap::getMapToUI(const engine::Point& mapPoint) const {
    // Exact inverse of getUIToMap. With the camera at (100, 50) and a scale of 0.5, map point
    // (300, 250) is shown at (100, 100), and getUIToMap leads back to (300, 250).
    const engine::Point camera = GameCamera::getInstance()->getCameraPoint();
    return engine::Point((mapPoint.x - camera.x) * getScaleX(), (mapPoint.y - camera.y) * getScaleY());
}

// The scale is divided out before the camera point is added, because the camera point is in map
// units. Neither scale may be zero.
engine::Point GameMap::getUIToMap(const engine::Point& screenPoint) const {
    const engine::Point camera = GameCamera::getInstance()->getCameraPoint();
    return engine::Point(screenPoint.x / getScaleX() + camera.x, screenPoint.y / getScaleY() + camera.y);
}

void GameMap::mapAdapter() {
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
}

void GameMap::reSetNode(engine::Node* node) {
    if (node)
        node->setVisible(false);
}

bool GameMap::isPalyerArrive() const {
    return m_pMyPlayer && isPalyerArrive(m_pMyPlayer->getPosition());
}

// (0, 0) also stands for a missing player, so callers that must tell the two apart have to check
// for the player first.
engine::Point GameMap::getPlayerNetPoint() const {
    if (!m_pMyPlayer)
        return engine::Point(0, 0);
    return m_grid.getNetPoint(m_pMyPlayer->getPosition());
}

// Writes the path into the route set that addGeneralMonster stored for this id; readMonsterPath
// and the X and Y readers then work on that same set. A null monster, or one without a route set,
// gives kNonexistent.
int GameMap::findMonsterPath(GeneralMonster* monster, int startX, int startY, int targetX, int targetY) {
    RouteSet* route = monster ? getMonsterRoute(monster->getID()) : nullptr;
    return route ? m_grid.findRoutePath(route, startX, startY, targetX, targetY) : kNonexistent;
}

void GameMap::readMonsterPath(GeneralMonster* monster, int x, int y, float tolerance) {
    if (RouteSet* route = monster ? getMonsterRoute(monster->getID()) : nullptr)
        m_grid.readRoutePath(route, x, y, tolerance, WalkGrid::Arrival::PerAxis);
}

// 0 is returned when there is no route, and it cannot be told from a real coordinate of 0.
int GameMap::readMonsterPathX(GeneralMonster* monster, int location) const {
    RouteSet* route = monster ? getMonsterRoute(monster->getID()) : nullptr;
    return route ? m_grid.readRoutePathX(route, location) : 0;
}

int GameMap::readMonsterPathY(GeneralMonster* monster, int location) const {
    RouteSet* route = monster ? getMonsterRoute(monster->getID()) : nullptr;
    return route ? m_grid.readRoutePathY(route, location) : 0;
}

// ---- Camera and tiles ----

engine::Point GameMap::cameraPointFor(const engine::Point& mapPoint) const {
    // The limits below are worked out in screen units, so the point and the map size are
    // multiplied by the scale first and the result is divided by it at the end.
    const float s = getScale();
    const engine::Point p(mapPoint.x * s, mapPoint.y * s);
    const engine::Size map = getMapSize();
    const float vw = m_visibleSize.width, vh = m_visibleSize.height;
    float cx = p.x - vw / 2;
    // The upper limit is applied before the lower one, so a map narrower than the view, whose
    // upper limit is negative, ends at 0. With a scale of 1, a view 1280 wide and a map 5120 wide,
    // x 2000 gives 1360, x 100 gives 0 and x 5000 gives 3840.
    cx = std::min(cx, map.width * s - vw);
    cx = std::max(cx, 0.0f);
    // The point is held at 40 percent of the view's height, not in the middle: with a view 720
    // high, y 1000 gives 1000 - 288 = 712.
    float cy = p.y - 0.4f * vh;
    cy = std::min(cy, map.height * s - vh);
    cy = std::max(cy, 0.0f);
    const float lw = Utils::getGameLogicW(), lh = Utils::getGameLogicH();
    // Makes up for a view larger than the logic size, in the same shares of one half and 0.4. A
    // view 1280 wide with a logic width of 960 adds 160. This is added after the limits, so it is
    // not held by them.
    return engine::Point((cx + 0.5f * (vw - lw)) / s, (cy + 0.4f * (vh - lh)) / s);
}

// The view is set from the player's present position, so the player must be moved before this is
// called. While getAnalogyAnimation holds, the view is left alone.
void GameMap::moveMap(const engine::Point& vector) {
    (void)vector;
    if (DataManager::getInstance()->getAnalogyAnimation() || !m_pMyPlayer)
        return;
    moveMap1(m_pMyPlayer->getPosition());
}

// Can be called for each small step: the camera moves every time, while upDateTiled returns at
// once until the point enters another tile.
void GameMap::moveMap1(const engine::Point& point) {
    GameCamera::getInstance()->setCameraPoint(cameraPointFor(point));
    m_pTiledManager->upDateTiled(point);
    setNPCRender();
}

void GameMap::setCameraFollow() {
    if (!m_pMyPlayer)
        return;
    const engine::Size map = getMapSize();
    if (engine::Follow* follow =
            engine::Follow::create(m_pMyPlayer.get(), engine::Rect(0, 0, map.width, map.height)))
        runAction(follow);
}

// ---- Combat effects on the map ----

int GameMap::getMinTiLiToJump() const {
    Player* player = FightManager::getInstance()->getCurrentPlayer();
    // Both defaults are 1: the grade asked for when there is no current player, and the answer if
    // the query leaves minSp unchanged.
    int minSp = 1;
    DBManager::getInstance()->queryMinSpToJump(player ? player->getGrade() : 1, minSp);
    return minSp;
}
