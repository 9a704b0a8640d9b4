/*
 * Fills and shows the item page, and decides where touches on the grey backdrop go. showItem makes
 * the window visible, then finds the page inside the scroll view and lets setItem write it. The
 * backdrop claims a touch when it begins, offers it to handlers the dispatcher lists after it, and
 * records the takers under the touch id. Later phases pass through handOn to those recorded
 * takers, and the end or cancel drops the record.
 */
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"

#include <string>

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "manager/CoverManager.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIScrollInfoItems01)
UI_LAYOUT_CREATE(UIInfoItems01)
UI_LAYOUT_CREATE(UILayerGray)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/iteminfo/UIInfoItems01";

// A null label is skipped, so one absent field does not stop the rest of the page from being
// written.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
} // namespace

const UILayoutMembers<UIScrollInfoItems01>& UIScrollInfoItems01::layoutMembers() {
    static const UILayoutMembers<UIScrollInfoItems01> rows = {
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemName>("UIInfoItemName"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemIcon>("UIInfoItemIcon"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemMenpaiflag>("UIInfoItemMenpaiflag"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemMenpai>("UIInfoItemMenpai"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemLevel>("UIInfoItemLevel"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemDescribe>("UIInfoItemDescribe"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemTaskflag>("UIInfoItemTaskflag"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemEffect1>("UIInfoItemEffect1"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemBinding>("UIInfoItemBinding"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemTimeflag>("UIInfoItemTimeflag"),
        uiMember<&UIScrollInfoItems01::m_pUIInfoItemTime>("UIInfoItemTime"),
    };
    return rows;
}

const UILayoutButtons<UIScrollInfoItems01>& UIScrollInfoItems01::layoutButtons() {
    static const UILayoutButtons<UIScrollInfoItems01> rows;
    return rows;
}

void UIScrollInfoItems01::resetPosition() {
    engine::Node* parent = getParent();
    if (!parent)
        return;
    // Half the parent's height above its y, less the page's own height: with a parent at y 0 and
    // 400 high, a page 700 high goes to 0 + 200 - 700 = -500. x is kept.
    setPosition(engine::Point(getPosition().x, parent->getPosition().y + parent->getContentSize().height / 2 -
                                                   getContentSize().height));
}

// The position is reset before the null check, so a null item still moves the page but leaves the
// previous texts in place. Optional lines are shown or hidden on each call, because the same page
// is reused for different items.
void UIScrollInfoItems01::setItem(GoodsItem* item) {
    resetPosition();
    if (!item) {
        MyAssert(kSource, __LINE__, "setItem", "item", "");
        return;
    }
    setText(m_pUIInfoItemName.get(), item->f_name_i18n);
    if (m_pUIInfoItemIcon)
        Utils::setTexture2DByIconID(m_pUIInfoItemIcon.get(), item->f_big_ico);
    setText(m_pUIInfoItemMenpai.get(), Utils::getFactionName(item->f_popsinger));
    setText(m_pUIInfoItemLevel.get(), std::to_string(item->f_limit_grade));
    setText(m_pUIInfoItemDescribe.get(), item->f_desc_i18n);
    show(m_pUIInfoItemTaskflag.get(), item->f_task == kTaskGoods);
    const bool usable = !item->f_use_desc_i18n.empty();
    show(m_pUIInfoItemEffect1.get(), usable);
    if (usable)
        setText(m_pUIInfoItemEffect1.get(), item->f_use_desc_i18n);
    // Only the value 1 hides the binding line; 0 or 2, for instance, shows it.
    const bool bound = item->f_binding != 1;
    show(m_pUIInfoItemBinding.get(), bound);
    if (bound)
        setText(m_pUIInfoItemBinding.get(), "[" + Language::GetText(kBindingText) + "]");
    const bool ends = !item->f_end_date.empty();
    show(m_pUIInfoItemTimeflag.get(), ends);
    show(m_pUIInfoItemTime.get(), ends);
    if (ends)
        setText(m_pUIInfoItemTime.get(), item->f_end_date);
}

const UILayoutMembers<UIInfoItems01>& UIInfoItems01::layoutMembers() {
    static const UILayoutMembers<UIInfoItems01> rows = {
        uiMember<&UIInfoItems01::m_pScrollInfoItems>("ScrollInfoItems"),
        uiMember<&UIInfoItems01::m_pItemsInfoSlideFlag>("ItemsInfoSlideFlag"),
        uiMember<&UIInfoItems01::m_pItemsInfoCloseBtn>("ItemsInfoCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIInfoItems01>& UIInfoItems01::layoutButtons() {
    static const UILayoutButtons<UIInfoItems01> rows = {UI_BUTTON(UIInfoItems01, ItemsInfoCloseBtn)};
    return rows;
}

// Null when there is no scroll view or its container is of another type, so callers must check the
// result.
UIScrollInfoItems01* UIInfoItems01::getContent() const {
    return m_pScrollInfoItems ? dynamic_cast<UIScrollInfoItems01*>(m_pScrollInfoItems->getContainer())
                              : nullptr;
}

// A null item is reported here but does not return early: the window still opens and setItem gets
// the null.
void UIInfoItems01::showItem(GoodsItem* item) {
    if (!item)
        MyAssert(kSource, __LINE__, "showItem", "item", "");
    setIsClickAndVisible(true, true);
    if (UIScrollInfoItems01* content = getContent())
        content->setItem(item);
}

void UIInfoItems01::onClickButtonCallBack_ItemsInfoCloseBtn(engine::Ref*, engine::ControlEvent) {
    setIsClickAndVisible(false, true);
}

const UILayoutMembers<UILayerGray>& UILayerGray::layoutMembers() {
    static const UILayoutMembers<UILayerGray> rows;
    return rows;
}

const UILayoutButtons<UILayerGray>& UILayerGray::layoutButtons() {
    static const UILayoutButtons<UILayerGray> rows;
    return rows;
}

// Touches come one by one because claiming and handing on work per touch id. Swallowing keeps a
// claimed touch from handlers further down the dispatcher's list, which is why ccTouchBegan has to
// offer it to some of them itself.
UILayerGray::UILayerGray() {
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// The parents are checked too, since hiding an ancestor leaves this node's own visible flag
// unchanged.
bool UILayerGray::isShown() const {
    for (const engine::Node* up = this; up; up = up->getParent())
        if (!up->isVisible() || up->getScale() == 0.0f)
            return false;
    return true;
}

bool UILayerGray::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touch || !isShown())
        return false;
    // Moved out of sight (the guide moves it away), it covers nothing.
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    // The right and top edges are outside: with a width of 100, x = 99.5 is covered and x = 100 is
    // not.
    if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height)
        return false;
    // Clearing drops takers left under a reused id, so they cannot receive phases of this new
    // touch.
    std::vector<engine::RefPtr<engine::TargetedTouchHandler>>& handedOn = m_handedOn[touch->getID()];
    handedOn.clear();
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    if (!dispatcher)
        return true;
    // The dispatcher's order, held for the walk: a handler may close its window.
    std::vector<engine::RefPtr<engine::TargetedTouchHandler>> handlers;
    for (engine::Ref* each : dispatcher->getTargetedHandlers()->data())
        handlers.emplace_back(static_cast<engine::TargetedTouchHandler*>(each));
    const void* own = engine::delegateKey(static_cast<engine::TargetedTouchDelegate*>(this));
    engine::Layer* covered = CoverManager::getLastCoveredLayer();
    UIManager* stack = UIManager::getInstance();
    bool after = false;
    for (const engine::RefPtr<engine::TargetedTouchHandler>& handler : handlers) {
        if (!after) {
            // Handlers up to and including this layer's own are passed over, as the dispatcher has
            // had its chance to ask them. With the order A, this, B, C, only B and C are
            // considered.
            after = handler->getDelegateKey() == own;
            continue;
        }
        auto* node = dynamic_cast<engine::Node*>(handler->getDelegate());
        // A handler qualifies if its node is stacked after this layer, or if it is the last
        // covered layer or sits anywhere inside it. A delegate that is no node gives null here.
        bool above = stack->isStackedAfter(node, this);
        for (const engine::Node* up = node; up && !above && covered; up = up->getParent())
            above = up == covered;
        if (!above || !handler->getDelegate()->ccTouchBegan(touch, event))
            continue;
        handedOn.push_back(handler);
        // Mirrors the dispatcher: takers that do not swallow let the walk continue, and the first
        // one that swallows ends it.
        if (handler->isSwallowsTouches())
            break;
    }
    // Beside a window that a walk closes (the NPC dialog, the NPC shop), the tap goes on to the map and walks
    // the player away, which closes the window; it reaches neither the HUD nor a figure.
    if (handedOn.empty() && coversAWindowClosedByWalk())
        for (const engine::RefPtr<engine::TargetedTouchHandler>& handler : handlers)
            if (dynamic_cast<GameScene*>(handler->getDelegate()) &&
                handler->getDelegate()->ccTouchBegan(touch, event)) {
                handedOn.push_back(handler);
                break;
            }
    // Claimed even when nobody took it, which is what stops the touch from reaching things
    // beneath.
    return true;
}

// True only for the HUD's own backdrop, and only while the last covered layer is visible; any
// other UILayerGray answers false.
bool UILayerGray::coversAWindowClosedByWalk() const {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    engine::Layer* covered = CoverManager::getLastCoveredLayer();
    return logic && logic->getUILayerGray() == this && covered && covered->isVisible() &&
           logic->isClosedByWalk(covered);
}

void UILayerGray::handOn(engine::Touch* touch, engine::Event* event, engine::TouchPhase phase) {
    auto found = m_handedOn.find(touch->getID());
    if (found == m_handedOn.end())
        return;
    // Held apart: a handler may close its window, or start another touch.
    std::vector<engine::RefPtr<engine::TargetedTouchHandler>> handlers = found->second;
    // The record is erased before the handlers run, so a new touch with the same id begun by one
    // of them keeps its own entry. A move leaves the record for the phases still to come.
    if (phase != engine::TouchPhase::Moved)
        m_handedOn.erase(found);
    for (const engine::RefPtr<engine::TargetedTouchHandler>& handler : handlers) {
        engine::TargetedTouchDelegate* delegate = handler->getDelegate();
        if (phase == engine::TouchPhase::Moved)
            delegate->ccTouchMoved(touch, event);
        else if (phase == engine::TouchPhase::Ended)
            delegate->ccTouchEnded(touch, event);
        else
            delegate->ccTouchCancelled(touch, event);
    }
}

void UILayerGray::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    handOn(touch, event, engine::TouchPhase::Moved);
}

void UILayerGray::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    handOn(touch, event, engine::TouchPhase::Ended);
}

void UILayerGray::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    handOn(touch, event, engine::TouchPhase::Cancelled);
}
