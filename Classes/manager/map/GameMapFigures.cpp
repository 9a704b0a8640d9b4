// The movement of every figure on the map but the own player: other players,
// monsters and magic weapons walk the paths the server sends, simulated
// players wander between the spawn points and the NPCs on routes the map
// finds itself, and figures far from the own player are hidden.
#include <cmath>
#include <cstddef>

#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/NetPathStructure.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace {

// The two sprite kinds stopWalk accepts; another kind finds no sprite there and changes nothing.
constexpr int kPlayerKind = 1;
constexpr int kMonsterKind = 2;
// A diagonal frame covers this share of the step on each axis.
constexpr float kDiagonalShare = 0.7f;
// A walk target closer than this to an NPC counts as the NPC itself and is not scattered.
constexpr float kNearNpc = 50;
constexpr float kNearNpcDrop = 10;
// Largest random shift on each axis, to either side, of a target that is not near an NPC.
constexpr int kTargetSpread = 200;
// The opening battle's sequence during which NPCs keep their visibility.
constexpr int kOpeningSequence = 1;

// Column and server-row change of each path step code; up is one server row less.
constexpr int kStepColumn[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
// Both tables are read with the same code and run clockwise from the upper left: code 0 is (-1,
// -1), code 3 is (1, 0) to the right, code 7 is (-1, 0) to the left.
constexpr int kStepRow[8] = {-1, -1, -1, 0, 1, 1, 1, 0};

// Each axis toward its target by the step without passing it.
float towards(float current, float target, float step) {
    // The step must not be negative; the callers leave earlier when it is. From 10 toward 4 with
    // step 8 the value drops to 2, passes the target and is set to 4, so the second test no longer
    // applies.
    float v = current;
    if (v > target) {
        v -= step;
        if (v < target)
            v = target;
    }
    if (v < target) {
        v += step;
        if (v > target)
            v = target;
    }
    return v;
}

engine::Point truncated(const engine::Point& point) {
    return engine::Point(static_cast<float>(static_cast<int>(point.x)),
                         static_cast<float>(static_cast<int>(point.y)));
}

} // namespace

// ---- Server paths ----

namespace {

// Turns a server path into the route's steps from its start point. The
// current point is where the walker's first read-out starts.
void fillRoute(RouteSet* route, NetPathStructure* path, int rows, const engine::Point& current) {
    // walkMonster works out its step from these two totals, so values left from the former path
    // would shift the first step of the new one.
    route->m_fWalkDistance = 0;
    route->m_fWalkTime = 0;
    route->removeAllPath();
    // A server path needs no search and counts as found at once, even with no steps; the per-frame
    // walks stand a walker whose route has any other status.
    route->m_nStatus = WalkGrid::found;
    const std::size_t steps = path->m_arrSteps ? path->m_arrSteps->count() : 0;
    // One point is added for each entry, so the length equals the number of points; a missing step
    // array counts as 0 steps. snapAndClamp compares the location with this length to recognise
    // the last step.
    route->m_nLength = static_cast<int>(steps);
    route->m_nLocation = 1;
    route->m_nCurrentX = static_cast<int>(current.x);
    route->m_nCurrentY = static_cast<int>(current.y);
    // The start cell itself is not stored; the first stored cell is the one after the first step.
    float x = path->m_posStart.x, y = path->m_posStart.y;
    for (std::size_t i = 0; i < steps; ++i) {
        auto* code = dynamic_cast<engine::Integer*>(path->m_arrSteps->objectAtIndex(i));
        // An entry that is not an Integer becomes -1 and is treated like an invalid code, so the
        // point count stays right.
        const int step = code ? code->getValue() : -1;
        // Codes outside 0 to 7 repeat the cell.
        if (step >= 0 && step <= 7) {
            x += static_cast<float>(kStepColumn[step]);
            y += static_cast<float>(kStepRow[step]);
        }
        route->addPathX(static_cast<int>(x));
        // Server rows count from the top, route rows from the bottom. With 80 rows, a step that
        // reaches server row 4 is stored as row 75.
        route->addPathY(static_cast<int>(static_cast<float>(rows) - y - 1));
    }
}

} // namespace

// A null path, an unknown player or a missing route drops the message. A path that arrives during
// a walk replaces the old route, and the player goes on from where he is.
void GameMap::moveOtherPlayerTo(NetPathStructure* path) {
    OtherPlayer* player = path ? getOtherPlayer(path->m_nID) : nullptr;
    RouteSet* route = path ? getOtherPlayerRoute(path->m_nID) : nullptr;
    if (!player || !route)
        return;
    fillRoute(route, path, m_grid.getRows(), player->getPosition());
    route->m_nMarker = -1;
    if (player->getState() != SPRITE_STATE_WALK)
        player->setWalk();
}

void GameMap::moveMonsterTo(NetPathStructure* path) {
    GeneralMonster* monster = path ? getMonster(path->m_nID) : nullptr;
    RouteSet* route = path ? getMonsterRoute(path->m_nID) : nullptr;
    if (!monster || !route)
        return;
    monster->setAttackBackNum(0);
    monster->setDisguiseWalk(false);
    // walkMonster clears this flag when it stands the monster.
    monster->setIsMove(true);
    fillRoute(route, path, m_grid.getRows(), monster->getPosition());
    engine::log("gamemap---%d", monster->getID());
    if (monster->getState() != SPRITE_STATE_WALK)
        monster->setWalk();
}

// The weapon comes from the fight manager but its route from the map, both under the path's id; if
// either is missing nothing changes.
void GameMap::moveMagicTo(NetPathStructure* path) {
    CMagicWeapon* magic = path ? FightManager::getInstance()->getMagic(path->m_nID) : nullptr;
    RouteSet* route = path ? getMagicRoute(path->m_nID) : nullptr;
    if (!magic || !route)
        return;
    // A companion starts from the path's start cell numbers, so that its
    // first read-out heads for the first step.
    fillRoute(route, path, m_grid.getRows(), path->m_posStart);
    route->m_nMarker = -1;
    if (magic->getState() != SPRITE_STATE_WALK)
        magic->setWalk();
}

// Unlike the version for server paths, this one searches a route to a point in map pixels, and it
// does not call setWalk itself.
void GameMap::moveMonsterTo(GeneralMonster* monster, const engine::Point& mapPoint) {
    RouteSet* route = monster ? getMonsterRoute(monster->getID()) : nullptr;
    if (!route)
        return;
    const engine::Point at = monster->getPosition();
    // The answer of the search becomes the route's status, so a failed search makes walkMonster
    // stand the monster. The target is recorded in either case.
    route->m_nStatus = findMonsterPath(monster, static_cast<int>(at.x), static_cast<int>(at.y),
                                       static_cast<int>(mapPoint.x), static_cast<int>(mapPoint.y));
    monster->setWalkTarget(mapPoint);
}

// ---- Per-frame walks ----

namespace {

// What one frame of a route walk needs of its walker.
struct RouteWalk {
    BaseSprite* walker;
    RouteSet* route;
    float step;
};

} // namespace

// The common frame of other players, companions and simulated players: the
// read-out gives the target, each axis moves toward it, a diagonal frame
// covers 70 % on each axis, the last step snaps and the map clamps. Answers
// the new point, or the old one when the walker stood.
static engine::Point walkRouteFrame(GameMap* map, const RouteWalk& w,
                                    void (*read)(GameMap*, RouteSet*, int, int, float),
                                    void (*move)(BaseSprite*, const engine::Point&, bool)) {
    // The callers have checked that the route is found. read and move are plain function pointers,
    // so the lambdas passed in capture nothing and get the map, route and walker as arguments.
    const engine::Point old = w.walker->getPosition();
    read(map, w.route, static_cast<int>(old.x), static_cast<int>(old.y), w.step);
    // Taken only after the read-out, which may have moved the route on to its next point.
    const auto tx = static_cast<float>(w.route->m_nCurrentX);
    const auto ty = static_cast<float>(w.route->m_nCurrentY);
    engine::Point next(towards(old.x, tx, w.step), towards(old.y, ty, w.step));
    if (next.x != old.x && next.y != old.y) {
        // Both axes moved, and a full step on each would go about 1.4 times as far. From (100,
        // 100) toward (120, 120) with step 10 the point (110, 110) becomes (107, 107), a distance
        // of about 9.9.
        next.x = old.x + kDiagonalShare * (next.x - old.x);
        next.y = old.y + kDiagonalShare * (next.y - old.y);
    }
    // This must follow the diagonal cut, which can leave the walker short of the final point: 8
    // pixels to go on each axis with step 10 become 5.6, and the snap closes the rest.
    next = map->snapAndClamp(w.route, next, tx, ty, w.step);
    // The read-out can end the route; the walker then stands at the old point and the computed one
    // is dropped.
    if (w.route->m_nStatus != WalkGrid::found) {
        w.walker->setStand();
        return old;
    }
    map->reorderChild(w.walker, map->zOrderForY(next.y));
    move(w.walker, next, map->isTran(next));
    return next;
}

engine::Point GameMap::snapAndClamp(const RouteSet* route, engine::Point point, float tx, float ty,
                                    float step) const {
    // Each axis snaps by itself, and only on the last step; earlier points are passed without
    // snapping.
    if (route->m_nLocation == route->m_nLength) {
        if (std::fabs(point.x - tx) <= step)
            point.x = tx;
        if (std::fabs(point.y - ty) <= step)
            point.y = ty;
    }
    // A value at or past the end goes to the last pixel inside: 100 columns of 20 pixels end at
    // 2000, so 2000 becomes 1999. The end itself would already belong to a column outside the
    // grid.
    const auto clamp = [](float v, float end) { return v < 0 ? 0 : v >= end ? end - 1 : v; };
    const auto cell = static_cast<float>(getSquareSize());
    point.x = clamp(point.x, cell * static_cast<float>(m_grid.getColumns()));
    point.y = clamp(point.y, cell * static_cast<float>(m_grid.getRows()));
    return point;
}

// Answers whether the player was in the walking state and so was dealt with here; true also covers
// a player who was made to stand for want of a route.
bool GameMap::walkOtherPlayer(int id, float dt) {
    OtherPlayer* player = getOtherPlayer(id);
    if (!player || player->getID() < 0 || player->getState() != SPRITE_STATE_WALK)
        return false;
    RouteSet* route = getOtherPlayerRoute(id);
    if (!route || route->m_nStatus != WalkGrid::found) {
        player->setStand();
        return true;
    }
    // The step keeps its fraction here, unlike that of simulated players and monsters.
    const float step = dt * static_cast<float>(player->getMoveSpeed());
    if (step < 0)
        return true;
    walkRouteFrame(
        this, {player, route, step},
        [](GameMap* map, RouteSet* r, int x, int y, float t) { map->readOtherPlayerPath(r, x, y, t); },
        [](BaseSprite* s, const engine::Point& p, bool half) { static_cast<Player*>(s)->setWalk(p, half); });
    return true;
}

void GameMap::walkMagic(CMagicWeapon* magic, float dt) {
    if (!magic || magic->getState() != SPRITE_STATE_WALK)
        return;
    RouteSet* route = getMagicRoute(magic->getID());
    if (!route || route->m_nStatus != WalkGrid::found) {
        magic->setStand();
        return;
    }
    const float step = dt * static_cast<float>(magic->getMoveSpeed());
    if (step < 0)
        return;
    walkRouteFrame(
        this, {magic, route, step},
        [](GameMap* map, RouteSet* r, int x, int y, float t) { map->readMagicPath(r, x, y, t); },
        [](BaseSprite* s, const engine::Point& p, bool half) {
            static_cast<CMagicWeapon*>(s)->setWalk(p, half);
        });
}

// The route is handed in instead of being looked up by id, and the player is shown or hidden anew
// after each frame walked.
void GameMap::walkAI(float dt, RouteSet* route, OtherPlayer* player) {
    if (!player || player->getState() != SPRITE_STATE_WALK)
        return;
    if (!route || route->m_nStatus != WalkGrid::found) {
        player->setStand();
        return;
    }
    // Simulated players step whole pixels.
    const auto step = static_cast<float>(static_cast<int>(dt * static_cast<float>(player->getMoveSpeed())));
    // The fraction is dropped, not carried over: 0.016 s at speed 200 gives 3.2 and walks 3.
    if (step < 0)
        return;
    const engine::Point old = player->getPosition();
    const engine::Point next = walkRouteFrame(
        this, {player, route, step},
        [](GameMap* map, RouteSet* r, int x, int y, float t) { map->readAIPath(nullptr, x, y, t, r); },
        [](BaseSprite* s, const engine::Point& p, bool half) { static_cast<Player*>(s)->setWalk(p, half); });
    // Adds the ground really covered, so a diagonal frame counts its shortened length and a frame
    // that ended in standing counts 0.
    route->m_fWalkDistance += Utils::getTwoPointDistance(old, next);
    setRender(player);
}

// Monsters do not share walkRouteFrame: their step comes from the total walking time instead of
// this frame's alone, and diagonals are not shortened.
void GameMap::walkMonster(GeneralMonster* monster, float dt) {
    if (!monster || monster->getID() < 0)
        return;
    RouteSet* route = getMonsterRoute(monster->getID());
    // Touches only a walking monster, so that one in another state is not thrown back to standing.
    const auto stand = [monster] {
        if (monster->getState() == SPRITE_STATE_WALK) {
            monster->setIsMove(false);
            monster->setStand();
        }
    };
    if (!route || route->m_nStatus != WalkGrid::found) {
        stand();
        return;
    }
    // Time is added even in a frame that leaves early below, so the distance owed keeps growing
    // until a step is due.
    route->m_fWalkTime += dt;
    // Whole pixels, from the time walked, so that the speed stays exact over
    // many frames.
    const int whole = static_cast<int>(route->m_fWalkTime * static_cast<float>(monster->getMoveSpeed()) -
                                       route->m_fWalkDistance);
    // At speed 150 and 0.016 s a frame the total runs 2.4, 4.8, 7.2; on a straight path the steps
    // are 2, 2 and 3. A diagonal frame covers more than was owed, so later frames get a smaller or
    // negative value and the monster waits for the time to catch up.
    if (whole < 0)
        return;
    const auto step = static_cast<float>(whole);
    const engine::Point old = monster->getPosition();
    readMonsterPath(monster, static_cast<int>(old.x), static_cast<int>(old.y), step);
    const auto tx = static_cast<float>(route->m_nCurrentX);
    const auto ty = static_cast<float>(route->m_nCurrentY);
    // Down only when it does not pass the target; up without a bound.
    const auto axis = [step](float v, float target) {
        if (v > target && v - step >= target)
            v -= step;
        if (v < target)
            v += step;
        return v;
    };
    engine::Point next(axis(old.x, tx), axis(old.y, ty));
    next = snapAndClamp(route, next, tx, ty, step);
    reorderChild(monster, zOrderForY(next.y));
    monster->walkTo(next, isTran(next));
    // Here the monster first takes the computed point and then stands, while walkRouteFrame keeps
    // the old point when the route ends.
    if (route->m_nStatus != WalkGrid::found)
        stand();
    // Measured after snapping and clamping, since the next frame's step is the distance due by
    // time less this sum.
    route->m_fWalkDistance += Utils::getTwoPointDistance(old, next);
}

void GameMap::stopWalk(int kind, int id) {
    // The own player's path state is kept in the grid's pathfinder rather than in a RouteSet, so
    // he is handled apart.
    if (kind == kPlayerKind && m_pMyPlayer && id == m_pMyPlayer->getID()) {
        const engine::Point at = truncated(m_pMyPlayer->getPosition());
        m_grid.setPathStatus(kPlayerPathfinder, kNotStarted);
        m_grid.setPathPoint(kPlayerPathfinder, static_cast<int>(at.x), static_cast<int>(at.y));
        return;
    }
    BaseSprite* sprite = nullptr;
    RouteSet* route = nullptr;
    if (kind == kPlayerKind) {
        sprite = getOtherPlayer(id);
        route = getOtherPlayerRoute(id);
    } else if (kind == kMonsterKind) {
        sprite = getMonster(id);
        route = getMonsterRoute(id);
    }
    if (!sprite || !route)
        return;
    // The sprite is not made to stand here; its next walk frame sees that the route is no longer
    // found and does so.
    route->m_nStatus = kNotStarted;
    route->m_nCurrentX = static_cast<int>(sprite->getPositionX());
    route->m_nCurrentY = static_cast<int>(sprite->getPositionY());
}

// ---- Showing ----

void GameMap::setRender(engine::Node* node) {
    if (!node || !m_pMyPlayer)
        return;
    const engine::Point own = m_pMyPlayer->getPosition();
    const engine::Point at = node->getPosition();
    // The window is as large as the visible area and centred on the own player, edges included:
    // with a width of 960 a figure 480 to the side still shows, one at 481 does not. Only the
    // node's position counts, not its size.
    node->setVisible(std::fabs(at.x - own.x) <= m_visibleSize.width / 2 &&
                     std::fabs(at.y - own.y) <= m_visibleSize.height / 2);
}

// A standing own player does not move the window, and walkAI rechecks simulated players who walk,
// so this check is needed only while the own player walks or jumps.
void GameMap::setAIRender(engine::Node* node) {
    if (!m_pMyPlayer)
        return;
    const int state = m_pMyPlayer->getState();
    if (state == SPRITE_STATE_WALK || state == SPRITE_STATE_JUMP)
        setRender(node);
}

void GameMap::setNPCRender() {
    if (DataManager::getInstance()->getAnalogyAnimationType() == kOpeningSequence)
        return;
    // An entry that is not a node casts to null, which setRender ignores.
    for (const auto& entry : m_pNPCs->entries())
        setRender(dynamic_cast<engine::Node*>(entry.second));
}

// ---- Simulated players ----

bool GameMap::isNearNpc(const engine::Point& point) const {
    // One NPC within the radius is enough; a distance of exactly 50 no longer counts.
    for (const auto& entry : m_pNPCs->entries())
        if (auto* npc = dynamic_cast<engine::Node*>(entry.second);
            npc && Utils::getTwoPointDistance(npc->getPosition(), point) < kNearNpc)
            return true;
    return false;
}

void GameMap::initPointMonsters(int sceneId) {
    // Emptied first, so points of the former scene do not stay among the targets. Without a
    // database the list stays empty and only NPCs are left as targets.
    m_vecPointMonsters.clear();
    std::vector<DBManager::MonsterPoint> points;
    if (DBManager* db = DBManager::getInstance())
        db->querySceneMonsterPoint(sceneId, points);
    for (const DBManager::MonsterPoint& point : points)
        m_vecPointMonsters.push_back({point.pos, point.monsterID});
    // Reads the spawn list just filled, so it must come after the loop.
    initAIPosition();
    setNPCRender();
}

// Spawn points with monster id 0 are left out. The others go through ChangeMapPoint, whereas NPC
// positions are map points already, so the list holds one kind of coordinate.
void GameMap::initAIPosition() {
    m_vecAITargets.clear();
    for (const PointMonster& point : m_vecPointMonsters)
        if (point.monsterID != 0)
            m_vecAITargets.push_back(ChangeMapPoint(point.pos));
    for (const auto& entry : m_pNPCs->entries())
        if (auto* npc = dynamic_cast<engine::Node*>(entry.second))
            m_vecAITargets.push_back(npc->getPosition());
}

engine::Point GameMap::randomAINextPoint() const {
    if (m_vecAITargets.empty())
        return engine::Point(0, 0);
    float r = Utils::getRandom_0_1();
    if (r >= 1.0f || r < 0)
        r = 0;
    // Cuts the product to an index: 8 targets and 0.5 give index 4. The factor was kept below 1
    // above, and the check after this catches a product rounded up to the size.
    auto index = static_cast<std::size_t>(static_cast<float>(m_vecAITargets.size()) * r);
    if (index >= m_vecAITargets.size())
        index = 0;
    engine::Point p = m_vecAITargets[index];
    // Tests the chosen target, so a spawn point close to an NPC is treated like the NPC too and
    // only moves 10 pixels down.
    if (isNearNpc(p)) {
        p.y -= kNearNpcDrop;
    } else {
        p.x += static_cast<float>(Utils::getRand(-kTargetSpread, kTargetSpread));
        p.y += static_cast<float>(Utils::getRand(-kTargetSpread, kTargetSpread));
    }
    return p;
}

// A point that checkPoint refuses leaves the old route untouched, so a walking player goes on
// along it.
void GameMap::moveAI(OtherPlayer* player, const engine::Point& mapPoint, RouteSet* route) {
    if (!player || !route || !checkPoint(mapPoint.x, mapPoint.y))
        return;
    route->removeAllPath();
    engine::Point target = mapPoint;
    const int column = m_grid.cellColumn(target.x), row = m_grid.cellRow(target.y);
    // The last decimal digit of a cell value is its walking class. A cell of another class than
    // the route's is replaced by the one getShortThroughSquare answers.
    if (m_grid.cellValue(column, row) % 10 != route->m_nWalkable) {
        const engine::Point cell = getShortThroughSquare(
            engine::Point(static_cast<float>(column), static_cast<float>(row)), route->m_nWalkable);
        const auto size = static_cast<float>(getSquareSize());
        // Back from cell numbers to the middle of the cell: cell (12, 7) with 20-pixel cells gives
        // (250, 150).
        target = engine::Point(cell.x * size + size / 2, cell.y * size + size / 2);
    }
    const engine::Point at = player->getPosition();
    route->m_nStatus = findAIPath(player, static_cast<int>(at.x), static_cast<int>(at.y),
                                  static_cast<int>(target.x), static_cast<int>(target.y), route);
    // After a failed search the old points are gone already, and a player still walking stands in
    // his next walkAI frame.
    if (route->m_nStatus == kFound)
        player->setWalk();
}

void GameMap::moveAI(OtherPlayer* player, RouteSet* route) {
    if (!player)
        return;
    const engine::Point target = randomAINextPoint();
    // Records the target as drawn, even if moveAI then refuses it or moves it to another cell.
    player->setTargetPoint(target);
    moveAI(player, target, route);
}

void GameMap::addAIPlayer(OtherPlayer* player) {
    if (!player)
        return;
    const engine::Point point = randomAINextPoint();
    player->setPosition(point);
    // A player who already has a parent is only reordered, which takes this map to be that parent.
    if (!player->getParent())
        addChild(player, zOrderForY(point.y));
    else
        reorderChild(player, zOrderForY(point.y));
    // His walk target is the point where he stands, so he has nowhere to go until moveAI draws a
    // new one.
    player->setTargetPoint(point);
    setRender(player);
}
