/*
 * Turns a model and job into frame animations and plays them on two stacked sprites, the weapon
 * and its glow. initAction loads the sheets and fills one dictionary for each sprite, keyed first
 * by state and then by direction key; the setAction overloads and setOnHorse end in play, which
 * looks the animations up. init must have succeeded before that, as it creates the dictionaries
 * and sprites. Riding animations share the weapon dictionary under shifted state keys.
 */
#include "manager/sprite/Weapon.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "manager/sprite/LayerArt.h"

namespace {

constexpr int kPoseNormal = 0;
constexpr int kPoseRiding = 1;
// Keeps the riding stand and walk apart from the normal ones in the same dictionary: a state
// numbered 2 has its riding run under 102.
constexpr int kRidingKeyOffset = 100;
// Lies outside the direction keys 0 to 4, because death has a single entry for every direction.
constexpr int kDeathKey = 8;
constexpr int kDirectionKeys = 5;
constexpr int kGlowFrames = 8;
constexpr float kGlowDelay = 0.1f;

// Models 1 to 7, 11 and 12 have art; 8 to 10 none.
struct ModelArt {
    int model;
    int figure[2]; // art job 1, art job 4
    // The two sheet numbers go to loadSheets as its last arguments: model 12 with art job 4 passes
    // 8 and 6.
    int sheetsA[2];
    int sheetsB[2];
};
const ModelArt kModels[] = {
    {1, {777882, 777890}, {2, 2}, {2, 2}},  {2, {777900, 777904}, {2, 3}, {1, 2}},
    {3, {777901, 777903}, {2, 4}, {1, 3}},  {4, {777902, 777905}, {2, 4}, {1, 3}},
    {5, {778029, 778028}, {3, 2}, {2, 2}},  {6, {778114, 778116}, {1, 1}, {1, 1}},
    {7, {778333, 778335}, {1, 1}, {1, 1}},  {11, {779001, 779004}, {3, 5}, {2, 4}},
    {12, {779005, 779008}, {7, 8}, {5, 6}},
};

const ModelArt* modelArt(int model) {
    for (const ModelArt& art : kModels)
        if (art.model == model)
            return &art;
    return nullptr;
}

// Index into the pairs of ModelArt. Art job 0 would also give 0, so callers look up a model only
// when the art job is not 0.
int column(int artJob) {
    return artJob == 4 ? 1 : 0;
}

// Frames times delay give the length of one pass: a stand lasts 2 x 1.0 = 2 s, a walk 8 x 0.1 =
// 0.8 s.
struct StateRun {
    int state;
    int frames;
    float delay;
};
const StateRun kRuns[] = {
    {SPRITE_STATE_STAND, 2, 1.0f}, {SPRITE_STATE_WALK, 8, 0.1f}, {SPRITE_STATE_ATTACK, 8, 0.1f}};
const StateRun kRidingRuns[] = {{SPRITE_STATE_STAND, 2, 1.0f}, {SPRITE_STATE_WALK, 8, 0.1f}};

} // namespace

WeaponSprite* WeaponSprite::create() {
    return engine::createNode<WeaponSprite>();
}

WeaponSprite* WeaponSprite::create(const std::string& frameName) {
    WeaponSprite* sprite = create();
    if (sprite && !sprite->initWithSpriteFrameName(frameName))
        return nullptr;
    return sprite;
}

void WeaponSprite::updateBlendFunc() {
    // A source factor of one leaves alpha out of the blend, so opacity can dim the sprite only by
    // scaling its colours, which the next call turns on.
    setBlendFunc(engine::BlendFunc{engine::GL_FACTOR_ONE, engine::GL_FACTOR_ONE});
    setOpacityModifyRGB(true);
}

Weapon* Weapon::createWeapon() {
    return engine::createNode<Weapon>();
}

bool Weapon::init() {
    if (!BaseSprite::init())
        return false;
    m_pActionDic = engine::IntDictionary::create();
    m_pGlowDic = engine::IntDictionary::create();
    m_pAction = engine::Sprite::create();
    m_pGlow = WeaponSprite::create();
    if (!m_pAction || !m_pGlow)
        return false;
    addChild(m_pAction);
    m_pGlow->setScale(kGlowScale);
    addChild(m_pGlow);
    return true;
}

bool Weapon::initAction(int model, int job) {
    const int art = layerart::artJob(job);
    if (!m_pAction)
        return false;
    m_nModel = model;
    m_nJob = job;
    m_bFresh = true;
    // Old animations go before new ones are built. The glow dictionary belongs to this class and
    // is emptied separately.
    releaseFrames();
    m_pGlowDic->removeAllObjects();
    // An unknown model or job is no failure: no sheets are loaded, the figure is 0, the entries
    // are still built, and the call returns true.
    const ModelArt* found = art ? modelArt(model) : nullptr;
    if (found)
        layerart::loadSheets("images/weapon/w_%s_%d_%d_%d.plist", art, model, found->sheetsA[column(art)],
                             found->sheetsB[column(art)]);
    const int figure = found ? found->figure[column(art)] : 0;

    auto build = [&](int pose, const StateRun& run, int dictionaryKey) {
        engine::IntDictionary* directions = layerart::directionsAt(m_pActionDic.get(), dictionaryKey);
        for (int key = 0; key < kDirectionKeys; ++key) {
            engine::Animation* animation = layerart::animation(run.delay);
            for (int i = 0; i < run.frames; ++i) {
                // Model 3 with art job 4 in the normal pose, key 2, frame 5 gives
                // "777903-05_4_03_00_00_", then the state number, then "_2_5.png".
                char name[96];
                std::snprintf(name, sizeof name, "%d-05_%d_%02d_%02d_%02d_%d_%d_%d.png", figure, art, model,
                              0, pose, run.state, key, i);
                if (!layerart::addFrame(animation, name))
                    engine::log("Weapon have a kong --- %d,%d", run.state, key);
            }
            directions->setObject(animation, key);
        }
    };
    // Death gets an animation to which no frames are added, so the lookup in play still has an
    // entry for it.
    layerart::directionsAt(m_pActionDic.get(), SPRITE_STATE_DEATH)
        ->setObject(layerart::animation(0.1f), kDeathKey);
    for (const StateRun& run : kRuns)
        build(kPoseNormal, run, run.state);
    for (const StateRun& run : kRidingRuns)
        build(kPoseRiding, run, run.state + kRidingKeyOffset);

    // The glow of the attack: the eight frames and the first one again.
    const ModelArt* first = art ? modelArt(1) : nullptr;
    // The glow always uses the figure of model 1, whatever model is held; only the art job changes
    // it.
    const int glowFigure = first ? first->figure[column(art)] : 0;
    engine::IntDictionary* glow = layerart::directionsAt(m_pGlowDic.get(), SPRITE_STATE_ATTACK);
    for (int key = 0; key < kDirectionKeys; ++key) {
        engine::Animation* animation = layerart::animation(kGlowDelay);
        for (int i = 0; i <= kGlowFrames; ++i) {
            char name[96];
            std::snprintf(name, sizeof name, "%d-11_%d_01_00_00_%d_%d_%d_%d.png", glowFigure, art,
                          SPRITE_STATE_ATTACK, key, 8, i % kGlowFrames);
            // The ninth pass asks for frame 0 again (8 % 8), so a miss there was logged on the
            // first pass already.
            if (!layerart::addFrame(animation, name) && i < kGlowFrames)
                engine::log("Weapon have a kong --- %d,%d", SPRITE_STATE_ATTACK, key);
        }
        glow->setObject(animation, key);
    }
    return true;
}

bool Weapon::setAction(bool loop, int state, int direction) {
    if (!m_bFresh && state == m_nState && direction == m_nDirection)
        return true;
    play(loop, true, state, direction);
    return true;
}

bool Weapon::setAction(bool loop, bool restart, int state, int direction) {
    play(loop, restart, state, direction);
    return true;
}

void Weapon::play(bool loop, bool restart, int state, int direction) {
    m_nState = state;
    m_nDirection = direction;
    m_bFresh = false;
    // State and direction are stored first, so setOnHorse can replay them later even if the weapon
    // is hidden now.
    if (!haveNowState(state)) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (!m_bShowFigure) {
        // Returns before the mirror and the animations are touched; a later call with the figure
        // shown sets them.
        layerart::showTransparent(m_pAction, true);
        layerart::showTransparent(m_pGlow, false);
        return;
    }
    // Only stand and walk have riding runs, so an attack on horseback uses the normal pose's
    // entry.
    const int dictionaryKey = m_bOnHorse && (state == SPRITE_STATE_STAND || state == SPRITE_STATE_WALK)
                                  ? state + kRidingKeyOffset
                                  : state;
    bool mirrored = false;
    int key = directionKey(direction, &mirrored);
    if (state == SPRITE_STATE_DEATH) {
        key = kDeathKey;
        mirrored = false;
    }
    // Set before the early return below, so a looping request without restart still turns the
    // sprites while their animations run on.
    m_pAction->setFlipX(mirrored);
    m_pGlow->setFlipX(mirrored);
    if (loop && !restart)
        return;
    layerart::play(m_pAction, layerart::animationAt(m_pActionDic.get(), dictionaryKey, key), loop);
    // Looked up by the plain state; only the attack has been filled in the glow dictionary.
    layerart::play(m_pGlow, layerart::animationAt(m_pGlowDic.get(), state, key), loop);
}

void Weapon::setOnHorse(bool riding) {
    m_bOnHorse = riding;
    // Restart is needed: a looping request without it would return before the lookup and keep the
    // old pose.
    setAction(true, true, m_nState, m_nDirection);
}
