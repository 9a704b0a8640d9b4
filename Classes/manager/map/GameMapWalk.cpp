// The own player's walking: walk requests, the chunks announced to the
// server, the per-frame movement along the path, stops and the joystick.
#include <algorithm>
#include <cstdint>

#include "Packets/Player/CGWalk.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/effect/ParticleManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

UIMainLogic* GameMap::hudLogic() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

void GameMap::showNotice(int textId) {
    constexpr int kFloatingNotice = 5;
    engine::log("UIShowMsg %d kind %d", textId, kFloatingNotice);
    UIShowMsg msg(textId);
    msg.m_nShowType = kFloatingNotice;
    msg << UIShowMsg::SHOWMSG;
}

UIMapLogic* GameMap::mapWindowLogic() {
    UIMainLogic* logic = hudLogic();
    return logic ? logic->getUIMapLogic() : nullptr;
}

// True while the player's record lists the rooting buff; requestWalk refuses to walk then. Before
// the record or its buff list exists the answer is no.
bool GameMap::isDianXue() const {
    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    return record && record->m_dicBuff && record->m_dicBuff->objectForKey(kRootedBuff);
}

// ---- Walk requests ----

void GameMap::movePlayerTo(const engine::Point& screenPoint, int touch) {
    (void)touch;
    // During a double jump a touch does not start a walk but gives the leap its point. Adding the
    // camera point turns screen into map coordinates.
    if (m_bDoubleJump) {
        m_doubleJumpPoint = screenPoint + GameCamera::getInstance()->getCameraPoint();
        return;
    }
    // Raised for touches only, so walks from the joystick or from code show no marker. requestWalk
    // lowers it once the marker is placed.
    m_bShowTargetMarker = true;
    movePlayerTo(screenPoint);
}

void GameMap::movePlayerTo(const engine::Point& screenPoint) {
    requestWalk(screenPoint + GameCamera::getInstance()->getCameraPoint());
}

void GameMap::movePlayerTo_InMap(const engine::Point& mapPoint) {
    requestWalk(mapPoint);
}

int GameMap::movePlayerTo(const engine::Point& point, bool gridCell) {
    const float cell = static_cast<float>(getSquareSize());
    // With gridCell the row counts from the bottom, otherwise from the top. For the cell (3, 4),
    // 100 rows and cells of 32, the target is (112, 144) in the first case and (112, 3056) in the
    // second, each the middle of a cell.
    const engine::Point target =
        gridCell ? engine::Point((point.x + 0.5f) * cell, (point.y + 0.5f) * cell)
                 : engine::Point((point.x + 0.5f) * cell, (m_grid.getRows() - 0.5f - point.y) * cell);
    // The target passes through screen space like a touch, so the camera point
    // cancels out.
    return requestWalk(target);
}

// The other walk requests end up here. It may refuse, start a walk along a found path, or report
// that there is none. The open dialog is closed even if a later check refuses.
int GameMap::requestWalk(const engine::Point& mapPoint) {
    DataManager* state = DataManager::getInstance();
    if (m_bPlayerStop || state->getDuelGuide() || state->getInstanceGuide() || state->getAnalogyAnimation() ||
        isDianXue())
        return kWalkRefused;
    if (UIMainLogic* logic = hudLogic())
        logic->closeDialog();
    // A new path is announced from its beginning. With an old count left here,
    // preparePlayerWalkNetData would skip the first steps.
    m_nStepsAnnounced = 0;
    MyPlayer* player = m_pMyPlayer.get();
    if (!player || player->getState() == SPRITE_STATE_JUMP || m_bDoubleJump)
        return kWalkRefused;

    const engine::Point from = player->getPosition();
    const int column = m_grid.cellColumn(from.x), row = m_grid.cellRow(from.y);
    if (!m_grid.isInside(column, row))
        return kWalkRefused;
    // The last decimal digit of a cell is its walk class, so 12 is class 2. The search walks on
    // the class the player stands on if that is 0 or 2; from another class the former setting
    // stays.
    const int playerClass = m_grid.cellValue(column, row) % 10;
    if (playerClass == 0 || playerClass == 2)
        m_grid.setWalkable(playerClass);

    engine::Point target = mapPoint;
    if (!checkPoint(target.x, target.y))
        return kWalkRefused;
    const int targetColumn = m_grid.cellColumn(target.x), targetRow = m_grid.cellRow(target.y);
    // A target of another class cannot be entered, so it is replaced by the middle of the nearest
    // cell that getShortThroughSquare offers.
    if (m_grid.cellValue(targetColumn, targetRow) % 10 != m_grid.getWalkable()) {
        const engine::Point nearest = getShortThroughSquare(
            engine::Point(static_cast<float>(targetColumn), static_cast<float>(targetRow)), playerClass);
        const float cell = static_cast<float>(getSquareSize());
        target = engine::Point(cell * nearest.x + cell * 0.5f, cell * nearest.y + cell * 0.5f);
    }

    m_walkTarget = target;
    const int result = findPath(kPlayerPathfinder, static_cast<int>(from.x), static_cast<int>(from.y),
                                static_cast<int>(target.x), static_cast<int>(target.y));
    m_grid.setPathStatus(kPlayerPathfinder, result);

    if (result == kFound) {
        // The first chunk goes out at once; moveSprite sends the later ones as the player gets
        // there.
        preparePlayerWalkNetData();
        if (m_bShowTargetMarker) {
            if (m_pTargetMarker) {
                Utils::resetParticleSystem(m_pTargetMarker.get());
                // The marker's position is used as an offset below, so a reused marker must first
                // lose the previous target.
                m_pTargetMarker->setPosition(-256, -256);
            } else {
                m_pTargetMarker =
                    ParticleManager::getInstance()->initParticle(ParticleManager::kTargetMarker);
            }
            // A map rebuilt since the last walk no longer holds the marker.
            if (m_pTargetMarker && !m_pTargetMarker->getParent())
                addChild(m_pTargetMarker.get());
            // Adds the target to the marker's offset. A reused marker walking to (1000, 800)
            // therefore gets the position (744, 544).
            if (m_pTargetMarker)
                m_pTargetMarker->setPosition(m_pTargetMarker->getPosition() + m_walkTarget);
            m_bShowTargetMarker = false;
            if (player->getState() != SPRITE_STATE_WALK)
                player->setWalk();
        }
        return kWalkStarted;
    }

    // The search clears the flag only for a request of the player's own cell,
    // which counts as arrived.
    if (m_grid.getCannotReachMessage())
        showNotice(kCannotReachText);
    // A request for the player's own cell needs no walk, so the waiting callback runs now;
    // moveSprite would never report an arrival for it.
    if (m_pMoveFinishTarget && !m_grid.getCannotReachMessage()) {
        moveFinish();
        moveFinishCancel();
    }
    // Raised again for the next search, as the flag could otherwise stay cleared and hide a real
    // failure.
    m_grid.setCannotReachMessage(true);
    return kWalkNoPath;
}

void GameMap::correctPlayerPostion() {
    if (m_grid.getPathLength(kPlayerPathfinder) >= 2)
        movePlayerTo_InMap(getTargetPoint());
}

engine::Point GameMap::getTargetPoint() const {
    const int length = m_grid.getPathLength(kPlayerPathfinder);
    const std::vector<int>& bank = m_grid.getPathBank(kPlayerPathfinder);
    if (length < 2 || bank.size() < static_cast<std::size_t>(2 * length))
        return engine::Point(0, 0);
    const float cell = static_cast<float>(getSquareSize());
    // The bank stores a column and a row per step. For a path of 5 steps the last pair is at 8 and
    // 9, which becomes the middle of that cell in map coordinates.
    const std::size_t last = static_cast<std::size_t>(2 * (length - 1));
    return engine::Point(cell * bank[last] + cell / 2, cell * bank[last + 1] + cell / 2);
}

// ---- Walk messages ----

int GameMap::directionForTwoPoint(int fromColumn, int fromRow, int toColumn, int toRow) {
    // Only the signs count, so cells further apart give the code of their general direction. Codes
    // run clockwise from 0, up and left: from (5, 5) to (6, 6) gives 2, up and right.
    const int dc = sign(toColumn - fromColumn), dr = sign(toRow - fromRow);
    // Rows grow upward here, so "up" is a row more.
    static const int kCodes[3][3] = {
        // dr = -1 (down), 0, +1 (up); by dc = -1, 0, +1
        {6, 5, 4},
        {7, kSameCell, 3},
        {0, 1, 2},
    };
    return kCodes[dr + 1][dc + 1];
}

// Sends the next chunk of the path, continuing after the steps already announced. Nothing is sent
// when none are left or the bank is shorter than the path claims.
void GameMap::preparePlayerWalkNetData() {
    MyPlayer* player = m_pMyPlayer.get();
    const int n = m_grid.getPathLength(kPlayerPathfinder);
    const std::vector<int>& bank = m_grid.getPathBank(kPlayerPathfinder);
    const int s = m_nStepsAnnounced;
    if (!player || n <= s || bank.size() < static_cast<std::size_t>(2 * n))
        return;
    const auto stepCell = [&bank](int step) {
        // Steps count from 1, so step 3 is found at 4 and 5 in the bank.
        const std::size_t at = static_cast<std::size_t>(2 * (step - 1));
        return std::make_pair(bank[at], bank[at + 1]);
    };
    // The first chunk starts at the cell the player stands on, later ones at the last announced
    // cell, so that the chunks join without a gap.
    std::pair<int, int> previous = s == 0 ? std::make_pair(m_grid.cellColumn(player->getPositionX()),
                                                           m_grid.cellRow(player->getPositionY()))
                                          : stepCell(s);
    Packets::CGWalk packet;
    packet.m_path.m_nStartX = static_cast<int16_t>(previous.first);
    // The message counts rows from the top, the grid from the bottom: of 100 rows, row 95 is sent
    // as 4.
    packet.m_path.m_nStartY = static_cast<int16_t>(m_grid.getRows() - 1 - previous.second);
    const int last = std::min(s + kStepsPerChunk, n);
    for (int step = s + 1; step <= last; ++step) {
        const std::pair<int, int> cell = stepCell(step);
        packet.m_path.m_steps.push_back(static_cast<uint8_t>(
            directionForTwoPoint(previous.first, previous.second, cell.first, cell.second)));
        previous = cell;
    }
    m_nStepsAnnounced = last;
    SocketOutputStream::SendPacket(&packet);
}

// A walk message with a start and no steps: it tells the server the cell where the player has
// stopped.
void GameMap::sendStopWalk() {
    MyPlayer* player = m_pMyPlayer.get();
    if (!player)
        return;
    Packets::CGWalk packet;
    packet.m_path.m_nStartX = static_cast<int16_t>(m_grid.cellColumn(player->getPositionX()));
    packet.m_path.m_nStartY =
        static_cast<int16_t>(m_grid.getRows() - 1 - m_grid.cellRow(player->getPositionY()));
    SocketOutputStream::SendPacket(&packet);
}

// ---- Per frame ----

void GameMap::orderPlayer() {
    // The z order follows the height on the map, so it must be renewed after a move. It is left
    // alone while the player is shown on top or has another parent.
    if (!m_bPlayerTopShow && m_pMyPlayer && m_pMyPlayer->getParent() == this)
        reorderChild(m_pMyPlayer.get(), zOrderForY(m_pMyPlayer->getPositionY()));
}

void GameMap::moveSprite(float dt) {
    MyPlayer* player = m_pMyPlayer.get();
    if (!player || player->getState() == SPRITE_STATE_DEATH)
        return;
    // A leap carries the player on its own move; the walk waits for the landing.
    if (jumpSprite())
        return;
    // With no path to follow, a player still in the walking state is stopped, unless the joystick
    // or the opening animation keeps the walk going.
    if (m_grid.getPathStatus(kPlayerPathfinder) != kFound) {
        if (player->getState() == SPRITE_STATE_WALK && !isRocker() &&
            !DataManager::getInstance()->getAnalogyAnimation())
            setStopPlayerMove();
        return;
    }
    const float step = player->getMoveSpeed() * dt;
    if (step < 0)
        return;
    const engine::Point old = player->getPosition();
    // Advances the path for this step and sets the point to walk to. It can also end the path,
    // which is why the status is read again below.
    m_grid.readPath(kPlayerPathfinder, static_cast<int>(old.x), static_cast<int>(old.y), step);
    const float tx = static_cast<float>(m_grid.getPathX(kPlayerPathfinder));
    const float ty = static_cast<float>(m_grid.getPathY(kPlayerPathfinder));
    // Each axis moves by the step toward its target without passing it.
    const auto towards = [step](float current, float target) {
        // The target is a limit: with a step of 5, going from 10 to 12 ends at 12, and going from
        // 10 to 20 ends at 15.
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
    };
    engine::Point next(towards(old.x, tx), towards(old.y, ty));
    // On the last cell with the path used up, the player is set exactly on the target, leaving no
    // remainder of a step.
    if (m_grid.getPathLocation(kPlayerPathfinder) == m_grid.getPathLength(kPlayerPathfinder) &&
        m_grid.getPathStatus(kPlayerPathfinder) == kNotStarted)
        next = engine::Point(tx, ty);
    // A diagonal frame covers 70 % of the step on each axis.
    if (next.x != old.x && next.y != old.y) {
        // A frame that would move 10 on both axes moves 7 on each, a length of about 9.9, so
        // diagonal walking is about as fast as straight.
        next.x -= 0.3f * (next.x - old.x);
        next.y -= 0.3f * (next.y - old.y);
    }
    player->setWalk(next, isTran(next));
    orderPlayer();
    moveMap(old - next);
    if (UIMapLogic* logic = mapWindowLogic())
        logic->setPlayerPosition(old - next);

    const int length = m_grid.getPathLength(kPlayerPathfinder);
    // The next chunk is due when the player reaches the last announced step and the path goes on.
    // Sending raises the count, so the same chunk does not go out again in the next frame.
    if (m_nStepsAnnounced > 0 && m_nStepsAnnounced < length &&
        m_grid.getPathLocation(kPlayerPathfinder) == m_nStepsAnnounced)
        preparePlayerWalkNetData();

    if (m_grid.getPathStatus(kPlayerPathfinder) != kFound) {
        setStopPlayerMove();
        if (UIMapLogic* logic = mapWindowLogic())
            logic->closeMapdDstination();
        // While the link manager still lists moves, this walk is only one leg, and the arrival
        // callback is kept for later.
        if (m_pMoveFinishTarget && CustomLabelLinkManage::getInstance()->getMoveListNum() == 0) {
            moveFinish();
            moveFinishCancel();
        }
    }
}

// ---- Stops and callbacks ----

void GameMap::setStopPlayerMove() {
    // Done first and in every case, so that moveSprite stops following the path whatever happens
    // to the player's state below.
    m_grid.setPathStatus(kPlayerPathfinder, kNonexistent);
    // Spares the player's state once: the path ends, but the player is not made to stand. The flag
    // is used up by this.
    if (m_bIsCutShort) {
        m_bIsCutShort = false;
        return;
    }
    // While the joystick, the jump key or a double jump is active, the end of a path leads to the
    // next stretch and not to standing.
    if (isRocker() || m_bJumpKeyHeld || m_bDoubleJump) {
        engine::log("setStopPlayerMove");
        rePlayerTo();
        return;
    }
    MyPlayer* player = m_pMyPlayer.get();
    if (!player)
        return;
    const int state = player->getState();
    // Sitting, attacking, dying and jumping run to their own end and must not be replaced by
    // standing.
    if (state != SPRITE_STATE_SIT && state != SPRITE_STATE_ATTACK && state != SPRITE_STATE_DEATH &&
        state != SPRITE_STATE_JUMP)
        player->setStand();
}

void GameMap::stopPlayerMoveAndAutoPath() {
    if (m_pMyPlayer)
        m_pMyPlayer->stopActionByTag(Player::kJumpMoveTag);
    moveFinishCancel();
    setStopPlayerMove();
    setDoubleJump(false);
}

void GameMap::moveFinishCallBack(engine::Ref* target, MoveFinished callback) {
    m_pMoveFinishTarget = target;
    m_moveFinished = callback;
}

void GameMap::moveFinish() {
    // The callback may set the next one; it runs with the one taken here.
    engine::Ref* target = m_pMoveFinishTarget;
    MoveFinished callback = m_moveFinished;
    if (target && callback)
        (target->*callback)();
}

void GameMap::moveFinishCancel() {
    m_pMoveFinishTarget = nullptr;
    m_moveFinished = nullptr;
    // Cancelling also ends travel by links and automatic fighting. rePlayerTo calls this, so
    // steering by hand switches both off.
    CustomLabelLinkManage* link = CustomLabelLinkManage::getInstance();
    link->moveListClear();
    link->setAutoFight(false);
}

// ---- Joystick ----

void GameMap::setPanPoint(const engine::Point& origin, const engine::Point& current) {
    // A new joystick position makes a stored jump obsolete; this happens even if a dead or
    // double-sitting player then ignores the input.
    m_pendingJump = PendingJump();
    MyPlayer* player = m_pMyPlayer.get();
    if (player && (player->getState() == SPRITE_STATE_DEATH || player->getIsDoubleSit() != 0))
        return;
    const bool jumping = player && player->getState() == SPRITE_STATE_JUMP;
    // Equal points mean that the stick is at rest, so the stored input is reset and the walk
    // stopped. A player in the air is left to land first.
    if (origin == current) {
        m_joystickOrigin = origin;
        m_joystickCurrent = current;
        m_joystickLatest = current;
        m_bJoystickTurned = false;
        m_bJumpKeyHeld = m_bJumpKeyState;
        if (!jumping)
            setStopPlayerMove();
    } else if (!(origin == m_joystickOrigin) || !(current == m_joystickCurrent)) {
        m_joystickLatest = current;
        m_joystickOrigin = origin;
        // A new path is sought only for the first turn or when the stick enters another of the
        // eight directions, so small movements of the thumb do not restart the walk. The
        // comparison uses the direction last acted on, as m_joystickCurrent changes only in
        // rePlayerTo or at rest.
        if (!m_bJoystickTurned ||
            (!(getTwoPointPostion(origin, m_joystickCurrent) == getTwoPointPostion(origin, current)) &&
             !m_bJumpKeyHeld)) {
            m_bJoystickTurned = true;
            if (!jumping)
                rePlayerTo();
        }
    }
    if (origin == current && !jumping)
        sendStopWalk();
}

void GameMap::rePlayerTo() {
    MyPlayer* player = m_pMyPlayer.get();
    if (player && player->getState() == SPRITE_STATE_DEATH)
        return;
    moveFinishCancel();
    // A stored jump goes first and, if it runs, replaces the walk.
    if (runPendingJump())
        return;
    // Takes over the latest key and stick input. This has to precede the direction and the next
    // point, which are worked out from m_joystickCurrent.
    m_bJumpKeyHeld = m_bJumpKeyState;
    m_joystickCurrent = m_joystickLatest;
    m_bJoystickBlocked = false;
    if (!player)
        return;
    // With no input left the player stops. setStopPlayerMove comes back here only if one of these
    // three holds, so the two do not call each other endlessly.
    if (!isRocker() && !m_bJumpKeyHeld && !m_bDoubleJump) {
        setStopPlayerMove();
        return;
    }
    const int direction = getDirTwoPoint(m_joystickOrigin, m_joystickCurrent);
    if (direction != -1)
        player->setDirectionForImmediately(direction);
    const engine::Point next = getPlayerNextPoint();
    if ((m_bJumpKeyHeld || m_bDoubleJump) && rePlayerJump(next))
        return;
    setDoubleJump(false);
    if (!isRocker()) {
        player->setStand();
        return;
    }
    if (!(next == player->getPosition())) {
        if (player->getState() != SPRITE_STATE_WALK)
            player->setWalk();
        // movePlayerTo adds the camera point, so it is subtracted here and the map point arrives
        // unchanged.
        movePlayerTo(next - GameCamera::getInstance()->getCameraPoint());
    } else {
        // Not even the first cell ahead is free: the player walks on the spot, and the flag
        // records the obstacle.
        m_bJoystickBlocked = true;
        player->setWalk();
    }
}

engine::Point GameMap::getTwoPointPostion(const engine::Point& from, const engine::Point& to) const {
    // Cuts the circle into eight sectors of about 45 degrees. Dropping the fraction leaves no
    // gaps, as 22.9 counts as 22. The angle grows clockwise while y grows upward, so 90 gives (0,
    // -1), straight down.
    const int a = static_cast<int>(Utils::getPointForDegree(to - from));
    if ((a >= 0 && a <= 22) || (a >= 337 && a <= 360))
        return engine::Point(1, 0);
    if (a >= 23 && a <= 67)
        return engine::Point(1, -1);
    if (a >= 68 && a <= 112)
        return engine::Point(0, -1);
    if (a >= 113 && a <= 157)
        return engine::Point(-1, -1);
    if (a >= 158 && a <= 201)
        return engine::Point(-1, 0);
    if (a >= 202 && a <= 246)
        return engine::Point(-1, 1);
    if (a >= 247 && a <= 291)
        return engine::Point(0, 1);
    if (a >= 292 && a <= 336)
        return engine::Point(1, 1);
    return engine::Point(0, 0);
}

int GameMap::getDirTwoPoint(const engine::Point& from, const engine::Point& to) const {
    // A stick at rest has no direction, so the player keeps the present one.
    if (m_pMyPlayer && from == to)
        return m_pMyPlayer->getDirection();
    const engine::Point step = getTwoPointPostion(from, to);
    const int dx = static_cast<int>(step.x), dy = static_cast<int>(step.y);
    // By dy = -1, 0, +1 and dx = -1, 0, +1.
    static const int kFacing[3][3] = {
        {5, 4, 3},
        {6, -1, 2},
        {7, 0, 1},
    };
    // Facings run clockwise from 0, straight up. They are not the codes of the walk message, where
    // straight up is 1. The middle entry -1 means no direction, and rePlayerTo then does not turn
    // the player.
    return kFacing[dy + 1][dx + 1];
}

engine::Point GameMap::getPlayerNextPoint() const {
    if (!m_pMyPlayer)
        return engine::Point(0, 0);
    engine::Point p = m_pMyPlayer->getPosition();
    const engine::Point step = getTwoPointPostion(m_joystickOrigin, m_joystickCurrent);
    const int dx = static_cast<int>(step.x), dy = static_cast<int>(step.y);
    int column = m_grid.cellColumn(p.x), row = m_grid.cellRow(p.y);
    const float cell = static_cast<float>(getSquareSize());
    // Looks up to ten cells ahead and stops before the first that is outside or of another walk
    // class. With three free cells of 32 to the right, x grows by 96. The unchanged position means
    // the way is blocked.
    for (int i = 0; i < 10; ++i) {
        column += dx;
        row += dy;
        if (!m_grid.isInside(column, row) || m_grid.cellValue(column, row) % 10 != m_grid.getWalkable())
            break;
        p = p + engine::Point(dx * cell, dy * cell);
    }
    return p;
}

// ---- Placement ----

void GameMap::setPlayerPoint(const engine::Point& mapPoint) {
    if (!m_pMyPlayer)
        return;
    m_pMyPlayer->setPosition(correctionPoint(mapPoint, m_grid.getWalkable()));
    orderPlayer();
}

void GameMap::setPalyerPostion(const engine::Point& netPoint) {
    const int column = static_cast<int>(netPoint.x);
    // Rows of a network point count from the top, so they are turned round before the grid is
    // asked.
    const int row = m_grid.getRows() - 1 - static_cast<int>(netPoint.y);
    if (!m_grid.isInside(column, row)) {
        engine::log("player point is erro!!!");
        return;
    }
    if (!m_pMyPlayer)
        return;
    // The point is corrected for the walk class in force, so that class must be set first, as
    // reviseMapPostion does.
    const engine::Point point = correctionPoint(ChangeMapPoint(netPoint), m_grid.getWalkable());
    m_pMyPlayer->setPosition(point);
    moveMap(engine::Point(0, 0));
    m_pMyPlayer->setPlayerOpacity(isTran(point));
}

void GameMap::reviseMapPostion(const engine::Point& netPoint) {
    const int column = static_cast<int>(netPoint.x);
    const int row = m_grid.getRows() - 1 - static_cast<int>(netPoint.y);
    if (!m_grid.isInside(column, row))
        return;
    // Sets the walk class from the cell the player is to stand on: 0 and 1 both give 0, and 2
    // stays 2. Other classes leave the setting as it was. A point outside the grid changes nothing
    // at all.
    const int walkClass = m_grid.cellValue(column, row) % 10;
    if (walkClass == 0 || walkClass == 1)
        m_grid.setWalkable(0);
    else if (walkClass == 2)
        m_grid.setWalkable(2);
    setPalyerPostion(netPoint);
}
