/*
 * Builds a riding figure's animations from composed frame names and plays them on two nested
 * sprites: a holder that the jump arc moves and a body inside it that shows and mirrors the
 * frames. initAction fills the action dictionary by state and then direction key. A background
 * load comes back through loadResCallBack, which rebuilds, replays the current state and repeats
 * through callBackBeast while needed frames are missing. Both setAction forms go through
 * takeAction, which records state and direction and settles visibility, then faceBody, which picks
 * the key. init has to succeed before initAction, which gives up without a body.
 */
#include "manager/sprite/Beast.h"

#include <cstdio>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/LayerArt.h"
#include "manager/sprite/player/Player.h"

namespace {

// Raised in the constructor and lowered in the destructor, so a figure counts even before its init
// has run.
int g_nBeastCount = 0;

constexpr const char* kDefaultFrame = "default_player.png";
// Outside the facing codes 0 to 7, so the death animation can't collide with a direction key.
constexpr int kDeathKey = 8;
constexpr int kDirectionKeys = 5;
// The rider stands and walks in pose 1, but its jump frames are named with pose 0.
constexpr int kPoseNormal = 0;
constexpr int kPoseRiding = 1;
// The single jump image is added three times, so that setAction can spread it over the jump at a
// third of the jump time per frame.
constexpr int kJumpCopies = 3;
constexpr float kJumpDelay = 0.1f;
constexpr float kRotateDelay = 0.1f;
constexpr float kSecondJumpFactor = 1.2f;
constexpr float kJumpEffectScale = 2;
constexpr int kJumpEffectFrames = 6;
const engine::Point kCanvasCentre(256, 256);

struct StateRun {
    int state;
    int frames;
    float delay;
};
// A full cycle lasts 2 x 1.0 = 2 s standing and 8 x 0.1 = 0.8 s walking. Frames missing from these
// two runs are what sets the retry flag; jump and death frames don't.
const StateRun kRuns[] = {{SPRITE_STATE_STAND, 2, 1.0f}, {SPRITE_STATE_WALK, 8, 0.1f}};

// The rider's sheets by job: the folder of its art, and its "b" sheet count.
struct RiderSheets {
    const char* pattern;
    int countB;
};
// Indexed by job - 1, so the rows must stay in job order 1 to 4.
const RiderSheets kRiderSheets[] = {{"images/player/jujian/player_%s_%d_%d_%d.plist", 2},
                                    {"images/player/tianque/player_%s_%d_%d_%d.plist", 1},
                                    {"images/player/miaoyin/player_%s_%d_%d_%d.plist", 1},
                                    {"images/player/yanyue/player_%s_%d_%d_%d.plist", 2}};
constexpr int kRiderSheetsA = 2;

// The somersault: up to three frame groups by direction (pose indices 0 to
// 4 into the jump poses; -1 ends a group; 9 is the jump frame J of the group's
// direction key), played with a mirror flip between groups.
constexpr int kJ = 9;
struct Somersault {
    int groups[3][5];
    bool mirrored;
};
// One row per facing code. For direction 4 the body starts mirrored with pose 2, flips once, then
// shows poses 0, 2, 4 and J unmirrored; its third group is empty and adds neither frames nor a
// flip.
const Somersault kSomersault[8] = {
    {{{2, 4, -1}, {2, -1}, {0, kJ, -1}}, false}, {{{2, 4, -1}, {2, -1}, {0, kJ, -1}}, false},
    {{{4, -1}, {2, -1}, {0, 2, kJ, -1}}, false}, {{{4, -1}, {2, -1}, {0, 2, kJ, -1}}, false},
    {{{2, -1}, {0, 2, 4, kJ, -1}, {-1}}, true},  {{{2, -1}, {0, 2, 4, -1}, {kJ, -1}}, true},
    {{{0, 2, 4, -1}, {2, kJ, -1}, {-1}}, false}, {{{0, 2, 4, -1}, {2, kJ, -1}, {-1}}, false},
};
// The direction key of the J frame in each direction's groups.
const int kSomersaultJumpKey[8] = {0, 1, 2, 3, 4, 1, 2, 3};

} // namespace

Beast* Beast::createBeast(bool withShadow) {
    return engine::createNode<Beast>(withShadow);
}

Beast::Beast() {
    engine::log("++g_nBeastCount :%d", ++g_nBeastCount);
}

// The holder's jump sequence ends in a callback on this object, so it is stopped before the figure
// goes away.
Beast::~Beast() {
    if (m_pHolder)
        m_pHolder->stopAllActions();
    m_pJumpEffectAnimation = nullptr;
    m_pPendingLoad = nullptr;
    engine::log("--g_nBeastCount :%d", --g_nBeastCount);
}

int Beast::getBeastCount() {
    return g_nBeastCount;
}

// The tree is figure, holder, body, jump effect: moving the holder carries the body and the effect
// along, while the figure's own position stays free for its owner. A false return means a sprite
// could not be created.
bool Beast::init(bool withShadow) {
    if (!BaseSprite::init())
        return false;
    m_pActionDic = engine::IntDictionary::create();
    m_pHolder = engine::Sprite::create();
    m_pAction = withShadow ? static_cast<engine::Sprite*>(ActionModel::create()) : engine::Sprite::create();
    m_pJumpEffect = engine::Sprite::create();
    if (!m_pHolder || !m_pAction || !m_pJumpEffect)
        return false;
    addChild(m_pHolder);
    m_pHolder->addChild(m_pAction);
    m_pJumpEffect->setPosition(kCanvasCentre);
    m_pJumpEffect->setScale(kJumpEffectScale);
    m_pJumpEffect->setVisible(false);
    m_pAction->addChild(m_pJumpEffect);

    // The jump effect of the own player's job.
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    // Without own player data the names are built with job 0.
    const int job = own ? own->m_nJob : 0;
    engine::Animation* effect = layerart::animation(0.1f);
    for (int i = 0; i < kJumpEffectFrames; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "effect_tz_%d_%d.png", job, i);
        layerart::addFrame(effect, name);
    }
    // Left null when no effect frame was found; setJumpAndRotate then performs the somersault
    // without the effect.
    m_pJumpEffectAnimation = effect->getFrameCount() > 0 ? effect : nullptr;
    return true;
}

// With background set, the sheets are requested first and the figure is then built at once from
// whatever frames are found. That pass never asks for a retry, because the load's own callback
// follows with background false and judges what is still missing.
bool Beast::initAction(int kind, int model, int job, int extra, bool background) {
    m_bRetry = false;
    if (background)
        CustomAssetManager::sharedAssetManager()->loadBeastObjectAsset(
            kind, model, job, extra, this,
            static_cast<CustomAssetManager::AssetCallback>(&Beast::loadResCallBack), m_bIsMyPlayer);
    m_nKind = kind;
    m_nModel = model;
    if (!m_pAction)
        return false;
    // Earlier animations are dropped first, so a change of kind leaves no states of the former
    // kind behind.
    releaseFrames();
    const bool high = DataManager::getInstance()->getIsHigh();
    const layerart::BodyArt art = layerart::bodyArt(job);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();

    // Which arguments count depends on the kind: the rider ignores model, the mount ignores job
    // and pose. A mount of model 12 walking (5) in key 2, frame 3, gives
    // "12-04_0_00_00_00_5_2_3.png".
    auto frameName = [&](int pose, int state, int key, int frame) {
        char name[96];
        if (kind == BEAST_RIDER)
            std::snprintf(name, sizeof name, "%d-01_%d_%02d_%02d_%02d_%d_%d_%d.png", art.figureId, job,
                          art.bodyCode, 0, pose, state, key, frame);
        else if (kind == BEAST_MOUNT)
            std::snprintf(name, sizeof name, "%d-04_0_00_00_00_%d_%d_%d.png", model, state, key, frame);
        else
            std::snprintf(name, sizeof name, "%d-06_0_%02d_%02d_%02d_%d_%d_%d.png", job, model, pose, 0,
                          state, key, frame);
        return std::string(name);
    };

    for (const StateRun& run : kRuns) {
        engine::IntDictionary* directions = layerart::directionsAt(m_pActionDic.get(), run.state);
        for (int key = 0; key < kDirectionKeys; ++key) {
            engine::Animation* animation = layerart::animation(run.delay);
            for (int i = 0; i < run.frames; ++i) {
                const std::string name =
                    frameName(kind == BEAST_RIDER ? kPoseRiding : kPoseNormal, run.state, key, i);
                if (layerart::addFrame(animation, name))
                    continue;
                engine::log("Beast IMAGE have a NULL --- %s", name.c_str());
                // The default frame takes the missing one's place, so the run keeps its length and
                // timing when that frame is available.
                if (engine::SpriteFrame* fallback = cache->spriteFrameByName(kDefaultFrame))
                    animation->addSpriteFrame(fallback);
                // A low-end device loads half the directions only: the odd keys may stay missing.
                if (!background && (high || key % 2 == 0))
                    m_bRetry = true;
            }
            directions->setObject(animation, key);
        }
    }

    if (kind == BEAST_THIRD) {
        engine::Animation* death = layerart::animation(0.1f);
        for (int i = 0; i < 2; ++i) {
            const std::string name = frameName(2, SPRITE_STATE_DEATH, kDeathKey, i);
            if (!layerart::addFrame(death, name))
                engine::log("have a kong ---siwang,%s", name.c_str());
        }
        layerart::directionsAt(m_pActionDic.get(), SPRITE_STATE_DEATH)->setObject(death, kDeathKey);
    } else if (kind == BEAST_MOUNT) {
        // No jump frames are loaded for the mount, since haveNowState turns its jump into a walk.
        layerart::directionsAt(m_pActionDic.get(), SPRITE_STATE_JUMP);
    } else if (kind == BEAST_RIDER) {
        // A job outside 1 to 4 has no row in the table; it loads no sheets here and still looks up
        // its jump frames.
        if (job >= 1 && job <= 4) {
            const RiderSheets& sheets = kRiderSheets[job - 1];
            layerart::loadSheets(sheets.pattern, job, art.bodyCode, kRiderSheetsA, sheets.countB);
        }
        engine::IntDictionary* jump = layerart::directionsAt(m_pActionDic.get(), SPRITE_STATE_JUMP);
        // Collects the middle copy of each direction's jump. setJumpAndRotate reads the list by
        // position, and position equals direction key as long as all five directions have their
        // frame.
        engine::Array* poses = engine::Array::create();
        for (int key = 0; key < kDirectionKeys; ++key) {
            engine::Animation* animation = layerart::animation(kJumpDelay);
            const std::string name = frameName(kPoseNormal, SPRITE_STATE_JUMP, key, 0);
            for (int copy = 0; copy < kJumpCopies; ++copy)
                if (!layerart::addFrame(animation, name))
                    engine::log("Beast have a kong --- %s", name.c_str());
            jump->setObject(animation, key);
            if (engine::SpriteFrame* pose = animation->getFrameAt(1))
                poses->addObject(pose);
        }
        // Key 7 lies just past the highest state code, 6, so the pose list shares the dictionary
        // with the states without replacing one.
        m_pActionDic->setObject(poses, kJumpPoseKey);
    }
    return true;
}

// The result is held for the whole call, because m_pPendingLoad may be its last owner and is
// reassigned here. It stays pending only while a retry is due, so the next attempt can read the
// same kind and ids again.
void Beast::loadResCallBack(engine::Ref* result) {
    const engine::RefPtr<engine::Ref> held(result);
    m_pPendingLoad = result;
    if (auto* load = dynamic_cast<CallBackObject*>(result))
        initAction(load->kind, load->id1, load->id2, load->id3, false);
    // Jumps are skipped, so a load that finishes in mid-air doesn't restart the rider's jump
    // frames.
    setAction(true, m_nState, m_nDirection, true);
    if (m_bRetry)
        scheduleOnce(&Beast::callBackBeast, kRetrySeconds);
    else
        m_pPendingLoad = nullptr;
}

// Each retry goes back through loadResCallBack, which schedules the next one, so the chain ends
// with the first pass that finds the needed frames.
void Beast::callBackBeast(float seconds) {
    (void)seconds;
    const engine::RefPtr<engine::Ref> held = m_pPendingLoad;
    if (held)
        loadResCallBack(held.get());
}

// Not a pure query: for a mount asked to jump it overwrites m_nState with walk. takeAction
// therefore stores the state before calling it, and later steps read m_nState instead of the
// requested state.
bool Beast::haveNowState(int state) {
    switch (m_nKind) {
    case BEAST_RIDER:
        return state != SPRITE_STATE_DEATH && state != SPRITE_STATE_SIT;
    case BEAST_MOUNT:
        if (state == SPRITE_STATE_JUMP) {
            m_nState = SPRITE_STATE_WALK;
            return true;
        }
        return state != SPRITE_STATE_DEATH && state != SPRITE_STATE_SIT;
    default:
        return state != SPRITE_STATE_JUMP && state != SPRITE_STATE_SIT;
    }
}

// True means the figure is switched off and its body now shows the transparent image, so the
// caller must not play over it.
bool Beast::showHidden() {
    if (m_bShowFigure)
        return false;
    layerart::showTransparent(m_pAction, true);
    return true;
}

// Direction 6 gives key 8 - 6 = 2 mirrored. Death has a single unmirrored animation, so the
// direction is ignored for it.
int Beast::faceBody(int state, int direction) {
    bool mirrored = false;
    int key = directionKey(direction, &mirrored);
    if (state == SPRITE_STATE_DEATH) {
        key = kDeathKey;
        mirrored = false;
    }
    m_pAction->setFlipX(mirrored);
    return key;
}

// Looks up m_nState, not the caller's state, so a mount's jump finds the walk animation.
engine::Animation* Beast::currentAnimation(int key) const {
    return layerart::animationAt(m_pActionDic.get(), m_nState, key);
}

// State and direction are stored even when the figure stays hidden, so a load that finishes later
// replays the latest request. The jump test reads m_nState after haveNowState, so skipJump doesn't
// hold back a mount, whose jump has become a walk by then.
bool Beast::takeAction(int state, int direction, bool skipJump) {
    m_nState = state;
    m_nDirection = direction;
    if (!m_bIsShow || !haveNowState(state)) {
        setVisible(false);
        return false;
    }
    setVisible(true);
    return !((skipJump && m_nState == SPRITE_STATE_JUMP) || !m_pAction || showHidden());
}

bool Beast::setAction(bool loop, bool restart, int state, int direction, bool skipJump) {
    if (!takeAction(state, direction, skipJump))
        return true;
    const int key = faceBody(m_nState, direction);
    engine::Animation* animation = currentAnimation(key);
    if (loop) {
        // Without restart the body is only turned: the new mirroring applies while the running
        // animation goes on.
        if (restart)
            layerart::play(m_pAction, animation, true);
        return true;
    }
    // Stopping the holder also cancels the landing callback of a jump still under way, so
    // jumpallBackForPos runs for the newest jump alone.
    m_pAction->stopAllActions();
    m_pHolder->stopAllActions();
    if (m_nKind == BEAST_RIDER && m_nState == SPRITE_STATE_JUMP) {
        const float seconds = m_fJumpTime;
        // A second jump rises 1.2 times as high: the default height of 50 becomes 60.
        const float height = m_fJumpHeight * (m_bIsTwoJump ? kSecondJumpFactor : 1.0f);
        // The arc ends at the holder's origin, its rest position in the figure, and the landing
        // callback runs after it in the sequence.
        m_pHolder->runAction(
            engine::Sequence::create(engine::JumpTo::create(seconds, engine::Point(0, 0), height, 1),
                                     engine::CallFunc::create(this, &Beast::jumpallBackForPos)));
        if (animation && animation->getFrameCount() > 0) {
            // With three copies a jump of 0.6 s shows each for 0.2 s. The delay is written into
            // the stored animation, so it is set anew for each jump.
            animation->setDelayPerUnit(seconds / 3);
            m_pAction->runAction(engine::Animate::create(animation));
        }
        // Wall-clock milliseconds, unlike the jump time, which is in seconds.
        m_fJumpStartTime = float(Utils::getMillisecondTime());
    } else if (m_nKind == BEAST_MOUNT) {
        // A mount loops even on a single run, so it keeps walking while its rider jumps. For other
        // kinds and states a single run just leaves the body stopped.
        layerart::play(m_pAction, animation, true);
    }
    return true;
}

// Acts on the body alone: the holder's arc and the jump start time are untouched, even when the
// state is a jump.
bool Beast::setAction(bool loop, int state, int direction, bool skipJump) {
    if (!takeAction(state, direction, skipJump))
        return true;
    layerart::play(m_pAction, currentAnimation(faceBody(m_nState, direction)), loop);
    return true;
}

// Turns the direction's row of the table into one sequence of animations with flips between them.
// It works on the body and the effect; the holder's arc goes on independently.
void Beast::setJumpAndRotate() {
    if (!m_pAction || !m_pActionDic)
        return;
    auto* poses = m_pActionDic->objectForKeyAs<engine::Array>(kJumpPoseKey);
    // An out-of-range direction falls back to row 0, which keeps both table lookups in bounds.
    const int direction = m_nDirection >= 0 && m_nDirection <= SPRITE_DIRECTION_UP_LEFT ? m_nDirection : 0;
    const Somersault& plan = kSomersault[direction];
    engine::Animation* jump =
        layerart::animationAt(m_pActionDic.get(), SPRITE_STATE_JUMP, kSomersaultJumpKey[direction]);
    engine::SpriteFrame* jumpFrame = jump ? jump->getFrameAt(1) : nullptr;

    std::vector<engine::FiniteTimeAction*> steps;
    for (const auto& group : plan.groups) {
        engine::Animation* animation = layerart::animation(kRotateDelay);
        for (int index : group) {
            if (index < 0)
                break;
            engine::SpriteFrame* frame = nullptr;
            if (index == kJ)
                frame = jumpFrame;
            else if (poses && static_cast<std::size_t>(index) < poses->count())
                frame = dynamic_cast<engine::SpriteFrame*>(poses->objectAtIndex(index));
            // Frames that were not found are left out, which shortens the group by 0.1 s each.
            if (frame)
                animation->addSpriteFrame(frame);
        }
        // An empty group is passed over before its flip is added, so flips occur only between
        // groups that really play.
        if (animation->getFrameCount() == 0)
            continue;
        if (!steps.empty())
            steps.push_back(engine::CallFunc::create(this, &Beast::jumpToFilX));
        steps.push_back(engine::Animate::create(animation));
    }
    // m_bFlip must start equal to the body's mirroring, because jumpToFilX toggles the flag and
    // copies it to the sprite.
    m_bFlip = plan.mirrored;
    m_pAction->setFlipX(plan.mirrored);
    m_pAction->stopAllActions();
    if (!steps.empty())
        m_pAction->runAction(engine::Sequence::create(steps));
    if (m_pJumpEffect && m_pJumpEffectAnimation) {
        m_pJumpEffect->setVisible(true);
        m_pJumpEffect->stopAllActions();
        // With all six frames the effect runs 6 x 0.1 = 0.6 s, then endJumpEffct hides it and
        // clears the second-jump flag.
        m_pJumpEffect->runAction(
            engine::Sequence::create(engine::Animate::create(m_pJumpEffectAnimation.get()),
                                     engine::CallFunc::create(this, &Beast::endJumpEffct)));
    }
    m_fJumpStartTime = float(Utils::getMillisecondTime());
}

void Beast::jumpToFilX() {
    m_bFlip = !m_bFlip;
    if (m_pAction)
        m_pAction->setFlipX(m_bFlip);
}

void Beast::endJumpEffct() {
    setIsTwoJump(false);
    if (m_pJumpEffect)
        m_pJumpEffect->setVisible(false);
}

// Runs when the holder's arc is done. The second-jump flag is cleared here too, for a landing that
// comes before the effect ends. The map is told by entity id if one exists, and the wing is
// restored only when the direct parent is a Player.
void Beast::jumpallBackForPos() {
    setIsTwoJump(false);
    if (m_pHolder)
        m_pHolder->setPosition(0, 0);
    if (GameMap* map = GameMap::getExistingInstance())
        map->setPlayerJumpEnd(getID());
    if (auto* player = dynamic_cast<Player*>(getParent()))
        player->regainWing();
}

// The body's current height above its rest position: it follows the arc during a rider's jump and
// is 0 after landing.
float Beast::getAddAction() const {
    return m_pHolder ? m_pHolder->getPositionY() : 0;
}
