/*
 * Builds a monster's figure from its model row and runs it as a small state machine. The
 * initAction step hangs the name, icon and HP bar over the content size and fills a dictionary of
 * animations keyed by state and then direction. The state setters store the new state and let
 * setAction choose and start the animation; a single run ends in actionForCallback, which picks
 * the next state. For a pooled monster, initGeneralMonster calls reborn to wipe the last life and
 * then writes the server's numbers. Plates, bone animations and touches depend on the same id,
 * type and death flags.
 */
#include "manager/sprite/ai/GeneralMonster.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CustomData.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/map/NetMonsterData.h"
#include "data/task/TaskMonster.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/ParticleManager.h"
#include "manager/map/MapTouch.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/BoneAttachment.h"
#include "manager/sprite/ai/MonsterTypes.h"

namespace {

int s_liveMonsters = 0;

// One animation of the dictionary: the state, the directions drawn, the
// frames and the seconds per frame.
struct StateAnimation {
    int state;
    int directions[3];
    int directionCount;
    int frames;
    float delay;
};
// Death is drawn once for all directions under this number. Since no other row uses it, setAction
// can treat direction and death state as standing for each other.
constexpr int kDeathDirection = 8;
// Frames times delay gives the length of a run: an attack takes 8 x 0.12 = 0.96 seconds before its
// hit lands, an injury 4 x 0.12 = 0.48, a death 2 x 0.14 = 0.28. Only directions 1, 3 and 4 have
// pictures; directionKey maps the others onto them.
const StateAnimation kAnimations[] = {
    {SPRITE_STATE_INJURED, {1, 3, 4}, 3, 4, 0.12f},       {SPRITE_STATE_STAND, {1, 3, 4}, 3, 2, 0.5f},
    {SPRITE_STATE_WALK, {1, 3, 4}, 3, 8, 0.14f},          {SPRITE_STATE_ATTACK, {1, 3, 4}, 3, 8, 0.12f},
    {SPRITE_STATE_DEATH, {kDeathDirection}, 1, 2, 0.14f},
};

constexpr int kDefaultImageSide = 100;
constexpr int kCreatedDirection = SPRITE_DIRECTION_RIGHT;
constexpr const char* kNameFont = "Arial";
constexpr float kNameFontSize = 16;
const engine::Colour3B kNameWhite(255, 255, 254);
const engine::Colour3B kNameRed(255, 0, 0);
const engine::Colour3B kMutatedPurple(138, 0, 255);
constexpr float kPlateFactor = 1.4f;
constexpr float kNameOverBar = 1.5f;
constexpr float kBodyDrop = 30;
constexpr int kPlateZ = 1;
constexpr int kPegZ = -2;
constexpr int kQuestParticle = 300;
constexpr float kQuestMarkLift = 100;
constexpr float kCollectLockSeconds = 4.0f;
constexpr float kDisguiseSpeed = 200.0f;
constexpr uint8_t kTranslucent = 100;
constexpr uint8_t kOpaque = 255;
constexpr float kCountdownFactor = 1.0f;
constexpr int kScriptedAnimation = 50019;

// The special title's kind texts by flag 1 to 5; flag 6 has a form of its own.
constexpr int kSpecialKindTexts[] = {2683, 3153, 2736, 3146, 3024};
constexpr int kSpecialLevelWord = 2152;
constexpr int kSpecialSixthText = 3132;
constexpr int kSpecialSixthPrefix = 100076;
constexpr int kFirstSpecialLevel = 2;
constexpr int kCountdownText = 100196;

// Looks up the state first and the direction second. A gap at either level, or no dictionary,
// gives null, which setAction turns into a logged failure.
engine::Animation* animationAt(engine::IntDictionary* actions, int state, int key) {
    auto* directions = actions ? actions->objectForKeyAs<engine::IntDictionary>(state) : nullptr;
    return directions ? directions->objectForKeyAs<engine::Animation>(key) : nullptr;
}

} // namespace

int GeneralMonster::getLiveCount() {
    return s_liveMonsters;
}

GeneralMonster::GeneralMonster() {
    ++s_liveMonsters;
}

// The peg and the hit effect are shared bone animations held by reference, so they are handed back
// here even when the monster was never freed to the pool.
GeneralMonster::~GeneralMonster() {
    --s_liveMonsters;
    engine::log("GeneralMonster_index=%d", s_liveMonsters);
    dropPeg();
    dropHitEffect();
}

GeneralMonster* GeneralMonster::create() {
    return engine::createNode<GeneralMonster>();
}

GeneralMonster* GeneralMonster::createGeneralMonster(int modelId) {
    GeneralMonster* monster = create();
    if (!monster)
        return nullptr;
    // A scripted boss leaves here: its builder sets up the figure, so the image size, the default
    // numbers and the standing state below are not applied to it.
    if (isScriptedModel(modelId)) {
        monster->m_pActionDic = engine::IntDictionary::create();
        monster->initAction(modelId);
        return monster;
    }
    DBManager* db = DBManager::getInstance();
    int avatarId = 0;
    // Without a database the figure counts as 100 by 100.
    int width = kDefaultImageSide;
    int height = kDefaultImageSide;
    if (db) {
        db->queryMonsterAvatarID(modelId, avatarId);
        db->queryImage(avatarId, width, height);
    }
    // The size must be known before initAction, which places every plate and the body from it. At
    // 100 by 100 the body sits at x = 50 and y = 100 / 2 - 30 = 20.
    monster->setContentSize(engine::Size(float(std::max(width, 1)), float(std::max(height, 1))));
    monster->initSpriteData();
    monster->m_pActionDic = engine::IntDictionary::create();
    monster->initAction(modelId);
    monster->setDirectionAndState(kCreatedDirection, SPRITE_STATE_STAND);
    monster->setAction(true);
    // Stored before updateTaskStatus, which asks the tasks about this model id.
    monster->setModeID(modelId);
    monster->updateTaskStatus();
    return monster;
}

GeneralMonster* GeneralMonster::createMonster(int modelId, int unused1, int unused2) {
    (void)unused1, (void)unused2;
    return createGeneralMonster(modelId);
}

bool GeneralMonster::initSpriteData() {
    m_nState = SPRITE_STATE_STAND;
    m_nDirection = SPRITE_DIRECTION_DOWN;
    m_nHp = m_nTotalHp = 250;
    return true;
}

// ---- Figure ----

bool GeneralMonster::initAction(int modelId) {
    // The scripted bosses build their own figures.
    if (modelId == kGueiwangModel)
        return initGueiwangAction();
    if (modelId == kXianziModel)
        return initXianziAction();
    // Models -20 and -21 were taken above although they lie in the scripted range, so this branch
    // gets -27 to -22. The id is stored first because the builder takes no argument.
    if (isScriptedModel(modelId)) {
        setModeID(modelId);
        return initXiongShouAction();
    }
    DBManager* db = DBManager::getInstance();
    // Runs before any plate is built: the label reads m_strName, and the plate height and the HP
    // bar depend on m_nType.
    const int avatarId = db ? db->queryMonster(modelId, this) : 0;

    const engine::Size size = getContentSize();
    const float w = size.width;
    m_pNameLabel = engine::LabelTTF::create(m_strName, kNameFont, kNameFontSize);
    if (m_pNameLabel) {
        m_pNameLabel->setColor(kNameWhite);
        addChild(m_pNameLabel, kPlateZ);
    }
    const float labelWidth = m_pNameLabel ? m_pNameLabel->getContentSize().width : 0;
    const float labelHeight = m_pNameLabel ? m_pNameLabel->getContentSize().height : 0;
    // For a content height of 100, no lift and a label 20 high, this is 100 + 1.4 x 20 = 128. With
    // a bar, the bar takes that place and the name moves up by 1.5 bar heights: a bar 10 high puts
    // the name at 143.
    const float plateY = plateBase() + kPlateFactor * labelHeight;
    if (m_pNameLabel)
        m_pNameLabel->setPosition(w / 2, plateY);

    m_pMutationIcon = engine::Sprite::create(kMutationIcon);
    if (m_pMutationIcon) {
        // The icon's centre is a full label width left of the middle, half a label width beyond
        // the name's left edge, so it moves out with longer names.
        m_pMutationIcon->setPosition(w / 2 - labelWidth, plateY);
        addChild(m_pMutationIcon, kPlateZ);
    }

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Both frames must be cached before a bar is made. Types without a bar, and missing frames,
    // leave m_pHaemalStrand null, which is why its users test it.
    if (!monsterType(m_nType).noHpBar && frames->spriteFrameByName(kBarFrame) &&
        frames->spriteFrameByName(kBarBackgroundFrame)) {
        m_pHaemalStrand =
            CustomProgressBar::createCustomProgressBarForFrameName(kBarFrame, kBarBackgroundFrame);
        if (m_pHaemalStrand) {
            addChild(m_pHaemalStrand, kPlateZ);
            m_pHaemalStrand->setType(engine::kProgressTimerTypeBar);
            // Midpoint x = 0 and a change rate of 1 across and 0 up make the bar fill sideways
            // from its left edge.
            m_pHaemalStrand->setMidpoint(engine::Point(0, 1));
            m_pHaemalStrand->setBarChangeRate(engine::Point(1, 0));
            m_pHaemalStrand->setPercentage(100);
            m_pHaemalStrand->setPosition(w / 2, plateY);
            if (m_pNameLabel)
                m_pNameLabel->setPosition(w / 2,
                                          plateY + kNameOverBar * m_pHaemalStrand->getContentSize().height);
        }
    }

    engine::Sprite* body = nullptr;
    if (db && db->queryMonsterShadow(modelId))
        body = ActionModel::create();
    else
        body = engine::Sprite::create();
    // Without a body the plates stay but the dictionary is still empty, so later setAction calls
    // return false.
    if (!body)
        return false;
    releaseFrames();
    buildAnimations(avatarId);
    m_pAction = body;
    body->setPosition(w / 2, size.height / 2 - kBodyDrop);
    addChild(body);
    return true;
}

void GeneralMonster::buildAnimations(int avatarId) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const StateAnimation& row : kAnimations) {
        engine::IntDictionary* directions = engine::IntDictionary::create();
        for (int d = 0; d < row.directionCount; ++d) {
            const int direction = row.directions[d];
            engine::Animation* animation = engine::Animation::create();
            animation->setDelayPerUnit(row.delay);
            for (int index = 0; index < row.frames; ++index) {
                // For avatar 1234, direction 3 and index 0 the name is
                // 1234-02_0_00_00_00_S_3_0.png, where S is the state's number. A frame absent from
                // the cache is logged and skipped, which shortens the animation by one delay.
                char name[96];
                std::snprintf(name, sizeof name, "%d-02_0_00_%02d_00_%d_%d_%d.png", avatarId, 0, row.state,
                              direction, index);
                if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
                    animation->addSpriteFrame(frame);
                else
                    engine::log("monster is kong ..............%s", name);
            }
            // An animation without a frame would play nothing: it is left out,
            // so that asking for it is reported.
            if (animation->getFrames() && animation->getFrames()->count() > 0)
                directions->setObject(animation, direction);
        }
        // The state's entry is stored even when no direction had frames; the lookup then fails at
        // the direction level.
        m_pActionDic->setObject(directions, row.state);
    }
}

float GeneralMonster::plateBase() const {
    return getContentSize().height + monsterType(m_nType).plateLift;
}

bool GeneralMonster::setAction(bool loop) {
    if (!m_pActionDic)
        return false;
    // These two tests tie state and direction together: direction 8 forces the death state, and
    // the death state forces direction 8. A setStand that arrives after death therefore stays dead
    // until something, such as reborn, gives another direction.
    if (m_nDirection == kDeathDirection)
        m_nState = SPRITE_STATE_DEATH;
    if (m_nState == SPRITE_STATE_DEATH)
        m_nDirection = kDeathDirection;
    // Placed after the death pair so that it wins: these types stand facing down whatever was
    // ordered, and a single run of theirs ends in the default case of actionForCallback.
    if (monsterType(m_nType).alwaysStandsFacingDown) {
        m_nState = SPRITE_STATE_STAND;
        m_nDirection = SPRITE_DIRECTION_DOWN;
    }
    bool mirrored = false;
    // Turns the logical direction into one that has pictures, and says whether the body must be
    // flipped to show it.
    const int key = directionKey(m_nDirection, &mirrored);
    if (m_pAction)
        m_pAction->setFlipX(mirrored);
    engine::Animation* animation = animationAt(m_pActionDic.get(), m_nState, key);
    // On failure the new state and direction remain stored while the body goes on with its former
    // animation, because nothing has been stopped yet.
    if (!animation || !m_pAction) {
        engine::log("pTempAnimation is Null");
        return false;
    }
    // Stopping the body also discards the callback of an unfinished single run, so an attack cut
    // short by another state never reaches attackFoEffect.
    m_pAction->stopAllActions();
    m_bDisguiseWalk = false;
    // A single run is followed by the callback and a loop has none. A looped death starts nothing,
    // so the body keeps the picture it had.
    if (!loop)
        m_pAction->runAction(
            engine::Sequence::create(engine::Animate::create(animation),
                                     engine::CallFunc::create(this, &GeneralMonster::actionForCallback)));
    else if (m_nState != SPRITE_STATE_DEATH)
        m_pAction->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return true;
}

// Decides by the state held when the run ends. Death has no case here, so a dead monster stays on
// its last frame until it is reborn or removed.
void GeneralMonster::actionForCallback() {
    switch (m_nState) {
    case SPRITE_STATE_WALK:
        setStand();
        break;
    case SPRITE_STATE_ATTACK:
        attackFoEffect();
        setStand();
        break;
    case SPRITE_STATE_INJURED:
        // A hit that takes the last HP still plays the injury first; the death follows from here
        // once that run is over.
        if (m_nHp < 1)
            setDeath();
        else
            setStand();
        break;
    default:
        break;
    }
}

bool GeneralMonster::setStand() {
    m_nState = SPRITE_STATE_STAND;
    return setAction(true);
}

bool GeneralMonster::setWalk() {
    m_nState = SPRITE_STATE_WALK;
    return setAction(true);
}

bool GeneralMonster::setAttack() {
    m_nState = SPRITE_STATE_ATTACK;
    return setAction(false);
}

bool GeneralMonster::setInjured() {
    if (m_nID <= 0 && m_nModeID != kInjuredPreviewModel)
        return false;
    m_nState = SPRITE_STATE_INJURED;
    return setAction(false);
}

bool GeneralMonster::setDeath() {
    // Keeps a repeated death order from restarting the animation.
    if (m_nState == SPRITE_STATE_DEATH)
        return false;
    if (m_pHaemalStrand)
        m_pHaemalStrand->setVisible(false);
    m_nState = SPRITE_STATE_DEATH;
    return setAction(false);
}

// Unlike the overload without arguments, this one leaves m_nState alone and plays nothing; it only
// sets the flag and shows or hides the whole node.
void GeneralMonster::setDeath(bool dead) {
    m_bDeath = dead;
    setVisible(!dead);
}

// ---- Life ----

void GeneralMonster::initGeneralMonster(NetMonsterData* record) {
    if (!record)
        return;
    // The id comes first because reborn may call addPeg, which refuses a negative id.
    setID(record->m_nMonsterID);
    // Must precede reborn: this shows the icon for a special monster, and reborn hides it again
    // with the bar. The m_bBianYi flag survives, so showHaemalStrand can bring the icon back.
    initSpecialEffect(record);
    reborn();
    setGrade(record->m_nLevel);
    setHp(record->m_nHp);
    setTotalHp(record->m_nMaxHp);
    setMp(1);
    setTotalMp(1);
    setPp(1);
    setTotalPp(1);
    setModeID(record->m_nModelID);
    setMoveSpeed(record->m_nMoveSpeed);
    // A record without a name leaves the name and label text as they were.
    if (record->m_bHasName) {
        setName(record->m_strName);
        if (m_pNameLabel)
            m_pNameLabel->setString(m_strName);
    }
    setHaemalStrand(percentOf(m_nHp, m_nTotalHp));
    if (record->m_nMonsterID < 0) {
        if (m_pHaemalStrand)
            m_pHaemalStrand->setVisible(false);
        if (m_pNameLabel)
            m_pNameLabel->setVisible(false);
    }
}

void GeneralMonster::reborn() {
    if (isScriptedModel(m_nModeID))
        return;
    // State and direction must both leave their death values before setStand below. With direction
    // 8 still set, setAction would put the monster straight back into death.
    m_nState = SPRITE_STATE_STAND;
    // A random angle is reduced to one of the five directions, so monsters appearing together do
    // not all face the same way.
    m_nDirection = computeDirection(Utils::getRand(0, 361), 5);
    setDeath(false);
    m_bIsFree = false;
    m_bIsMove = false;
    cancelAttack();
    setStand();
    // A fade of zero length brings the body back to full opacity. It has to come after setStand,
    // whose setAction stops every action on the body.
    if (m_pAction)
        m_pAction->runAction(engine::FadeIn::create(0));
    removeSpeak();
    // The tags in use run from kFirstExtraTag up to, but not including, m_nNextExtraTag. If the
    // next tag is 20003, children 20000 to 20002 are removed and counting starts again at 20000.
    for (int tag = kFirstExtraTag; tag < m_nNextExtraTag; ++tag)
        removeChildByTag(tag, true);
    m_nNextExtraTag = kFirstExtraTag;
    setIsClickAndVisible(true);
    if (monsterType(m_nType).pegAnimation > 0)
        addPeg();
    // A reborn monster starts with its bar hidden; showHaemalStrand reveals it.
    hideHaemalStrand();
    m_bHunPo = false;
    m_nAttackBackNum = 0;
    m_bBeatBackEnd = false;
    m_bDisguiseWalk = false;
    m_nFigureNum = 0;
    // A pending group-skill split and a countdown belong to the last life.
    unschedule(&GeneralMonster::nextEffect);
    m_nSplitDamage = m_nSplitStep = 0;
    unschedule(&GeneralMonster::downTime);
    m_nDownTime = 0;
}

void GeneralMonster::setIsFree(bool free) {
    m_bIsFree = free;
    if (free) {
        dropPeg();
        dropHitEffect();
    }
}

void GeneralMonster::dropPeg() {
    if (!m_pPeg)
        return;
    // Clears the kInUseTag that addPeg set, marking the shared node as no longer in use. The
    // member still holds a reference during the removal, so the node outlives its parent's release
    // and is let go only by the last line.
    m_pPeg->setTag(0);
    m_pPeg->removeFromParentAndCleanup(true);
    m_pPeg = nullptr;
}

void GeneralMonster::dropHitEffect() {
    if (!m_pHitEffect)
        return;
    m_pHitEffect->setTag(0);
    m_pHitEffect->removeFromParentAndCleanup(true);
    m_pHitEffect = nullptr;
}

void GeneralMonster::addPeg() {
    const int id = monsterType(m_nType).pegAnimation;
    // Types without a peg animation and monsters with a negative id, which exist only on the
    // client side of initGeneralMonster's numbering, get no peg.
    if (id <= 0 || m_nID < 0)
        return;
    // A peg kept from an earlier call is used again; a new one is kept only if it has a timeline
    // to play.
    if (!m_pPeg) {
        engine::Node* built = CBoneAnimatManager::getInstance()->getBoneAnimat(id, false);
        if (!boneattach::timelineOf(built))
            return;
        m_pPeg = built;
    }
    const engine::Size size = getContentSize();
    const engine::Size own = m_pPeg->getContentSize();
    engine::Point offset;
    DBManager* db = DBManager::getInstance();
    if (const T_RESOURCE* row = db ? db->queryAnimat(id) : nullptr)
        offset = engine::Point(float(row->f_offset_x), float(row->f_offset_y));
    // Centres the peg on the figure and then shifts it by the resource row's offset, or by nothing
    // without a row. Figure width 100, peg width 40 and offset 5 give x = 5 + 50 - 20 = 35.
    m_pPeg->setPosition(offset.x + size.width / 2 - own.width / 2,
                        offset.y + size.height / 2 - own.height / 2);
    // A node may have only one parent, so a peg already attached is taken off before it is added
    // again. Our reference keeps it alive in between.
    m_pPeg->removeFromParentAndCleanup(false);
    addChild(m_pPeg.get(), kPegZ, boneattach::kInUseTag);
    boneattach::timelineOf(m_pPeg.get())->runSequenceNamed(std::to_string(id));
}

// ---- Movement ----

void GeneralMonster::walkTo(const engine::Point& point, bool translucent) {
    setActionOpacity(translucent ? kTranslucent : kOpaque);
    setWalk(point);
}

void GeneralMonster::setWalk(const engine::Point& point) {
    const engine::Point old = getPosition();
    // A step of no length has no angle to face, so it counts as the end of the walk.
    if (point == old) {
        setStand();
        return;
    }
    setPosition(point);
    const int direction = computeDirection(static_cast<int>(Utils::getPointForDegree(point - old)), 5);
    // Keeps the walk cycle running across steps in one direction. Restarting it on each small step
    // would hold the body on its first frames.
    if (direction == m_nDirection && m_nState == SPRITE_STATE_WALK)
        return;
    m_nDirection = direction;
    setWalk();
}

void GeneralMonster::disguiseWalk(const engine::Point& point) {
    // The walk is started before the flag is set because setAction clears m_bDisguiseWalk.
    setWalk();
    m_bDisguiseWalk = true;
    // At 200 points per second a distance of 400 takes 2 seconds. The move runs on the monster
    // itself, not on the body, so setAction's stopAllActions does not touch it.
    const float seconds = Utils::getTwoPointDistance(getPosition(), point) / kDisguiseSpeed;
    runAction(engine::Sequence::create(engine::MoveTo::create(seconds, point),
                                       engine::CallFunc::create(this, &GeneralMonster::disguiseWalkEnd)));
}

void GeneralMonster::disguiseWalkEnd() {
    m_bDisguiseWalk = false;
    setStand();
}

// ---- Plates and marks ----

float GeneralMonster::percentOf(int hp, int totalHp) {
    // Guards the division. The result is a whole percentage, rounded down: 1 of 3 gives 33, and 1
    // of 250 gives 0 although the monster still lives.
    if (totalHp <= 0)
        return 0;
    // In 64 bits: server HP times 100 may not fit an int.
    return static_cast<float>(static_cast<int64_t>(hp) * 100 / totalHp);
}

float GeneralMonster::getHaemalStrandPercent() const {
    return m_pHaemalStrand ? m_pHaemalStrand->getPercentage() : 0;
}

void GeneralMonster::setHaemalStrand(float percent) {
    if (m_pHaemalStrand)
        m_pHaemalStrand->setPercentage(percent);
}

void GeneralMonster::showHaemalStrand() {
    if (m_pHaemalStrand)
        m_pHaemalStrand->setVisible(true);
    if (m_pNameLabel)
        m_pNameLabel->setVisible(true);
    // The icon comes back only for a mutated monster, while the bar and the name show for any that
    // has them.
    if (m_pMutationIcon && m_bBianYi)
        m_pMutationIcon->setVisible(true);
}

void GeneralMonster::hideHaemalStrand() {
    if (m_pHaemalStrand)
        m_pHaemalStrand->setVisible(false);
    // Some types keep their name on show when the bar is hidden.
    if (m_pNameLabel && !monsterType(m_nType).keepsNameWithoutBar)
        m_pNameLabel->setVisible(false);
    if (m_pMutationIcon)
        m_pMutationIcon->setVisible(false);
}

void GeneralMonster::setNameColour(const engine::Colour3B& colour) {
    // The colour actually used is stored, so getNameColour returns purple for a mutated monster
    // whatever was asked for. The flag must be set before this call.
    m_nameColour = m_bBianYi ? kMutatedPurple : colour;
    if (m_pNameLabel)
        m_pNameLabel->setColor(m_nameColour);
}

void GeneralMonster::setNameAndPos(const std::string& text, float factor) {
    if (!m_pNameLabel)
        return;
    // The text is set before the height is read, so a countdown of several lines is placed by its
    // own height. For a figure 100 high with no lift and a label 60 high, a factor of 1.0 gives y
    // = 160.
    m_pNameLabel->setString(text);
    // Only the label turns red; m_nameColour keeps its value.
    m_pNameLabel->setColor(kNameRed);
    m_pNameLabel->setPosition(getContentSize().width / 2,
                              plateBase() + factor * m_pNameLabel->getContentSize().height);
}

void GeneralMonster::initSpecialEffect(NetMonsterData* record) {
    // A pooled monster may still carry the title of its last life.
    m_strSpecialEffect.clear();
    bool shown = false;
    if (record && record->m_nSpecialLevel >= kFirstSpecialLevel) {
        const std::string levelWord = Language::GetText(kSpecialLevelWord);
        // The lowest flag set wins: with flags 2 and 5 both set, only the text of flag 2 is used.
        // Flag n reads entry n - 1 of the table, and flag 6 shows a fixed prefix in place of the
        // level.
        for (int flag = 1; flag <= 6 && !shown; ++flag) {
            if (!record->m_bSpecialFlags[flag])
                continue;
            shown = true;
            // Built by concatenation: the texts are data, never formats.
            if (flag <= 5)
                m_strSpecialEffect = "[" + std::to_string(record->m_nSpecialLevel) + levelWord +
                                     Language::GetText(kSpecialKindTexts[flag - 1]) + "]";
            else
                m_strSpecialEffect = "[" + Language::GetText(kSpecialSixthPrefix) + levelWord +
                                     Language::GetText(kSpecialSixthText) + "]";
        }
    }
    if (m_pMutationIcon)
        m_pMutationIcon->setVisible(shown);
    // The flag follows the icon, not the title, so a monster without an icon never counts as
    // mutated even when its title text is filled.
    m_bBianYi = m_pMutationIcon ? m_pMutationIcon->isVisible() : false;
}

void GeneralMonster::updateTaskStatus() {
    if (!monsterType(m_nType).questMark)
        return;
    // Asked afresh on every call. The mark changes only when the answer differs from what is
    // shown, so repeated calls add no second mark.
    const bool targeted = TaskMonster(m_nModeID).getStateOfTask() != 0;
    if (targeted && !m_pQuestMark) {
        m_pQuestMark = ParticleManager::getInstance()->initParticle(kQuestParticle);
        if (!m_pQuestMark)
            return;
        addChild(m_pQuestMark);
        const float labelY = m_pNameLabel ? m_pNameLabel->getPositionY() : 0;
        // The offsets are added to the particle's own position: half the figure's width across,
        // and the label's height position plus 100 upwards.
        m_pQuestMark->setPosition(m_pQuestMark->getPositionX() + getContentSize().width / 2,
                                  m_pQuestMark->getPositionY() + labelY + kQuestMarkLift);
    } else if (!targeted && m_pQuestMark) {
        // The mark is flagged as unused before it is detached, and the plain pointer is cleared
        // last because it keeps nothing alive.
        m_pQuestMark->setTag(0);
        Utils::setParticleUseState(m_pQuestMark, false);
        m_pQuestMark->removeFromParentAndCleanup(true);
        m_pQuestMark = nullptr;
    }
}

void GeneralMonster::setColletSucceed() {
    setIsClickAndVisible(false);
    scheduleOnce(&GeneralMonster::colletEnd, kCollectLockSeconds);
}

void GeneralMonster::colletEnd(float dt) {
    (void)dt;
    setIsClickAndVisible(true);
}

void GeneralMonster::setFactionFlag(const std::string& name, int value, int seconds) {
    // Kept whole: a guild's name is not cut at the name separator.
    m_strName = name;
    // The number is only stored for getFactionFlagValue. With fewer than 1 second the name is
    // shown and no countdown starts.
    m_nFlagValue = value;
    setNameAndPos(name, kPlateFactor);
    if (seconds >= 1)
        beginDownTime(seconds);
}

void GeneralMonster::beginDownTime(int seconds) {
    if (seconds <= 0)
        return;
    m_nDownTime = seconds;
    schedule(&GeneralMonster::downTime, 1.0f);
}

void GeneralMonster::downTime(float dt) {
    (void)dt;
    // Counts before it draws: started with 3, the label shows 2 after one second and 1 after two.
    // On the third tick the count reaches 0 and endDownTime puts the plain name back at once.
    --m_nDownTime;
    // Built by concatenation: the texts are data, never formats.
    setNameAndPos(Language::GetText(kCountdownText) + ":\n" + Utils::getTimeStr(m_nDownTime) + "\n" +
                      m_strName,
                  kCountdownFactor);
    if (m_nDownTime <= 0)
        endDownTime();
}

void GeneralMonster::endDownTime() {
    m_nDownTime = 0;
    unschedule(&GeneralMonster::downTime);
    // The countdown text went only to the label, so m_strName still holds the bare name to
    // restore.
    setNameAndPos(m_strName, kPlateFactor);
}

void GeneralMonster::removeSpeak() {
    removeChildByTag(kSpeakTag, true);
}

// ---- Bone animations ----

void GeneralMonster::setNodeMagic(engine::Node* node, const engine::Point& point, int animationId) {
    boneattach::play(this, node, point, animationId, &GeneralMonster::magicCallBackDown);
}

void GeneralMonster::addDownLayerAnimation(engine::Node* node) {
    boneattach::playGround(this, node, &GeneralMonster::magicCallBackDown);
}

void GeneralMonster::magicCallBackDown(engine::Node* node) {
    // The remembered animation stays until magicCallBackDown1.
    boneattach::release(node, m_pAnalogyAnimation);
}

void GeneralMonster::addAnalogyAnimation(int id) {
    engine::Node* node = CBoneAnimatManager::getInstance()->getBoneAnimat(id, true);
    // Without a timeline there is nothing to play, and the node is neither attached nor
    // remembered.
    if (!boneattach::timelineOf(node))
        return;
    // Remembered before it is played, because magicCallBackDown passes m_pAnalogyAnimation on when
    // a sequence ends. Other ids are not remembered and leave the pointer as it was.
    if (id == kScriptedAnimation)
        m_pAnalogyAnimation = node;
    setNodeMagic(node, engine::Point(0, 0), id);
}

void GeneralMonster::magicCallBackDown1() {
    if (!m_pAnalogyAnimation)
        return;
    m_pAnalogyAnimation->setTag(0);
    m_pAnalogyAnimation->removeFromParentAndCleanup(true);
    m_pAnalogyAnimation = nullptr;
}

// ---- Touch ----

void GeneralMonster::onEnter() {
    BaseSprite::onEnter();
    engine::Director* director = engine::Director::getInstance();
    // The last argument makes the monster swallow a touch it accepts, so delegates after it in the
    // order do not receive it.
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    director->getKeypadDispatcher()->addDelegate(this);
}

void GeneralMonster::onExit() {
    engine::Director* director = engine::Director::getInstance();
    // The class inherits two delegate types, so the touch side is named explicitly. Leaving the
    // scene must undo both registrations, or a monster taken off the map would still be offered
    // input.
    director->getTouchDispatcher()->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    director->getKeypadDispatcher()->removeDelegate(this);
    BaseSprite::onExit();
}

void GeneralMonster::setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move) {
    m_pTouchTarget = target;
    m_clickCallback = click;
    m_touchEnded = move;
}

BaseSprite::TouchHit GeneralMonster::touchHitAt(const engine::Point& location) const {
    // Both signs of death are needed: the state already refuses touches while the death animation
    // is visible, and the flag covers a monster hidden by setDeath(true). An id of 0 is still
    // touchable.
    if (!isVisible() || m_bIsFree || m_bDeath || m_nID < 0 || m_nState == SPRITE_STATE_DEATH)
        return TouchHit::None;
    return hitOfTouch(location, touchInsideWholeContent(location));
}

bool GeneralMonster::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Returning false declines the touch, and ccTouchEnded then does not follow for it.
    if (!figureTakesTouch(this, touch))
        return false;
    m_touchStartPoint = touch->getLocation();
    // Target and callback are copied first, so the pair that was tested is the pair that is
    // called, even if the callback sets another selector.
    engine::Ref* target = m_pTouchTarget;
    const SpriteCallback clicked = m_clickCallback;
    if (target && clicked)
        (target->*clicked)(this);
    engine::log("generalMonster----click---id==%d", m_nID);
    return true;
}

void GeneralMonster::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (touch)
        m_touchEndPoint = touch->getLocation();
    engine::Ref* target = m_pTouchTarget;
    const SpriteCallback moved = m_touchEnded;
    // The receiver gets the start and end points together and can work out the swipe from them.
    // Without a touch object the end point keeps its former value.
    if (target && moved)
        (target->*moved)(CustomData::createData(m_touchStartPoint, m_touchEndPoint));
}
