/*
 * Shows a loot picture that a touch can pick up once. A successful create leaves the node exactly
 * as large as its picture. Entering the scene registers it with the touch and keypad dispatchers
 * and leaving takes it out again, so it listens only while it is on stage. A touch that hits runs
 * the pick-up callback first and then removes the node from its parent.
 */
#include "manager/sprite/DropGoods.h"

#include <cstdio>
#include <new>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "manager/map/MapTouch.h"

namespace {
// Below every other touch handler's priority, so that a drop is touched first.
constexpr int kTouchPriority = -1;
} // namespace

DropGoods* DropGoods::create(int pictureId, engine::Ref* target, PickUpCallback callback) {
    DropGoods* drop = new (std::nothrow) DropGoods();
    // Nothing has been auto-released at this point, so a failed init is undone with a plain
    // delete. Target and callback are set only after success.
    if (!drop || !drop->init(pictureId)) {
        delete drop;
        return nullptr;
    }
    drop->autorelease();
    drop->m_pTarget = target;
    drop->m_callback = callback;
    return drop;
}

bool DropGoods::init(int pictureId) {
    if (!engine::Node::init())
        return false;
    m_nDropKind = kDropKind;
    char name[48];
    std::snprintf(name, sizeof name, "drap_effect_%d.png", pictureId);
    // The lookup goes to the frame cache alone, so the sheet holding the picture must be loaded
    // before a drop is created.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    m_pPicture = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!m_pPicture)
        return false;
    addChild(m_pPicture);
    const engine::Size size = m_pPicture->getContentSize();
    setContentSize(size);
    // Half the size centres the picture on the node's own rectangle, which is the one ccTouchBegan
    // tests.
    m_pPicture->setPosition(size.width / 2, size.height / 2);
    return true;
}

void DropGoods::onEnter() {
    engine::Node::onEnter();
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    director->getKeypadDispatcher()->addDelegate(this);
}

void DropGoods::onExit() {
    engine::Director* director = engine::Director::getInstance();
    // The cast picks the touch interface out of the several bases of this class.
    director->getTouchDispatcher()->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    director->getKeypadDispatcher()->removeDelegate(this);
    engine::Node::onExit();
}

bool DropGoods::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!touch || touchTakenAboveTheMap(touch))
        return false;
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    // The edges do not count: on a picture of 60 by 40, a touch at x 60 or y 0 misses and one at
    // (1, 1) hits.
    if (!(local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height))
        return false;
    // The callback may drop the last outside hold on this node.
    engine::RefPtr<DropGoods> keep(this);
    // Without a target or a callback the drop is still removed and the touch still taken.
    if (m_pTarget && m_callback)
        (m_pTarget->*m_callback)(engine::String::create(std::to_string(m_nDropKind)));
    removeFromParentAndCleanup(true);
    return true;
}
