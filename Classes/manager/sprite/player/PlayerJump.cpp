// The player's jumps: the straight move with its timing, the hop played
// once, the somersault of a double jump and the opacity phases of a jump.
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/MoveActions.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/Wing.h"
#include "manager/sprite/player/Player.h"

namespace {
// Applied to odd facings only, and the product is cut to a whole number: 33 becomes 46.2 and then
// 46.
constexpr float kDiagonalStretch = 1.4f;
constexpr int kPoseKey = 7;
constexpr float kSomersaultFrame = 0.1f;
constexpr int kJumpEndEvent = 216;
constexpr int kJumpEndValue = 16;
constexpr uint8_t kOpaque = 255;
constexpr uint8_t kHalf = 100;
constexpr float kRiderWingLift = 50;

bool isDiagonal(int direction) {
    return direction % 2 == 1;
}

// The frame groups of the somersault by facing: indices 0 to 4 are the pose
// frames, J the jump frame of the facing's key (J4 that of key 4, J1 of key
// 1, Jm of d - 4).
enum : int { J = 100, J4, J1, Jm, End = -1 };
// A group shorter than the array must close with End, because the places left over are filled with
// 0, which is itself a valid pose index.
struct Somersault {
    int groups[3][5];
    bool mirrorAtStart;
};
// The row is picked by facing, and the picture is mirrored between one group and the next. Each
// row names five frames in all, so a somersault whose frames are all found lasts 0.5 seconds.
const Somersault kSomersaults[8] = {
    {{{2, 4, End}, {2, End}, {0, J, End}}, false},  {{{2, 4, End}, {2, End}, {0, J, End}}, false},
    {{{4, End}, {2, End}, {0, 2, J, End}}, false},  {{{4, End}, {2, End}, {0, 2, J, End}}, false},
    {{{2, End}, {0, 2, 4, J4, End}, {End}}, true},  {{{2, End}, {0, 2, 4, End}, {J1, End}}, true},
    {{{0, 2, 4, End}, {2, Jm, End}, {End}}, false}, {{{0, 2, 4, End}, {2, Jm, End}, {End}}, false},
};
} // namespace

// The stretched distance, not the caller's, goes on to the base class, the beast player and
// m_fPlayerJumpDistance.
void Player::setJumpTime(float distance, const engine::Point& point, float speed) {
    setIsDoubleSit(0);
    if (isDiagonal(m_nDirection))
        distance = static_cast<float>(static_cast<int>(distance * kDiagonalStretch));
    BaseSprite::setJumpTime(distance, speed);
    if (m_pBeastPlayer)
        m_pBeastPlayer->setJumpTime(distance, speed);
    m_jumpEndPoint = point;
    m_fPlayerJumpDistance = distance;
    // A move left from an earlier jump would go on pulling the player to its old end point. The
    // new move carries the same tag so that the next call can find it.
    stopActionByTag(kJumpMoveTag);
    engine::Action* move = engine::MoveTo::create(m_fJumpTime, point);
    move->setTag(kJumpMoveTag);
    runAction(move);
}

void Player::setJump(const engine::Point& point) {
    setPosition(point);
    setState(SPRITE_STATE_JUMP);
    setAction(true);
}

void Player::setJump(const engine::Point& point, bool halfTransparent) {
    // The point (0, 0) stands for no target: opacity, position and state all stay as they are.
    if (point == engine::Point(0, 0))
        return;
    setPlayerOpacity(halfTransparent);
    setJump(point);
}

void Player::setDirectionWithPoint(const engine::Point& from, const engine::Point& to) {
    // Equal points keep the present facing. setJumpAndRotate relies on this when it passes the
    // same point twice.
    if (from != to)
        BaseSprite::setDirection(from, to);
    setState(SPRITE_STATE_JUMP);
    // The form that hops the body holder: the hop's end lands the player.
    setAction(false, true);
}

void Player::setJumpAndRotate() {
    if (m_nState != SPRITE_STATE_JUMP)
        return;
    const engine::Point here = getPosition();
    // While mounted no somersault frames are built: the flag is set on the beast player and only
    // the hop is started again. A flag already set there makes the call do nothing.
    if (m_bIsBeast) {
        if (m_pBeastPlayer && !m_pBeastPlayer->getIsTwoJump()) {
            m_pBeastPlayer->setIsTwoJump(true);
            setDirectionWithPoint(here, here);
        }
        return;
    }
    // m_bIsTwoJump blocks a second somersault until endJumpEffct or jumpallBackForPos clears it.
    if (m_bIsTwoJump || !m_pAction || !m_pActionDic)
        return;
    m_bIsTwoJump = true;
    setDirectionWithPoint(here, here);
    auto* poses = dynamic_cast<engine::Array*>(m_pActionDic->objectForKey(kPoseKey));
    auto* jumps = dynamic_cast<engine::IntDictionary*>(m_pActionDic->objectForKey(SPRITE_STATE_JUMP));
    const int d = m_nDirection;
    auto frame = [&](int code) -> engine::SpriteFrame* {
        if (code < J)
            return poses ? static_cast<engine::SpriteFrame*>(
                               poses->objectAtIndex(static_cast<std::size_t>(code)))
                         : nullptr;
        // Jm borrows the jump frame of the facing four lower, shown mirrored: facing 6 uses key 2
        // and facing 7 uses key 3.
        const int key = code == J ? d : code == J4 ? 4 : code == J1 ? 1 : d - 4;
        auto* animation = jumps ? dynamic_cast<engine::Animation*>(jumps->objectForKey(key)) : nullptr;
        return animation ? animation->getFrameAt(2) : nullptr;
    };
    const Somersault& table = kSomersaults[d & 7];
    std::vector<engine::FiniteTimeAction*> steps;
    // Facing 4, traced: it starts mirrored with pose 2, flips back, then plays poses 0, 2, 4 and
    // the jump frame of key 4. Its third group is empty and ends the loop.
    for (int g = 0; g < 3; ++g) {
        engine::Animation* group = engine::Animation::create();
        group->setDelayPerUnit(kSomersaultFrame);
        for (int code : table.groups[g]) {
            if (code == End)
                break;
            if (engine::SpriteFrame* f = frame(code))
                group->addSpriteFrame(f);
        }
        // Leaving before the flip is queued keeps an empty group from turning the picture once
        // more at the end.
        if (group->getFrameCount() == 0)
            break;
        if (g > 0)
            steps.push_back(engine::CallFunc::create(this, &Player::jumpToFilX));
        steps.push_back(engine::Animate::create(group));
    }
    // The starting side is set here and not as a step, and jumpToFilX toggles from this remembered
    // value. Stopping the body's actions afterwards leaves the somersault as the only animation on
    // it.
    m_bJumpFlip = table.mirrorAtStart;
    m_pAction->setFlipX(m_bJumpFlip);
    m_pAction->stopAllActions();
    if (!steps.empty())
        m_pAction->runAction(engine::Sequence::create(steps));
    if (m_pJumpEffect && m_pJumpEffectAnimation) {
        m_pJumpEffect->setVisible(true);
        m_pJumpEffectAnimation->setDelayPerUnit(kSomersaultFrame);
        m_pJumpEffect->stopAllActions();
        // The effect's end clears the double-jump flag through endJumpEffct. Stopping the effect's
        // old actions first keeps an earlier ending from hiding the new run.
        m_pJumpEffect->runAction(
            engine::Sequence::create(engine::Animate::create(m_pJumpEffectAnimation.get()),
                                     engine::CallFunc::create(this, &Player::endJumpEffct)));
    }
    m_fJumpStartTime = static_cast<float>(Utils::getMillisecondTime());
}

void Player::jumpToFilX() {
    m_bJumpFlip = !m_bJumpFlip;
    if (m_pAction)
        m_pAction->setFlipX(m_bJumpFlip);
}

void Player::endJumpEffct() {
    m_bIsTwoJump = false;
    if (m_pJumpEffect)
        m_pJumpEffect->setVisible(false);
}

// Mounted, phase 1 shows mount and rider in full, phase 2 both at 100, phase 3 hides the mount and
// keeps the rider; other phases change no opacity. On foot only phase 2 is half transparent. The
// wing is moved to the body's height in every phase.
void Player::setPlayerJumpOpacity(int phase) {
    if (m_bIsBeast) {
        const uint8_t mount = phase == 1 ? kOpaque : phase == 2 ? kHalf : 0;
        const uint8_t rider = phase == 2 ? kHalf : kOpaque;
        if (phase >= 1 && phase <= 3) {
            if (m_pBeast)
                m_pBeast->setActionOpacity(mount);
            if (m_pBeastPlayer)
                m_pBeastPlayer->setActionOpacity(rider);
        }
    } else {
        setPlayerOpacity(phase == 2);
    }
    if (!m_pWing || !m_pActionHolder)
        return;
    float height = m_bodyPosition.y + m_pActionHolder->getPositionY();
    if (m_bIsBeast)
        height += kRiderWingLift;
    else
        engine::log("jump---%f", static_cast<double>(height));
    m_pWing->setPositionY(height);
}

void Player::jumpallBackForPos() {
    // Landing ends the double jump even when the effect has not finished.
    m_bIsTwoJump = false;
    if (m_pActionHolder)
        m_pActionHolder->setPosition(0, 0);
    regainWing();
    if (GameMap* map = GameMap::getInstance())
        map->setPlayerJumpEnd(m_nID);
    if (auto* body = dynamic_cast<ActionModel*>(m_pAction))
        body->showShadow(true);
    Events::EVENTPARAM param;
    // The parameter lives on the stack, so a handler must not keep its address after the call.
    param.nParam1[0] = kJumpEndValue;
    Events::EventInterface::ExecuteCallbackEvent(kJumpEndEvent, &param);
    if (m_nDeferredRide != 0 || m_nDeferredModel != 0) {
        // The deferred request is copied and cleared before it is carried out, so it is used once
        // even if setPlayerHorseUp leads back here. One non-zero value of the two is enough to
        // trigger it.
        const int ride = m_nDeferredRide;
        const int model = m_nDeferredModel;
        m_nDeferredRide = m_nDeferredModel = 0;
        setPlayerHorseUp(ride, model, true);
    }
}
