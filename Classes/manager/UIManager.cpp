#include "manager/UIManager.h"

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomClickLabelTTF.h"
#include "common/custom/ui/CustomMenu.h"
#include "common/custom/ui/DistortNode.h"
#include "data/RecordCreate.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "manager/WindowTouch.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMain_0316.h"

namespace {

UIManager* s_pUIManager = nullptr;

template <class T> void setLayerPriority(engine::Node* node, int priority) {
    static_cast<T*>(node)->setTouchPriority(priority);
}

// Touch priority of one node for show priority P: P's negation plus the
// row's offset. Tested in order, the first row that applies counts, so a
// control (also a layer) gets 1 - P; a scroll view of the program is a layer
// and gets -P. Classes that are not layers but take touches of their own add
// a row here with their own setter.
struct TouchPriorityRow {
    ClassTest test;
    int offset;
    void (*set)(engine::Node* node, int priority);
};
const TouchPriorityRow kTouchPriorityRows[] = {
    {isKindOf<engine::Control>, 1, setLayerPriority<engine::Layer>},
    {isKindOf<engine::Layer>, 0, setLayerPriority<engine::Layer>},
    {isKindOf<CustomClickLabelTTF>, 0, setLayerPriority<CustomClickLabelTTF>},
    {isKindOf<DistortNode>, 0, setLayerPriority<DistortNode>},
};

// The game scene, when it is the running scene's root layer.
GameScene* runningGameScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    return dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG));
}

// Whether `node` is `window` or lies inside it.
bool liesWithin(const engine::Node* node, const engine::Node* window) {
    for (const engine::Node* up = node; up; up = up->getParent())
        if (up == window)
            return true;
    return false;
}

// Emptied first: whoever else still holds the array holds no window through it.
void releaseStackArray(engine::RefPtr<engine::Array>& array) {
    if (!array)
        return;
    array->removeAllObjects();
    array.reset();
}

} // namespace

UIManager* UIManager::getInstance() {
    if (!s_pUIManager) {
        UIManager* manager = create();
        if (!manager)
            return nullptr;
        manager->retain();
        s_pUIManager = manager;
    }
    return s_pUIManager;
}

void UIManager::purgeSharedUIManager() {
    UIManager* manager = s_pUIManager;
    s_pUIManager = nullptr;
    if (!manager)
        return;
    // The instance may outlive this release (an auto-release still pending);
    // its deferred work must not.
    manager->dropPendingStackings();
    manager->release();
}

void UIManager::dropPendingStackings() {
    // No tick may call into a purged or destroyed stack, and the nodes the
    // pending stackings hold go back to their owners.
    Events::EventInterface::DelCallbackEventByObject_Game(this);
    std::vector<PendingStacking> pending;
    pending.swap(m_pending);
    for (PendingStacking& entry : pending) {
        entry.node.reset();
        entry.parent.reset();
    }
}

void UIManager::forgetDestroyedNode(engine::Node* node) {
    if (s_pUIManager && s_pUIManager->m_pTopUI == node)
        s_pUIManager->m_pTopUI = nullptr;
}

void UIManager::forgetDetachedWindow(engine::Node* window, engine::Node* formerParent) {
    UIManager* manager = s_pUIManager;
    if (!window || !manager || !manager->m_pUIArray)
        return;
    // The window is still held by whoever detaches it, and what lies inside
    // it by the window: the releases destroy nothing.
    manager->removeUIWithin(window);
    // Run, such a stacking would put the window back into the parent it was
    // taken from, or stack a part of it again; one under a new parent stays.
    // Its references go when its listener runs, outside whatever detaches the
    // window now.
    for (PendingStacking& entry : manager->m_pending)
        if (liesWithin(entry.node.get(), window) && (entry.node != window || entry.parent == formerParent))
            entry.cancelled = true;
}

UIManager* UIManager::create() {
    return createRecord<UIManager>();
}

UIManager::~UIManager() {
    dropPendingStackings();
    releaseStackArray(m_pUIArray);
    releaseStackArray(m_pUIList);
    releaseStackArray(m_pUIListCache);
}

bool UIManager::init() {
    m_pUIArray = engine::Array::create();
    m_pUIList = engine::Array::create();
    m_pUIListCache = engine::Array::create();
    return m_pUIArray && m_pUIList && m_pUIListCache;
}

void UIManager::addUI(engine::Node* parent, engine::Node* node) {
    if (!parent || !node) {
        engine::checkLine("Classes/manager/UIManager", "addUI", __LINE__);
        return;
    }
    GameScene* game = runningGameScene();
    if (!game || !game->getUIMain()) {
        updateUI(parent, node);
        return;
    }
    m_pending.push_back(PendingStacking{parent, node});
    Events::EVENTPARAM param;
    param.pParam[0] = parent;
    param.pParam[1] = node;
    Events::EventInterface::PushCallbackEvent_Game(
        0, this, static_cast<Events::EVENT_EXE>(&UIManager::onUpdateTouchPriority), &param);
}

int UIManager::onUpdateTouchPriority(Events::EventInfo& info) {
    auto* parent = static_cast<engine::Node*>(info.pushParam->pParam[0]);
    auto* node = static_cast<engine::Node*>(info.pushParam->pParam[1]);
    engine::RefPtr<engine::Node> heldParent;
    engine::RefPtr<engine::Node> heldNode;
    bool cancelled = false;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->parent == parent && it->node == node) {
            heldParent = std::move(it->parent);
            heldNode = std::move(it->node);
            cancelled = it->cancelled;
            m_pending.erase(it);
            break;
        }
    }
    // A stacking dropped by a purge holds nothing any more; one called off
    // only lets go of what it held.
    if (!heldParent || !heldNode || cancelled)
        return 0;
    // Whether either is held by nothing else is read before the releases; an
    // object destroyed by them is never touched again.
    const bool nodeGone = node->retainCount() == 1;
    const bool parentGone = parent->retainCount() == 1;
    heldNode.reset();
    heldParent.reset();
    if (nodeGone || parentGone)
        return 0;
    // A window stacked again (the gray cover moved beneath a newer window, a covering window shown again)
    // goes to the top of the list too, so the list keeps the order the show priorities give.
    {
        const engine::RefPtr<engine::Node> keep(node);
        m_pUIArray->removeObject(node);
        const std::size_t count = m_pUIArray->count();
        if (m_pTopUI && count > 0 && m_pUIArray->lastObject() == m_pTopUI)
            m_pUIArray->insertObject(node, count - 1);
        else
            m_pUIArray->addObject(node);
    }
    updateUI(parent, node);
    return 0;
}

void UIManager::updateUI(engine::Node* parent, engine::Node* node) {
    if (!parent || !node)
        return;
    // A touch claimed inside a stacked window stays with that window.
    if (engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher())
        touches->setSharedClaimFilter(&windowtouch::sharesClaim);
    ++m_nTouchAndShowPriority;
    const std::size_t count = m_pUIArray->count();
    if (node->getParent())
        parent->reorderChild(node, m_nTouchAndShowPriority);
    else
        parent->addChild(node, m_nTouchAndShowPriority);

    if (m_nTouchAndShowPriority > kMaxShowPriority) {
        m_nTouchAndShowPriority = kFirstShowPriority;
        for (std::size_t i = 0; i < count; ++i) {
            auto* stacked = static_cast<engine::Node*>(m_pUIArray->objectAtIndex(i));
            if (!stacked->getParent())
                continue;
            stacked->getParent()->reorderChild(stacked, m_nTouchAndShowPriority);
            ++m_nTouchAndShowPriority;
            setTouchPriority(stacked);
        }
        return;
    }

    setTouchPriority(node);
    if (m_pTopUI && count > 0) {
        auto* last = static_cast<engine::Node*>(m_pUIArray->lastObject());
        if (last->getParent()) {
            ++m_nTouchAndShowPriority;
            last->getParent()->reorderChild(last, m_nTouchAndShowPriority);
        }
        setTouchPriority(last);
    }
}

void UIManager::setTouchPriority(engine::Node* node) {
    if (!node)
        return;
    setNodeTouchPriority(node);
    engine::Array* children = node->getChildren();
    for (std::size_t i = 0; i < children->count(); ++i)
        setTouchPriority(static_cast<engine::Node*>(children->objectAtIndex(i)));
}

bool UIManager::setNodeTouchPriority(engine::Node* node) {
    if (!node)
        return false;
    for (const TouchPriorityRow& row : kTouchPriorityRows) {
        if (row.test(node)) {
            row.set(node, row.offset - m_nTouchAndShowPriority);
            return true;
        }
    }
    return false;
}

engine::Node* UIManager::getPendingParent(const engine::Node* node) const {
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it)
        if (it->node == node && !it->cancelled)
            return it->parent.get();
    return nullptr;
}

bool UIManager::isStackedAfter(const engine::Node* node, const engine::Node* below) const {
    if (!node)
        return false;
    const std::size_t count = m_pUIArray->count();
    std::size_t first = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (m_pUIArray->objectAtIndex(i) == below) {
            first = i + 1;
            break;
        }
    for (const engine::Node* up = node; up; up = up->getParent())
        for (std::size_t i = first; i < count; ++i)
            if (m_pUIArray->objectAtIndex(i) == up)
                return true;
    return false;
}

void UIManager::addUITop(engine::Node* parent, engine::Node* node, bool pin) {
    if (!parent || !node)
        return;
    if (pin)
        m_pTopUI = node;
    addUI(parent, node);
}

void UIManager::addUIToUIMain(engine::Node* node) {
    addUITop(UIMain_0316::getInstance(), node, false);
}

void UIManager::removeUI(engine::Node* node, bool detach) {
    if (!node)
        return;
    if (node == m_pTopUI)
        m_pTopUI = nullptr;
    m_pUIArray->removeObject(node);
    if (detach && node->getParent())
        node->removeFromParentAndCleanup(true);
}

void UIManager::removeUIWithin(engine::Node* node) {
    if (!node || !m_pUIArray)
        return;
    // The pin goes even when its window is not stacked (placed at once, or its stacking still to run).
    if (liesWithin(m_pTopUI, node))
        m_pTopUI = nullptr;
    for (std::size_t i = m_pUIArray->count(); i-- > 0;)
        if (liesWithin(static_cast<engine::Node*>(m_pUIArray->objectAtIndex(i)), node))
            m_pUIArray->removeObjectAtIndex(i);
}

void UIManager::removeUITop(engine::Node* node, bool detach, bool clearPin) {
    if (clearPin)
        m_pTopUI = nullptr;
    removeUI(node, detach);
}

ClassTable<UITouchManager::MenuRow>& UITouchManager::menuClassTable() {
    static ClassTable<MenuRow> table({{"CustomMenu", isKindOf<CustomMenu>}});
    return table;
}

bool UITouchManager::isUpdateTouchDispatcher(engine::Layer* layer) {
    return layer && layer->isTouchEnabled() && menuClassTable().is("CustomMenu", layer);
}

void UITouchManager::relocateTouchDispatcher(engine::Node* node, bool enable) {
    if (!node) {
        engine::checkLine("Classes/manager/UIManager", "relocateTouchDispatcher", __LINE__);
        return;
    }
    auto* layer = dynamic_cast<engine::Layer*>(node);
    if (!isUpdateTouchDispatcher(layer))
        return;
    layer->setTouchEnabled(false);
    if (enable)
        layer->setTouchEnabled(true);
}

void UITouchManager::updateTouchDispatcher(engine::Node* node, bool enable) {
    if (!enable || !node)
        return;
    engine::Array* children = node->getChildren();
    for (std::size_t i = 0; i < children->count(); ++i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
        if (!child)
            break;
        updateTouchDispatcher(child, true);
    }
    relocateTouchDispatcher(node, enable);
}
