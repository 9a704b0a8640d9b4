// The map's jumps: the leap length, the own player's leaps with their cost
// and refusals, the jump key and double-jump mode, other players' leaps, the
// landing, the new-player guide's leap and the arena tutorial's choreography.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "Packets/scene/TOS/CGJump.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainLogic.h"

// Indexed by direction, clockwise from straight up: 0 is up, 2 right, 4 down, 6 left, and odd
// directions are diagonals. Rows count upward here, so the signs differ from server rows, which
// count from the top.
const engine::Point GameMap::kJumpSteps[8] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                              {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

namespace {

// A requested distance is lengthened by this factor before the reach caps it.
constexpr float kLeapStretch = 1.2f;
constexpr float kGuideLeap = 200;
// A jump on the spot lays its points this many steps of length 0.
constexpr int kOnTheSpotSteps = 2;
constexpr int kUncalledJumpPoints = 5;
// Compared with the whole cell value, not with its last digit.
constexpr int kBlockedCell = 1;
constexpr int kPlayerKind = 1;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The arena tutorial's choreography. Its fighters stand on a fixed grid of
// 20-pixel cells and 80 rows, rows counted from the top.
constexpr int kArenaCell = 20;
constexpr int kArenaRows = 80;
// Id of the fighter whose landings drive the choreography through setPlayerJumpEnd.
constexpr int kArenaOpponent = 0;
constexpr int kArenaSkillLevel = 20;
// A leap goes to a point beside the other fighter, a jump on the spot keeps the own point, and a
// phase end makes no jump but sets the next guide step and fires an event.
enum class ArenaMove { Leap, OnTheSpot, PhaseEnd };
struct ArenaStep {
    int guideStep;
    // Both ends belong to the range. In the table the full-range row of guide step 1 must stay
    // behind that step's leaps, since the first match wins; it catches jump step 4 and those
    // outside 1 to 7.
    int firstJumpStep, lastJumpStep;
    ArenaMove move;
    // From the other fighter's point, for a leap.
    engine::Point offset;
    // The guide step a phase end moves to.
    int nextGuideStep;
};
// The first row that matches the guide step and the jump step applies.
const ArenaStep kArenaSteps[] = {
    {1, 1, 1, ArenaMove::Leap, {-10, 0}, 0},
    {1, 2, 2, ArenaMove::Leap, {0, 10}, 0},
    {1, 3, 3, ArenaMove::Leap, {10, 0}, 0},
    {1, 5, 5, ArenaMove::Leap, {-10, 0}, 0},
    {1, 6, 6, ArenaMove::Leap, {0, 10}, 0},
    {1, 7, 7, ArenaMove::Leap, {10, 0}, 0},
    {1, INT_MIN, INT_MAX, ArenaMove::PhaseEnd, {}, 2},
    {3, 1, 4, ArenaMove::OnTheSpot, {}, 0},
    {3, 5, 5, ArenaMove::PhaseEnd, {}, 4},
};

engine::Point arenaPoint(const engine::Node* fighter) {
    const engine::Point& at = fighter->getPosition();
    // Map pixels to server cells: a fighter at (410, 630) is in column 20 and, counted from the
    // top, row 80 - 1 - 31 = 48.
    return engine::Point(static_cast<float>(static_cast<int>(at.x) / kArenaCell),
                         static_cast<float>(kArenaRows - 1 - static_cast<int>(at.y) / kArenaCell));
}

// One guided attack of a fighter on the other.
void arenaAttack(const OtherPlayer* attacker, const OtherPlayer* target) {
    engine::Array* ids = engine::Array::create();
    engine::Array* kinds = engine::Array::create();
    // Ids and kinds are parallel lists, so a target needs one entry in both.
    ids->addObject(engine::Integer::create(target->getID()));
    kinds->addObject(engine::Integer::create(kPlayerKind));
    FightManager::getInstance()->attackEnemy(
        ids, kinds, attacker->getID(), kPlayerKind,
        DataManager::getInstance()->getGuideDuelPlayerSkill(attacker->getJob()), kArenaSkillLevel);
}

} // namespace

// ---- Leap length ----

int GameMap::getMoveDistance(int direction, float distance, const engine::Node* player) const {
    // Answers cells, not pixels, and 0 when no cell in this direction can be landed on; the
    // callers turn 0 into a jump on the spot.
    if (distance == 0 || !player || direction < 0 || direction > 7)
        return 0;
    double reach = distance;
    // A diagonal cell is longer by the root of 2, so fewer fit: 200 pixels with 20-pixel cells are
    // 10 cells straight but 7 on a diagonal.
    if (direction % 2 == 1)
        reach *= 0.7071067811865476;
    const int cell = m_grid.getSquareSize();
    if (cell <= 0)
        return 0;
    const int cells = static_cast<int>(reach / cell);
    const engine::Point& at = player->getPosition();
    const int column = m_grid.cellColumn(at.x);
    const int row = m_grid.cellRow(at.y);
    const engine::Point& step = kJumpSteps[direction];
    // Tries the farthest cell first and takes the first that is not blocked, so blocked cells in
    // between are leapt over.
    for (int k = cells; k >= 1; --k) {
        const int c = column + k * static_cast<int>(step.x);
        const int r = row + k * static_cast<int>(step.y);
        // A cell outside the grid is skipped rather than ending the search, because nearer ones
        // may lie inside.
        if (c < 0 || r < 0 || c >= m_grid.getColumns() || r >= m_grid.getRows())
            continue;
        if (m_grid.cellValue(c, r) != kBlockedCell)
            return k;
    }
    return 0;
}

void GameMap::layJumpPoints(const engine::Point& from, int direction, int steps, float stepLength,
                            std::vector<engine::Point>* points) const {
    // The mask keeps the index within the table's 8 entries.
    const engine::Point& unit = kJumpSteps[direction & 7];
    points->clear();
    // Lays steps + 1 points: the first is the start and the last the landing. From (100, 100) to
    // the right, 3 steps of 20 run from x 100 to x 160; with length 0 all points coincide.
    for (int i = 0; i <= steps; ++i)
        points->push_back(from + engine::Point(unit.x * stepLength * i, unit.y * stepLength * i));
}

// ---- Conditions ----

bool GameMap::isBuffJump() const {
    // True means that no buff forbids jumping; without a player record or buff list nothing can
    // forbid it.
    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    if (!record || !record->m_dicBuff)
        return true;
    return std::none_of(std::begin(kNoJumpBuffs), std::end(kNoJumpBuffs),
                        [record](int buff) { return record->m_dicBuff->objectForKey(buff) != nullptr; });
}

bool GameMap::jumpsRefused(bool duringOpeningBattle) const {
    DataManager* state = DataManager::getInstance();
    // The jump key asks without the opening battle, so it can still switch double-jump mode there,
    // but the leap itself asks with it and is refused.
    return m_bPlayerStop || state->getDuelGuide() || state->getInstanceGuide() ||
           (duringOpeningBattle && state->getAnalogyAnimation()) || isDianXue() || !isBuffJump();
}

int GameMap::currentStamina() {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // Missing attributes count as no stamina.
    return attributes ? attributes->m_nPp : 0;
}

float GameMap::jumpReach() const {
    return m_pMyPlayer ? m_pMyPlayer->getJumpReach() : 0;
}

void GameMap::tipsTiLi() {
    showNotice(kStaminaTipText);
}

// ---- The own player's leap ----

void GameMap::jumpPlayerTo(const engine::Point& from, const engine::Point& to, float distance) {
    // The two points give the direction and may be joystick points; the leap starts from the
    // player's own position. A distance below 0 means that the second point is a touched target
    // whose distance is to be measured, and 0 asks for a jump on the spot.
    MyPlayer* player = m_pMyPlayer.get();
    if (!player || jumpsRefused(true))
        return;
    if (player->getState() == SPRITE_STATE_JUMP) {
        // Only the first request made during a leap is kept; later ones are dropped until
        // runPendingJump empties the slot. Its stamina is checked when it runs, not now.
        if (!m_pendingJump.set)
            m_pendingJump = {true, from, to, distance};
        return;
    }
    if (currentStamina() < getMinTiLiToJump()) {
        tipsTiLi();
        // Running out of stamina also ends double-jump mode and forgets its target.
        setDoubleJump(false);
        return;
    }

    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    const bool halfReach = record && record->m_bHalfJumpReach;
    const float reach = jumpReach();
    // With a reach of 300, a distance of 100 gives 120 and one of 280 gives 300; the halving comes
    // after the cap. A negative distance stays negative through all of this and is still
    // recognised below.
    float d = std::min(distance * kLeapStretch, reach);
    if (halfReach || FightManager::getInstance()->isSelfMode())
        d /= 2;
    if (d < 0) {
        // A touched target: as far as it lies, within the reach.
        const float apart = Utils::getTwoPointDistance(from, to);
        // The measured distance replaces d, so the halving for self mode above does not count
        // here. With a reach of 300 and a target 500 away d is 300, or 150 at half reach.
        if (apart >= reach) {
            d = halfReach ? reach / 2 : reach;
        } else if (halfReach && apart >= reach / 2) {
            d = reach / 2;
        } else {
            // This target lies within reach, so it is forgotten; otherwise rePlayerJump would head
            // for it again.
            m_doubleJumpPoint = engine::Point(0, 0);
            d = apart;
        }
    }

    // The direction must be set before it is read back, since cells, points and landing all follow
    // from it.
    player->setDirection(from, to);
    const int facing = player->getDirection();
    m_nJumpPointIndex = 0;
    int steps = getMoveDistance(facing, d, player);
    float stepLength = static_cast<float>(getSquareSize());
    // No free cell ahead still gives a jump: two steps of length 0 lay three equal points.
    if (steps == 0) {
        steps = kOnTheSpotSteps;
        stepLength = 0;
    }
    layJumpPoints(player->getPosition(), facing, steps, stepLength, &m_vecJumpPoints);
    const engine::Point landing = m_vecJumpPoints.back();
    // getMoveDistance answers only cells that are not blocked, so this catches a jump on the spot
    // from a blocked cell. The points are cleared so that none stay behind for sendJump.
    if (m_grid.cellValue(m_grid.cellColumn(landing.x), m_grid.cellRow(landing.y)) == kBlockedCell) {
        engine::log("is erre++++++++++++++++++++++++++++++");
        m_vecJumpPoints.clear();
        return;
    }

    // The length is steps times cell size even on the spot, where 20-pixel cells still give 40
    // although the points do not move.
    player->setJumpTime(static_cast<float>(steps * getSquareSize()), landing,
                        Utils::getJumpSpeed(static_cast<float>(player->getMoveSpeed())));
    m_playerStartPoint = player->getPosition();
    // With equal points the flag is left alone; setJumpKeyState sets it itself for a walking
    // player.
    if (!(from == to))
        player->setUseJumpDmo(true);
    player->setDirectionWithPoint(from, to);
    // Comes after the points are laid, since the packet takes its end from the last one and its
    // start from the player's position.
    sendJump();
}

void GameMap::sendJump() {
    if (!m_pMyPlayer || m_vecJumpPoints.empty())
        return;
    const engine::Point& at = m_pMyPlayer->getPosition();
    const engine::Point& landing = m_vecJumpPoints.back();
    const int rows = m_grid.getRows();
    Packets::CGJump packet;
    packet.m_nStartX = static_cast<int16_t>(m_grid.cellColumn(at.x));
    // Server rows count from the top: with 80 rows, map row 31 is sent as 48.
    packet.m_nStartY = static_cast<int16_t>(rows - 1 - m_grid.cellRow(at.y));
    packet.m_nEndX = static_cast<int16_t>(m_grid.cellColumn(landing.x));
    packet.m_nEndY = static_cast<int16_t>(rows - 1 - m_grid.cellRow(landing.y));
    SocketOutputStream::SendPacket(&packet);
}

// A jump on the spot without refusals, stamina check or packet to the server: all points are equal
// and setJump is called directly.
void GameMap::jumpPlayerTo() {
    MyPlayer* player = m_pMyPlayer.get();
    if (!player)
        return;
    m_nJumpPointIndex = 0;
    m_vecJumpPoints.assign(kUncalledJumpPoints, player->getPosition());
    player->setJump(player->getPosition());
}

engine::Point GameMap::transformationJumpPoint(const engine::Point& point, float angle,
                                               float distance) const {
    const float cell = static_cast<float>(getSquareSize());
    // A cell size of 0 would make the step 0, and the loop below could run without end.
    if (cell <= 0)
        return point;
    const double radians = angle * kRadiansPerDegree;
    // The sine is negated because map y grows upward: the angle turns clockwise from the right, so
    // 90 degrees points down.
    const engine::Point step(static_cast<float>(std::cos(radians) * cell),
                             static_cast<float>(-std::sin(radians) * cell));
    const auto at = [&](int k) { return point + engine::Point(step.x * k, step.y * k); };
    int k = 0;
    // Goes out as far as the distance and checkPoint allow, then comes back to the farthest point
    // whose cell is not blocked; 110 pixels with 20-pixel cells allow at most 5 steps. The start
    // point is answered without a look at its cell.
    while ((k + 1) * cell <= distance && checkPoint(at(k + 1).x, at(k + 1).y))
        ++k;
    while (k > 0) {
        const engine::Point p = at(k);
        if (m_grid.cellValue(m_grid.cellColumn(p.x), m_grid.cellRow(p.y)) != kBlockedCell)
            break;
        --k;
    }
    return at(k);
}

// ---- Jump key and double-jump mode ----

void GameMap::setDoubleJump(bool on) {
    if (m_pMyPlayer)
        m_pMyPlayer->setIsDoubleJump(on);
    // Compared before the field is overwritten, so the HUD hears only of real changes while the
    // player is told each time.
    const bool changed = on != m_bDoubleJump;
    m_bDoubleJump = on;
    if (!on)
        m_doubleJumpPoint = engine::Point(0, 0);
    if (changed)
        if (UIMainLogic* logic = hudLogic())
            logic->seJumpDouble(on);
}

void GameMap::setJumpKeyState(bool pressed) {
    if (jumpsRefused(false))
        return;
    // Each press switches the mode and a release leaves it. The press that switches it off still
    // goes on below, because pressed alone is enough.
    if (pressed)
        setDoubleJump(!m_bDoubleJump);
    m_bJumpKeyState = pressed;
    MyPlayer* player = m_pMyPlayer.get();
    if (!player || !(pressed || m_bDoubleJump))
        return;
    const int state = player->getState();
    if (state == SPRITE_STATE_WALK) {
        m_bJumpKeyHeld = m_bJumpKeyState;
        player->setUseJumpDmo(true);
        // The points are equal and give no direction of their own; the distance decides between a
        // jump on the spot, with 0, and a leap of the full reach.
        jumpPlayerTo(engine::Point(0, 0), engine::Point(0, 0), m_bAutoSick ? 0 : jumpReach());
    } else if (state != SPRITE_STATE_DEATH && state != SPRITE_STATE_JUMP) {
        rePlayerTo();
    }
}

bool GameMap::runPendingJump() {
    // True tells that a request was waiting and has been handed on, not that the leap was carried
    // out.
    if (!m_pendingJump.set)
        return false;
    // Taken off the slot first: a leap still running keeps it waiting again.
    const PendingJump jump = m_pendingJump;
    m_pendingJump = PendingJump();
    jumpPlayerTo(jump.from, jump.to, jump.distance);
    return true;
}

bool GameMap::rePlayerJump(const engine::Point& next) {
    MyPlayer* player = m_pMyPlayer.get();
    // Only missing stamina shows the tip; a forbidding buff ends the mode without one. True at the
    // end means that a leap was asked for, and jumpPlayerTo may still refuse it.
    const bool tired = currentStamina() < getMinTiLiToJump();
    if (tired || !isBuffJump()) {
        if (tired)
            tipsTiLi();
        setDoubleJump(false);
        return false;
    }
    if (isRocker() && !(next == player->getPosition())) {
        m_doubleJumpPoint = engine::Point(0, 0);
        const float deflection = Utils::getTwoPointDistance(m_joystickOrigin, m_joystickCurrent);
        // The farther the stick is pushed, the longer the leap: a deflection of 40 asks for 4 * 40
        // + 50 = 210, which jumpPlayerTo stretches to 252 if the reach allows.
        jumpPlayerTo(m_joystickOrigin, m_joystickCurrent, std::min(4 * deflection + 50, jumpReach()));
    } else if (!(m_doubleJumpPoint == engine::Point(0, 0))) {
        // The -1 makes jumpPlayerTo measure the way to the touched target; the point (0, 0) stands
        // for no target.
        jumpPlayerTo(player->getPosition(), m_doubleJumpPoint, -1);
    } else {
        jumpPlayerTo(engine::Point(0, 0), engine::Point(0, 0), 0);
    }
    return true;
}

// ---- Per frame ----

bool GameMap::jumpSprite() {
    MyPlayer* player = m_pMyPlayer.get();
    if (!player || player->getState() != SPRITE_STATE_JUMP)
        return false;
    player->setPlayerJumpOpacity(isNoWalk(player->getPosition()));
    orderPlayer();
    moveMap(engine::Point(0, 0));
    return true;
}

void GameMap::jumpOtherPlayer(int id) {
    OtherPlayer* player = getOtherPlayer(id);
    if (!player || player->getState() != SPRITE_STATE_JUMP)
        return;
    player->setPlayerJumpOpacity(isNoWalk(player->getPosition()));
    // Only a direct child of the map is reordered, and not while m_bPlayerTopShow is set.
    if (!m_bPlayerTopShow && player->getParent() == this)
        reorderChild(player, zOrderForY(player->getPositionY()));
}

// ---- Other players' leaps ----

void GameMap::jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to) {
    OtherPlayer* player = getOtherPlayer(id);
    if (!player)
        return;
    engine::Point start = ChangeMapPoint(from);
    engine::Point end = ChangeMapPoint(to);
    // Equal cells mean a jump on the spot; the present position replaces the converted cell, so
    // the player is not shifted.
    if (from == to)
        start = end = player->getPosition();
    player->setDirection(start, end);
    const int facing = player->getDirection();
    int steps = getMoveDistance(facing, Utils::getTwoPointDistance(start, end), player);
    float stepLength = static_cast<float>(getSquareSize());
    if (steps == 0) {
        steps = kOnTheSpotSteps;
        stepLength = 0;
    }
    // The points are kept in this player's route, as m_vecJumpPoints belongs to the own player.
    // Without a route the leap still starts.
    if (RouteSet* route = getOtherPlayerRoute(id)) {
        layJumpPoints(player->getPosition(), facing, steps, stepLength, &route->m_jumpPoints);
        engine::log("m_arrJumpPointsCount :%d", static_cast<int>(route->m_jumpPoints.size()));
    }
    player->setJumpTime(static_cast<float>(steps * getSquareSize()), end,
                        Utils::getJumpSpeed(static_cast<float>(player->getMoveSpeed())));
    if (!(start == end))
        player->setUseJumpDmo(true);
    player->setDirectionWithPoint(start, end);
}

// ---- Landing ----

void GameMap::setPlayerJumpEnd(int playerId) {
    MyPlayer* own = m_pMyPlayer.get();
    if (own && own->getID() == playerId) {
        // A player who died during the leap is not made to stand again.
        if (own->getHp() >= 1 && own->getState() != SPRITE_STATE_DEATH) {
            own->setStand();
            const engine::Point& at = own->getPosition();
            const int landedClass = m_grid.cellValue(m_grid.cellColumn(at.x), m_grid.cellRow(at.y)) % 10;
            // A leap can cross from one walking class to another, so the grid takes over the class
            // of the landing cell: value 12 has class 2. Classes other than 0 and 2 leave the
            // setting alone.
            if (landedClass == 0 || landedClass == 2)
                m_grid.setWalkable(landedClass);
            setStopPlayerMove();
        }
    } else if (OtherPlayer* other = getOtherPlayer(playerId)) {
        if (other->getState() != SPRITE_STATE_DEATH)
            other->setStand();
    }
    // A landing of the opponent starts the next step, which may be another leap that ends here
    // again, so the choreography drives itself.
    if (playerId == kArenaOpponent && DataManager::getInstance()->getDuelGuide())
        jumpAndAttackJJC();
}

// ---- Guides ----

void GameMap::guideJumpPlayerTo() {
    if (!m_pMyPlayer)
        return;
    const engine::Point from = m_pMyPlayer->getPosition();
    // Leaps to the left the normal way, with its refusals and stamina check; the 200 pixels are
    // stretched to 240 and then capped by the reach.
    jumpPlayerTo(from, from - engine::Point(kGuideLeap, 0), kGuideLeap);
}

void GameMap::jumpAndAttackJJC() {
    // The duel needs exactly the opponent with id 0 and one other player.
    if (m_pOtherPlayers->count() != 2)
        return;
    OtherPlayer* opponent = getOtherPlayer(kArenaOpponent);
    OtherPlayer* other = nullptr;
    for (int id : m_pOtherPlayers->allKeys())
        if (id != kArenaOpponent)
            other = getOtherPlayer(id);
    if (!opponent || !other)
        return;
    DataManager* state = DataManager::getInstance();
    const int guideStep = state->getDuelGuideStep();
    const int jumpStep = state->getDuelGuideJumpStep();
    const engine::Point from = arenaPoint(opponent);
    const engine::Point target = arenaPoint(other);
    for (const ArenaStep& row : kArenaSteps) {
        if (row.guideStep != guideStep || jumpStep < row.firstJumpStep || jumpStep > row.lastJumpStep)
            continue;
        if (row.move == ArenaMove::PhaseEnd) {
            // Set before the event, so that its handlers find the new guide step. The jump step is
            // not advanced.
            state->setDuelGuideStep(row.nextGuideStep);
            Events::EVENTPARAM param;
            Events::EventInterface::ExecuteCallbackEvent(kArenaPhaseEndEvent, &param);
        } else {
            // Both points are server cells, as jumpOtherPlayerTo converts them itself. The other
            // fighter at (20, 48) and the offset (0, 10) give (20, 58), ten rows lower on the map.
            jumpOtherPlayerTo(kArenaOpponent, from, row.move == ArenaMove::Leap ? target + row.offset : from);
            state->setDuelGuideJumpStep(jumpStep + 1);
        }
        break;
    }
    // Read again, since the step may have advanced and the event may have changed the guide. After
    // the leap of step 7 the value is 8 and no attack follows.
    const int nextJumpStep = state->getDuelGuideJumpStep();
    if (state->getDuelGuide() && nextJumpStep >= 1 && nextJumpStep <= 7) {
        arenaAttack(opponent, other);
        arenaAttack(other, opponent);
    }
}
