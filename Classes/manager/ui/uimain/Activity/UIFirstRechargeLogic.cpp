/*
 * Fills the gift window from stored data, answers its buttons and plays the flight of the rewards.
 * initView registers for the claimed event, collects the window's cells, fills one per gift and
 * sets up the main button by the state. When the event arrives, onEvent runs getGoods, which sends
 * copies of the visible icons to the HUD, schedules their removal and closes the window. The
 * pointers to the window and its cells are plain ones, so closing clears them together with the
 * event registration.
 */
#include "manager/ui/uimain/Activity/UIFirstRechargeLogic.h"

#include "Packets/Activity/FirstRechargeMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "manager/effect/CNodeStroke.h"
#include "manager/ui/GoodsLookUp.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIFirstRechargeLogic";
constexpr int kClaimedEvent = 455;
constexpr int kRechargeEvent = 338;
constexpr int kTimeActivityEvent = 359;
constexpr int kRechargeText = 100277;
constexpr int kClaimText = 100030;
constexpr int kStrokeZ = 100;
constexpr float kStrokeSeconds = 3.0f;
constexpr int kFramedKinds[] = {2, 52};

// Runs the body and turns any exception into a MyAssert report, so none escapes into the event or
// button code that called. Steps done before the throw stay done. The reported line is the one in
// this helper, so the function name is what tells callers apart.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

bool framedKind(int kind) {
    for (int framed : kFramedKinds)
        if (kind == framed)
            return true;
    return false;
}

// A running light around a node of the window, added to the window and started.
void addStroke(engine::Node* window, const engine::Size& size, const engine::Point& position, bool centred) {
    CNodeStroke* stroke = CNodeStroke::create(size, STROKE_TYPE_RECT, kStrokeSeconds, STROKE_COUNT_2,
                                              STROKE_DIRECTION_CLOCKWISE);
    if (!stroke)
        return;
    const float scale = Utils::getUIScaleLow();
    stroke->setScale(scale);
    if (centred) {
        stroke->setAnchorPoint(engine::Point(0.5f, 0.5f));
        stroke->setPosition(position);
    } else {
        // Shrinking towards the lower-left corner would leave the light off centre, so it moves by
        // half of the lost size. With scale 0.8 and width 100 the shift is 0.2 * 100 * 0.5 = 10,
        // which leaves 10 free on both sides of an 80 wide light.
        stroke->setPosition(engine::Point(position.x + (1 - scale) * size.width * 0.5f,
                                          position.y + (1 - scale) * size.height * 0.5f));
    }
    window->addChild(stroke, kStrokeZ);
    stroke->play();
}

} // namespace

UIFirstRechargeLogic* UIFirstRechargeLogic::create() {
    auto* logic = engine::createRef<UIFirstRechargeLogic>();
    // Made along with the controller because getGoods and clearItemAnimation use the array without
    // a null check.
    if (logic)
        logic->m_pFlyingSprites = engine::Array::create();
    return logic;
}

UIFirstRechargeLogic::~UIFirstRechargeLogic() {
    // Drops a clear that is still pending, since the timer names this object as its target.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UIFirstRechargeLogic::clearItemAnimation), this);
}

void UIFirstRechargeLogic::initView(UIFirstRecharge* window) {
    guarded("initView", [this, window] {
        Events::EventInterface::PushCallbackEvent(
            kClaimedEvent, this, static_cast<Events::EVENT_EXE>(&UIFirstRechargeLogic::onEvent));
        m_pWindow = window;
        // Emptied first so that a second call does not append the cells again; with a null window
        // the list stays empty.
        m_vecCells.clear();
        if (!window)
            return;
        // Null cells are stored too, which keeps cell i in step with gift i below.
        for (int i = 0; i < UIFirstRecharge::kCells; ++i)
            m_vecCells.push_back(window->getItem(i));
        ActivityUIFirstRechargeData* record = DataManager::getInstance()->getActivityUIFirstRechargeData();
        // Without a record the state stays at its initial kClaimed, so the main button does
        // nothing but close the window.
        if (!record)
            return;
        m_nState = record->getFirstRechargeType();
        const FirstRechargeGiftList gifts = record->getFirstRechargeGiftData();
        DBManager* db = DBManager::getInstance();
        // The shorter list sets the limit: eight gifts fill just the six cells, while four gifts
        // leave cells 4 and 5 hidden as they were on loading.
        for (std::size_t i = 0; i < gifts.m_vecGoods.size() && i < m_vecCells.size(); ++i) {
            UIItemActionClick* cell = m_vecCells[i];
            if (!cell)
                continue;
            const ActivityGoodsEntry& gift = gifts.m_vecGoods[i];
            // The goods id goes along as an Integer, the object lookGood takes as its argument.
            cell->initView(gift.m_nGoodsID, gift.m_nAmount, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(&UIFirstRechargeLogic::lookGood),
                           engine::Integer::create(gift.m_nGoodsID), 0);
            cell->setIsHide(true);
            cell->setVisible(true);
            if (db) {
                engine::RefPtr<GoodsItem> goods(new GoodsItem());
                // Gives back the reference that came with new, leaving the RefPtr as the sole
                // owner, so the item is freed at the end of this block.
                goods->release();
                db->queryGood(gift.m_nGoodsID, goods.get());
                if (framedKind(goods->f_kind))
                    cell->setEffectEquipColor(goods->f_born_color_grade + 1);
            }
            addStroke(window, cell->getContentSize(), cell->getPosition(), false);
        }
        engine::ControlButton* button = window->getMainBtn();
        if (!button)
            return;
        // In any other state the button keeps the title it has from the layout. Both the normal
        // and the highlighted title are set, or the text would change while the button is pressed.
        if (m_nState == kNotRecharged || m_nState == kClaimable) {
            const std::string title =
                Language::GetText(m_nState == kNotRecharged ? kRechargeText : kClaimText);
            button->setTitleForState(title, engine::kControlStateNormal);
            button->setTitleForState(title, engine::kControlStateHighlighted);
        }
        if (m_nState == kClaimable)
            addStroke(window, button->getContentSize(), button->getPosition(), true);
    });
}

int UIFirstRechargeLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        // The result is 1 for every event, even one that is ignored or whose handling threw.
        if (info.eventID == kClaimedEvent)
            getGoods();
    });
    return 1;
}

void UIFirstRechargeLogic::getGoods() {
    m_pFlyingSprites->removeAllObjects();
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* hudLogic = hud ? hud->getUIMainLogic() : nullptr;
    for (UIItemActionClick* cell : m_vecCells) {
        // Visible cells are those initView filled. Without a HUD or its logic nothing flies, but
        // the window still closes below.
        if (!cell || !cell->isVisible() || !hud || !hudLogic)
            continue;
        engine::Texture2D* texture = Utils::getTexture2DByIconID(cell->getIconID());
        engine::Sprite* sprite =
            texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
        if (!sprite)
            continue;
        engine::Node* parent = cell->getParent();
        // The cell's position counts from its parent, so it goes through world space into the
        // HUD's space; the sprite then starts right over its cell.
        const engine::Point world =
            parent ? parent->convertToWorldSpace(cell->getPosition()) : cell->getPosition();
        sprite->setPosition(hud->convertToNodeSpace(world));
        hudLogic->npcTaskRewardAnimation(sprite);
        m_pFlyingSprites->addObject(sprite);
    }
    // The timer would repeat every kClearDelay seconds; clearItemAnimation unschedules itself, so
    // it fires once.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&UIFirstRechargeLogic::clearItemAnimation), this, kClearDelay, false);
    // Comes last because closing empties m_vecCells, which the loop above walks through.
    closeUIFirstRechargeView();
}

void UIFirstRechargeLogic::clearItemAnimation(float /*elapsed*/) {
    for (engine::Ref* object : m_pFlyingSprites->data())
        if (auto* sprite = dynamic_cast<engine::Node*>(object))
            sprite->removeFromParent();
    m_pFlyingSprites->removeAllObjects();
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UIFirstRechargeLogic::clearItemAnimation), this);
}

void UIFirstRechargeLogic::lookGood(engine::Ref* goods) {
    guarded("lookGood",
            [this, goods] { goodslookup::raise(goods, m_pWindow ? m_pWindow->getParent() : nullptr); });
}

void UIFirstRechargeLogic::closeUIFirstRechargeView() {
    // Done before the window check, so the registration from initView goes even when there was no
    // window to fill.
    Events::EventInterface::DelCallbackEventByObject(this);
    UIFirstRecharge* window = m_pWindow;
    if (!window)
        return;
    // The window holds this controller and may go inside its own button's press.
    keepUntilFrameEnd({window, this});
    window->setIsClickAndVisible(false, true);
    // Cleared before removeMe, so a further call to close finds no window and returns at once.
    m_pWindow = nullptr;
    m_vecCells.clear();
    window->removeMe();
}

void UIFirstRechargeLogic::onClickButtonCallBack_UIFirstRechargeBtn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIFirstRechargeBtn01");
    guarded("onClickButtonCallBack_UIFirstRechargeBtn01", [this] {
        // State 0 raises the recharge event and state 1 sends the claim request; any other state
        // falls through to closing.
        if (m_nState == kNotRecharged) {
            Events::EVENTPARAM param;
            Events::EventInterface::ExecuteCallbackEvent(kRechargeEvent, &param);
        } else if (m_nState == kClaimable) {
            Packets::CGActivityFirstRechargeGet request;
            SocketOutputStream::SendPacket(&request);
        }
        closeUIFirstRechargeView();
    });
}

void UIFirstRechargeLogic::onClickButtonCallBack_UIFirstRechargeBtn02(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIFirstRechargeBtn02");
    guarded("onClickButtonCallBack_UIFirstRechargeBtn02", [this] {
        Events::EVENTPARAM param;
        Events::EventInterface::ExecuteCallbackEvent(kTimeActivityEvent, &param);
        closeUIFirstRechargeView();
    });
}

void UIFirstRechargeLogic::onClickButtonCallBack_UIFirstRechargeCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIFirstRechargeCloseBtn");
    closeUIFirstRechargeView();
}
