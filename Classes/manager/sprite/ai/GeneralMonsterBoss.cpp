// The scripted bosses of the opening battle: the ghost king (model -20),
// the fairy (-21) and the beasts (-27 to -22). Each has its own state table
// (frames, delay, once or looped), driven by the battle's steps rather than
// by server messages; two states move the body instead of animating it.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/custom/CustomProgressBar.h"
#include "engine/base/Dictionary.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectFrame.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace {

// What a state does besides its frames.
enum class BossMove { None, Float, FadeOut };

// One row of a boss table. A row either names frames, shown for delay seconds each, or leaves them
// empty and sets move. Rows that omit move get None, so plain frame rows need four values.
struct BossState {
    // The key of the row three times over: the value asked of playBossState, the one it stores in
    // m_nState, and the key of the built animation in m_pActionDic. It has to be unique within a
    // table, because the search stops at the first match.
    int state;
    std::vector<std::string> frames;
    float delay;
    bool looped;
    BossMove move = BossMove::None;
};

// Frame names of a pattern with one number.
std::vector<std::string> frames(const char* pattern, std::initializer_list<int> indices) {
    std::vector<std::string> names;
    // The pattern is used directly as the format, so it must hold exactly one %d. A name longer
    // than 95 characters would be cut by snprintf rather than overrun the buffer.
    char name[96];
    for (int index : indices) {
        std::snprintf(name, sizeof name, pattern, index);
        names.emplace_back(name);
    }
    return names;
}
// Frame names of a pattern with a side and a frame index.
std::vector<std::string> sideFrames(const char* pattern, int side, int count) {
    // The side stays fixed while the index runs from 0 to count - 1: side 3 with count 2 on
    // "guishou_stand_%d_%d.png" gives guishou_stand_3_0.png and guishou_stand_3_1.png.
    std::vector<std::string> names;
    char name[96];
    for (int index = 0; index < count; ++index) {
        std::snprintf(name, sizeof name, pattern, side, index);
        names.emplace_back(name);
    }
    return names;
}
// Appends the parts in the order given and keeps repeats, which is what lets a held picture be
// written as the same name many times.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> names;
    for (const auto& part : parts)
        names.insert(names.end(), part.begin(), part.end());
    return names;
}
// The long attack: 0, 1, 2, then 2 fourteen more times, then 3, 4, 5.
std::vector<std::string> longAttack(const char* pattern) {
    // That makes 3 + 14 + 3 = 20 entries. At the 0.1 s delay both callers use, the attack lasts 2
    // s, of which picture 2 stays up for 15 entries, or 1.5 s.
    return join({frames(pattern, {0, 1, 2}), std::vector<std::string>(14, frames(pattern, {2})[0]),
                 frames(pattern, {3, 4, 5})});
}

// The table is built on the first call and then shared, so callers may hold the reference. State 4
// has no frames because it moves the body. State 2 ends on a picture whose name does not fit the
// pattern, hence the join.
const std::vector<BossState>& gueiwangStates() {
    static const std::vector<BossState> table{
        {0, longAttack("guiwang_attack_%d.png"), 0.1f, false},
        {1, frames("guiwang_attack_%d.png", {0, 1, 2, 3, 4, 5}), 0.1f, false},
        {2, join({frames("guiwang_injured_%d.png", {0, 1, 2, 3}), {"guiwang_i3.png"}}), 0.2f, false},
        {3, frames("guiwang_stand_%d.png", {1, 0}), 0.5f, false},
        {4, {}, 0, false, BossMove::Float},
        {5, frames("guiwang_stand_%d.png", {1, 5, 4}), 0.1f, false},
        {6, frames("guiwang_stand_%d.png", {4, 3, 7, 8}), 0.1f, false},
        {7, frames("guiwang_stand_%d.png", {7, 8, 7, 8, 7, 8}), 0.5f, true},
        {8, frames("guiwang_stand_%d.png", {2, 4}), 0.8f, true},
        {9, frames("guiwang_stand_%d.png", {6, 8}), 0.8f, true},
    };
    return table;
}

// For standing, attacking and walking, the even state shows side 1 and the odd one after it side
// 3. Death has one set of pictures for both sides, so state 6 is built without a side.
const std::vector<BossState>& xiongShouStates() {
    static const std::vector<BossState> table{
        {0, sideFrames("guishou_stand_%d_%d.png", 1, 2), 0.5f, true},
        {1, sideFrames("guishou_stand_%d_%d.png", 3, 2), 0.1f, true},
        {2, sideFrames("guishou_attack_%d_%d.png", 1, 8), 0.1f, false},
        {3, sideFrames("guishou_attack_%d_%d.png", 3, 8), 0.1f, false},
        {4, sideFrames("guishou_walk_%d_%d.png", 1, 5), 0.1f, true},
        {5, sideFrames("guishou_walk_%d_%d.png", 3, 5), 0.1f, true},
        {6, frames("guishou_death_%d.png", {0, 1}), 0.1f, false},
    };
    return table;
}

// States 7 and 8 share their pictures and delay and differ in looping: 7 goes on until replaced, 8
// runs through once in 1.6 s. State 9 has no frames and fades the body instead.
const std::vector<BossState>& xianziStates() {
    static const std::vector<BossState> table{
        {0, frames("bingboxianzi_attack_%d.png", {0, 1, 2, 3, 4, 5}), 0.1f, false},
        {1, longAttack("bingboxianzi_attack_%d.png"), 0.1f, false},
        {2, frames("bingboxianzi_death_%d.png", {0, 1, 2, 3}), 0.2f, true},
        {3, frames("bingboxianzi_fly_%d.png", {0, 1, 2, 3, 4}), 0.12f, true},
        {4, frames("bingboxianzi_inback_%d.png", {0, 1}), 0.1f, false},
        {5, frames("bingboxianzi_injured_%d.png", {0, 1}), 0.1f, false},
        {6, frames("bingboxianzi_sit_%d.png", {0, 1, 2, 3}), 0.8f, true},
        {7, frames("bingboxianzi_stand_%d.png", {0, 1}), 0.8f, true},
        {8, frames("bingboxianzi_stand_%d.png", {0, 1}), 0.8f, false},
        {9, {}, 0, false, BossMove::FadeOut},
    };
    return table;
}

// Any model other than the two named ones gets the beasts' table, so a new boss with its own
// pictures needs a branch here and one at the end of initBoss.
const std::vector<BossState>& statesOf(int modelId) {
    if (modelId == GeneralMonster::kGueiwangModel)
        return gueiwangStates();
    if (modelId == GeneralMonster::kXianziModel)
        return xianziStates();
    return xiongShouStates();
}

constexpr float kFadeSeconds = 0.8f;
// Time for one direction; a full float up and down takes twice this, 2 s.
constexpr float kFloatSeconds = 1.0f;

// One floating sword. The position is relative to the monster's node, since the swords are its
// children; bob is the height of the swing and seconds the time for each half of it.
struct Sword {
    int set;
    // Removal goes by tag over the range kFirstSwordTag to kLastSwordTag, so a sword tagged
    // outside that range would stay on the monster.
    int tag;
    engine::Point position;
    float bob;
    float seconds;
    float scale;
};
// Set 1 lies up and right of the node's origin, set 2 down and left, and set 3, with twice as many
// swords, covers the two remaining corners. The periods differ between neighbours, so they drift
// out of step instead of moving as one block.
constexpr std::array<Sword, 16> kSwords{{
    {1, 3331, {100, 100}, 10, 3.0f, 0.8f},
    {1, 3332, {20, 90}, 15, 3.1f, 0.9f},
    {1, 3333, {50, 50}, 10, 2.5f, 0.6f},
    {1, 3334, {70, 35}, 12, 2.7f, 0.6f},
    {2, 3335, {-80, -90}, 11, 2.9f, 0.87f},
    {2, 3336, {-10, -80}, 14, 3.1f, 0.7f},
    {2, 3337, {-40, -30}, 12, 2.7f, 0.5f},
    {2, 3338, {-70, -25}, 14, 2.8f, 0.46f},
    {3, 3339, {-100, 70}, 14, 3.1f, 1.0f},
    {3, 3340, {-40, 56}, 14, 3.1f, 0.4f},
    {3, 3341, {-10, 50}, 10, 2.8f, 0.9f},
    {3, 3342, {-90, 30}, 10, 2.9f, 0.75f},
    {3, 3343, {90, -80}, 14, 3.1f, 1.0f},
    {3, 3344, {40, -90}, 14, 3.1f, 0.55f},
    {3, 3345, {10, -70}, 10, 2.8f, 0.7f},
    {3, 3346, {80, -40}, 10, 2.9f, 0.8f},
}};
constexpr const char* kSwordPicture = "images/jian.png";
constexpr float kSwordRotation = 30.0f;
constexpr float kSwordFadeSeconds = 0.8f;

// The plates' look, the same as an ordinary monster's.
const engine::Colour3B kPlateWhite(255, 255, 254);
// A plate sits this many times its own height above the top of the body, so a taller plate is also
// placed higher.
constexpr float kPlateFactor = 1.4f;
constexpr int kPlateZ = 1;

// Both moves are relative and cancel out, so a full cycle ends where it began and can be repeated
// without drift. Stopped halfway, it leaves the node off its starting point.
engine::ActionInterval* upAndDown(float distance, float seconds) {
    return engine::Sequence::create(engine::MoveBy::create(seconds, engine::Point(0, distance)),
                                    engine::MoveBy::create(seconds, engine::Point(0, -distance)));
}

} // namespace

bool GeneralMonster::initGueiwangAction() {
    return initBoss(kGueiwangModel, GUEIWANG_STAND, false);
}

// One function serves several beast models, so m_nModeID must already hold the right one before
// this is called; the other two bosses pass a constant.
bool GeneralMonster::initXiongShouAction() {
    return initBoss(m_nModeID, XIONGSHOU_STAND_1, false);
}

bool GeneralMonster::initXianziAction() {
    return initBoss(kXianziModel, XIANZI_SIT, false);
}

// Builds the plates, then the body, then one animation per frame row, and starts the first state
// last, as that needs both the body and the dictionary. A missing label, icon or bar is tolerated;
// a missing body makes it fail. The mirrored flag matters to the beasts alone.
bool GeneralMonster::initBoss(int modelId, int firstState, bool mirrored) {
    // The model goes in first because playBossState chooses its table by m_nModeID, not by this
    // parameter.
    setModeID(modelId);
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    m_pNameLabel = engine::LabelTTF::create(m_strName, "Arial", 16);
    const float labelHeight = m_pNameLabel ? m_pNameLabel->getContentSize().height : 0;
    const float labelWidth = m_pNameLabel ? m_pNameLabel->getContentSize().width : 0;
    if (m_pNameLabel) {
        m_pNameLabel->setColor(kPlateWhite);
        m_pNameLabel->setPosition(w / 2, h + kPlateFactor * labelHeight);
        addChild(m_pNameLabel, kPlateZ);
    }
    m_pMutationIcon = engine::Sprite::create(kMutationIcon);
    if (m_pMutationIcon) {
        // The icon is moved left by a whole label width, not half: with a body 100 wide and a
        // centred label of 60, the label spans 20 to 80 and the icon is centred at -10. Without a
        // label the width is 0 and the icon takes the middle.
        m_pMutationIcon->setPosition(w / 2 - labelWidth, h + kPlateFactor * labelHeight);
        addChild(m_pMutationIcon, kPlateZ);
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Unless both pictures are in the frame cache, the boss gets no blood bar and the rest of the
    // setup carries on.
    if (cache->spriteFrameByName(kBarFrame) && cache->spriteFrameByName(kBarBackgroundFrame)) {
        m_pHaemalStrand =
            CustomProgressBar::createCustomProgressBarForFrameName(kBarFrame, kBarBackgroundFrame);
        if (m_pHaemalStrand) {
            m_pHaemalStrand->setType(engine::kProgressTimerTypeBar);
            // Midpoint x 0 with a change rate along x alone makes the bar shrink towards its left
            // end at full height.
            m_pHaemalStrand->setMidpoint(engine::Point(0, 1));
            m_pHaemalStrand->setBarChangeRate(engine::Point(1, 0));
            m_pHaemalStrand->setPercentage(100);
            m_pHaemalStrand->setPosition(w / 2, h + kPlateFactor * m_pHaemalStrand->getContentSize().height);
            addChild(m_pHaemalStrand, kPlateZ);
        }
    }
    // The body starts without a picture; the first animation supplies it.
    engine::Sprite* body = engine::Sprite::create();
    if (!body)
        return false;
    body->setPosition(w / 2, h / 2);
    addChild(body);
    // The state setters return at once while m_pAction is null, so it has to be set before the
    // first state is requested below.
    m_pAction = body;

    if (!m_pActionDic)
        m_pActionDic = engine::IntDictionary::create();
    for (const BossState& row : statesOf(modelId)) {
        // Rows that move the body get no dictionary entry; playBossState handles them before it
        // looks one up.
        if (row.frames.empty())
            continue;
        engine::Animation* animation = engine::Animation::create();
        animation->setDelayPerUnit(row.delay);
        // Names the cache does not know are skipped, which shortens the animation by one delay
        // each.
        for (const std::string& name : row.frames)
            if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
                animation->addSpriteFrame(frame);
        // With no frame found at all nothing is stored, and playBossState then records the state
        // without animating.
        if (animation->getFrameCount() > 0)
            m_pActionDic->setObject(animation, row.state);
    }
    if (modelId == kGueiwangModel)
        setGueiwangState(firstState);
    else if (modelId == kXianziModel)
        setXianziState(firstState);
    else
        setXiongShouState(firstState, mirrored);
    return true;
}

// Starts a state on the body without stopping what already runs there; the three setters do that
// first, or old and new actions would play together. A state absent from the table changes
// nothing, not even m_nState.
void GeneralMonster::playBossState(int state) {
    for (const BossState& row : statesOf(m_nModeID)) {
        if (row.state != state)
            continue;
        m_nState = state;
        // The move is tested before the dictionary, as a moving state has no animation to find
        // there.
        if (row.move == BossMove::Float) {
            m_pAction->runAction(engine::RepeatForever::create(upAndDown(kGueiwangFloat, kFloatSeconds)));
        } else if (row.move == BossMove::FadeOut) {
            m_pAction->runAction(engine::FadeOut::create(kFadeSeconds));
        } else if (auto* animation = dynamic_cast<engine::Animation*>(m_pActionDic->objectForKey(state))) {
            engine::Animate* animate = engine::Animate::create(animation);
            if (row.looped)
                m_pAction->runAction(engine::RepeatForever::create(animate));
            else
                m_pAction->runAction(animate);
        }
        return;
    }
}

// An out-of-range state still halts and centres the body but leaves m_nState as it was, so the
// call can serve to freeze the boss.
void GeneralMonster::setGueiwangState(int state) {
    if (!m_pAction)
        return;
    m_pAction->stopAllActions();
    const engine::Size size = getContentSize();
    // The float may be stopped in mid-air; without this each interrupted float would leave the
    // body higher for the states that follow.
    m_pAction->setPosition(size.width / 2, size.height / 2);
    if (state < 0 || state > GUEIWANG_LAST)
        return;
    playBossState(state);
}

void GeneralMonster::setXiongShouState(int state, bool mirrored) {
    if (!m_pAction)
        return;
    m_pAction->stopAllActions();
    if (state < 0 || state > XIONGSHOU_LAST)
        return;
    playBossState(state);
    // Death is shown unmirrored whichever way the beast faced, since its pictures are not made per
    // side. The flip is set on every valid change, so an earlier mirroring cannot linger.
    m_pAction->setFlipX(state == XIONGSHOU_DEATH ? false : mirrored);
}

void GeneralMonster::setXianziState(int state) {
    if (!m_pAction)
        return;
    m_pAction->stopAllActions();
    // Every change puts the glow out first, even one with an invalid state, so that leaving the
    // sitting state needs no check of the old state. Sitting turns it on again below.
    showSitEffect(false);
    if (state < 0 || state > XIANZI_LAST)
        return;
    playBossState(state);
    if (state == XIANZI_SIT)
        showSitEffect(true);
}

// The glow is created the first time it is wanted; switching it off before that does nothing.
// Later calls reuse the same node.
void GeneralMonster::showSitEffect(bool on) {
    if (!m_pSitEffect) {
        if (!on)
            return;
        EffectFrame* glow = EffectFrame::createEffectFrame("effect_special", kSitEffectId, 10, true);
        if (!glow)
            return;
        addChild(glow, kSitEffectZ);
        m_pSitEffect = glow;
    }
    m_pSitEffect->setVisible(on);
    // The cast relies on m_pSitEffect holding nothing but the EffectFrame created above.
    auto* glow = static_cast<EffectFrame*>(m_pSitEffect.get());
    // Hiding alone would leave the animation running unseen, so it is stopped as well.
    if (on)
        glow->playAnimation(true);
    else
        glow->stopAllActions();
}

void GeneralMonster::addSwords(int set) {
    for (const Sword& sword : kSwords) {
        if (sword.set != set)
            continue;
        engine::Sprite* sprite = engine::Sprite::create(kSwordPicture);
        if (!sprite)
            continue;
        sprite->setPosition(sword.position);
        sprite->setScale(sword.scale);
        sprite->setRotation(kSwordRotation);
        // Fully transparent at the start, so that the fade-in has no visible first flash.
        sprite->setOpacity(0);
        // Depth 0 keeps the swords beneath the name and blood bar, which sit at kPlateZ.
        addChild(sprite, 0, sword.tag);
        sprite->runAction(engine::FadeIn::create(kSwordFadeSeconds));
        // Runs alongside the fade, so a sword already sways while it appears. The first one rises
        // 10 in 3 s and sinks again in 3 s.
        sprite->runAction(engine::RepeatForever::create(upAndDown(sword.bob, sword.seconds)));
    }
}

void GeneralMonster::addAnalogyAnimationJian1() {
    addSwords(1);
}

void GeneralMonster::addAnalogyAnimationJian2() {
    addSwords(2);
}

void GeneralMonster::addAnalogyAnimationJian3() {
    addSwords(3);
}

// Clears all three sets in one go, whichever were added; the true also ends each sword's endless
// swaying.
void GeneralMonster::removeAnalogyAnimationJian() {
    for (int tag = kFirstSwordTag; tag <= kLastSwordTag; ++tag)
        removeChildByTag(tag, true);
}
