/*
 * Runs the treasure search from four events, with the scene id in the client state's dig-treasure
 * record as the sign that a search is on. The coordinate event shows the HUD controls and the
 * effect, then orders the walk; a used-up item or a cleared bag ends the search, and entering a
 * scene replays the effect. The record must be filled before the coordinate event is raised,
 * because the handler reads the target from it.
 */
#include "data/DigTreasure/DigTreasureManager.h"

#include <climits>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/task/TaskSingleton.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr const char* kSource = "Classes/data/DigTreasure/DigTreasureManager";
constexpr int kAfterWalkEvent = 197;

// May be null, so callers test the result before they read the target.
DigTreasureData* record() {
    return DataManager::getInstance()->m_pDigTreasureData.get();
}

// The layout's animation manager travels as the node's user object. The result is null for a null
// node, and for one whose user object is absent or of another type.
engine::LayoutAnimationManager* animationOf(engine::Node* node) {
    return node ? dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
}

} // namespace

DigTreasureManager* DigTreasureManager::getInstance() {
    return TaskSingleton<DigTreasureManager>::get();
}

void DigTreasureManager::destroyInstance() {
    TaskSingleton<DigTreasureManager>::destroy();
}

void DigTreasureManager::registerEvent() {
    const auto handler = static_cast<Events::EVENT_EXE>(&DigTreasureManager::onEvent);
    for (const int id :
         {static_cast<int>(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID), kCoordinateEvent,
          static_cast<int>(Events::CE_UI_PACKAGE_CLEARALLITEM), static_cast<int>(Events::CE_ENTERSCENE)})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
}

int DigTreasureManager::onEvent(Events::EventInfo& info) {
    // The catch-all keeps exceptions away from the event dispatcher: they are reported, and the
    // handler still returns 1.
    try {
        switch (info.eventID) {
        case kCoordinateEvent:
            onCoordinate();
            break;
        case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID: {
            const Events::EVENTPARAM* param = info.executeParam;
            DigTreasureData* dig = record();
            if (!param || !dig)
                break;
            // The parameters are item id, remaining count and bag index. With item 5 at index 102
            // on record, the values 5, 0, 102 end the search; 5, 3, 102 do not, and neither does
            // an emptied stack at another index.
            if (param->nParam1[0] == dig->m_nItemID && param->nParam1[2] == dig->m_nBagIndex &&
                param->nParam1[1] == 0 && isSearching())
                stopSearch();
            break;
        }
        case Events::CE_UI_PACKAGE_CLEARALLITEM:
            if (isSearching())
                stopSearch();
            break;
        case Events::CE_ENTERSCENE:
            // Only the effect starts again here; the walk is not ordered a second time.
            if (isSearching())
                replayEffect();
            break;
        default:
            engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

bool DigTreasureManager::isSearching() {
    const DigTreasureData* dig = record();
    return dig && dig->m_nSceneID != 0;
}

void DigTreasureManager::stopSearch() {
    // The HUD's close control ends the walk, forgets the target and hides the controls.
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* controller = hud ? hud->getUIMainLogic() : nullptr) {
        controller->onClickButtonCallBack_autofindwabaoclosebtn(nullptr, 0);
        return;
    }
    // Without a HUD controller there is no close control to use, so the target is dropped
    // directly. Zeroing the scene id is enough to turn isSearching false; the position and item
    // values stay as they were.
    if (DigTreasureData* dig = record())
        dig->m_nSceneID = 0;
}

void DigTreasureManager::replayEffect() const {
    if (engine::LayoutAnimationManager* animation = animationOf(m_pEffect.get()))
        animation->runSequenceNamed(kEffectSequence);
}

void DigTreasureManager::onCoordinate() {
    GameScene* scene = GameScene::getRunningGameScene();
    DigTreasureData* dig = record();
    if (!scene || !dig)
        return;
    scene->setAuatoFight(false);
    // The HUD part is optional: if the HUD or one of its controls is absent, the walk below is
    // still ordered.
    if (UIMain_0316* hud = scene->getUIMain()) {
        if (hud->m_pautofindwabaobtn)
            hud->m_pautofindwabaobtn->setEnabled(true);
        if (hud->m_pautofindwabaoclosebtn)
            hud->m_pautofindwabaoclosebtn->setEnabled(true);
        if (engine::Layer* layer = hud->m_pautofindwabaolayer.get()) {
            layer->setVisible(true);
            // The effect is built once and kept, so later searches only replay its sequence. If
            // the layout cannot be loaded, the pointer stays null and the next coordinate event
            // tries again.
            if (!m_pEffect) {
                m_pEffect = CCBLoader::GetMe()->GetNode(kEffectLayout, nullptr);
                if (m_pEffect) {
                    layer->addChild(m_pEffect.get(), -1);
                    const engine::Size area = layer->getContentSize();
                    const engine::Size own = m_pEffect->getContentSize();
                    // Half the spare space on each axis: a layer of 200 by 100 and an effect of 80
                    // by 60 give (60, 20).
                    m_pEffect->setPosition(
                        engine::Point((area.width - own.width) * 0.5f, (area.height - own.height) * 0.5f));
                } else {
                    engine::checkLine(kSource, "onCoordinate", __LINE__);
                }
            } else {
                replayEffect();
            }
        }
    }
    // The walk is ordered before the two events are raised, so their listeners run after the
    // request. Both events carry no parameters.
    CustomLabelLinkManage::getInstance()->linkHandler(dig->m_nPosX, dig->m_nPosY, dig->m_nSceneID, INT_MAX);
    Events::EventInterface::ExecuteCallbackEvent(kAfterWalkEvent, nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE, nullptr);
}
