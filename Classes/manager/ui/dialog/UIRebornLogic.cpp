/*
 * Drives the revival dialog from filling it to the player's choice. initUI counts the revival
 * items, picks the button title and shows one of two bodies by scene, and setCountDown refreshes
 * the seconds afterwards. The buttons lead either to an immediate revival or to going home, both
 * carried out by the weakly held game scene before closeUI takes the dialog down. The view is a
 * plain pointer that forgetView or closeUI clears, so the methods using it test it first.
 */
#include "manager/ui/dialog/UIRebornLogic.h"

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Create.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/dialog/UIReborn.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/dialog/UIRebornLogic";
constexpr int kFirstRebornItem = 1201;
constexpr int kLastRebornItem = 1206;
constexpr int kRebornIcon = 5625;
constexpr int kCountDownText = 1923;
constexpr int kSpecialCountDownText = 100167;
// The revive button's title with an item to spend or below the free level, and otherwise.
constexpr int kReviveText = 1924;
constexpr int kPaidReviveText = 100332;
constexpr int kFreeReviveLevel = 15;
constexpr int kFirstSeconds = 15;
// CE_UI_UIREBORN2_OPEN: the second dialog, raised after the next scene load.
constexpr int kReborn2Event = 292;

// The scenes whose dialog shows its second body and countdown text.
bool isSecondBodyScene(int scene) {
    return scene == 20244 || scene == 20316;
}

int currentScene() {
    return DataManager::getInstance()->currentSceneId;
}

std::string countDownText(int seconds) {
    // The text is appended directly to the number, so any space between them has to come from the
    // language entry.
    const int text = isSecondBodyScene(currentScene()) ? kSpecialCountDownText : kCountDownText;
    return std::to_string(seconds) + Language::GetText(text);
}

// The revival items in the bag that have not expired.
int rebornItemsHeld() {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    if (!bag)
        return 0;
    int held = 0;
    for (int key : bag->allKeys()) {
        auto* goods = bag->objectForKeyAs<BaseGoods>(key);
        // Both ends of the id range count, and stacks add up by their size: 3 of item 1201 and 2
        // of item 1206 give 5, while item 1207 is ignored.
        if (goods && goods->getExpire() != 1 && goods->getId() >= kFirstRebornItem &&
            goods->getId() <= kLastRebornItem)
            held += goods->getCount();
    }
    return held;
}

UIMainLogic* hudLogic() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

} // namespace

UIRebornLogic* UIRebornLogic::createUIRebornLogic(UIReborn* view) {
    return engine::createRef<UIRebornLogic>(view);
}

bool UIRebornLogic::init(UIReborn* view) {
    m_pView = view;
    return true;
}

void UIRebornLogic::forgetView(UIReborn* view) {
    if (m_pView == view)
        m_pView = nullptr;
}

void UIRebornLogic::initUI(const std::string& /*text*/) {
    try {
        if (!m_pView)
            return;
        m_nRebornItemCount = rebornItemsHeld();
        const PlayerBaseAttribute* player = DataManager::getInstance()->getPlayerBaseAttribute();
        // A missing player counts as level 0 and so falls below the free level.
        const int level = player ? player->m_nLevel : 0;
        // With no items, level 14 gets kReviveText and level 15 gets kPaidReviveText. A single
        // item is enough for kReviveText at any level.
        const std::string title = Language::GetText(
            m_nRebornItemCount > 0 || level < kFreeReviveLevel ? kReviveText : kPaidReviveText);
        // Both bodies are filled whichever one is shown, so the scene decides only visibility and
        // setCountDown can update both labels without asking which is in use.
        for (int body : {1, 2}) {
            uiset::text(m_pView->getItemNumLabel(body), std::to_string(m_nRebornItemCount));
            Utils::setTexture2DByIconID(m_pView->getIcon(body), kRebornIcon);
            uiset::text(m_pView->getCountLabel(body), countDownText(kFirstSeconds));
            if (CCSpriteButton* revive = m_pView->getReviveButton(body))
                revive->setTitleForState(title, engine::kControlStateNormal);
        }
        const bool second = isSecondBodyScene(currentScene());
        uiset::shown(m_pView->getBody(1), !second);
        uiset::shown(m_pView->getBody(2), second);
    } catch (...) {
        MyAssert(kSource, __LINE__, "initUI", "FALSE", "%s", "");
    }
}

void UIRebornLogic::setCountDown(int seconds) {
    if (!m_pView)
        return;
    for (int body : {1, 2})
        uiset::text(m_pView->getCountLabel(body), countDownText(seconds));
}

void UIRebornLogic::closeUI() {
    try {
        // The member is cleared below, before the removal, so the local copy is needed to detach
        // the view.
        UIReborn* view = m_pView;
        if (!view)
            return;
        // The view may hold the last reference to this logic.
        engine::RefPtr<UIRebornLogic> keep(this);
        view->setIsClickAndVisible(false, true);
        if (UIMainLogic* hud = hudLogic())
            hud->initUIReborn_NULL();
        m_pView = nullptr;
        view->removeFromParent();
    } catch (...) {
        MyAssert(kSource, __LINE__, "closeUI", "FALSE", "%s", "");
    }
}

void UIRebornLogic::goHomeReborn() {
    // Once the scene is gone this does nothing and the dialog stays open. closeUI comes last
    // because it may release this logic.
    if (GameScene* scene = m_pGameScene.get()) {
        scene->goHomeRevival();
        closeUI();
    }
}

void UIRebornLogic::returnHome() {
    // The event is queued before goHomeReborn, since that call starts the trip home and may end
    // this object's life. Guarded scenes skip the queue but still go home.
    if (!GameScene::isRevivalGuardedScene(currentScene()))
        if (engine::Array* queue = DataManager::getInstance()->getUIOpenActions())
            queue->addObject(engine::Integer::create(kReborn2Event));
    goHomeReborn();
}

void UIRebornLogic::onClickButtonCallBack_ui_death_revival_0(engine::Ref*, engine::ControlEvent) {
    if (GameScene* scene = m_pGameScene.get()) {
        scene->immediatelyRevival();
        closeUI();
    }
}

void UIRebornLogic::onClickButtonCallBack_ui_death_revival_1(engine::Ref*, engine::ControlEvent) {
    returnHome();
}

void UIRebornLogic::onClickButtonCallBack_ui_death_revival_2(engine::Ref*, engine::ControlEvent) {
    returnHome();
}

void UIRebornLogic::onClickButtonCallBack_RebornCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Closing the dialog is not a way to stay: it takes the same path home as the two return
    // buttons.
    returnHome();
}
