#include "manager/CoverManager.h"

#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "manager/UIManager.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

#include <vector>

namespace {

engine::Layer* s_pLastCoveredLayer = nullptr;

engine::Array* coveringList() {
    UIManager* stack = UIManager::getInstance();
    return stack ? stack->getUIList() : nullptr;
}

bool is(const char* className, const engine::Ref* object) {
    return CoverManager::coverClassTable().is(className, object);
}

// Whether a window of the named covering class is in the covering list.
bool listHolds(const char* className) {
    engine::Array* list = coveringList();
    if (!list)
        return false;
    for (engine::Ref* entry : list->data())
        if (is(className, entry))
            return true;
    return false;
}

// Shows a window again through its own show operation when it has one.
void showAgain(engine::Layer* layer) {
    if (auto* window = dynamic_cast<UIBaseLayer*>(layer))
        window->setIsClickAndVisible(true, true);
    else
        setIsClickAndVisible(layer, true, true);
}

bool insideLogicalScreen(const engine::Point& point) {
    return engine::Rect(0, 0, Utils::getGameLogicW(), Utils::getGameLogicH()).containsPoint(point);
}

// A window opening beside the bag leaves the cover where it is; with the
// cover hidden and the bag second newest in the list, the bag is shown again.
int bagRule(engine::Node* cover) {
    if (cover && cover->isVisible())
        return 0;
    engine::Array* list = coveringList();
    if (list && list->count() >= 2) {
        auto* second = static_cast<engine::Layer*>(list->objectAtIndex(list->count() - 2));
        if (is("UIPackage", second))
            showAgain(second);
    }
    return 0;
}

engine::Node* grayCover() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    return logic ? logic->getUILayerGray() : nullptr;
}

} // namespace

bool CoverManager::isCover(engine::Layer* layer) {
    return coverClassTable().match(layer) != nullptr;
}

int CoverManager::onCover(engine::Layer* layer, bool show) {
    if (!isCover(layer))
        return 0;
    return setCoverVisible(layer, show);
}

int CoverManager::isCover(engine::Layer* layer, bool show) {
    if (!show || !layer)
        return 1;
    engine::Node* cover = grayCover();
    if (is("UIBuyingChakan", layer) && listHolds("UIPackage"))
        return bagRule(cover);
    if (is("UIStoreHouse", layer) && listHolds("UIPackage"))
        return bagRule(cover);
    if (is("UIPackage", layer)) {
        bool storeHouse = false;
        if (engine::Array* list = coveringList()) {
            for (engine::Ref* entry : list->data()) {
                if (is("UIItemInfoNEW", entry))
                    return -1;
                if (is("UIStoreHouse", entry)) {
                    storeHouse = true;
                    break;
                }
            }
        }
        if (storeHouse && cover && cover->isVisible())
            return 0;
    }
    // Beside the bag, as the warehouse: a popup that took the cover and closed
    // left it hidden, so the bag takes it back.
    if (is("UIShop", layer) && listHolds("UIPackage"))
        return bagRule(cover);
    if (is("UIGemMounting", layer) && listHolds("UIPackage"))
        return bagRule(cover);
    if (is("UIPackage", layer) && listHolds("UIBuyingbusiness"))
        return 0;
    return 1;
}

int CoverManager::setCoverVisible(engine::Layer* layer, bool show) {
    const int decision = isCover(layer, show);
    if (decision == -1)
        return 1;
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    engine::Node* cover = logic ? logic->getUILayerGray() : nullptr;
    if (decision == 1 && cover && layer &&
        ((layer == s_pLastCoveredLayer && cover->isVisible() != show) ||
         (layer != s_pLastCoveredLayer && show))) {
        // The cover may be held only by its parent.
        const engine::RefPtr<engine::Node> held(cover);
        // Where the cover lies on screen, kept as it moves to another parent:
        // the whole frame, or out of sight where the guide moved it. A window
        // may lie inside another window, or reach past its parent's edge.
        const engine::Point onScreen = cover->getParent()
                                           ? cover->getParent()->convertToWorldSpace(cover->getPosition())
                                           : cover->getPosition();
        cover->removeFromParentAndCleanup(true);
        // A window stacked and shown in one go has no parent until its
        // stacking runs: the cover goes beneath it in the parent it is
        // stacked into, and the window is stacked once more after the cover.
        engine::Node* waitingIn = nullptr;
        if (show) {
            engine::Node* parent = layer->getParent();
            if (!parent)
                parent = waitingIn = UIManager::getInstance()->getPendingParent(layer);
            if (parent) {
                parent->addChild(cover);
                cover->setPosition(parent->convertToNodeSpace(onScreen));
                s_pLastCoveredLayer = layer;
            }
        } else {
            if (engine::Node* main = logic->getUIMain()) {
                main->addChild(cover);
                cover->setPosition(insideLogicalScreen(layer->getPosition())
                                       ? engine::Point(0, 0)
                                       : main->convertToNodeSpace(onScreen));
            } else {
                engine::checkLine("Classes/manager/CoverManager", "setCoverVisible", __LINE__);
            }
            s_pLastCoveredLayer = nullptr;
        }
        // Shown, the cover is stacked before the caller stacks the window, so
        // it lies directly beneath it.
        setIsClickAndVisible(cover, show, true);
        if (waitingIn)
            UIManager::getInstance()->addUI(waitingIn, layer);
    }
    coverUIHandle(layer, show);
    return 0;
}

void CoverManager::coverUIHandle(engine::Layer* layer, bool show) {
    engine::Array* list = coveringList();
    if (!list || !layer)
        return;
    if (show) {
        if (!list->containsObject(layer))
            list->addObject(layer);
        return;
    }
    list->removeObject(layer);
    while (list->count() > 0) {
        auto* newest = static_cast<engine::Layer*>(list->lastObject());
        // Held by the list alone and detached: a window destroyed while open.
        if (newest->retainCount() == 1 && !newest->getParent()) {
            list->removeLastObject();
            continue;
        }
        // Windows opened over it since (a window it opened itself, which takes no cover) are stacked again
        // after it, so that its coming back to the top with the cover beneath it buries none of them.
        std::vector<engine::RefPtr<engine::Node>> above;
        if (newest->isVisible())
            if (engine::Array* stacked = UIManager::getInstance()->getUIArray()) {
                bool after = false;
                engine::Node* cover = grayCover();
                for (engine::Ref* entry : stacked->data()) {
                    auto* window = static_cast<engine::Node*>(entry);
                    if (after && window != cover && window != layer && window->isVisible() &&
                        window->getParent())
                        above.emplace_back(window);
                    after = after || window == newest;
                }
            }
        showAgain(newest);
        for (const engine::RefPtr<engine::Node>& window : above)
            UIManager::getInstance()->addUI(window->getParent(), window.get());
        break;
    }
}

bool CoverManager::isContainLayer(engine::Layer* layer) {
    engine::Array* list = coveringList();
    return list && layer && list->containsObject(layer);
}

bool CoverManager::existUIPack() {
    engine::Array* list = coveringList();
    if (!list || list->count() < 2)
        return false;
    for (std::size_t i = 0; i + 1 < list->count(); ++i)
        if (is("UIPackage", list->objectAtIndex(i)))
            return true;
    return false;
}

engine::Layer* CoverManager::getLastCoveredLayer() {
    return s_pLastCoveredLayer;
}

void CoverManager::forgetDestroyedLayer(engine::Layer* layer) {
    if (s_pLastCoveredLayer == layer)
        s_pLastCoveredLayer = nullptr;
}
