/*
 * Shows the rewards of one recharge tier at a time and sends the claim for it. show copies the
 * given table and sets the lower buttons by the pay state, then refreshGoods draws the selected
 * tier from that copy. The tier buttons change only the selection and redraw, so they need no new
 * data. Closing drops the pointer to the window, after which show and refreshGoods no longer touch
 * any node.
 */
#include "manager/ui/uimain/Activity/UIFirstRechargeNewLogic.h"

#include "Packets/mall/CGRechargeFristGet.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/ItemTipEvent.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIFirstRechargeNewLogic";
constexpr int kRechargeEvent = 338;

// Reports any exception through MyAssert under the given function name instead of letting it reach
// the caller; changes made before the throw remain.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

void setVisible(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

} // namespace

UIFirstRechargeNewLogic* UIFirstRechargeNewLogic::createLogic(UIFirstRechargeNew* window) {
    auto* logic = engine::createRef<UIFirstRechargeNewLogic>();
    if (!logic)
        return nullptr;
    logic->m_pWindow = window;
    // An own table from the start lets refreshGoods run before show has delivered any data.
    logic->m_pTiers = RechargeFristData::create();
    logic->m_pIcons = engine::Array::create();
    if (window)
        for (int n = 1; n <= UIFirstRechargeNew::kIcons; ++n)
            if (UIItemActionClick* icon = window->getIcon(n))
                logic->m_pIcons->addObject(icon);
    return logic;
}

void UIFirstRechargeNewLogic::show(const RechargeFristData* data) {
    guarded("show", [this, data] {
        // Copied field by field, so the caller's table need not outlive the call. Null data keeps
        // the previous table, and the window is still redrawn from it.
        if (data && m_pTiers) {
            m_pTiers->m_nKind = data->m_nKind;
            m_pTiers->m_nGroupCount = data->m_nGroupCount;
            for (int k = 0; k < kTiers; ++k)
                m_pTiers->m_groups[k] = data->m_groups[k];
        }
        if (m_pWindow) {
            // Pay type 0 shows buttons 5 and 6 and hides button 4; any other value does the
            // reverse.
            const bool notPaid = DataManager::getInstance()->getFristPayType() == 0;
            setVisible(m_pWindow->getButton(4), !notPaid);
            setVisible(m_pWindow->getButton(5), notPaid);
            setVisible(m_pWindow->getButton(6), notPaid);
        }
        refreshGoods();
    });
}

void UIFirstRechargeNewLogic::refreshGoods() {
    if (!m_pWindow || !m_pTiers)
        return;
    // The selected tier's button is disabled and the others enabled, which marks the choice and
    // stops it being pressed again. With tier 1 selected, button 2 is off while 1 and 3 are on.
    for (int k = 0; k < kTiers; ++k)
        if (engine::ControlButton* button = m_pWindow->getButton(k + 1))
            button->setEnabled(k != m_nSelectedTier);
    const RechargeFristData::Group& tier = m_pTiers->m_groups[m_nSelectedTier];
    // Capped at GOODS_MAX so that a larger count cannot read past the goods arrays. A count of
    // zero or less hides every icon.
    const int count =
        tier.m_nCount < RechargeFristData::GOODS_MAX ? tier.m_nCount : RechargeFristData::GOODS_MAX;
    for (int k = 0; k < UIFirstRechargeNew::kIcons; ++k) {
        UIItemActionClick* icon = m_pWindow->getIcon(k + 1);
        if (!icon)
            continue;
        // With a count of 4, icons 1 to 4 are filled and shown, while 5 and 6 are hidden, which
        // also removes what a fuller tier left there.
        if (k < count) {
            icon->initView(tier.m_nGoodsID[k], tier.m_nAmount[k], this,
                           static_cast<UIItemActionClick::SelCallFuncO>(&UIFirstRechargeNewLogic::lookGood),
                           engine::Integer::create(tier.m_nGoodsID[k]), 0);
            icon->setVisible(true);
        } else {
            icon->setVisible(false);
        }
    }
}

void UIFirstRechargeNewLogic::lookGood(engine::Ref* goods) {
    guarded("lookGood", [goods] {
        // An argument that is null or not an Integer is ignored.
        if (auto* id = dynamic_cast<engine::Integer*>(goods))
            raiseItemTip(id->getValue());
    });
}

void UIFirstRechargeNewLogic::closeUI() {
    UIFirstRechargeNew* window = m_pWindow;
    if (!window)
        return;
    // The call can come from a press on one of the window's own buttons, and the window holds this
    // controller, so both must live until the frame ends.
    keepUntilFrameEnd({window, this});
    window->setIsClickAndVisible(false, true);
    // Cleared before the HUD is called, so a close that comes back from there returns at once.
    m_pWindow = nullptr;
    GameScene* scene = GameScene::getRunningGameScene();
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->showUIRechargeFrist(nullptr);
}

// Takes 0 to 2 from the three tier buttons. The value indexes the tier table without a check, so a
// new caller must stay below kTiers.
void UIFirstRechargeNewLogic::selectTier(int tier) {
    m_nSelectedTier = tier;
    refreshGoods();
}

void UIFirstRechargeNewLogic::toRecharge() {
    Events::EVENTPARAM param;
    Events::EventInterface::ExecuteCallbackEvent(kRechargeEvent, &param);
    closeUI();
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_UIFirstRechargeNewCloseBtn(engine::Ref*,
                                                                               engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIFirstRechargeNewCloseBtn");
    closeUI();
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_FirstRechargeNewBtn1(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_FirstRechargeNewBtn1");
    selectTier(0);
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_FirstRechargeNewBtn2(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_FirstRechargeNewBtn2");
    selectTier(1);
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_FirstRechargeNewBtn3(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_FirstRechargeNewBtn3");
    selectTier(2);
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_FirstRechargeNewBtn4(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_FirstRechargeNewBtn4");
    toRecharge();
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_FirstRechargeNewBtn5(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_FirstRechargeNewBtn5");
    guarded("onClickButtonCallBack_FirstRechargeNewBtn5", [this] {
        Packets::CGRechargeFristGet request;
        // The request counts tiers from 1: tier 0 is sent as 1 and tier 2 as 3. The window stays
        // open, and nothing in it changes here.
        request.m_nChoice = static_cast<uint8_t>(m_nSelectedTier + 1);
        SocketOutputStream::SendPacket(&request);
    });
}

void UIFirstRechargeNewLogic::onClickButtonCallBack_FirstRechargeNewBtn6(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_FirstRechargeNewBtn6");
    toRecharge();
}
