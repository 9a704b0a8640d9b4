/*
 * Builds a map character from one NpcItem record and looks after the nodes hung on it. init holds
 * the record, initSpriteData loads the idle frames and fixes the content size, and only then does
 * setName place the name and, through it, the title above that size. Later setTaskStatus swaps the
 * quest mark, while sit and setAction replace each other's loop on the same body. A claimed touch
 * calls the click callback when the finger goes down and the swipe callback when it lifts. The
 * quest mark, the labels and the remembered animation are plain pointers, so a pointer must be
 * cleared when its node is removed.
 */
#include "manager/sprite/ai/NPC/NPC.h"

#include <cstdio>
#include <new>
#include <string>

#include "common/custom/ui/CustomData.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/task/TaskNPC.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectFrame.h"
#include "manager/effect/ParticleManager.h"
#include "manager/map/MapTouch.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/BoneAttachment.h"

namespace {

constexpr const char* kLabelFont = "Arial";
constexpr float kLabelFontSize = 16;
const engine::Colour3B kTitleColour(0, 255, 90);
constexpr float kIdleDelay = 0.5f;
constexpr int kIdleFrames = 2;
// How far below the middle of the content the body is placed; a default 60 by 120 NPC has its body
// at (30, 30).
constexpr float kBodyDrop = 30;
constexpr float kMarkLift = 70;
constexpr int kTouchPriority = 2;
constexpr const char* kSitFrame = "777857-01_1_03_00_00_3_0_1_0.png";
constexpr const char* kGlowPrefix = "effect_special";
constexpr int kGlowEffect = 10524;
constexpr int kGlowFrames = 10;
const engine::Point kAnalogyPoint(30, 80);

// Content size of a figure that differs from the default. Body, labels, quest mark and glow are
// all placed from this size, so a wrong row shifts every one of them.
struct AvatarSize {
    int avatar;
    float width;
    float height;
};
const AvatarSize kAvatarSizes[] = {{777951, 270, 200}, {777949, 60, 160}};
constexpr float kDefaultWidth = 60;
constexpr float kDefaultHeight = 120;

// The particle ids do not follow the order of the statuses (1 gives 201, 2 gives 200, 3 gives 203,
// 4 gives 202), so they can't be computed by an offset. 0 stands for no mark.
int markParticle(NPC_TASK_STATUS status) {
    switch (status) {
    case NPC_TASK_ACCEPTABLE:
        return 201;
    case NPC_TASK_UNFINISHED:
        return 200;
    case NPC_TASK_UNFINISHED_OTHER:
        return 203;
    case NPC_TASK_FINISHED:
        return 202;
    default:
        return 0;
    }
}

} // namespace

NPC* NPC::createNPC(NpcItem* item) {
    NPC* npc = new (std::nothrow) NPC();
    if (npc && npc->init(item)) {
        npc->autorelease();
        return npc;
    }
    // Reached when init refused the record: the object has not been autoreleased yet, so it is
    // deleted here. After a failed allocation the pointer is null and delete does nothing.
    delete npc;
    return nullptr;
}

NPC::~NPC() = default;

bool NPC::init(NpcItem* item) {
    // The record is tested before the base init runs, so a null or already held record is refused
    // without touching the node.
    if (!item || item == m_pNpcItem.get() || !BaseSprite::init())
        return false;
    m_pNpcItem = item;
    // Has to exist before initSpriteData, which stores the idle animation in it.
    m_pActionDic = engine::IntDictionary::create();
    // Comes before setName, because the labels are placed from the content size set here.
    initSpriteData();
    m_nID = item->m_nNpcID;
    m_nIconID = item->m_nIconID;
    m_nGrade = -1;
    // Each current value equals its total and no total is zero.
    m_nHp = m_nTotalHp = 1;
    m_nMp = m_nTotalMp = 1;
    m_nPp = m_nTotalPp = 1;
    setName(item->m_strName);
    return true;
}

bool NPC::initSpriteData() {
    const int avatar = m_pNpcItem ? m_pNpcItem->m_nFigureID : 0;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::Animation* idle = engine::Animation::create();
    idle->setDelayPerUnit(kIdleDelay);
    for (int index = 0; index < kIdleFrames; ++index) {
        char name[64];
        // Figure 777951 asks for 777951-03_0_00_00_00_4_4_0.png and the same name ending in
        // _1.png. A frame the cache lacks is left out, which makes the loop shorter.
        std::snprintf(name, sizeof name, "%d-03_0_00_00_00_4_4_%d.png", avatar, index);
        engine::log("%s", name);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
            idle->addSpriteFrame(frame);
        else
            engine::log("%s", "");
    }
    // Animations are found by state, then by direction. Standing and facing down is the one pair
    // filled here, so setAction finds nothing for another pair.
    engine::IntDictionary* directions = engine::IntDictionary::create();
    directions->setObject(idle, SPRITE_DIRECTION_DOWN);
    m_pActionDic->setObject(directions, SPRITE_STATE_STAND);
    m_nState = SPRITE_STATE_STAND;
    m_nDirection = SPRITE_DIRECTION_DOWN;

    engine::Size size(kDefaultWidth, kDefaultHeight);
    for (const AvatarSize& row : kAvatarSizes)
        if (row.avatar == avatar)
            size = engine::Size(row.width, row.height);
    setContentSize(size);
    ActionModel* body = ActionModel::create();
    if (!body)
        return false;
    m_pAction = body;
    body->setPosition(size.width / 2, size.height / 2 - kBodyDrop);
    addChild(body);
    // Needs the body, the dictionary, the state and the direction, all set above.
    setAction(true);
    return true;
}

bool NPC::setAction(bool loop) {
    // The glow goes first, before any check can return, so that even a failed call ends the look
    // of meditation.
    removeChildByTag(kSitGlowTag, true);
    if (!m_pAction || !m_pActionDic)
        return false;
    // Also stops the still frame started by sit. As this precedes the lookup, a pair without an
    // animation leaves the body with no running action.
    m_pAction->stopAllActions();
    auto* directions = m_pActionDic->objectForKeyAs<engine::IntDictionary>(m_nState);
    auto* animation = directions ? directions->objectForKeyAs<engine::Animation>(m_nDirection) : nullptr;
    if (!animation)
        return false;
    // Without loop the body just stays stopped, and the call still reports success.
    if (loop)
        m_pAction->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return true;
}

void NPC::setName(const std::string& name) {
    if (m_pNameLabel)
        return;
    m_strName = name;
    m_pNameLabel = engine::LabelTTF::create(name, kLabelFont, kLabelFontSize);
    if (!m_pNameLabel)
        return;
    const engine::Size& size = getContentSize();
    // With a content height of 120 and a label height of 20 the name stands at 160; a title of the
    // same height then goes to 180.
    m_pNameLabel->setPosition(size.width / 2, size.height + 2 * m_pNameLabel->getContentSize().height);
    addChild(m_pNameLabel);
    // The title takes its height from the name label, so it is made after the name has its place.
    setTitle(m_pNpcItem ? m_pNpcItem->m_strTitle : std::string());
}

void NPC::setTitle(const std::string& title) {
    if (m_pTitleLabel)
        return;
    m_pTitleLabel = engine::LabelTTF::create(title, kLabelFont, kLabelFontSize);
    if (!m_pTitleLabel)
        return;
    m_pTitleLabel->setColor(kTitleColour);
    const float nameY = m_pNameLabel ? m_pNameLabel->getPositionY() : 0;
    m_pTitleLabel->setPosition(getContentSize().width / 2, nameY + m_pTitleLabel->getContentSize().height);
    addChild(m_pTitleLabel);
}

// The click callback runs at the start of a touch and the move callback at its end. The move
// callback may be null; without a target or a click callback the NPC takes no touch.
void NPC::setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move) {
    m_pTouchTarget = target;
    m_clickCallback = click;
    m_touchEnded = move;
}

// ---- Quest mark ----

void NPC::updateTaskStatus() {
    if (!m_pNpcItem) {
        MyAssert("jni/../../Classes/manager/sprite/ai/NPC/NPC", 437, "updateTaskStatus", "FALSE", "");
        return;
    }
    const int state = TaskNPC(m_pNpcItem->m_nNpcID).getState();
    // A state outside 1 to 4, such as 0 or 7, becomes no mark instead of an enum value without a
    // name.
    setTaskStatus(state >= 1 && state <= 4 ? static_cast<NPC_TASK_STATUS>(state) : NPC_TASK_NONE);
}

void NPC::setTaskStatus(NPC_TASK_STATUS status) {
    // An unchanged status keeps the running particle instead of starting it again.
    if (status == m_eTaskStatus)
        return;
    m_eTaskStatus = status;
    if (m_pTaskEffect) {
        m_pTaskEffect->removeFromParentAndCleanup(true);
        m_pTaskEffect = nullptr;
    }
    if (const int particle = markParticle(status)) {
        m_pTaskEffect = ParticleManager::getInstance()->getParticle(particle);
        if (m_pTaskEffect) {
            // A cached mark may still hang where it was shown before.
            if (m_pTaskEffect->getParent())
                m_pTaskEffect->removeFromParentAndCleanup(false);
            addChild(m_pTaskEffect);
            const float nameY = m_pNameLabel ? m_pNameLabel->getPositionY() : 0;
            // The particle's own position serves as an offset: a mark at (0, 0) on a 60 wide NPC
            // whose name stands at 160 goes to (30, 230).
            m_pTaskEffect->setPosition(getContentSize().width / 2 + m_pTaskEffect->getPositionX(),
                                       m_pTaskEffect->getPositionY() + nameY + kMarkLift);
        }
    }
    // A mark made while marks are hidden must start hidden too; the flag outlives the single mark.
    if (m_pTaskEffect)
        m_pTaskEffect->setVisible(m_bTaskEffectVisible);
}

void NPC::hideTaskEffect() {
    m_bTaskEffectVisible = false;
    if (m_pTaskEffect)
        m_pTaskEffect->setVisible(false);
}

void NPC::showTaskEffect() {
    m_bTaskEffectVisible = true;
    if (m_pTaskEffect)
        m_pTaskEffect->setVisible(true);
}

// ---- Meditation ----

void NPC::sit() {
    // Sitting leaves m_nState alone, so a later setAction(true) still finds the standing animation
    // and returns to it.
    if (!m_pAction)
        return;
    m_pAction->stopAllActions();
    engine::Animation* still = engine::Animation::create();
    still->setDelayPerUnit(kIdleDelay);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kSitFrame))
        still->addSpriteFrame(frame);
    m_pAction->runAction(engine::RepeatForever::create(engine::Animate::create(still)));
    // Keeps a second call from stacking another glow on the first.
    removeChildByTag(kSitGlowTag, true);
    if (EffectFrame* glow = EffectFrame::createEffectFrame(kGlowPrefix, kGlowEffect, kGlowFrames, true)) {
        const engine::Size& size = getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        addChild(glow, 0, kSitGlowTag);
    }
}

// ---- Bone animations ----

void NPC::setNodeMagic(engine::Node* node, const engine::Point& point, int animationId) {
    boneattach::play(this, node, point, animationId, &NPC::magicCallBackDown);
}

void NPC::addDownLayerAnimation(engine::Node* node) {
    boneattach::playGround(this, node, &NPC::magicCallBackDown);
}

void NPC::magicCallBackDown(engine::Node* node) {
    // The remembered animation stays until magicCallBackDown1.
    boneattach::release(node, m_pAnimationNode);
}

void NPC::addAnalogyAnimation(int id) {
    engine::Node* node = CBoneAnimatManager::getInstance()->getBoneAnimat(id, false);
    // A node without a timeline is dropped before it can be remembered.
    if (!boneattach::timelineOf(node))
        return;
    if (id == kRememberedAnimation)
        m_pAnimationNode = node;
    setNodeMagic(node, kAnalogyPoint, id);
}

void NPC::magicCallBackDown1() {
    if (!m_pAnimationNode)
        return;
    // Clearing the pointer after the removal makes a second call harmless.
    m_pAnimationNode->removeFromParentAndCleanup(true);
    m_pAnimationNode = nullptr;
}

// ---- Touch ----

void NPC::onEnter() {
    BaseSprite::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void NPC::onExit() {
    // Pairs with the registration in onEnter. The cast picks the touch delegate among the two base
    // classes.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<engine::TargetedTouchDelegate*>(this));
    BaseSprite::onExit();
}

BaseSprite::TouchHit NPC::touchHitAt(const engine::Point& location) const {
    // ccTouchBegan calls the target and the click callback without testing them, so both are
    // required here.
    if (!isVisible() || m_nState == SPRITE_STATE_DEATH || !m_pTouchTarget || !m_clickCallback)
        return TouchHit::None;
    return hitOfTouch(location, touchInsideWholeContent(location));
}

bool NPC::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!figureTakesTouch(this, touch))
        return false;
    m_touchStartPoint = touch->getLocation();
    engine::Ref* target = m_pTouchTarget;
    const SpriteCallback clicked = m_clickCallback;
    (target->*clicked)(this);
    engine::log("NOC000000----");
    // Claiming the touch is what brings ccTouchEnded later.
    return true;
}

void NPC::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Without a touch the end point of an earlier one is kept.
    if (touch)
        m_touchEndPoint = touch->getLocation();
    engine::Ref* target = m_pTouchTarget;
    const SpriteCallback moved = m_touchEnded;
    if (target && moved)
        (target->*moved)(CustomData::createData(m_touchStartPoint, m_touchEndPoint));
}
