/*
 * Builds a wing's animations from its level and job and plays them on a single sprite. initAction
 * fills one dictionary, keyed by state and then by direction key, with special entries for death,
 * riding and the double sit; play turns the requested state, direction, riding flag and double-sit
 * value into a dictionary key, a direction key and a mirror flag. init has to come first, since it
 * creates the dictionary and the sprite. Setting the double-sit value alone shows nothing until
 * the next sit request.
 */
#include "manager/sprite/Wing.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "manager/sprite/LayerArt.h"

namespace {

constexpr int kPoseNormal = 0;
constexpr int kPoseRiding = 1;
constexpr int kPoseDoubleSit = 2;
// Added to the state for the riding runs: a state numbered 2 is found under 102 while riding and
// under 2 on foot.
constexpr int kRidingKeyOffset = 100;
constexpr int kDeathKey = 8;
constexpr int kDirectionKeys = 5;
constexpr int kLevels = 7;

// By level 1 to 7: figure ids and sheet counts for art jobs 1 and 4.
const int kFigure[2][kLevels] = {{22022, 22023, 22024, 22025, 22026, 778114, 778333},
                                 {22085, 22086, 22087, 22088, 22089, 778116, 778335}};
// Both tables are indexed like kFigure, by art column and level - 1: level 4 with art job 4 reads
// [1][3], giving 16 and 11.
const int kSheetsA[2][kLevels] = {{3, 5, 6, 16, 18, 1, 1}, {3, 6, 6, 16, 18, 1, 1}};
const int kSheetsB[2][kLevels] = {{2, 4, 4, 11, 15, 1, 1}, {2, 4, 4, 11, 14, 1, 1}};

struct StateRun {
    int state;
    int frames;
    float delay;
};
const StateRun kRuns[] = {{SPRITE_STATE_JUMP, 3, 0.16f},
                          {SPRITE_STATE_SIT, 2, 1.0f},
                          {SPRITE_STATE_STAND, 2, 1.0f},
                          {SPRITE_STATE_WALK, 8, 0.1f},
                          {SPRITE_STATE_ATTACK, 8, 0.1f}};
const StateRun kRidingRuns[] = {{SPRITE_STATE_STAND, 2, 1.0f}, {SPRITE_STATE_WALK, 8, 0.1f}};
// Kept out of kRuns because death is built once, under its own key, and not for the five direction
// keys.
const StateRun kDeath{SPRITE_STATE_DEATH, 2, 0.1f};
// Same timing as the normal sit; only the pose number and the key it is stored under differ.
const StateRun kDoubleSit{SPRITE_STATE_SIT, 2, 1.0f};

} // namespace

WingSprite* WingSprite::create() {
    return engine::createNode<WingSprite>();
}

WingSprite* WingSprite::create(const std::string& frameName) {
    WingSprite* sprite = create();
    if (sprite && !sprite->initWithSpriteFrameName(frameName))
        return nullptr;
    return sprite;
}

void WingSprite::updateBlendFunc() {
    // With both factors one, alpha has no part in the blend; fading works only because opacity is
    // applied to the colours here.
    setBlendFunc(engine::BlendFunc{engine::GL_FACTOR_ONE, engine::GL_FACTOR_ONE});
    setOpacityModifyRGB(true);
}

Wing* Wing::createWing() {
    return engine::createNode<Wing>();
}

bool Wing::init() {
    if (!BaseSprite::init())
        return false;
    m_pActionDic = engine::IntDictionary::create();
    m_pAction = engine::Sprite::create();
    if (!m_pAction)
        return false;
    addChild(m_pAction);
    return true;
}

bool Wing::initAction(int level, int job) {
    const int art = layerart::artJob(job);
    if (!m_pAction)
        return false;
    m_nLevel = level;
    m_nJob = job;
    m_bFresh = true;
    releaseFrames();
    // Guards the tables, whose index is level - 1. Level 0 or 8, or art job 0, loads no sheets and
    // builds the entries under figure 0; the result is still true.
    const bool known = art != 0 && level >= 1 && level <= kLevels;
    const int column = art == 4 ? 1 : 0;
    if (known)
        layerart::loadSheets("images/wing/wi_%s_%d_%d_%d.plist", art, level, kSheetsA[column][level - 1],
                             kSheetsB[column][level - 1]);
    const int figure = known ? kFigure[column][level - 1] : 0;

    auto animation = [&](int pose, const StateRun& run, int key, bool longLog) {
        engine::Animation* made = layerart::animation(run.delay);
        for (int i = 0; i < run.frames; ++i) {
            // Level 2 with art job 1 in the double-sit pose starts "22023-08_1_02_00_02_",
            // followed by state, key and frame.
            char name[96];
            std::snprintf(name, sizeof name, "%d-08_%d_%02d_%02d_%02d_%d_%d_%d.png", figure, art, level, 0,
                          pose, run.state, key, i);
            if (layerart::addFrame(made, name))
                continue;
            // The flag chooses only the log text; a missing frame is skipped and the rest of the
            // run is still built.
            if (longLog)
                engine::log("have a kong ---siwang,%d", i);
            else
                engine::log("Wing have a kong --- %d,%d", run.state, key);
        }
        return made;
    };
    auto build = [&](int pose, const StateRun& run, int dictionaryKey) {
        engine::IntDictionary* directions = layerart::directionsAt(m_pActionDic.get(), dictionaryKey);
        for (int key = 0; key < kDirectionKeys; ++key)
            directions->setObject(animation(pose, run, key, false), key);
    };
    layerart::directionsAt(m_pActionDic.get(), SPRITE_STATE_DEATH)
        ->setObject(animation(kPoseNormal, kDeath, kDeathKey, true), kDeathKey);
    for (const StateRun& run : kRuns)
        build(kPoseNormal, run, run.state);
    // The frame names carry the down-right key, but the entry is stored under 13, beyond keys 0 to
    // 4, so it does not replace a normal sit.
    layerart::directionsAt(m_pActionDic.get(), SPRITE_STATE_SIT)
        ->setObject(animation(kPoseDoubleSit, kDoubleSit, SPRITE_DIRECTION_DOWN_RIGHT, true), kDoubleSitKey);
    for (const StateRun& run : kRidingRuns)
        build(kPoseRiding, run, run.state + kRidingKeyOffset);
    return true;
}

bool Wing::setAction(bool loop, int state, int direction, bool force) {
    // Sitting always goes on to play, because setIsDoubleSit only stores its value: the pose may
    // have to change while state and direction stay the same.
    if (!force && !m_bFresh && state == m_nState && direction == m_nDirection && state != SPRITE_STATE_SIT)
        return true;
    play(loop, true, state, direction);
    return true;
}

bool Wing::setAction(bool loop, bool restart, int state, int direction) {
    play(loop, restart, state, direction);
    return true;
}

void Wing::play(bool loop, bool restart, int state, int direction) {
    m_nState = state;
    m_nDirection = direction;
    // The new frames are taken as requested from here on; the next unchanged request may be
    // skipped again.
    m_bFresh = false;
    if (!m_bShowFigure) {
        layerart::showTransparent(m_pAction, true);
        return;
    }
    // Jump, sit, attack and death have no riding run, so they keep their normal entries while the
    // player rides.
    const bool riding = m_bOnHorse && (state == SPRITE_STATE_STAND || state == SPRITE_STATE_WALK);
    const int dictionaryKey = riding ? state + kRidingKeyOffset : state;
    bool mirrored = false;
    int key = directionKey(direction, &mirrored);
    if (state == SPRITE_STATE_DEATH) {
        key = kDeathKey;
        mirrored = false;
    } else if (state == SPRITE_STATE_SIT) {
        // Sitting ignores the direction. Value 0 gives the single sit at the down-right key, 1 the
        // double sit, and 2 the same frames mirrored, so the two partners face opposite ways.
        key = m_nDoubleSit > 0 ? kDoubleSitKey : SPRITE_DIRECTION_DOWN_RIGHT;
        mirrored = m_nDoubleSit == 2;
    }
    m_pAction->setFlipX(mirrored);
    // The mirror is already updated at this point; only the running animation is left alone.
    if (loop && !restart)
        return;
    layerart::play(m_pAction, layerart::animationAt(m_pActionDic.get(), dictionaryKey, key), loop);
}

void Wing::setOnHorse(bool riding) {
    // An unchanged flag returns here, so repeated calls do not restart the running animation.
    if (riding == m_bOnHorse)
        return;
    m_bOnHorse = riding;
    // The bool in second place selects the overload with restart; play reads the riding flag, so
    // the flag is stored first.
    setAction(true, true, m_nState, m_nDirection);
}
